/*
 * Draws a card: it picks sprites for the deck type, fills the rank and suit texts, switches
 * between full and strip backgrounds, and plays the turn face up. Initialize sets the identity and
 * texts, and UpdateDeck then chooses the sprites that Open and Close put on the full background.
 * The cached deck type and _cardOpen decide which face object is visible. Strip backgrounds stand
 * in for the full one while another card covers this one, and the open and closed states have
 * separate strips.
 */
#include "core/cards/CardView.h"

#include "core/board/DeviceMeasurements.h"
#include "core/cards/IDeckArt.h"
#include "core/cards/SolitaireCardFrontTextHelper.h"
#include "core/game/Setting.h"
#include "core/game/SettingAnimationHelper.h"
#include "core/game/SettingsManager.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Transform.h"
#include "engine/text/WorldLabel.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

#include <string>
#include <utility>

namespace {
constexpr const char* CardLayer = "Card";

void Show(Engine::SpriteRenderer* renderer, bool visible) {
  if (renderer) { renderer->SetEnabled(visible); }
}

// Skips SetActive when the object is already in the wanted state, so repeated refreshes do not
// toggle it.
void ShowObject(Engine::GameObject* object, bool visible) {
  if (object && object->ActiveSelf() != visible) { object->SetActive(visible); }
}

// Labels that are not set are passed over, so callers need no null checks of their own.
template <typename F>
void ForEachText(CardView::Face& face, F f) {
  for (Engine::WorldLabel* label : {face.rank, face.suit, face.suitCenter, face.indexSuit}) {
    if (label) { f(label); }
  }
}
}  // namespace

// An installed themed deck wins over the small-cards setting. The view caches the answer in
// _deckType, so a change of deck or setting shows only after UpdateDeck.
DeckType CardView::CurrentDeckType() {
  if (const IDeckArt* art = IDeckArt::Installed(); art && art->IsThemed()) { return DeckType::Themed; }
  return SettingsManager::Instance().GetSetting(Setting::SmallCards) ? DeckType::NormalSmall : DeckType::NormalBig;
}

// Texts start one order above the backgrounds, the same gap that UpdateSortingOrders keeps later.
void CardView::Awake() {
  for (Engine::SpriteRenderer* r :
       {_fullBackground, _phoneShortBackground, _tabletShortBackground, _openSmallBackground, _openLargeBackground}) {
    if (r) {
      r->SetSortingLayerName(CardLayer);
      r->SetSortingOrder(0);
    }
  }
  for (Face* face : {&_bigCardFace, &_smallCardFace}) {
    ForEachText(*face, [](Engine::WorldLabel* l) {
      l->SetSortingLayerName(CardLayer);
      l->SetSortingOrder(1);
    });
  }
  _deckType = CurrentDeckType();
}

void CardView::DescribeReferences(Engine::References& refs) {
  for (auto [face, name] : {std::pair{&_bigCardFace, "_bigCardFace"}, std::pair{&_smallCardFace, "_smallCardFace"}}) {
    // Both faces have the same field names, so the prefix keeps the reference names apart, as in
    // "_bigCardFace.rank" and "_smallCardFace.rank".
    const std::string prefix = std::string(name) + ".";
    refs.Required(prefix + "object", face->object);
    refs.Required(prefix + "rank", face->rank);
    refs.Required(prefix + "suit", face->suit);
    refs.Required(prefix + "suitCenter", face->suitCenter);
    refs.Required(prefix + "indexSuit", face->indexSuit);
  }
  refs.Required("_fullBackground", _fullBackground);
  refs.Required("_phoneShortBackground", _phoneShortBackground);
  refs.Required("_tabletShortBackground", _tabletShortBackground);
  refs.Required("_openSmallBackground", _openSmallBackground);
  refs.Required("_openLargeBackground", _openLargeBackground);
  refs.Required("_bigCardBackgroundSprite", _bigCardBackgroundSprite);
  refs.Required("_smallCardBackgroundSprite", _smallCardBackgroundSprite);
  refs.Required("_defaultFrontBigFace", _defaultFrontBigFace);
  refs.Required("_defaultFrontSmallFace", _defaultFrontSmallFace);
  refs.Required("_defaultBackFace", _defaultBackFace);
  refs.Required("_defaultOpenLargeBackground", _defaultOpenLargeBackground);
  refs.Required("_defaultOpenSmallBackground", _defaultOpenSmallBackground);
  refs.Required("_defaultTabletShortBackground", _defaultTabletShortBackground);
  refs.Required("_defaultPhoneShortBackground", _defaultPhoneShortBackground);
}

void CardView::Initialize(const CardModel& model) {
  _rawIndex = model.RawIndex;
  std::string rank = SolitaireCardFrontTextHelper::RankToSymbol(model.Rank);
  std::string suit = SolitaireCardFrontTextHelper::SuitToSymbol(model.Suit);
  // Both faces are filled, whichever is in use, so a later switch between big and small cards
  // needs no new Initialize.
  for (Face* face : {&_bigCardFace, &_smallCardFace}) {
    if (face->rank) { face->rank->SetText(rank); }
    if (face->suit) { face->suit->SetText(suit); }
    if (face->indexSuit) { face->indexSuit->SetText(suit); }
  }
  if (_bigCardFace.suitCenter) { _bigCardFace.suitCenter->SetText(suit); }
  // The small face takes its centre text from a helper that looks at the whole model, where the
  // big face simply repeats the suit.
  if (_smallCardFace.suitCenter) {
    _smallCardFace.suitCenter->SetText(SolitaireCardFrontTextHelper::SuitCenterForSmallCard(model));
  }
  // Anything but Red is drawn black, including a model whose colour is None.
  UpdateTextColors(model.Color == ColorType::Red ? Engine::Color(1, 0, 0, 1) : Engine::Color(0, 0, 0, 1));
}

void CardView::UpdateTextColors(Engine::Color color) {
  for (Face* face : {&_bigCardFace, &_smallCardFace}) {
    ForEachText(*face, [&](Engine::WorldLabel* l) { l->SetColor(color); });
  }
}

// The order matters: the sprites depend on the deck type, and UpdatePositionAndSize puts the front
// or back sprite chosen by UpdateSprites on the full background.
void CardView::UpdateDeck() {
  _deckType = CurrentDeckType();
  UpdateSprites();
  UpdatePositionAndSize();
  UpdateNormalCardFaceVisibility();
}

void CardView::UpdateSprites() {
  // Without a themed deck in use every sprite is the normal deck's, and so is each one the themed deck lacks.
  const IDeckArt* themed = _deckType == DeckType::Themed ? IDeckArt::Installed() : nullptr;
  // Raw indices start at 1 while the deck art is asked from 0, so card 1 asks for 0 and card 52
  // for 51.
  const int index = _rawIndex - 1;
  auto pick = [](Engine::Render::SpritePtr themedSprite, const Engine::Render::SpritePtr& normal) {
    return themedSprite ? themedSprite : normal;
  };
  _currentFrontFace = pick(themed ? themed->FaceSprite(index) : nullptr,
                           _deckType == DeckType::NormalSmall ? _defaultFrontSmallFace : _defaultFrontBigFace);
  _currentBackFace = pick(themed ? themed->BackFaceSprite() : nullptr, _defaultBackFace);
  if (_openLargeBackground) {
    _openLargeBackground->SetSprite(
        pick(themed ? themed->LargeOpenedSprite(index) : nullptr, _defaultOpenLargeBackground));
  }
  if (_openSmallBackground) {
    _openSmallBackground->SetSprite(
        pick(themed ? themed->SmallOpenedSprite(index) : nullptr, _defaultOpenSmallBackground));
  }
  if (_tabletShortBackground) {
    _tabletShortBackground->SetSprite(
        pick(themed ? themed->TabletClosedSprite() : nullptr, _defaultTabletShortBackground));
  }
  if (_phoneShortBackground) {
    _phoneShortBackground->SetSprite(
        pick(themed ? themed->PhoneClosedSprite() : nullptr, _defaultPhoneShortBackground));
  }
}

void CardView::UpdatePositionAndSize() {
  auto place = [](Engine::SpriteRenderer* r, Engine::Vector2 position, Engine::Vector2 size) {
    if (r) {
      r->GetTransform()->SetLocalPosition({position.x, position.y, 0.0f});
      r->SetSize(size);
    }
  };
  // All strips share the normal card's width and differ only in height and position, so their
  // sides line up with the full card.
  float width = _normalCardSize.x;
  place(_openLargeBackground, _defaultOpenLargePosition, {width, _openLargeSize.y});
  place(_openSmallBackground, _defaultOpenSmallPosition, {width, _openSmallSize.y});
  place(_tabletShortBackground, _defaultTabletShortPosition, {width, _tabletShortSize.y});
  place(_phoneShortBackground, _defaultPhoneShortPosition, {width, _phoneShortSize.y});
  if (_fullBackground) {
    // The sprite follows _cardOpen, which an animated Open sets only at its end; until then a
    // refresh counts the card as closed.
    _fullBackground->SetSprite(_cardOpen ? GetActiveFrontSprite() : _currentBackFace);
    _fullBackground->SetSize(_normalCardSize);
  }
}

// A themed deck matches neither case, so both text faces stay hidden under it.
void CardView::UpdateNormalCardFaceVisibility() {
  ShowObject(_bigCardFace.object, _cardOpen && _deckType == DeckType::NormalBig);
  ShowObject(_smallCardFace.object, _cardOpen && _deckType == DeckType::NormalSmall);
}

// A themed deck falls to the big face here. Its object is hidden then, so switching its labels
// changes nothing on screen.
CardView::Face& CardView::ActiveNormalFace() {
  return _deckType == DeckType::NormalSmall ? _smallCardFace : _bigCardFace;
}

// Null for a themed deck, which has no separate face object; Open then turns the background alone.
Engine::GameObject* CardView::GetActiveCardFace() const {
  if (_deckType == DeckType::Themed) { return nullptr; }
  return _deckType == DeckType::NormalSmall ? _smallCardFace.object : _bigCardFace.object;
}

Engine::Render::SpritePtr CardView::GetActiveFrontSprite() const {
  // A themed face is the whole card, texts included.
  if (_deckType == DeckType::Themed && _currentFrontFace) { return _currentFrontFace; }
  return _deckType == DeckType::NormalSmall ? _smallCardBackgroundSprite : _bigCardBackgroundSprite;
}

void CardView::UpdateSortingOrders(int sortOrder) {
  _sortOrder = sortOrder;
  // A card raised to the drag order is in the player's hand: it is drawn over the game screen's
  // bars too, so it never passes under the see-through toolbar.
  const char* layer = sortOrder >= 3 * DragSortOrderIndex ? Engine::Render::SortingLayers::Lifted : CardLayer;
  // The threshold is multiplied by three because Card::UpdatePileIndex passes three times the pile
  // index. A card at or above the drag index gets the lifted layer, and a later call with a lower
  // order returns it to the card layer.
  auto setLayer = [layer](Engine::Render::WorldDrawable& d) {
    if (d.SortingLayerName() != layer) { d.SetSortingLayerName(layer); }
  };
  for (Engine::SpriteRenderer* r :
       {_fullBackground, _phoneShortBackground, _tabletShortBackground, _openSmallBackground, _openLargeBackground}) {
    if (r) {
      setLayer(*r);
      r->SetSortingOrder(sortOrder);
    }
  }
  for (Face* face : {&_bigCardFace, &_smallCardFace}) {
    ForEachText(*face, [&](Engine::WorldLabel* l) {
      setLayer(*l);
      // With a sort order of 12 the backgrounds are at 12 and the texts at 13, below the next card
      // of the run, which starts at 15.
      l->SetSortingOrder(sortOrder + 1);
    });
  }
}

// Without animation the card is open at once and only onComplete waits. With animation _cardOpen
// becomes true when the turn ends, while the front sprite already appears partway through.
void CardView::Open(bool animation, std::function<void()> onComplete, bool inGameAnimation) {
  if (!animation) {
    _cardOpen = true;
    if (_fullBackground) { _fullBackground->SetSprite(GetActiveFrontSprite()); }
    ShowObject(GetActiveCardFace(), true);
    // The short pause lets a card turned up at rest take input only once it is seen open.
    Engine::Tweens::NewSequence()
        .AppendInterval(0.1f)
        .SetUpdate(true)
        .SetLink(GetGameObject())
        .SetTarget(Engine::Tweens::Address(*this))
        .OnComplete([onComplete] {
          if (onComplete) { onComplete(); }
        });
    return;
  }
  // The duration covers one of the two turning steps, so the default of 0.3 makes a turn of 0.6
  // seconds.
  float d = inGameAnimation ? SettingAnimationHelper::Instance().GetOpenCardAnimationDuration() : 0.3f;
  Engine::Transform* background = _fullBackground ? _fullBackground->GetTransform() : GetTransform();
  Engine::GameObject* face = GetActiveCardFace();
  Engine::Transform* faceTransform = face ? face->GetTransform() : nullptr;
  // The back is dimmed to grey for the first step; the swap to the front sprite sets it to white
  // again.
  if (_fullBackground) { _fullBackground->SetColor(Engine::Color(0.6862745f, 0.6862745f, 0.6862745f, 1.0f)); }
  Engine::Sequence sequence = Engine::Tweens::NewSequence();
  // Stops at 80 degrees, where the card is seen almost edge-on at about 17 percent of its width,
  // so the change from back to front hardly shows.
  sequence.Append(Engine::Tweens::LocalRotate(*background, {0, 80, 0}, d).SetEase(Engine::Ease::Linear));
  sequence.AppendCallback([this, faceTransform] {
    if (_fullBackground) {
      _fullBackground->SetSprite(GetActiveFrontSprite());
      _fullBackground->SetColor(Engine::Color::White());
    }
    ShowObject(GetActiveCardFace(), true);
    if (faceTransform) { faceTransform->SetLocalEulerAngles({0, 80, 0}); }
    // A half turn about the vertical axis mirrors the picture. The negative x scale mirrors it
    // once more, so rank and suit read the right way round at 180 degrees.
    GetTransform()->SetLocalScale({-1, 1, 1});
  });
  sequence.Append(Engine::Tweens::LocalRotate(*background, {0, 180, 0}, d).SetEase(Engine::Ease::Linear));
  if (faceTransform) {
    // The face object turns in step with the background, from the 80 degrees set at the swap, so
    // the texts stay on the card.
    sequence.Join(Engine::Tweens::LocalRotate(*faceTransform, {0, 180, 0}, d).SetEase(Engine::Ease::Linear));
  }
  sequence.AppendCallback([this, background, faceTransform] {
    // Scale and angles go back together: unscaled at 0 degrees looks the same as mirrored at 180,
    // so the card does not visibly jump. Resetting just one of them would leave it mirrored.
    GetTransform()->SetLocalScale({1, 1, 1});
    background->SetLocalEulerAngles({0, 0, 0});
    if (faceTransform) { faceTransform->SetLocalEulerAngles({0, 0, 0}); }
  });
  sequence.SetEase(Engine::Ease::Linear)
      .SetLink(GetGameObject())
      .SetTarget(Engine::Tweens::Address(*this))
      .OnComplete([this, onComplete] {
        _cardOpen = true;
        if (onComplete) { onComplete(); }
      });
}

// Sets back what an animated Open changes on its way: the tint, the angles and the mirrored scale.
// Whether the full background is enabled is not touched here; Card::Close follows up with
// ResetOpenBackground for that.
void CardView::Close() {
  _cardOpen = false;
  if (_fullBackground) {
    _fullBackground->SetSprite(_currentBackFace);
    _fullBackground->SetColor(Engine::Color::White());
    _fullBackground->GetTransform()->SetLocalEulerAngles({0, 0, 0});
  }
  GetTransform()->SetLocalScale({1, 1, 1});
  for (Face* face : {&_bigCardFace, &_smallCardFace}) {
    if (face->object) { face->object->GetTransform()->SetLocalEulerAngles({0, 0, 0}); }
  }
  ShowObject(_bigCardFace.object, false);
  ShowObject(_smallCardFace.object, false);
  Show(_phoneShortBackground, false);
  Show(_tabletShortBackground, false);
}

// For a closed card that is partly covered: one strip replaces the full back, tablet or phone size
// by device. ShowLongBack is the way back.
void CardView::ShowShortBack() {
  Show(_fullBackground, false);
  bool tablet = DeviceMeasurements::IsTablet();
  Show(_tabletShortBackground, tablet);
  Show(_phoneShortBackground, !tablet);
}

void CardView::ShowLongBack() {
  Show(_fullBackground, true);
  Show(_tabletShortBackground, false);
  Show(_phoneShortBackground, false);
}

void CardView::OptimizeOpenBackground() {
  Show(_fullBackground, false);
  Show(_openLargeBackground, false);
  Show(_openSmallBackground, false);
  // Small cards use the small strip; big and themed decks both use the large one. Both strips are
  // switched off first, so one left over from another deck type cannot stay visible.
  Show(_deckType == DeckType::NormalSmall ? _openSmallBackground : _openLargeBackground, true);
  ShowCoveredTexts(ActiveNormalFace(), false);
}

// The counterpart of OptimizeOpenBackground. It hides both strips whichever was shown, so it can
// also be called on a card that was never covered, as Card::Close does.
void CardView::ResetOpenBackground() {
  Show(_fullBackground, true);
  Show(_openLargeBackground, false);
  Show(_openSmallBackground, false);
  ShowCoveredTexts(ActiveNormalFace(), true);
}

// The texts below the strip that a covering card leaves in sight; the corner suit would otherwise
// peek out cut in half above the next card.
void CardView::ShowCoveredTexts(Face& face, bool visible) {
  // Only the centre suit and the index suit are switched; the corner rank and the main suit label
  // stay readable on a covered card.
  for (Engine::WorldLabel* label : {face.suitCenter, face.indexSuit}) {
    if (label) { label->SetEnabled(visible); }
  }
}
