/*
 * Assembles the offer screens in code and connects them to the board object: the exclusive offer
 * popup, the offer wall, and the win offer's progress and prize screens. Small helpers make rects,
 * pictures, labels and buttons; the larger builders add a controlling component and store the
 * parts it drives in its fields. Three canvas roots are created inactive and switched on once
 * their trees are built, sorted 55 for the wall, 58 for the win offer and 62 for the popup, so the
 * popup draws on top. The wall can move out of its own canvas into the settings sheet, and it must
 * exist before the tutorials can be bound to it.
 */
#include "app/scenes/OfferScreensBuilder.h"
#include "app/scenes/UiParts.h"

#include "ads/offers/CountdownText.h"
#include "ads/offers/DoubleUpTextAnimation.h"
#include "ads/offers/ExclusiveOfferCanvas.h"
#include "ads/offers/ExclusiveOfferCoordinator.h"
#include "ads/offers/ExclusiveOfferPopup.h"
#include "ads/offers/ExclusiveOfferSettingsCellView.h"
#include "ads/offers/ExclusiveOfferSettingsPanel.h"
#include "ads/offers/SnapHelper.h"
#include "ads/offers/WinOfferCanvas.h"
#include "ads/offers/WinOfferCoordinator.h"
#include "ads/offers/WinOfferPrize.h"
#include "ads/offers/WinOfferPrizeItem.h"
#include "ads/offers/WinOfferProgress.h"
#include "ads/offers/WinOfferProgressItem.h"
#include "app/scenes/OfferWallHost.h"
#include "app/scenes/OfferWallTutorialPanel.h"
#include "app/scenes/ScaleToFit.h"
#include "core/art/ArtLibrary.h"
#include "core/platform/BackButtonHandler.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "shell/settings/SettingsCanvas.h"
#include "shell/tutorials/CustomizationTutorial.h"
#include "shell/tutorials/ExclusiveOfferTutorial.h"
#include "ui/RewardedAdButton.h"

#include <functional>
#include <string>

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
namespace UI = Engine::UI;

// The offer screens are laid out on a 1080 x 1920 portrait reference (1920 x 1080 in landscape on
// phones, where the popups need the height), the size the wall's 650-unit cards are measured against.
constexpr Vector2 PortraitReference{1080, 1920};
// The height matters most here: 1440 units leave 400 to spare around a 1040-high popup panel and
// 100 around the 1340-high progress column.
constexpr Vector2 LandscapeReference{2560, 1440};
// The win offer's progress screen: the title, the line under it, the prize's ring with its percentage and the
// prompt below, top to bottom, with the ring's sparkles clear of both texts.
constexpr Vector2 ProgressColumn{1080, 1340};

// One palette shared by the three offer screens. Colours are multiplied into the sprites' own
// pixels, so one pill or circle sprite serves several roles with a different tint.
const Color Purple = Color::FromBytes(62, 36, 104);
const Color DeepPurple = Color::FromBytes(38, 20, 68);
const Color Gold = Color::FromBytes(255, 196, 62);
const Color Green = Color::FromBytes(46, 170, 84);
const Color Red = Color::FromBytes(222, 62, 62);
const Color Grey = Color::FromBytes(96, 96, 110);

// Takes the pivot last so that it can default to the centre, and passes it on in the order
// UiParts::Rect expects, ahead of size and position. On an axis where the two anchors differ, size
// is added to the anchored span instead of being a length: a width of -320 between the edges of a
// 940-wide parent gives 620. On an axis where they coincide, size is the length itself.
RectTransform* Rect(GameObject* parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax, Vector2 size,
                    Vector2 position = {0, 0}, Vector2 pivot = {0.5f, 0.5f}) {
  return UiParts::Rect(parent, name.c_str(), anchorMin, anchorMax, pivot, size, position);
}

// Position is the offset from the parent's centre with y pointing up, so the stacked rows below
// read as positive above the middle and negative under it.
RectTransform* Centre(GameObject* parent, const std::string& name, Vector2 size, Vector2 position = {0, 0}) {
  return Rect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
}

// Zero size over full anchors makes the child follow its parent's rect, including later resizes.
RectTransform* Stretch(GameObject* parent, const std::string& name) {
  return Rect(parent, name, {0, 0}, {1, 1}, {0, 0});
}

// Pictures ignore the pointer, so decoration laid over a button does not take its taps. The two
// tints, which have to catch touches, turn raycasting back on after this call. Pass sliced for
// frames and pills, so their corners keep their shape when stretched.
UI::Image* Picture(RectTransform* rt, const char* sprite, Color color, bool sliced = false) {
  return UiParts::AddImage(rt, sprite, color, sliced, /*raycast=*/false);
}

// Adds a centred label to the given rect. Raycasting is off so that a caption covering a button
// lets the tap through to the button's own image. Callers that need another alignment change it on
// the returned label.
UI::Label* Text(RectTransform* rt, const std::string& text, float size, Color color = Color::White(),
                bool bold = false) {
  auto* label = rt->GetGameObject()->AddComponent<UI::Label>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetBold(bold);
  label->SetColor(color);
  label->SetAlignment(UI::HorizontalAlignment::Center, UI::VerticalAlignment::Middle);
  label->SetRaycastTarget(false);
  return label;
}

// Builds a button whose own image is both its hit area and its tinted graphic. The caption pointer
// is an output: when it is given, a label is made even for empty text, so the owner has something
// to fill later. With no pointer and no text, no label child is created.
UI::Button* Button(RectTransform* rt, const char* sprite, Color color, UI::Label** caption = nullptr,
                   const std::string& text = "", float textSize = 44) {
  auto* image = rt->GetGameObject()->AddComponent<UI::Image>();
  image->SetSprite(ArtLibrary::Instance().GetSprite("UI", sprite));
  image->SetType(UI::Image::Type::Sliced);
  image->SetColor(color);
  auto* button = rt->GetGameObject()->AddComponent<UI::Button>();
  button->SetTargetGraphic(image);
  // Either reason is enough. The watch button passes a pointer with an empty text, and the label
  // must exist for its owner to write to.
  if (caption || !text.empty()) {
    UI::Label* label = Text(Stretch(rt->GetGameObject(), "Caption"), text, textSize, Color::White(), true);
    if (caption) { *caption = label; }
  }
  return button;
}

// The pivot is the button's own top right corner, so position is the gap to the parent's corner:
// {-20, -20} leaves 20 units on both sides. With its 110 units of width, the button covers the
// last 130 units of the panel's top edge.
UI::Button* CloseButton(GameObject* parent, Vector2 position) {
  RectTransform* rt = Rect(parent, "CloseButton", {1, 1}, {1, 1}, {110, 110}, position, {1, 1});
  auto* hit = rt->GetGameObject()->AddComponent<UI::Image>();
  hit->SetSprite(ArtLibrary::Instance().GetSprite("UI", "circle"));
  // The dim disc is the hit area, larger than the 56-unit icon drawn on it, so a tap beside the
  // cross still closes.
  hit->SetColor(Color(0, 0, 0, 0.35f));
  Picture(Centre(rt->GetGameObject(), "Icon", {56, 56}), "icon_close", Color::White());
  auto* button = rt->GetGameObject()->AddComponent<UI::Button>();
  button->SetTargetGraphic(hit);
  return button;
}

// The shared watch button: the watch face with its video icon, and the loading and no-connection
// faces in its place while no video can be shown. Its owner binds the watch face's click.
RewardedAdButton* WatchButton(RectTransform* rt) {
  // The object is switched off while its faces are made and restored at the end. Without this, the
  // RewardedAdButton added to an active object could start working before its face and label
  // fields are set.
  GameObject* o = rt->GetGameObject();
  const bool wasActive = o->ActiveSelf();
  o->SetActive(false);
  RectTransform* watch = Stretch(o, "Watch");
  UI::Label* caption = nullptr;
  UI::Button* button = Button(watch, "pill", Green, &caption, "", 46);
  // Insets the caption's left edge by 90 to make room for the video icon, which is centred 70
  // units in. As the text is centred, this moves it 45 units to the right of the pill's middle.
  caption->GetGameObject()->GetComponent<RectTransform>()->SetOffsetMin({90, 0});
  RectTransform* icon = Rect(watch->GetGameObject(), "VideoIcon", {0, 0.5f}, {0, 0.5f}, {64, 64}, {70, 0});
  Picture(icon, "icon_video", Color::White());
  RectTransform* loading = Stretch(o, "Loading");
  Picture(loading, "pill", Grey, true);
  UI::Label* loadingText = Text(Stretch(loading->GetGameObject(), "Text"), "", 40);
  RectTransform* offline = Stretch(o, "NoConnection");
  Picture(offline, "pill", Grey, true);
  UI::Label* offlineText = Text(Stretch(offline->GetGameObject(), "Text"), "", 40);
  // Added after the three faces exist, so that every reference can be handed over in one go. All
  // three faces are still active at this point; choosing which one shows is left to this
  // component.
  auto* ad = o->AddComponent<RewardedAdButton>();
  ad->WatchButton = button;
  ad->_watchText = caption;
  ad->_videoIcon = icon->GetGameObject();
  ad->_loadingObject = loading->GetGameObject();
  ad->_noConnectionObject = offline->GetGameObject();
  ad->_loadingText = loadingText;
  ad->_noConnectionText = offlineText;
  // Restores the object's own flag instead of forcing it on, so a caller that passed in a hidden
  // rect gets it back hidden.
  o->SetActive(wasActive);
  return ad;
}

// Builds one prize picture with a glow behind it. The glow is 1.5 times the item's size, so a 440
// x 300 background gets one of 660 x 450 that shows around its edges. The glow is created first
// because later siblings draw over earlier ones. The item is returned hidden, and its owner
// switches on the one it needs.
WinOfferPrizeItem* PrizeItem(GameObject* parent, const std::string& name, Vector2 size, Vector2 position) {
  RectTransform* rt = Centre(parent, name, size, position);
  auto* item = rt->GetGameObject()->AddComponent<WinOfferPrizeItem>();
  item->canvasGroup = rt->GetGameObject()->AddComponent<UI::CanvasGroup>();
  item->sunburstImage = Picture(Centre(rt->GetGameObject(), "Sunburst", size * 1.5f), "sparkle", Gold);
  item->sunburstTargetColor = Gold.WithAlpha(0.7f);
  // No sprite is chosen here, as the prize is not known at build time. Preserving the aspect keeps
  // whatever picture is set later from being stretched to the rect.
  UI::Image* image = Picture(Stretch(rt->GetGameObject(), "Item"), nullptr, Color::White());
  image->SetPreserveAspect(true);
  item->itemImage = image;
  rt->GetGameObject()->SetActive(false);
  return item;
}

// Creates a canvas root with no parent and hands it back inactive. The caller must activate it
// when its tree is finished, or nothing under it is shown. The scaler is returned through the
// pointer, which must not be null, because the canvas components switch its reference resolution
// between portrait and landscape.
Engine::GameObject* CanvasRoot(const std::string& name, int order, UI::CanvasScaler** scaler) {
  GameObject* root = GameObject::Create(name);
  root->SetActive(false);
  root->AddComponent<RectTransform>();
  // A higher order draws over a lower one across separate canvases, so the numbers passed in
  // decide which offer screen covers which.
  root->AddComponent<UI::Canvas>()->SetSortingOrder(order);
  *scaler = root->AddComponent<UI::CanvasScaler>();
  (*scaler)->SetUiScaleMode(UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  (*scaler)->SetReferenceResolution(PortraitReference);
  (*scaler)->SetScreenMatchMode(UI::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
  (*scaler)->SetMatchWidthOrHeight(0.5f);
  return root;
}

// The lookup happens once, while the screens are being built. Labels created with an empty text do
// not go through it and wait for their component to fill them.
std::string Term(const char* term) {
  return Engine::Localization::Translate(term);
}

// ---- The exclusive offer popup ----

void BuildPopup() {
  // Builds the popup under its own canvas. The panel is a fixed 940 x 1040 column: ribbon or
  // last-chance banner at the top, then title, reward picture, item texts, countdown and watch
  // button. The alternative pictures share one spot, and the popup component holds a reference to
  // each so that it can pick between them.
  UI::CanvasScaler* scaler = nullptr;
  GameObject* root = CanvasRoot("ExclusiveOfferCanvas", 62, &scaler);
  auto* canvas = root->AddComponent<ExclusiveOfferCanvas>();
  canvas->scaler = scaler;
  canvas->PortraitReference = PortraitReference;
  canvas->PhoneLandscapeReference = LandscapeReference;

  RectTransform* popupRect = Stretch(root, "ExclusiveOfferPopup");
  GameObject* popupObject = popupRect->GetGameObject();
  auto* popup = popupObject->AddComponent<ExclusiveOfferPopup>();
  popup->backButtonHandler = popupObject->AddComponent<BackButtonHandler>();
  popup->canvasGroup = popupObject->AddComponent<UI::CanvasGroup>();
  // Created before the panel so that it draws behind it. It covers the whole popup and takes the
  // pointer, which keeps touches from reaching the screens underneath while the popup is open.
  UI::Image* tint = Picture(Stretch(popupObject, "Tint"), "white", Color(0, 0, 0, 1));
  tint->SetRaycastTarget(true);
  popup->tint = tint;
  popup->tintAlpha = 0.75f;
  // The panel sits in a parent of the same size, so the two can be moved or scaled independently
  // of each other.
  RectTransform* parent = Centre(popupObject, "PanelParent", {940, 1040});
  popup->panelParent = parent;
  RectTransform* panel = Centre(parent->GetGameObject(), "Panel", {940, 1040});
  popup->panel = panel;
  popup->topPadding = 40.0f;
  GameObject* p = panel->GetGameObject();
  Picture(Stretch(p, "Frame"), "rounded_rect", Purple, true);

  // The ribbon keeps clear of the gift at the top left and of the close button at the top right.
  RectTransform* ribbon = Rect(p, "Ribbon", {0, 1}, {1, 1}, {-320, 110}, {0, -40}, {0.5f, 1});
  // In the 940-wide panel the ribbon spans 620 units, leaving 160 on each side. The close button
  // uses 130 of these on the right, and the gift's disc reaches 110 in on the left.
  Picture(ribbon, "pill", Gold, true);
  popup->ribbon = ribbon->GetGameObject();
  popup->bestValueText = Text(Stretch(ribbon->GetGameObject(), "BestValue"), "", 48, DeepPurple, true);
  // Starts 170 below the panel's top, 20 under the ribbon, which ends at 150. The title's own
  // bottom edge is then at 260 below the top.
  popup->titleText = Text(Rect(p, "Title", {0, 1}, {1, 1}, {0, 90}, {0, -170}, {0.5f, 1}), "", 66, Gold, true);
  RectTransform* king = Rect(p, "King", {0, 1}, {0, 1}, {130, 130}, {-30, 40}, {0, 1});
  Picture(Centre(king->GetGameObject(), "Back", {150, 150}), "circle", DeepPurple);
  Picture(Centre(king->GetGameObject(), "Icon", {100, 100}), "icon_gift", Gold);
  popup->normalKing = king->GetGameObject();

  // Takes the same band at the top of the panel as the ribbon, so it is an alternative to the
  // ribbon and must not be shown together with it.
  RectTransform* lastKing = Rect(p, "LastChanceKing", {0, 1}, {1, 1}, {0, 110}, {0, -40}, {0.5f, 1});
  Picture(Rect(lastKing->GetGameObject(), "Star", {0, 0.5f}, {0, 0.5f}, {110, 110}, {90, 0}), "icon_star", Red);
  popup->lastChanceText = Text(Stretch(lastKing->GetGameObject(), "LastChance"), "", 56, Red, true);
  popup->lastChanceKing = lastKing->GetGameObject();

  // The reward's disc sits below the title in both orientations.
  const Vector2 rewardAt{0, 95};
  // The panel's top is 520 above its centre, so the title ends at 260. The 300-unit glow centred
  // on 95 reaches up to 245, which leaves 15 units between them. Enlarging the glow or raising the
  // picture by more than that runs it into the title.
  RectTransform* shuffle = Centre(p, "ShufflePicture", {260, 260}, rewardAt);
  Picture(Centre(shuffle->GetGameObject(), "Glow", {300, 300}), "circle", Gold.WithAlpha(0.25f));
  Picture(Stretch(shuffle->GetGameObject(), "Icon"), "icon_shuffle", Color::White());
  popup->shufflePicture = shuffle->GetGameObject();
  RectTransform* hint = Centre(p, "HintPicture", {260, 260}, rewardAt);
  Picture(Centre(hint->GetGameObject(), "Glow", {300, 300}), "circle", Gold.WithAlpha(0.25f));
  Picture(Stretch(hint->GetGameObject(), "Icon"), "icon_hint", Color::White());
  popup->hintPicture = hint->GetGameObject();
  // The combined reward is wider than the single ones: two 220-unit icons at -140 and 140 leave a
  // 60-unit gap, and the plus, 90 wide, overlaps each by 15. It is created after the hint icon and
  // before the shuffle icon, so it draws over the first and under the second.
  RectTransform* both = Centre(p, "HintShufflePicture", {600, 260}, rewardAt);
  Picture(Centre(both->GetGameObject(), "Glow", {440, 300}), "circle", Gold.WithAlpha(0.25f));
  Picture(Centre(both->GetGameObject(), "Hint", {220, 220}, {-140, 0}), "icon_hint", Color::White());
  Picture(Centre(both->GetGameObject(), "Plus", {90, 90}), "icon_plus", Gold);
  Picture(Centre(both->GetGameObject(), "Shuffle", {220, 220}, {140, 0}), "icon_shuffle", Color::White());
  popup->hintShufflePicture = both->GetGameObject();
  // Both items use the spot of the pictures above and come back hidden. The background prize is
  // wider, 440 against 300.
  popup->deckItem = PrizeItem(p, "DeckItem", {300, 300}, rewardAt);
  popup->backgroundItem = PrizeItem(p, "BackgroundItem", {440, 300}, rewardAt);

  popup->itemNameText = Text(Centre(p, "ItemName", {860, 90}, {0, -80}), "", 58, Color::White(), true);
  popup->durabilityText = Text(Centre(p, "Durability", {860, 70}, {0, -150}), "", 44, Gold);
  // The row is split at its middle. The caption fills the left half aligned right and the
  // countdown the right half aligned left, shifted 10 units apart each way. The two texts
  // therefore meet around a 20-unit gap at the centre, however long the translation is.
  RectTransform* time = Centre(p, "RemainingTime", {860, 80}, {0, -230});
  popup->remainingTimeText = Text(Rect(time->GetGameObject(), "Caption", {0, 0}, {0.5f, 1}, {0, 0}, {-10, 0}),
                                  Term("ExclusiveOffer_TimeLeft"), 44);
  popup->remainingTimeText->SetAlignment(UI::HorizontalAlignment::Right, UI::VerticalAlignment::Middle);
  RectTransform* countdown = Rect(time->GetGameObject(), "Countdown", {0.5f, 0}, {1, 1}, {0, 0}, {10, 0});
  UI::Label* countdownLabel = Text(countdown, "", 48, Color::White(), true);
  countdownLabel->SetAlignment(UI::HorizontalAlignment::Left, UI::VerticalAlignment::Middle);
  // CountdownText writes into the label it is given and does not create one, so the label has to
  // be made first and assigned.
  auto* countdownText = countdown->GetGameObject()->AddComponent<CountdownText>();
  countdownText->label = countdownLabel;
  popup->countdown = countdownText;

  RectTransform* watch = Centre(p, "WatchButton", {560, 130}, {0, -370});
  popup->watchButton = WatchButton(watch);
  popup->watchTransform = watch;
  // The expanded position matches where the button was just placed, and the normal one is 20 units
  // lower. Keep the first in step with the rect above if the layout changes.
  popup->watchExpandedPosition = {0, -370};
  popup->watchNormalPosition = {0, -390};
  popup->closeButton = CloseButton(p, {-20, -20});

  // The root goes on before the popup goes off, so the popup is active for a moment with its
  // fields already filled. Afterwards the canvas component stays active on the root and can open
  // the popup, which an inactive root would prevent.
  root->SetActive(true);
  popupObject->SetActive(false);
  canvas->popup = popup;
}

// ---- The offer wall ----

ExclusiveOfferSettingsCellView* BuildCard(GameObject* parent, float height) {
  // Builds one wall card. Its face has two halves, the reward's picture on the left and the texts
  // on the right, over a row with the time left and the watch button. A separate reward layer
  // covers the same area for the moment after a claim. The width comes from the cell size that the
  // list also uses, so the two cannot drift apart.
  RectTransform* rt =
      Rect(parent, "OfferCard", {0, 0.5f}, {0, 0.5f}, {ExclusiveOfferSettingsCellView::CellSize, height});
  GameObject* o = rt->GetGameObject();
  auto* card = o->AddComponent<ExclusiveOfferSettingsCellView>();
  card->cellIdentifier = "OfferCard";
  // Colours are looked up by name: each of the five card kinds has one entry ending in Background
  // and one ending in Sunburst. A new kind needs both, under the same prefix.
  card->spriteColors = {{"SingleBackground", Purple},
                        {"DoubleBackground", Color::FromBytes(40, 84, 150)},
                        {"DeckBackground", Color::FromBytes(150, 52, 96)},
                        {"BackgroundBackground", Color::FromBytes(26, 120, 120)},
                        {"CompletedBackground", Grey},
                        {"SingleSunburst", Gold.WithAlpha(0.3f)},
                        {"DoubleSunburst", Gold.WithAlpha(0.3f)},
                        {"DeckSunburst", Gold.WithAlpha(0.3f)},
                        {"BackgroundSunburst", Gold.WithAlpha(0.3f)},
                        {"CompletedSunburst", Color(1, 1, 1, 0.1f)}};
  card->backgroundImage = Picture(Stretch(o, "Background"), "rounded_rect", Purple, true);
  // The background stays outside this rect, so fading the content's group leaves the card's shape
  // on screen.
  RectTransform* contentRect = Stretch(o, "Content");
  card->content = contentRect;
  GameObject* c = contentRect->GetGameObject();
  card->offerGroup = c->AddComponent<UI::CanvasGroup>();
  card->sunburstImage = Picture(Centre(c, "Sunburst", {300, 300}, {-170, 20}), "sparkle", Gold.WithAlpha(0.3f));
  // Makes one holder per reward kind, all at the same place in the card's left half, so one is
  // meant to be shown at a time. A null sprite gives an empty holder that the caller fills, as for
  // the pair of icons and for deck and background pictures, which are not known yet.
  auto parentOf = [c](const char* name, const char* sprite) {
    RectTransform* r = Centre(c, name, {200, 200}, {-170, 20});
    if (sprite) { Picture(Stretch(r->GetGameObject(), "Icon"), sprite, Color::White()); }
    return r->GetGameObject();
  };
  card->HintParent = parentOf("HintParent", "icon_hint");
  card->ShuffleParent = parentOf("ShuffleParent", "icon_shuffle");
  GameObject* both = parentOf("ShuffleHintParent", nullptr);
  Picture(Centre(both, "Hint", {140, 140}, {-50, 30}), "icon_hint", Color::White());
  Picture(Centre(both, "Shuffle", {140, 140}, {50, -30}), "icon_shuffle", Color::White());
  card->ShuffleHintParent = both;
  card->DeckParent = parentOf("DeckParent", nullptr);
  card->deckImage = Picture(Stretch(card->DeckParent, "Image"), nullptr, Color::White());
  card->BackgroundParent = parentOf("BackgroundParent", nullptr);
  card->backgroundItemImage = Picture(Stretch(card->BackgroundParent, "Image"), nullptr, Color::White());
  // Anchored to the right half of the card. With 650-unit cards that half is 325 wide; the size of
  // -20 makes the text 305 wide and the shift of -10 starts it at the card's middle, ending 20
  // short of the right edge. The picture holders end 70 units left of the middle, so the two do
  // not touch.
  card->headerText =
      Text(Rect(c, "Header", {0.5f, 1}, {1, 1}, {-20, 130}, {-10, -30}, {0.5f, 1}), "", 46, Color::White(), true);
  card->contentText = Text(Rect(c, "ContentText", {0.5f, 1}, {1, 1}, {-20, 60}, {-10, -160}, {0.5f, 1}), "", 38, Gold);
  RectTransform* completed = Stretch(c, "CompletedParent");
  Picture(Centre(completed->GetGameObject(), "Check", {160, 160}, {0, 50}), "icon_check", Gold);
  card->completedText = Text(Centre(completed->GetGameObject(), "CompletedText", {600, 80}, {0, -80}), "", 40);
  card->CompletedParent = completed->GetGameObject();
  // Measured up from the card's bottom: the watch button covers 25 to 135 and this row 150 to 210,
  // leaving 15 units between them. The caption has the left half and the countdown the right.
  card->timeLeftText = Text(Rect(c, "TimeLeft", {0, 0}, {0.5f, 0}, {0, 60}, {0, 150}, {0.5f, 0}), "", 36);
  RectTransform* countdown = Rect(c, "Countdown", {0.5f, 0}, {1, 0}, {0, 60}, {0, 150}, {0.5f, 0});
  auto* countdownText = countdown->GetGameObject()->AddComponent<CountdownText>();
  countdownText->label = Text(countdown, "", 40, Color::White(), true);
  card->countdown = countdownText;
  card->watchButton = WatchButton(Rect(c, "WatchButton", {0.5f, 0}, {0.5f, 0}, {460, 110}, {0, 25}, {0.5f, 0}));

  // A sibling of the content, not a child, so each has its own group and one can fade out while
  // the other fades in. Being created later, it draws on top, and it starts hidden.
  RectTransform* reward = Stretch(o, "Reward");
  card->reward = reward;
  card->rewardGroup = reward->GetGameObject()->AddComponent<UI::CanvasGroup>();
  auto icon = [reward](const char* name, const char* sprite) {
    RectTransform* r = Centre(reward->GetGameObject(), name, {180, 180}, {0, 60});
    Picture(r, sprite, Color::White());
    return r->GetGameObject();
  };
  // The five icons overlap at one spot and are all active at this point, hidden with the layer
  // around them. The layer must not be shown until the card has picked one.
  card->hintIcon = icon("HintIcon", "icon_hint");
  card->shuffleIcon = icon("ShuffleIcon", "icon_shuffle");
  card->hintShuffleIcon = icon("HintShuffleIcon", "icon_gift");
  card->deckIcon = icon("DeckIcon", "icon_cards");
  card->backgroundIcon = icon("BackgroundIcon", "icon_customize");
  card->rewardText = Text(Centre(reward->GetGameObject(), "RewardText", {600, 120}, {0, -110}), "", 50, Gold, true);
  reward->GetGameObject()->SetActive(false);
  return card;
}

// Builds the wall with its header, card list and completed panel, then either leaves it on its own
// canvas or moves it into the settings sheet. A null sheet is accepted: the wall then stays 200
// units below the top of its own canvas. The returned panel is inactive.
ExclusiveOfferSettingsPanel* BuildOfferWall(SettingsCanvas* sheet) {
  UI::CanvasScaler* scaler = nullptr;
  GameObject* root = CanvasRoot("ExclusiveOfferWallCanvas", 55, &scaler);
  auto* host = root->AddComponent<OfferWallHost>();
  // Below the header of the screen it sits on.
  RectTransform* panelRect = Rect(root, "ExclusiveOfferSettingsPanel", {0, 1}, {1, 1}, {0, 840}, {0, -200}, {0.5f, 1});
  GameObject* p = panelRect->GetGameObject();
  // Under a top inset the panel grows by it: the padding strip takes the inset and the frame starts below.
  RectTransform* frame = Stretch(p, "Frame");
  Picture(frame, "rounded_rect", DeepPurple.WithAlpha(0.96f), true);
  auto* panel = p->AddComponent<ExclusiveOfferSettingsPanel>();
  panel->safeAreaParent = frame;
  // Starts with no height. It grows from the panel's top edge, as its pivot is there, when an
  // inset has to be taken up.
  panel->topPaddingParent = Rect(p, "TopPadding", {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
  panel->layoutElement = p->AddComponent<UI::LayoutElement>();
  // The smallest size equals the 120-unit header, so a collapsed wall shows its header alone. The
  // largest equals the 840 units the panel is built with.
  panel->minSize = 120.0f;
  panel->maxSize = 840.0f;
  // The header and one line: the notice that offers are coming.
  panel->noticeSize = 250.0f;
  RectTransform* header = Rect(p, "Header", {0, 1}, {1, 1}, {0, 120}, {0, 0}, {0.5f, 1});
  panel->headerText = Text(Rect(header->GetGameObject(), "Title", {0, 0}, {1, 1}, {-200, 0}), "", 54, Gold, true);
  RectTransform* resize =
      Rect(header->GetGameObject(), "ResizeButton", {1, 0.5f}, {1, 0.5f}, {100, 100}, {-20, 0}, {1, 0.5f});
  UI::Label* resizeMark = nullptr;
  // The caption pointer gives the panel access to the mark itself, so the sign can change with the
  // wall's state. It starts as a minus, matching the full size the wall is built at.
  panel->resizeButton = Button(resize, "circle", Purple, &resizeMark, "-", 60);
  panel->resizeButtonText = resizeMark;

  // Fills the panel below its header. Of 840 units, 130 are taken off and the centre moves down by
  // half of that, so the top edge drops by 130 and the bottom edge stays in place. That leaves 710
  // units, enough for the 660-high cards with 25 above and below.
  RectTransform* content = Rect(p, "Content", {0, 0}, {1, 1}, {0, -130}, {0, -65});
  panel->contentGroup = content->GetGameObject()->AddComponent<UI::CanvasGroup>();
  RectTransform* listRect = Stretch(content->GetGameObject(), "OfferList");
  panel->offerListGroup = listRect->GetGameObject()->AddComponent<UI::CanvasGroup>();
  listRect->GetGameObject()->AddComponent<UI::Image>()->SetColor(Color(1, 1, 1, 0.01f));
  // The mask graphic is drawn (all but transparent) so the list takes the pointer between and under
  // its cards: a graphic that is not drawn has no place in the drawing order and loses every hit test.
  listRect->GetGameObject()->AddComponent<UI::Mask>()->SetShowMaskGraphic(true);
  auto* scroll = listRect->GetGameObject()->AddComponent<UI::ScrollRect>();
  // Starts with no width, pinned to the left edge and as tall as the list, so that it extends to
  // the right as cards are laid out.
  RectTransform* listContent = Rect(listRect->GetGameObject(), "Cards", {0, 0}, {0, 1}, {0, 0}, {0, 0}, {0, 0.5f});
  scroll->SetViewport(listRect);
  scroll->SetContent(listContent);
  scroll->SetVertical(false);
  scroll->SetHorizontal(true);
  auto* list = listRect->GetGameObject()->AddComponent<UI::RecyclingListView>();
  list->SetDirection(UI::RecyclingListView::ScrollDirection::Horizontal);
  // The padding centres the first and last card: on a 1080-wide canvas a 650-unit card leaves 430,
  // or 215 on each side. Without it the end cards could not be scrolled to the middle. Change it
  // together with the card width or the reference width.
  list->SetPadding(215, 215);
  auto* snap = listRect->GetGameObject()->AddComponent<SnapHelper>();
  snap->list = list;
  panel->Scroller = list;
  panel->snapHelper = snap;
  panel->spacing = 40.0f;
  panel->cellSize = ExclusiveOfferSettingsCellView::CellSize;
  // The template hangs on the panel, outside the scrolled content, and is switched off so that it
  // does not show as a card of its own. BuildCard does not know the panel, so the link back to it
  // is set here.
  panel->cardTemplate = BuildCard(p, 660.0f);
  panel->cardTemplate->panel = panel;
  panel->cardTemplate->GetGameObject()->SetActive(false);

  // Shares the content area with the card list and stands in for it once there are no offers left
  // to watch. Its own group lets the two cross-fade, and it starts hidden.
  RectTransform* completed = Stretch(content->GetGameObject(), "CompletedPanel");
  panel->completedGroup = completed->GetGameObject()->AddComponent<UI::CanvasGroup>();
  panel->congratulationsText =
      Text(Centre(completed->GetGameObject(), "Congratulations", {900, 100}, {0, 170}), "", 64, Gold, true);
  panel->completedText = Text(Centre(completed->GetGameObject(), "CompletedText", {900, 100}, {0, 40}), "", 44);
  RectTransform* timer = Centre(completed->GetGameObject(), "Timer", {600, 110}, {0, -100});
  Picture(timer, "pill", Purple, true);
  auto* countdown = timer->GetGameObject()->AddComponent<CountdownText>();
  countdown->label = Text(Stretch(timer->GetGameObject(), "Countdown"), "", 52, Color::White(), true);
  panel->countdown = countdown;
  panel->timerObject = timer->GetGameObject();
  panel->completedObject = completed->GetGameObject();
  completed->GetGameObject()->SetActive(false);

  // The host sits on the canvas root and not on the wall, so it stays active while the wall is
  // hidden and can bring it back.
  host->panel = panel;
  host->wall = p;
  if (sheet && sheet->_offerPanel) {
    // Hosted at the top of the settings sheet's list: the wall keeps its own units inside a
    // scaled parent, and the list moves down by the wall's height.
    RectTransform* holder =
        Rect(sheet->_offerPanel->GetGameObject(), "WallHolder", {0.5f, 1}, {0.5f, 1}, {0, 0}, {0, 0}, {0.5f, 1});
    p->SetParent(holder->GetGameObject(), false);
    // The 200-unit drop was for clearing a screen header. Inside the sheet the slot already
    // decides the place, so the wall goes flush with the top of its holder.
    panelRect->SetAnchoredPosition({0, 0});
    host->slot = sheet->_offerPanel;
    host->holder = holder;
    host->list = sheet->_column;
    // The wall no longer lies under this scaler after the move, but the host gets it along with
    // the sheet's canvas because the holder's scale has to relate the wall's units to the sheet's.
    host->wallScaler = scaler;
    host->sheetCanvas = sheet->_canvas;
  }
  if (sheet) {
    // The sheet also closes by the back key and by an edge swipe, which post no "SettingsClose":
    // the wall is hidden (and reports its swipes) whenever the sheet itself is put away.
    Engine::Handle<OfferWallHost> hostHandle(host);
    // The listener belongs to the sheet and may be called after the host is gone, so it captures a
    // handle and tests it before use. It reacts to hiding alone; showing the wall is not done from
    // here.
    sheet->OnVisibilityChanged().AddListener([hostHandle](bool visible) {
      if (!visible && hostHandle) { hostHandle->SetVisible(false); }
    });
  }
  root->SetActive(true);
  // The wall starts hidden and the host decides when it appears. The root above stays on for that
  // reason.
  p->SetActive(false);
  return panel;
}

// The tutorials on the settings screen reach the wall through an adapter beside it.
void BindTutorials(GameObject* boardObject, ExclusiveOfferSettingsPanel* wall, SettingsCanvas* sheet) {
  // Both tutorials share this one adapter. They are looked up on the board object, so they must
  // have been added before this runs; a tutorial that is not there is skipped. Without a sheet,
  // the back handler and swipe detector are null.
  auto* adapter = wall->GetGameObject()->AddComponent<OfferWallTutorialPanel>();
  adapter->panel = wall;
  auto* backHandler = sheet ? sheet->GetGameObject()->GetComponent<BackButtonHandler>() : nullptr;
  TKLSwipeDetector* swipes = sheet ? sheet->_swipeDetector : nullptr;
  if (auto* offers = boardObject->GetComponent<ExclusiveOfferTutorial>()) {
    offers->_panel = adapter;
    offers->_resizeButton = wall->resizeButton.Get();
    offers->_settingsBackButtonHandler = backHandler;
    offers->_settingsSwipeDetector = swipes;
    // The toolbar and its back button are both optional. If either is missing, the tutorial's
    // button field keeps its previous value.
    if (sheet && sheet->_toolbar) {
      if (GameObject* back = sheet->_toolbar->GetGameObject()->FindChild("BackButton")) {
        offers->_backButton = back->GetComponent<UI::Button>();
      }
    }
  }
  if (auto* customization = boardObject->GetComponent<CustomizationTutorial>()) {
    customization->SettingsPanel = adapter;
    // Unlike the offer tutorial, whose fields are overwritten, this one keeps a handler or
    // detector it has already been given and takes the sheet's as a fallback.
    if (!customization->_settingsBackButtonHandler) { customization->_settingsBackButtonHandler = backHandler; }
    if (!customization->_settingsSwipeDetector) { customization->_settingsSwipeDetector = swipes; }
  }
}

// ---- The win offer ----

WinOfferProgressItem* ProgressItem(GameObject* parent, const std::string& name, const char* sprite) {
  // Builds a 560-unit ring that fills around a prize icon, with the percentage below and two
  // sparkles circling on its edge. Deck and background items are built at the same place and start
  // hidden, so the owner shows the one that matches the prize.
  RectTransform* rt = Centre(parent, name, {560, 560}, {0, 0});
  GameObject* o = rt->GetGameObject();
  auto* item = o->AddComponent<WinOfferProgressItem>();
  item->canvasGroup = o->AddComponent<UI::CanvasGroup>();
  Picture(Stretch(o, "Back"), "circle", Color(1, 1, 1, 0.15f));
  UI::Image* fill = Picture(Stretch(o, "Fill"), "ring", Gold);
  // The fill amount draws a part of the ring, swept around its centre, so progress needs no
  // separate pieces.
  fill->SetType(UI::Image::Type::Filled);
  fill->SetFillMethod(UI::Image::FillMethod::Radial360);
  item->fillImage = fill;
  Picture(Centre(o, "Prize", {300, 300}), sprite, Color::White());
  // The text covers 355 to 455 below the ring's centre. The main sparkle is 120 wide and rides at
  // 280, so it reaches 340 at the bottom and passes 15 units clear of the text.
  item->percentageText = Text(Centre(o, "Percentage", {400, 100}, {0, -405}), "", 72, Color::White(), true);
  // Each sparkle rides the fill's edge: its slider's value turns an orbit clockwise from the top, as the
  // ring fills. The sliders take no touches.
  auto orbitSlider = [](GameObject* parent) {
    RectTransform* orbit = Stretch(parent, "Orbit");
    auto* slider = orbit->GetGameObject()->AddComponent<UI::Slider>();
    slider->SetInteractable(false);
    Engine::Handle<RectTransform> turned(orbit);
    // The slider has no handle or fill; it serves as a value that can be animated, and this
    // listener turns it into rotation. Negative angles run clockwise: 0.25 gives -90 degrees and
    // puts the sparkle at the ring's right side, 0.5 gives -180 and puts it at the bottom. The
    // handle guards against the orbit being destroyed first.
    slider->OnValueChanged().AddListener([turned](float value) {
      if (turned) { turned->GetTransform()->SetLocalEulerAngles({0, 0, -360.0f * value}); }
    });
    return slider;
  };
  // The two sparkles have their own groups and sliders, so the small one can trail the large one
  // and fade on its own.
  RectTransform* particles = Stretch(o, "Particles");
  item->particleGroup = particles->GetGameObject()->AddComponent<UI::CanvasGroup>();
  item->mainSlider = orbitSlider(particles->GetGameObject());
  // Placed 280 units above the orbit's centre, half the ring's 560, so turning the orbit carries
  // it along the edge. If the ring's size changes, this radius has to follow.
  RectTransform* sparkle = Centre(item->mainSlider->GetGameObject(), "Sparkle", {120, 120}, {0, 280});
  Picture(sparkle, "sparkle", Gold);
  item->mainParticles = sparkle->GetGameObject();
  RectTransform* subParticles = Stretch(o, "SubParticles");
  item->subParticleGroup = subParticles->GetGameObject()->AddComponent<UI::CanvasGroup>();
  item->subSlider = orbitSlider(subParticles->GetGameObject());
  RectTransform* subSparkle = Centre(item->subSlider->GetGameObject(), "Sparkle", {70, 70}, {0, 280});
  Picture(subSparkle, "sparkle", Color::White());
  item->subParticles = subSparkle->GetGameObject();
  item->fillSpeed = 2.0f;
  o->SetActive(false);
  return item;
}

WinOfferProgress* BuildProgressScreen(GameObject* root) {
  // Builds the screen that shows progress towards the prize. Inside the 1340-high column, the
  // title covers 520 to 640 above the centre, the line under it 370 to 470, the ring with its
  // percentage the middle, and the prompt 535 to 635 below. Sparkles reach 340 at the top, which
  // leaves 30 units to the nearest text.
  RectTransform* rt = Stretch(root, "WinOfferProgress");
  GameObject* screen = rt->GetGameObject();
  auto* progress = screen->AddComponent<WinOfferProgress>();
  progress->progressGroup = screen->AddComponent<UI::CanvasGroup>();
  // The screen is one column, laid out once and scaled down as a whole where a window is too short or too
  // narrow for it (a short portrait or any landscape window), so its texts and the prize keep their places
  // against each other in both orientations.
  RectTransform* column = Centre(screen, "Column", ProgressColumn);
  auto* fit = screen->AddComponent<ScaleToFit>();
  fit->child = column;
  GameObject* o = column->GetGameObject();
  // Created first so that it draws behind the texts and the ring.
  progress->sunburst = Picture(Centre(o, "Sunburst", {1100, 1100}, {0, 0}), "sparkle", Gold.WithAlpha(0.25f));
  RectTransform* texts = Stretch(o, "Texts");
  progress->textGroup = texts->GetGameObject()->AddComponent<UI::CanvasGroup>();
  const Vector2 congratulationsAt{0, 580};
  RectTransform* congratulations = Centre(texts->GetGameObject(), "Congratulations", {1000, 120}, congratulationsAt);
  progress->congratulationsText = Text(congratulations, "", 80, Gold, true);
  progress->congratulationsTransform = congratulations;
  // Portrait and landscape get the same position, here and for the two texts below, because the
  // column is scaled as a whole. Different values would move a text against the ring and could
  // bring it into the sparkles' path.
  progress->congratulationsPortrait = congratulationsAt;
  progress->congratulationsLandscape = congratulationsAt;
  const Vector2 contentAt{0, 420};
  progress->contentText = Text(Centre(texts->GetGameObject(), "Content", {1000, 100}, contentAt), "", 50);
  progress->contentPortrait = contentAt;
  progress->contentLandscape = contentAt;
  progress->deckItem = ProgressItem(o, "DeckProgressItem", "icon_cards");
  progress->backgroundItem = ProgressItem(o, "BackgroundProgressItem", "icon_customize");
  const Vector2 continueAt{0, -585};
  progress->continueText = Text(Centre(o, "Continue", {1000, 100}, continueAt), "", 52);
  progress->continuePortrait = continueAt;
  progress->continueLandscape = continueAt;
  progress->panel = rt;
  // The column fits itself to the window: a phone in landscape keeps it at full scale.
  progress->phoneLandscapeReferenceHeight = LandscapeReference.y;
  // Hidden before the canvas root is switched on, so the screen first becomes active when it is
  // shown.
  screen->SetActive(false);
  return progress;
}

WinOfferPrize* BuildPrizeScreen(GameObject* root) {
  // Builds the screen that hands over the prize: title, picture, name and duration, then the use
  // button with the watch button 20 units under it, and a close button in the corner. It starts
  // hidden, like the progress screen.
  RectTransform* rt = Stretch(root, "WinOfferPrize");
  GameObject* o = rt->GetGameObject();
  auto* prize = o->AddComponent<WinOfferPrize>();
  prize->canvasGroup = o->AddComponent<UI::CanvasGroup>();
  RectTransform* panel = Centre(o, "Panel", {940, 1040});
  prize->panel = panel;
  prize->panelLandscape = {0, 0};
  GameObject* p = panel->GetGameObject();
  Picture(Stretch(p, "Frame"), "rounded_rect", Purple, true);
  prize->titleText = Text(Rect(p, "Title", {0, 1}, {1, 1}, {0, 110}, {0, -40}, {0.5f, 1}), "", 70, Gold, true);
  // Both prizes are centred on the same spot and come back hidden. The picture spans 0 to 340
  // above the panel's centre, between the title, which ends at 370, and the name, which starts
  // just below the middle.
  prize->deckItem = PrizeItem(p, "DeckPrize", {340, 340}, {0, 170});
  prize->backgroundItem = PrizeItem(p, "BackgroundPrize", {500, 340}, {0, 170});
  prize->nameText = Text(Centre(p, "Name", {860, 90}, {0, -50}), "", 60, Color::White(), true);
  prize->durabilityText = Text(Centre(p, "Durability", {860, 80}, {0, -130}), "", 52, Gold, true);
  RectTransform* plus = Centre(p, "DoubleUpText", {300, 80}, {0, -130});
  auto* doubleUp = plus->GetGameObject()->AddComponent<DoubleUpTextAnimation>();
  // The animation is placed relative to the duration label, so that label must be created first.
  // Both start on the same row, and the animated text is hidden until it is played.
  doubleUp->referenceText = prize->durabilityText;
  doubleUp->targetText = Text(Stretch(plus->GetGameObject(), "Text"), "", 52, Green, true);
  doubleUp->initialColor = Green;
  prize->doubleUpText = doubleUp;
  plus->GetGameObject()->SetActive(false);
  UI::Label* useCaption = nullptr;
  prize->useButton = Button(Centre(p, "UseButton", {560, 120}, {0, -260}), "pill", Gold, &useCaption, "", 50);
  prize->useText = useCaption;
  prize->watchButton = WatchButton(Centre(p, "WatchButton", {560, 120}, {0, -400}));
  UI::Button* close = CloseButton(p, {-20, -20});
  prize->closeButton = close;
  // The close button is anchored at the panel's corner, so the same offset suits both orientations
  // and matches where it was built.
  prize->exitTransform = close->GetGameObject()->GetComponent<RectTransform>();
  prize->exitPortrait = {-20, -20};
  prize->exitLandscape = {-20, -20};
  o->SetActive(false);
  return prize;
}

WinOfferCanvas* BuildWinOffer() {
  // Builds the win offer's canvas with a tint and its two screens, progress and prize. The tint
  // comes first so that both screens draw over it.
  UI::CanvasScaler* scaler = nullptr;
  GameObject* root = CanvasRoot("WinOfferCanvas", 58, &scaler);
  auto* canvas = root->AddComponent<WinOfferCanvas>();
  canvas->canvas = root->GetComponent<UI::Canvas>();
  canvas->canvasGroup = root->AddComponent<UI::CanvasGroup>();
  canvas->scaler = scaler;
  canvas->PortraitReference = PortraitReference;
  canvas->PhoneLandscapeReference = LandscapeReference;
  // Begins fully transparent and is meant to rise to the 0.9 set below. It takes the pointer so
  // that touches do not reach the game behind the offer.
  UI::Image* tint = Picture(Stretch(root, "Tint"), "white", Color(0.05f, 0.02f, 0.12f, 0));
  tint->SetRaycastTarget(true);
  canvas->tint = tint;
  canvas->tintAlpha = 0.9f;
  canvas->progress = BuildProgressScreen(root);
  canvas->prize = BuildPrizeScreen(root);
  // Both screens are already hidden here, so turning the root on starts the canvas component
  // without showing either of them.
  root->SetActive(true);
  return canvas;
}

}  // namespace

// Run once per board object, as another run would add a second set of coordinators and canvases.
// The board must not be null, while settings may be. The exclusive offer's coordinator is added
// before the popup and the wall are built, and the win offer's coordinator after its canvas, which
// it needs. The wall comes last because the tutorials are bound to the panel it returns.
void OfferScreensBuilder::Build(Engine::GameObject* boardObject, SettingsCanvas* settings) {
  boardObject->AddComponent<ExclusiveOfferCoordinator>();
  WinOfferCanvas* winOffer = BuildWinOffer();
  boardObject->AddComponent<WinOfferCoordinator>()->canvas = winOffer;
  BuildPopup();
  BindTutorials(boardObject, BuildOfferWall(settings), settings);
}
