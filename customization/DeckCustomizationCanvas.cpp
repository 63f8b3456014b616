/*
 * Builds and runs the customization screen, where a deck or a table background is picked. Bus
 * events, or a direct call, lead to Show, which marks the open tab and calls Reload; Reload throws
 * away the old cards, gets the item list from Cards and lays out one BuildCard per item. Taps do
 * not change a card in place: they change the coordinator's pending choice or start a video, and
 * the list is then rebuilt from that state. The pending choice is copied from the applied one when
 * the screen opens and must survive tab switches until Hide, which broadcasts the closing events
 * for the tabs that were visited.
 */
#include "customization/DeckCustomizationCanvas.h"

#include "core/art/ArtLibrary.h"
#include "core/board/SolitaireCamera.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/platform/BackButtonHandler.h"
#include "core/platform/TKLSwipeDetector.h"
#include "customization/BackgroundCustomizationCoordinator.h"
#include "customization/BackgroundCustomizationManager.h"
#include "customization/BackgroundPreviewPanel.h"
#include "customization/ContentManager.h"
#include "customization/CustomizationUi.h"
#include "customization/DeckCustomizationCoordinator.h"
#include "customization/DeckCustomizationManager.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/ObjectRemap.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/RewardedAdButton.h"

#include <algorithm>
#include <cmath>

using Events = SolitaireMessengerEvents;
namespace Ui = CustomizationUi;
using Engine::Color;

namespace {

const Color CardColour = Color::FromBytes(36, 96, 54);
const Color InUseColour = Color::FromBytes(214, 170, 50);
const Color WatchColour = Color::FromBytes(60, 110, 200);
constexpr float ReferenceCardWidth = 258;
constexpr float MinTypeScale = 0.8f;
constexpr float CardTextInset = 8;

// A card is laid out for the width of a portrait phone's column; a narrower one takes its texts down with it
// (to a floor that stays readable), so a name or a caption keeps its room on the card.
float TypeScale(float cardWidth) {
  // A card 258 or wider keeps full-size texts, one of 232.2 gets 0.9, and one of 129 would come to
  // 0.5 but is held at 0.8.
  return std::clamp(cardWidth / ReferenceCardWidth, MinTypeScale, 1.0f);
}

// Anything other than NormalSmall gives "NormalBig", Themed included, so callers use this only for
// cards with an empty key. The result is part of both the card's object name and its preview
// sprite's name.
std::string DeckTypeName(DeckType type) {
  return type == DeckType::NormalSmall ? "NormalSmall" : "NormalBig";
}

// The in-use card of the open screen: the pending choice of its coordinator.
bool IsPending(const DeckCustomizationCoordinator* deck, DeckType type, const std::string& key) {
  // Without a coordinator no deck counts as chosen, so both normal decks show their use buttons.
  if (!deck) { return false; }
  // All themed decks share one type, so the key has to match as well; the normal decks are told
  // apart by type alone.
  if (type == DeckType::Themed) { return deck->WaitingThemed && deck->WaitingKey == key; }
  return !deck->WaitingThemed && deck->WaitingDeckTypeSelection == type;
}

bool IsPending(const BackgroundCustomizationCoordinator* background, BackgroundType type, const std::string& key) {
  // Unlike the decks, a missing coordinator still leaves one item marked: the default table.
  if (!background) { return type == BackgroundType::Default; }
  if (type == BackgroundType::Themed) { return background->WaitingThemed && background->WaitingKey == key; }
  // There is a single default background, so it is the pending one whenever no themed background
  // is, and its key is not looked at.
  return !background->WaitingThemed;
}

const Color ComingSoonColour = Color::FromBytes(30, 80, 44);
const Color LoadingColour = Color::FromBytes(70, 90, 120);

// Breathes the loading face's text while it waits for its art.
class LoadingPulse : public Engine::Component {
 public:
  // Each label keeps its own clock, so a rebuilt card starts its pulse afresh. The opacity swings
  // between 0.2 and 0.9 (0.55 plus or minus 0.35), one full swing taking about 1.6 seconds.
  void Update() override {
    _time += Engine::Time::DeltaTime();
    if (auto* label = GetGameObject()->GetComponent<Engine::UI::Label>()) {
      label->SetColor(Color(1, 1, 1, 0.55f + 0.35f * std::sin(_time * 4.0f)));
    }
  }

 private:
  float _time = 0.0f;
};

// The card's rewarded-ad button: the watch face while a video is ready, else the loading or the
// no-connection face in its place.
RewardedAdButton* BuildWatchButton(Engine::RectTransform* rect, float type) {
  Engine::GameObject* object = rect->GetGameObject();
  // The object is inactive while its parts are added and gets its earlier state back at the end,
  // so the ad component has all its fields filled before the object is active again.
  const bool wasActive = object->ActiveSelf();
  object->SetActive(false);
  Engine::UI::Label* caption = nullptr;
  // The click action is empty here because this helper does not know the card; BuildCard adds the
  // real listener through WatchButton.
  Engine::UI::Button* button = Ui::Button(
      Ui::Rect(object, "Watch", {0, 0}, {1, 1}), "", WatchColour, [] {}, &caption);
  caption->SetFontSize(caption->FontSize() * type);
  Engine::RectTransform* icon =
      Ui::Rect(button->GetGameObject(), "VideoIcon", {0, 0.5f}, {0, 0.5f}, {10, -12}, {34, 12});
  auto* iconImage = icon->GetGameObject()->AddComponent<Engine::UI::Image>();
  iconImage->SetSprite(ArtLibrary::Instance().GetSprite("UI", "icon_video"));
  iconImage->SetRaycastTarget(false);
  // Builds one full-size replacement face and returns its object, handing the label back through
  // the pointer so the ad component can set its text later.
  auto face = [object, type](const char* name, Engine::UI::Label** text) {
    Engine::RectTransform* r = Ui::Rect(object, name, {0, 0}, {1, 1});
    Ui::Panel(r, LoadingColour);
    *text =
        Ui::Text(Ui::Rect(r->GetGameObject(), "Text", {0, 0}, {1, 1}, {6, 0}, {-6, 0}), "", 20 * type, Color::White());
    return r->GetGameObject();
  };
  auto* ad = object->AddComponent<RewardedAdButton>();
  ad->WatchButton = button;
  ad->_watchText = caption;
  ad->_videoIcon = icon->GetGameObject();
  ad->_loadingObject = face("Loading", &ad->_loadingText);
  ad->_noConnectionObject = face("NoConnection", &ad->_noConnectionText);
  object->SetActive(wasActive);
  return ad;
}

}  // namespace

// The handle lives in a function-local static, so one cached canvas is shared by all callers of
// MainCanvas.
Engine::Handle<DeckCustomizationCanvas>& DeckCustomizationCanvas::Cached() {
  static Engine::Handle<DeckCustomizationCanvas> cached;
  return cached;
}

DeckCustomizationCanvas* DeckCustomizationCanvas::MainCanvas() {
  auto& cached = Cached();
  // The tag search runs only while the handle is empty. A search that finds nothing leaves it
  // empty, so the next call looks again; callers must be ready for null.
  if (!cached) {
    Engine::GameObject* object = Engine::GameObject::FindWithTag(Tag);
    cached = object ? object->GetComponent<DeckCustomizationCanvas>() : nullptr;
  }
  return cached.Get();
}

void DeckCustomizationCanvas::DescribeReferences(Engine::References& refs) {
  refs.Required("_panel", _panel);
  refs.Required("_list", _list);
  refs.Required("_title", _title);
  refs.Required("_deckTabImage", _deckTabImage);
  refs.Required("_backgroundTabImage", _backgroundTabImage);
  refs.Required("_preview", _preview);
}

void DeckCustomizationCanvas::Open(int tabIndex) {
  if (DeckCustomizationCanvas* canvas = MainCanvas()) {
    // The Settings source makes Hide leave the settings open, since it broadcasts SettingsClose
    // only for the source Other.
    canvas->_showSource = CustomizationShowSource::Settings;
    canvas->Show(tabIndex);
  }
}

void DeckCustomizationCanvas::RemapReferences(const Engine::ObjectRemap& map) {
  Engine::Component::RemapReferences(map);
  // The two swipe detectors are not listed in DescribeReferences, so they are mapped here by hand.
  // A new reference field needs a place in one of these two methods.
  _swipeDetector = map(_swipeDetector);
  _settingsSwipeDetector = map(_settingsSwipeDetector);
}

// Only the start point matters here; the listener drops the direction. On a screen 1000 wide a
// swipe starting at 199 closes the screen and one starting at 200 does not. The width test comes
// before the division to keep a zero width out of it.
void DeckCustomizationCanvas::OnSwipe(Engine::Vector2 start) {
  const float width = static_cast<float>(Engine::Screen::Width());
  if (_shown && width > 0.0f && start.x / width < EdgeSwipeFraction) { Hide(); }
}

void DeckCustomizationCanvas::Awake() {
  if (_swipeDetector) {
    // The returned id is kept because OnDestroy needs it to take this listener off again; 0 stands
    // for none added.
    _swipeListener =
        _swipeDetector->AddSwipeListener([this](SwipeDirection, Engine::Vector2 start) { OnSwipe(start); });
  }
  _listeners.Add(Events::DeckCustomizationPanelShow,
                 Callback<CustomizationShowSource>(this, &DeckCustomizationCanvas::OnDeckPanelShow));
  _listeners.Add(Events::BackgroundCustomizationPanelShow,
                 Callback<CustomizationShowSource>(this, &DeckCustomizationCanvas::OnBackgroundPanelShow));
  _listeners.Add(Events::DeckCustomizationRewardedAdWatched,
                 Callback<DeckType, std::string>(this, &DeckCustomizationCanvas::OnRewardedDeck));
  _listeners.Add(Events::BackgroundCustomizationRewardedAdWatched,
                 Callback<BackgroundType, std::string>(this, &DeckCustomizationCanvas::OnRewardedBackground));
  _listeners.Add(Events::OrientationChanged,
                 Callback<SolitaireOrientation>(this, [this](SolitaireOrientation) { OnOrientationChanged(); }));
  // A resize that keeps the orientation changes the cards' width too.
  _listeners.Add(Events::CameraPlacementUpdated, Callback<>(this, [this] {
                   // Reload stores the width it used, so further camera updates at the same width
                   // do not rebuild the cards.
                   if (_shown && Engine::Screen::Width() != _laidOutWidth) { Reload(); }
                 }));
}

// The callbacks capture this object, so they have to be gone before it is: a later broadcast or
// swipe would otherwise call into a destroyed canvas.
void DeckCustomizationCanvas::OnDestroy() {
  _listeners.RemoveAll();
  if (_swipeDetector && _swipeListener) { _swipeDetector->RemoveSwipeListener(_swipeListener); }
}

void DeckCustomizationCanvas::OnDeckPanelShow(CustomizationShowSource source) {
  // The source is read only by Hide, so it is stored even when the screen is already open: the
  // latest request decides how the closing goes.
  _showSource = source;
  Show(0);
}

void DeckCustomizationCanvas::OnBackgroundPanelShow(CustomizationShowSource source) {
  _showSource = source;
  Show(1);
}

// Resets the pending choice to the applied one, dropping whatever an earlier opening left there.
// The applied deck is read from the manager, the applied background from the coordinator's own
// selection. Cards compare themselves with these waiting fields, so this must run before the first
// Reload of an opening.
void DeckCustomizationCanvas::UpdateWaitingKeySelections() {
  if (DeckCustomizationCoordinator* deck = DeckCustomizationCoordinator::MainCoordinator()) {
    const DeckCustomizationManager& manager = DeckCustomizationManager::Instance();
    deck->WaitingDeckTypeSelection = manager.deckType;
    deck->WaitingThemed = manager.deckType == DeckType::Themed;
    deck->WaitingKey = manager.DeckKey;
  }
  if (BackgroundCustomizationCoordinator* background = BackgroundCustomizationCoordinator::MainCoordinator()) {
    background->WaitingBgTypeSelection = background->SelectedBackgroundType;
    background->WaitingThemed = background->SelectedBackgroundType == BackgroundType::Themed;
    background->WaitingKey = background->SelectedBackgroundKey;
  }
}

void DeckCustomizationCanvas::SendDeckCustomizationSeenFromTabEvent() {
  if (DeckCustomizationCoordinator* deck = DeckCustomizationCoordinator::MainCoordinator()) {
    deck->SendCustomizationPanelSeenFromTabEvent();
  }
}

void DeckCustomizationCanvas::SendBackgroundCustomizationSeenFromTabEvent() {
  if (BackgroundCustomizationCoordinator* background = BackgroundCustomizationCoordinator::MainCoordinator()) {
    background->SendCustomizationPanelSeenFromTabEvent();
  }
}

// Serves both to open the screen and to switch tabs while it is open.
void DeckCustomizationCanvas::Show(int tabIndex) {
  // This block runs once per opening. Running it on a tab switch would wipe the pending choices
  // and forget which tabs were visited.
  if (!_shown) {
    _shown = true;
    _deckPanelShown = false;
    _backgroundPanelShown = false;
    UpdateWaitingKeySelections();
    // The flag pairs each Register with one Unregister in Hide, so the back key handler does not
    // hold this screen twice.
    if (auto* back = GetGameObject()->GetComponent<BackButtonHandler>(); back && !_registeredBack) {
      back->Register(this);
      _registeredBack = true;
    }
    SolitaireMessenger::Broadcast<bool>(Events::SettingsCanvasVisibilityChanged, false);
    // The two detectors trade places while the screen is open, so an edge swipe is not also taken
    // by the settings sheet; Hide swaps them back.
    if (_settingsSwipeDetector) { _settingsSwipeDetector->SetEnabled(false); }
    if (_swipeDetector) { _swipeDetector->SetEnabled(true); }
  }
  // Any index but 1 opens the deck tab. The shown flag set next is not cleared on a tab switch, so
  // after visiting both tabs both flags are true when Hide reads them.
  _tab = tabIndex == 1 ? 1 : 0;
  (_tab == 0 ? _deckPanelShown : _backgroundPanelShown) = true;
  if (_panel) { _panel->SetActive(true); }
  if (_deckTabImage) { _deckTabImage->SetColor(_tab == 0 ? UseColour : TabOffColour); }
  if (_backgroundTabImage) { _backgroundTabImage->SetColor(_tab == 1 ? UseColour : TabOffColour); }
  // The scroll goes back to the top before Reload, because Reload keeps whatever position it
  // finds.
  if (_list) { _list->SetAnchoredPosition({0, 0}); }
  Reload();
}

void DeckCustomizationCanvas::Hide() {
  // A second call while closed returns here, so the closing events go out once per opening.
  if (!_shown) { return; }
  if (_preview && _preview->IsShown()) { _preview->Hide(); }
  // Cleared before the broadcasts below: a listener that calls Hide again returns at once, and the
  // handlers that rebuild cards ignore a closing screen.
  _shown = false;
  if (auto* back = GetGameObject()->GetComponent<BackButtonHandler>(); back && _registeredBack) {
    back->Unregister(this);
    _registeredBack = false;
  }
  if (_panel) { _panel->SetActive(false); }
  if (_settingsSwipeDetector) { _settingsSwipeDetector->SetEnabled(true); }
  if (_swipeDetector) { _swipeDetector->SetEnabled(false); }
  // The settings canvas is told it is visible again before the panel events and the possible
  // SettingsClose, which comes last.
  SolitaireMessenger::Broadcast<bool>(Events::SettingsCanvasVisibilityChanged, true);
  // One closing event per visited tab. If only the decks were opened, the background event is not
  // sent, and the other way round.
  if (_backgroundPanelShown) { SolitaireMessenger::Broadcast<>(Events::BackgroundCustomizationBackgroundPanelHidden); }
  if (_deckPanelShown) { SolitaireMessenger::Broadcast<>(Events::DeckCustomizationDeckPanelHidden); }
  if (_showSource == CustomizationShowSource::Other) { SolitaireMessenger::Broadcast<>(Events::SettingsClose); }
}

void DeckCustomizationCanvas::OnRewardedDeck(DeckType, std::string key) {
  // The reward is taken to be for a themed item whatever type the event carries; the state stays
  // null here and OnRewarded looks it up by key.
  OnRewarded(0, DeckCustomizationCoordinator::MainCoordinator(), Card{DeckType::Themed, BackgroundType::Default, key});
}

void DeckCustomizationCanvas::OnRewardedBackground(BackgroundType, std::string key) {
  OnRewarded(1, BackgroundCustomizationCoordinator::MainCoordinator(),
             Card{DeckType::NormalBig, BackgroundType::Themed, key});
}

// A video paid out for an item of the open tab: the card redraws, and an item it refilled is
// chosen as if its use button had been tapped.
void DeckCustomizationCanvas::OnRewarded(int tab, CustomizationCoordinator* coordinator, Card card) {
  if (!_shown || _tab != tab) { return; }
  // The state is looked up anew, after the payout, instead of being taken from a card built before
  // the video. With no coordinator it is null and the cards are just redrawn.
  card.state = coordinator ? coordinator->ProgressKeeper().GetState(card.key) : nullptr;
  if (card.state && card.state->RemainingDurability() > 0) { UseTapped(card); }
  // Needed when the video did not complete the refill, say when the count goes from 1/3 to 2/3:
  // UseTapped is skipped then, and only this call updates the number on the card.
  Reload();
}

void DeckCustomizationCanvas::OnOrientationChanged() {
  // A closed screen can ignore the change, since Show lays the cards out afresh.
  if (_shown) { Reload(); }
}

std::vector<DeckCustomizationCanvas::Card> DeckCustomizationCanvas::Cards() const {
  // Every item of the progress list has its card; one whose art has not arrived (offline, or still
  // on its way) shows its loading face until it does.
  std::vector<Card> cards;
  if (_tab == 0) {
    // The order of the pushes is the order on screen, as the index becomes the card's position. On
    // this tab the background type is a filler, and on the other tab the deck type is. A null
    // state marks a built-in item.
    cards.push_back({DeckType::NormalBig, BackgroundType::Default, "", nullptr});
    cards.push_back({DeckType::NormalSmall, BackgroundType::Default, "", nullptr});
    if (DeckCustomizationCoordinator* deck = DeckCustomizationCoordinator::MainCoordinator()) {
      if (const auto* states = deck->States()) {
        for (const CustomizationItemState& s : *states) {
          // The card points into the coordinator's list and does not own the state. Only building
          // the card reads it; the tap handlers, which run later, use just the types and the key.
          cards.push_back({DeckType::Themed, BackgroundType::Default, s.key, &s});
        }
      }
    }
  } else {
    cards.push_back({DeckType::NormalBig, BackgroundType::Default, "", nullptr});
    if (BackgroundCustomizationCoordinator* background = BackgroundCustomizationCoordinator::MainCoordinator()) {
      if (const auto* states = background->States()) {
        for (const CustomizationItemState& s : *states) {
          cards.push_back({DeckType::NormalBig, BackgroundType::Themed, s.key, &s});
        }
      }
    }
  }
  return cards;
}

void DeckCustomizationCanvas::Reload() {
  if (!_list) { return; }
  // Old cards go at the end of the frame (a tapped button may still be running); hidden and renamed
  // now, so nothing finds them meanwhile.
  Engine::Transform* list = _list;
  for (int i = list->ChildCount() - 1; i >= 0; --i) {
    Engine::GameObject* child = list->GetChild(i)->GetGameObject();
    // An inactive child was already dropped by an earlier Reload in the same frame and is waiting
    // for its destruction, so it is skipped instead of being destroyed a second time.
    if (child->ActiveSelf()) {
      child->SetActive(false);
      child->SetName("Removed");
      Engine::GameObject::Destroy(child);
    }
  }
  // A square window counts as landscape.
  const bool landscape = Engine::Screen::Width() >= Engine::Screen::Height();
  _laidOutWidth = Engine::Screen::Width();
  const int columns = landscape ? 3 : 2;
  const std::vector<Card> cards = Cards();
  // In a portrait window 540 wide, two columns share 516, so a card is 258 wide and 335.4 high and
  // its texts keep full size. In a landscape one 960 wide, three columns share 936 and a card is
  // 312 by 358.8.
  const float width = static_cast<float>(Engine::Screen::Width()) - 24.0f;
  const float cardWidth = width / static_cast<float>(columns);
  // Cards keep their proportions in both orientations; the list scrolls when they do not all fit.
  const float cardHeight = cardWidth * (landscape ? 1.15f : 1.3f);
  const std::size_t count = cards.size();
  const auto perRow = static_cast<std::size_t>(columns);
  // Portrait ends with the coming-soon row; in landscape a row with a free slot shows the
  // more-coming card there, and a full last row is followed by a row of that card alone.
  std::size_t rows = (count + perRow - 1) / perRow;
  float extra = 0.0f;
  if (landscape) {
    // Six cards fill two rows, so a third is added for the more-coming card; seven already take
    // three rows and leave room in the last.
    if (count % perRow == 0) { ++rows; }
  } else {
    extra = ComingSoonHeight;
  }
  // A reload keeps the scroll position: the card just tapped stays under the finger.
  const Engine::Vector2 scrolled = _list->AnchoredPosition();
  // The top edge stays at 0 and the bottom goes down by the content's height: three portrait rows
  // of 335.4 with the 80 of the coming-soon row and 12 of margin make 1098.2. Setting the offsets
  // also moves the anchored position, which is why it was saved above and is put back after them.
  _list->SetOffsetMin({0, -static_cast<float>(rows) * cardHeight - extra - 12});
  _list->SetOffsetMax({0, 0});
  _list->SetAnchoredPosition(scrolled);
  for (std::size_t i = 0; i < count; ++i) { BuildCard(cards[i], static_cast<int>(i), columns, cardWidth, cardHeight); }
  const std::string comingSoon = Ui::Term("DCComingSoon");
  if (landscape) {
    // The free slot of the last row, or the first slot of the row after a full one.
    const auto slot = static_cast<float>(count % perRow);
    // With seven cards the slot is 1 in row 2, just right of the last card; with six it is 0 in
    // row 2, the first place of the added row.
    const auto row = static_cast<float>(count / perRow);
    const float x = slot * cardWidth;
    const float y = row * cardHeight;
    Engine::RectTransform* more = Ui::Rect(_list->GetGameObject(), "MoreComing", {0, 1}, {0, 1},
                                           {x + 6, -y - cardHeight + 6}, {x + cardWidth - 6, -y - 6});
    Ui::Panel(more, ComingSoonColour);
    // The slot is a card's: its caption takes the cards' type size down with a narrow card, as theirs do, and
    // keeps to one line, a little smaller where the slot is just short of it, before it wraps.
    constexpr float Inset = 6, LeastShrink = 0.875f;
    const float size = 24 * TypeScale(cardWidth);
    const float room = cardWidth - 4 * Inset;  // the slot's inset in the card and the text's in the slot
    Engine::UI::Label* text =
        Ui::Text(Ui::Rect(more->GetGameObject(), "Text", {0, 0}, {1, 1}, {Inset, 16}, {-Inset, -16}), comingSoon, size,
                 Color::White(), true);
    // The width is measured before auto sizing is turned on. For a card 258 wide the room is 234,
    // and 234 / 0.875 is about 267: a caption up to that width stays on one line and may shrink
    // from 24 to 21, a wider one wraps at full size. Wrapping and auto sizing are thus not on
    // together.
    text->SetWordWrapping(text->PreferredWidth() > room / LeastShrink);
    text->SetAutoSize(!text->WordWrapping());
    text->SetFontSizeMin(size * LeastShrink);
    text->SetFontSizeMax(size);
  } else {
    // The row starts right below the last card row, in the height that extra added to the list,
    // and spans the list's full width.
    const float y = static_cast<float>(rows) * cardHeight;
    Engine::RectTransform* soon =
        Ui::Rect(_list->GetGameObject(), "ComingSoon", {0, 1}, {1, 1}, {6, -y - ComingSoonHeight + 6}, {-6, -y - 6});
    Ui::Panel(soon, ComingSoonColour);
    Ui::Text(Ui::Rect(soon->GetGameObject(), "Text", {0, 0}, {1, 1}, {16, 0}, {-16, 0}), comingSoon, 24, Color::White(),
             true);
  }
}

void DeckCustomizationCanvas::BuildCard(const Card& card, int position, int columns, float cardWidth,
                                        float cardHeight) {
  const bool isDeck = _tab == 0;
  const float type = TypeScale(cardWidth);
  // Only built-in items have an empty key, so they need a made-up name to tell their objects
  // apart.
  const std::string name =
      card.key.empty() ? (isDeck ? DeckTypeName(card.deckType) : std::string("Default")) : card.key;
  // Positions run left to right, then down: with two columns, position 4 lands in column 0 of row
  // 2. The y value grows downwards and is negated for the rect, whose anchor is the list's top
  // left corner. The inset of 6 on each side leaves 12 between neighbours.
  const float x = static_cast<float>(position % columns) * cardWidth;
  const float y = static_cast<float>(position / columns) * cardHeight;
  Engine::RectTransform* rect = Ui::Rect(_list->GetGameObject(), "Item_" + name, {0, 1}, {0, 1},
                                         {x + 6, -y - cardHeight + 6}, {x + cardWidth - 6, -y - 6});
  Engine::GameObject* object = rect->GetGameObject();
  DeckCustomizationCoordinator* deck = DeckCustomizationCoordinator::MainCoordinator();
  BackgroundCustomizationCoordinator* background = BackgroundCustomizationCoordinator::MainCoordinator();
  const bool pending =
      isDeck ? IsPending(deck, card.deckType, card.key) : IsPending(background, card.backgroundType, card.key);
  Ui::Panel(rect, pending ? InUseColour : CardColour);

  // The preview, loaded in its own time; a card rebuilt meanwhile drops the answer.
  Engine::RectTransform* previewRect = Ui::Rect(object, "Preview", {0.08f, 0.42f}, {0.92f, 0.9f});
  auto* preview = previewRect->GetGameObject()->AddComponent<Engine::UI::Image>();
  preview->SetPreserveAspect(true);
  // Fully transparent until a sprite is set, so the empty image does not cover the card.
  preview->SetColor(Color(1, 1, 1, 0));
  // The loading face shows until the art arrives; art that never comes leaves it showing.
  Engine::UI::Label* loading = Ui::Text(Ui::Rect(object, "Loading", {0.08f, 0.42f}, {0.92f, 0.9f}),
                                        Ui::Term("CustomizationLoading"), 20, Color(1, 1, 1, 0.8f));
  loading->GetGameObject()->AddComponent<LoadingPulse>();
  // The callback holds handles, not raw pointers, because it can run after a Reload has destroyed
  // this card; Get then yields null and nothing is touched. A null sprite is ignored too, which
  // keeps the loading face up.
  Engine::Handle<Engine::UI::Image> target = preview;
  Engine::Handle<Engine::GameObject> loadingFace = loading->GetGameObject();
  auto show = [target, loadingFace](Engine::Render::SpritePtr sprite) {
    if (Engine::UI::Image* image = target.Get(); image && sprite) {
      image->SetSprite(sprite);
      image->SetColor(Color::White());
      if (Engine::GameObject* face = loadingFace.Get()) { face->SetActive(false); }
    }
  };
  if (isDeck) {
    // The preview goes by the item's name with "Box" added, so the big normal deck asks for
    // "NormalBigBox". Backgrounds use the plain key, or "Default".
    DeckCustomizationManager::Instance().GetDeckPreviewSprite(
        (card.key.empty() ? DeckTypeName(card.deckType) : card.key) + "Box", show);
  } else {
    BackgroundCustomizationManager::Instance().GetPreviewSprite(card.key.empty() ? "Default" : card.key, show);
  }

  // A themed item is titled by its catalogue key; the built-in ones by their terms.
  const std::string title =
      !card.key.empty()
          ? card.key
          : Ui::Term(!isDeck ? "DCBackgroundDefault"
                             : (card.deckType == DeckType::NormalSmall ? "DCDeckSmallCards" : "DCDeckBigCards"));
  Ui::Text(Ui::Rect(object, "Name", {0, 0.3f}, {1, 0.42f}, {CardTextInset, 0}, {-CardTextInset, 0}), title, 22 * type,
           Color::White(), true);
  const CustomizationItemState* state = card.state;
  std::string durability = Ui::Term("DCDurability") + ": ";
  // Built-in items have no state and show an infinity sign. A drained item shows its full limit
  // instead of 0: with a limit of 5, remaining 3 reads 3 and remaining 0 reads 5.
  if (!state) {
    durability += "\u221E";
  } else {
    const auto remaining = state->RemainingDurability();
    durability += std::to_string(remaining > 0 ? remaining : state->durabilityLimit);
  }
  Ui::Text(Ui::Rect(object, "Durability", {0, 0.2f}, {1, 0.3f}, {CardTextInset, 0}, {-CardTextInset, 0}), durability,
           18 * type, Color::White());
  if (state && state->isNew) {
    Ui::Text(Ui::Rect(object, "New", {0.6f, 0.88f}, {0.98f, 0.99f}), Ui::Term("DCNew"), 18 * type, InUseColour, true);
  }
  Engine::RectTransform* buttonRect = Ui::Rect(object, "UseButton", {0.1f, 0.03f}, {0.9f, 0.18f});
  // The pending test comes first, so a chosen item shows its marker even when its state says it
  // can no longer be used.
  if (pending) {
    Ui::Text(buttonRect, Ui::Term("DCInUse"), 22 * type, Color::White(), true);
  } else if (state && !state->CanBeUsed()) {
    buttonRect->GetGameObject()->SetName("WatchButton");
    RewardedAdButton* watch = BuildWatchButton(buttonRect, type);
    watch->SetWatchText(std::to_string(state->watchedAdAmount) + "/" + std::to_string(state->unlockLimit));
    // The listener is added here because the button was built with an empty action. It captures
    // the card by value, since the list it came from is local to Reload and gone by the time of a
    // tap.
    watch->WatchButton->OnClick().AddListener([this, card] { WatchTapped(card); });
    // Called once the caption and the listener are in place, to bring up the face that fits the
    // ad's present state.
    watch->UpdateAdButtonState();
  } else {
    Engine::UI::Label* caption = nullptr;
    Ui::Button(
        buttonRect, Ui::Term("DCUse"), UseColour, [this, card] { UseTapped(card); }, &caption);
    caption->SetFontSize(caption->FontSize() * type);
  }
  if (!isDeck) {
    Engine::UI::Label* caption = nullptr;
    Ui::Button(
        Ui::Rect(object, "PreviewButton", {0.46f, 0.43f}, {0.97f, 0.56f}), Ui::Term("DCPreview"), TabOffColour,
        [this, card, background] {
          // Looking at a preview leaves the pending choice alone. The key is empty for the default
          // table, so the type is passed along with it.
          if (background) { background->SendPreviewTappedEvent(card.key); }
          if (_preview) { _preview->Show(card.backgroundType, card.key); }
        },
        &caption);
    caption->SetFontSize(caption->FontSize() * type);
  }
}

// Runs for a tap on a use button and for an item refilled by a video. Which event goes out depends
// on the open tab, so the card must belong to that tab; OnRewarded checks this before calling.
void DeckCustomizationCanvas::UseTapped(const Card& card) {
  if (_tab == 0) {
    SolitaireMessenger::Broadcast<DeckType, std::string>(Events::DeckCustomizationDeckUseTapped, card.deckType,
                                                         card.key);
  } else {
    SolitaireMessenger::Broadcast<BackgroundType, std::string>(Events::BackgroundCustomizationBackgroundUseTapped,
                                                               card.backgroundType, card.key);
  }
  // The rebuild follows the broadcast because BuildCard reads the coordinator's pending choice to
  // decide which card is marked as in use.
  Reload();
}

// Only starts the video, so nothing is redrawn here; the cards change when the rewarded event
// comes back through OnRewarded. Without a coordinator the tap does nothing.
void DeckCustomizationCanvas::WatchTapped(const Card& card) {
  if (_tab == 0) {
    if (auto* deck = DeckCustomizationCoordinator::MainCoordinator()) { deck->StartRewardedAdFlow(card.key); }
  } else if (auto* background = BackgroundCustomizationCoordinator::MainCoordinator()) {
    background->StartRewardedAdFlow(card.key);
  }
}
