/*
 * Builds the screen shown after a game and the popups around the toolbar, all from code, object by
 * object. BuildWinScreen makes one canvas with an upright and a wide panel, both wired into
 * EndGameCanvas. BuildToolbarPopups hangs a tooltip and an action bubble on the main screen, gives
 * the easy-to-win popup a canvas of its own and gathers the three in ToolbarPopupOutlets. The
 * helpers create the widgets, and the builders then hand them to their components' fields, so
 * those fields are empty while AddComponent runs. Siblings are drawn in the order they are
 * created, which decides what covers what.
 */
#include "app/scenes/WinScreenBuilder.h"
#include "app/scenes/UiParts.h"

#include "app/scenes/PopupsBuilder.h"
#include "ui/RewardedAdButton.h"

#include "core/aids/EasyToWinCountdownText.h"
#include "core/platform/BackButtonHandler.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelSizeGroup.h"
#include "engine/ui/RectTransform.h"
#include "shell/legal/AdConsentPanel.h"
#include "shell/legal/TosPpInfoPanel.h"
#include "shell/main/MainCanvas.h"
#include "shell/toolbar/ToolbarActionPopup.h"
#include "shell/toolbar/ToolbarPopupContainer.h"
#include "shell/toolbar/ToolbarPopupOutlets.h"
#include "shell/toolbar/ToolbarTooltipPopup.h"
#include "shell/win/EasyToWinPopup.h"
#include "shell/win/EndGameCanvas.h"
#include "shell/win/EndGamePanel.h"
#include "shell/win/EndGameStat.h"
#include "ui/SafeAreaCanvas.h"

#include <functional>
#include <string>

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
namespace UI = Engine::UI;

const Color Gold = Color::FromBytes(242, 178, 36);
const Color Ink = Color::FromBytes(40, 28, 8);
const Color Panel = Color{0, 0, 0, 0.32f};
// The faces of a watch control while no video can be had.
const Color Grey = Color::FromBytes(150, 156, 162);

using UiParts::UiSprite;

// Anchors at one point with a centred pivot: `size` is the true size and `position` the way from
// the anchor to the rectangle's centre. The layout sums below rest on that.
RectTransform* Rect(GameObject* parent, const char* name, Vector2 anchor, Vector2 size, Vector2 position = {0, 0}) {
  return UiParts::Rect(parent, name, anchor, anchor, {0.5f, 0.5f}, size, position);
}

RectTransform* Stretch(GameObject* parent, const char* name) {
  return UiParts::Stretch(parent, name);
}

UI::Label* Text(RectTransform* rt, float size, bool bold = false,
                UI::HorizontalAlignment h = UI::HorizontalAlignment::Center, Color color = Color::White()) {
  auto* label = rt->GetGameObject()->AddComponent<UI::Label>();
  label->SetFontSize(size);
  label->SetBold(bold);
  label->SetAlignment(h, UI::VerticalAlignment::Middle);
  label->SetColor(color);
  label->SetRaycastTarget(false);
  return label;
}

// The legal notices' text, whose links take the taps.
UI::Label* LegalText(RectTransform* rt) {
  UI::Label* label = Text(rt, 30);
  label->SetWordWrapping(true);
  label->SetRaycastTarget(true);
  return label;
}

// Pictures let touches through; a caller whose picture must take or block taps turns that on
// itself.
UI::Image* Picture(RectTransform* rt, const char* sprite, Color color, bool sliced = false) {
  return UiParts::AddImage(rt, sprite, color, sliced, /*raycast=*/false);
}

struct MenuButton {
  UI::Button* button = nullptr;
  UI::Label* text = nullptr;
  UI::CanvasGroup* group = nullptr;
  RectTransform* rect = nullptr;
};

// Icon, caption margins and font follow from the height, so a button of another size keeps its
// proportions. At 150 high the icon is 90 wide around x = 82.5 and ends at 127.5, the caption
// starts at 135 and stops 45 short of the right edge, and its font size is 51. Without an icon the
// caption has the whole button.
MenuButton AddButton(GameObject* parent, const char* name, Vector2 anchor, Vector2 size, Vector2 position, Color color,
                     const char* icon) {
  MenuButton out;
  out.rect = Rect(parent, name, anchor, size, position);
  UI::Image* background = Picture(out.rect, "pill", color, true);
  background->SetRaycastTarget(true);
  out.group = out.rect->GetGameObject()->AddComponent<UI::CanvasGroup>();
  out.button = out.rect->GetGameObject()->AddComponent<UI::Button>();
  out.button->SetTargetGraphic(background);
  RectTransform* textRect = Stretch(out.rect->GetGameObject(), "Text");
  if (icon) {
    RectTransform* iconRect =
        Rect(out.rect->GetGameObject(), "Icon", {0, 0.5f}, {size.y * 0.6f, size.y * 0.6f}, {size.y * 0.55f, 0});
    Picture(iconRect, icon, Ink);
    // The caption takes the button right of the icon, with the rounded end's margin on the right, so it stays
    // inside the button and clear of the icon.
    textRect->SetOffsetMin({size.y * 0.9f, 0});
    textRect->SetOffsetMax({-size.y * 0.3f, 0});
  }
  out.text = Text(textRect, size.y * 0.34f, true, UI::HorizontalAlignment::Center, Ink);
  return out;
}

// One result row: icon, caption, value, and the record look (a gold band, a star and a rising arrow).
EndGameStat* AddStat(GameObject* parent, const char* name, const char* icon, const char* key, const char* bestKey,
                     Vector2 position, float width) {
  constexpr float Height = 140.0f;
  RectTransform* row = Rect(parent, name, {0.5f, 1}, {width, Height}, position);
  Picture(row, "pill", Panel, true);
  auto* stat = row->GetGameObject()->AddComponent<EndGameStat>();
  stat->_key = key;
  stat->_bestKey = bestKey;
  // Made before the icon and the texts, so the gold band lies over the row's face and under them.
  stat->_bestBackground = Picture(Stretch(row->GetGameObject(), "BestBackground"), "pill", Gold, true);
  stat->_icon = Picture(Rect(row->GetGameObject(), "Icon", {0, 0.5f}, {84, 84}, {80, 0}), icon, Color::White());
  stat->_bestIcon =
      Picture(Rect(row->GetGameObject(), "BestIcon", {0, 0.5f}, {92, 92}, {80, 0}), "icon_star", Color::White());
  RectTransform* caption = Rect(row->GetGameObject(), "Caption", {0, 0.5f}, {width * 0.5f, Height}, {150, 0});
  // The position counts from the pivot, so the caption starts 150 from the row's left edge, clear
  // of the star, which is 92 wide around x = 80 and ends at 126.
  caption->SetPivot({0, 0.5f});
  stat->_contentText = Text(caption, 50, true, UI::HorizontalAlignment::Left);
  stat->_contentText->SetWordWrapping(false);
  RectTransform* value = Rect(row->GetGameObject(), "Value", {1, 0.5f}, {width * 0.4f, Height}, {-50, 0});
  value->SetPivot({1, 0.5f});
  stat->_valueText = Text(value, 64, true, UI::HorizontalAlignment::Right);
  // The arrow's x is set from the widest record value, measured from the value's right edge.
  RectTransform* increase = Rect(value->GetGameObject(), "Increase", {1, 0.5f}, {56, 56}, {-95, 0});
  increase->SetLocalEulerAngles({0, 0, 90});
  stat->_bestIncreaseImage = Picture(increase, "icon_forward", Color::White());
  for (auto* o : {stat->_bestBackground.Get(), stat->_bestIcon.Get(), stat->_bestIncreaseImage.Get()}) {
    o->GetGameObject()->SetActive(false);
  }
  return stat;
}

// The two calls mirror each other: directions 60 and 120 lie 30 degrees to either side of 90.
// Their seeds differ, so the two bursts don't come out as the same pattern.
Engine::Effects::ParticleEmitter* AddConfetti(GameObject* parent, const char* name, Vector2 anchor, float direction,
                                              uint32_t seed) {
  RectTransform* area = Rect(parent, name, anchor, {40, 40});
  auto* confetti = area->GetGameObject()->AddComponent<Engine::Effects::ParticleEmitter>();
  confetti->SetSprite(UiSprite("confetti"));
  Engine::Effects::ParticleSettings s;
  s.duration = 0.4f;
  s.burst = 90;
  s.rate = 40;
  s.speedMin = 700;
  s.speedMax = 1500;
  s.sizeMin = 18;
  s.sizeMax = 34;
  s.lifetimeMin = 2.0f;
  s.lifetimeMax = 3.0f;
  s.directionDegrees = direction;
  s.spreadDegrees = 40;
  // Gravity turns the pieces within their life: the fastest, 1500 straight up, stops rising after
  // 1500 / 900, about 1.7 s, and the shortest life is 2 s.
  s.gravity = -900;
  s.colors = {Gold, Color::FromBytes(214, 40, 40), Color::FromBytes(60, 140, 230), Color::FromBytes(90, 200, 90),
              Color::White()};
  s.seed = seed;
  confetti->SetSettings(s);
  confetti->SetRaycastTarget(false);
  return confetti;
}

// Called once for each orientation with the same parent. `Content` has the fixed reference size of
// its orientation and sits in the middle of the safe area, so the positions below are in those
// units and need not follow the window. Whatever is added here exists twice; apart from the name
// and the numbers chosen by `portrait` the two panels are alike.
EndGamePanel* BuildPanel(GameObject* parent, bool portrait) {
  const Vector2 size = portrait ? Vector2{1080, 1920} : Vector2{1920, 1080};
  RectTransform* root = Stretch(parent, portrait ? "Portrait" : "Landscape");
  RectTransform* safe = Stretch(root->GetGameObject(), "SafeArea");
  RectTransform* content = Rect(safe->GetGameObject(), "Content", {0.5f, 0.5f}, size);
  GameObject* c = content->GetGameObject();
  auto* panel = root->GetGameObject()->AddComponent<EndGamePanel>();
  panel->_safeAreaRectTransform = safe;

  // Portrait stacks everything in one column; landscape puts the figure and header on the left and
  // the results or menu on the right.
  const float columnX = portrait ? 0.0f : 430.0f;
  const float headerX = portrait ? 0.0f : -480.0f;
  const Vector2 column = {0.5f, 1};
  const float kingY = portrait ? -330.0f : -300.0f;
  const float headerY = portrait ? -600.0f : -600.0f;

  // The figure's top area, from the sunburst's lower edge; in a landscape window taller than the
  // reference it grows from there into the room above, clear of the header below. It is as wide as the
  // sunburst, so that grown it stays clear of the window's side.
  constexpr float TopHeight = 450.0f;
  // Half the sunburst's 520, which puts its lower edge on the bottom of the area.
  constexpr float FigureY = 260.0f;
  RectTransform* top = Rect(c, "Top", column, {520, TopHeight});
  // The pivot is the bottom edge, so a new height moves the top edge alone. In portrait the bottom
  // lies at -330 - 260 = -590, and the sunburst's centre, 260 above it, comes back to kingY, -330.
  top->SetPivot({0.5f, 0});
  top->SetAnchoredPosition({headerX, kingY - FigureY});
  panel->_topRectTransform = top;
  GameObject* t = top->GetGameObject();
  RectTransform* sun = Rect(t, "SunBurst", {0.5f, 0}, {520, 520}, {0, FigureY});
  Picture(sun, "circle", Color{1.0f, 0.86f, 0.4f, 0.22f});
  panel->_sunBurstObject = sun->GetGameObject();
  RectTransform* king = Rect(t, "King", {0.5f, 0}, {300, 300}, {0, FigureY});
  Picture(king, "icon_trophy", Gold);
  panel->_kingParent = king->GetGameObject();
  panel->_headerText = Text(Rect(c, "Header", column, {900, 130}, {headerX, headerY}), 104, true);
  panel->_gameModeText = Text(Rect(c, "GameMode", column, {900, 70}, {headerX, headerY - 100}), 48, false,
                              UI::HorizontalAlignment::Center, Color{1, 1, 1, 0.8f});

  // Confetti flies behind the results and the menu, so it never hides a value.
  panel->_particles = {AddConfetti(c, "ConfettiLeft", {0, 0.35f}, 60, 7),
                       AddConfetti(c, "ConfettiRight", {1, 0.35f}, 120, 11)};

  // Results.
  const float statsTop = portrait ? -860.0f : -200.0f;
  // `statsTop` is the centre of the first row. Rows 140 high follow every 170, which leaves gaps
  // of 30.
  RectTransform* stats = Stretch(c, "Stats");
  panel->_statsObject = stats->GetGameObject();
  panel->_statsGroup = stats->GetGameObject()->AddComponent<UI::CanvasGroup>();
  // Wide enough that a record caption ("Fewest Moves") keeps its size and its gap from the record arrow while
  // the record's number bounces and carries the arrow out with it. In landscape the rows widen to the right
  // only, so they keep their distance from the figure's column, and the play button stays centred under them.
  const float rowWidth = portrait ? 900.0f : 880.0f;
  // In landscape this gives 430 + (880 - 820) / 2 = 460, so the left edge is 460 - 440 = 20, just
  // where a row 820 wide around 430 would have it.
  const float rowX = portrait ? 0.0f : columnX + (rowWidth - 820.0f) * 0.5f;
  panel->_time = AddStat(stats->GetGameObject(), "Time", "icon_daily", "Time", "BestTime", {rowX, statsTop}, rowWidth);
  panel->_score =
      AddStat(stats->GetGameObject(), "Score", "icon_star", "Score", "BestScore", {rowX, statsTop - 170}, rowWidth);
  panel->_move =
      AddStat(stats->GetGameObject(), "Moves", "icon_cards", "Moves", "BestMoves", {rowX, statsTop - 340}, rowWidth);
  // The three captions share one size, which a long record caption ("Fewest Moves") sets.
  auto* captionSizes = stats->GetGameObject()->AddComponent<UI::LabelSizeGroup>();
  for (EndGameStat* stat : {panel->_time.Get(), panel->_score.Get(), panel->_move.Get()}) {
    captionSizes->Add(stat->_contentText.Get());
  }
  MenuButton play =
      AddButton(stats->GetGameObject(), "Play", column, {620, 150}, {rowX, statsTop - 620}, Gold, "icon_play");
  panel->_playButton = play.button;
  panel->_playButtonText = play.text;

  // End menu.
  const float menuTop = portrait ? -960.0f : -420.0f;
  RectTransform* menu = Stretch(c, "Menu");
  panel->_menuObject = menu->GetGameObject();
  // The notices take the place of the figure and header, which they hide, directly above the buttons.
  const Vector2 noticeAt = {columnX, menuTop + 170};
  // Both notices get the same place, so they must not be shown together. Their centre is 170 above
  // the first button's; at 150 high each, 20 stay free between notice and button.
  RectTransform* tos = Rect(menu->GetGameObject(), "TermsNotice", column, {820, 150}, noticeAt);
  Picture(tos, "pill", Panel, true);
  RectTransform* tosText = Stretch(tos->GetGameObject(), "Text");
  tosText->GetGameObject()->AddComponent<TosPpInfoPanel>()->_legalText = LegalText(tosText);
  panel->_tosPpPanel = tos->GetGameObject();
  RectTransform* consent = Rect(menu->GetGameObject(), "AdConsentNotice", column, {820, 150}, noticeAt);
  Picture(consent, "pill", Panel, true);
  RectTransform* consentText = Stretch(consent->GetGameObject(), "Text");
  auto* consentNotice = consentText->GetGameObject()->AddComponent<AdConsentPanel>();
  consentNotice->_adConsentText = LegalText(consentText);
  consentNotice->_confirmPopupPrefab = PopupsBuilder::ConfirmPopupTemplate();
  consentNotice->_rectTransform = PopupsBuilder::LayerRect();
  panel->_adConsentPanel = consent->GetGameObject();
  MenuButton easy =
      AddButton(menu->GetGameObject(), "EasyToWin", column, {820, 150}, {columnX, menuTop}, Gold, "icon_gift");
  // A step of 190 with buttons 150 high leaves 40 between them. In landscape the last centre is at
  // -420 - 380 = -800 and its lower edge at -875, inside the height of 1080.
  MenuButton fresh = AddButton(menu->GetGameObject(), "NewGame", column, {820, 150}, {columnX, menuTop - 190},
                               Color::White(), "icon_new_game");
  MenuButton replay = AddButton(menu->GetGameObject(), "Replay", column, {820, 150}, {columnX, menuTop - 380},
                                Color::White(), "icon_undo");
  panel->_easyToPlayButton = easy.button;
  panel->_easyToWinButtonText = easy.text;
  panel->_easyToWinGroup = easy.group;
  panel->_newGameButton = fresh.button;
  panel->_newGameButtonText = fresh.text;
  panel->_newGameGroup = fresh.group;
  panel->_replayButton = replay.button;
  panel->_replayButtonText = replay.text;
  panel->_replayGroup = replay.group;
  panel->_topButtonSprite = UiSprite("pill");
  panel->_midButtonSprite = UiSprite("rounded_rect");
  // The watch-ad area of the easy-to-win button: the countdown to the refill, a video or a loading look.
  // The label keeps clear of it.
  auto* easyText = easy.text->GetGameObject()->GetComponent<RectTransform>();
  // AddButton left the caption's right edge 45 inside the button; 190 more makes 235. The watch
  // area, 200 wide around -110, begins 210 from that side, so 25 stay free.
  easyText->SetOffsetMax({easyText->OffsetMax().x - 190.0f, easyText->OffsetMax().y});
  RectTransform* ad = Rect(easy.rect->GetGameObject(), "WatchAd", {1, 0.5f}, {200, 130}, {-110, 0});
  panel->_easyToWinAdParent = ad->GetGameObject();
  // The video icon and the loading ring below share one spot, so one must be hidden while the
  // other shows.
  RectTransform* watch = Rect(ad->GetGameObject(), "Watch", {0.5f, 0.5f}, {64, 64}, {0, 20});
  Picture(watch, "icon_video", Ink);
  panel->_adWatchObject = watch->GetGameObject();
  RectTransform* loading = Rect(ad->GetGameObject(), "Loading", {0.5f, 0.5f}, {56, 56}, {0, 20});
  Picture(loading, "ring", Ink);
  panel->_loadingObject = loading->GetGameObject();
  RectTransform* countdown = Rect(ad->GetGameObject(), "Countdown", {0.5f, 0}, {200, 40}, {0, 22});
  auto* counter = countdown->GetGameObject()->AddComponent<EasyToWinCountdownText>();
  counter->_countdownText = Text(countdown, 26, false, UI::HorizontalAlignment::Center, Ink);
  panel->_easyToWinCountdownText = counter;
  // The watch area starts hidden, but the caption already has its narrower room, so it need not
  // move when the area appears.
  ad->GetGameObject()->SetActive(false);
  // Stats and Menu fill the same content, so the panel starts with the results on and the menu
  // off.
  menu->GetGameObject()->SetActive(false);

  return panel;
}

}  // namespace

// The caller gets the root object; everything else hangs below it. The background is created
// before the panels so that they are drawn over it, and the panels before EndGameCanvas, which is
// handed both.
GameObject* WinScreenBuilder::BuildWinScreen() {
  GameObject* screen = GameObject::Create(EndGameCanvas::Tag);
  screen->SetTag(EndGameCanvas::Tag);
  screen->AddComponent<RectTransform>();
  auto* canvas = screen->AddComponent<UI::Canvas>();
  // Above this stand the easy-to-win popup at 45 and the developer triggers at 46; keep that order
  // if one of them changes.
  canvas->SetSortingOrder(40);
  auto* scaler = screen->AddComponent<UI::CanvasScaler>();
  scaler->SetUiScaleMode(UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({EndGameCanvas::ReferenceWidth, EndGameCanvas::ReferenceHeight});
  scaler->SetMatchWidthOrHeight(0.5f);
  auto* group = screen->AddComponent<UI::CanvasGroup>();
  // The screen covers the table and takes every tap that misses its buttons.
  UI::Image* cover = Picture(Stretch(screen, "Background"), nullptr, Color::FromBytes(14, 74, 44));
  cover->SetRaycastTarget(true);
  EndGamePanel* portrait = BuildPanel(screen, true);
  EndGamePanel* landscape = BuildPanel(screen, false);
  auto* end = screen->AddComponent<EndGameCanvas>();
  end->_portraitPanel = portrait;
  end->_landscapePanel = landscape;
  end->_canvas = canvas;
  end->_scaler = scaler;
  end->_group = group;
  return screen;
}

namespace {

RectTransform* RectOf(const Engine::Handle<UI::Button>& button) {
  return button ? button->GetGameObject()->GetComponent<RectTransform>() : nullptr;
}

// A copy of a toolbar button drawn above a bubble's dimming: it takes its source's place on screen
// whenever it is shown, whatever the toolbar's layout is then.
class ToolbarButtonCopy : public Engine::Component {
 public:
  Engine::Handle<RectTransform> _source;

  void OnEnable() override {
    auto* rect = GetGameObject()->GetComponent<RectTransform>();
    // AddCopy adds this component to an active object and sets `_source` after that, so the first
    // enable can come without a source.
    if (!_source || !rect) { return; }
    rect->SetPivot(_source->Pivot());
    // The copy's anchors meet in one point, so a size delta is its full size. The pivot is copied
    // before, because the position set next is the pivot's: with equal pivots and equal scale the
    // two rectangles cover each other, even where their parents differ.
    rect->SetSizeDelta(_source->Size());
    GetGameObject()->GetTransform()->SetPosition(_source->GetGameObject()->GetTransform()->Position());
  }
};

struct Copies {
  RectTransform *hint = nullptr, *shuffle = nullptr, *settings = nullptr;
};

RectTransform* AddCopy(GameObject* parent, const char* name, const char* icon, const Engine::Handle<UI::Button>& source,
                       UI::Label*& caption) {
  RectTransform* rect = Rect(parent, name, {0.5f, 0.5f}, {90, 132});
  // A clear image over the whole rectangle, so taps between icon and caption count too.
  Picture(rect, nullptr, Color{1, 1, 1, 0})->SetRaycastTarget(true);
  // The icon hangs from the top edge and the caption stands on the bottom edge, so both keep their
  // margins when the copy takes its source's size.
  Picture(Rect(rect->GetGameObject(), "Icon", {0.5f, 1}, {66, 66}, {0, -47}), icon, Color::White());
  caption = Text(Rect(rect->GetGameObject(), "Caption", {0.5f, 0}, {110, 40}, {0, 32}), 24);
  rect->GetGameObject()->AddComponent<UI::Button>();
  rect->GetGameObject()->AddComponent<ToolbarButtonCopy>()->_source = RectOf(source);
  // Switched off after `_source` is set, so that the next showing runs OnEnable, which then has a
  // source to follow.
  rect->GetGameObject()->SetActive(false);
  return rect;
}

Copies AddCopies(GameObject* container, MainCanvas* main) {
  Copies copies;
  // Without a MainCanvas there are no buttons to copy, so neither copies nor ToolbarPopupContainer
  // are made and the pointers stay null.
  if (!main) { return copies; }
  auto* labels = container->AddComponent<ToolbarPopupContainer>();
  UI::Label *hint = nullptr, *shuffle = nullptr, *settings = nullptr;
  copies.hint = AddCopy(container, "HintCopy", "icon_hint", main->_hintButton, hint);
  copies.shuffle = AddCopy(container, "ShuffleCopy", "icon_shuffle", main->_shuffleButton, shuffle);
  copies.settings = AddCopy(container, "SettingsCopy", "icon_settings", main->_settingsButton, settings);
  labels->_hintText = hint;
  labels->_shuffleText = shuffle;
  labels->_settingsText = settings;
  return copies;
}

const Color BubbleBlue = Color::FromBytes(44, 110, 200);

// The full-screen layer of a bubble: a dimming that takes stray taps, the button copies, the bubble.
struct BubbleLayer {
  RectTransform* container = nullptr;
  UI::Image* dimming = nullptr;
  RectTransform* bubble = nullptr;
  RectTransform* arrow = nullptr;
  Copies copies;
};

// The order here is the drawing order: dimming, then the button copies, then the bubble, so the
// copies stay bright over the dimming and the bubble lies on top. Dimming and bubble start at
// alpha 0 in groups of their own, so each can be faded without the other.
BubbleLayer AddBubbleLayer(GameObject* mainScreen, const char* name, Vector2 bubbleSize, float bubbleY, Color color,
                           bool withCopies) {
  BubbleLayer layer;
  layer.container = Stretch(mainScreen, name);
  RectTransform* dim = Stretch(layer.container->GetGameObject(), "Dimming");
  layer.dimming = Picture(dim, nullptr, Color{0, 0, 0, 0});
  layer.dimming->SetRaycastTarget(true);
  dim->GetGameObject()->AddComponent<UI::CanvasGroup>()->SetAlpha(0.0f);
  if (withCopies) {
    layer.copies = AddCopies(layer.container->GetGameObject(), mainScreen->GetComponent<MainCanvas>());
  }
  layer.bubble = Rect(layer.container->GetGameObject(), "Bubble", {0.5f, 0}, bubbleSize, {0, bubbleY});
  layer.bubble->GetGameObject()->AddComponent<UI::CanvasGroup>()->SetAlpha(0.0f);
  Picture(layer.bubble, "panel", color, true)->SetRaycastTarget(true);
  layer.arrow = Rect(layer.bubble->GetGameObject(), "Arrow", {0.5f, 0}, {34, 34}, {0, 2});
  // A square turned by 45 degrees in the bubble's colour: the upper half melts into the bubble and
  // the lower corner is the pointer. Half its diagonal is 24 and its centre 2 above the edge, so
  // it sticks out about 22.
  layer.arrow->SetLocalEulerAngles({0, 0, 45});
  Picture(layer.arrow, nullptr, color);
  return layer;
}

// Bubbles are placed from here by their centres. The tooltip's is at 132 + 120 = 252 and half its
// height is 95; the action popup's is at 132 + 175 = 307 and half its height is 150. Both lower
// edges come to 157, which leaves the arrow's 22 just enough room above 132.
constexpr float ToolbarTop = 132.0f;

// Hint and shuffle are given as the copies above the dimming; play, daily and settings as the
// toolbar's own buttons. The pointers may be null: copies and buttons both depend on a MainCanvas
// on `mainScreen`.
ToolbarTooltipPopup* BuildTooltip(GameObject* mainScreen) {
  BubbleLayer layer = AddBubbleLayer(mainScreen, "TooltipPopup", {500, 190}, ToolbarTop + 120, BubbleBlue, true);
  GameObject* b = layer.bubble->GetGameObject();
  UI::Label* titleText = Text(Rect(b, "Title", {0.5f, 1}, {460, 56}, {0, -40}), 30, true);
  UI::Label* contentText = Text(Rect(b, "Text", {0.5f, 0.5f}, {460, 100}, {0, -22}), 24);
  contentText->SetWordWrapping(true);
  auto* tooltip = b->AddComponent<ToolbarTooltipPopup>();
  tooltip->_container = layer.container->GetGameObject();
  tooltip->_containerBackground = layer.dimming;
  tooltip->_background = b->GetComponent<UI::Image>();
  // One bubble sprite in two tints: the look follows the message's colour.
  tooltip->_blueBackgroundSprite = UiSprite("panel");
  tooltip->_redBackgroundSprite = UiSprite("panel");
  tooltip->_blueColor = BubbleBlue;
  tooltip->_redColor = Color::FromBytes(196, 52, 52);
  tooltip->_titleText = titleText;
  tooltip->_contentText = contentText;
  tooltip->_arrowDownRectTransform = layer.arrow;
  tooltip->_hintRectTransform = layer.copies.hint;
  tooltip->_shuffleRectTransform = layer.copies.shuffle;
  if (auto* main = mainScreen->GetComponent<MainCanvas>()) {
    tooltip->_playRectTransform = RectOf(main->_playButton);
    tooltip->_dailyChallengeButtonTransform = RectOf(main->_dailyButton);
    tooltip->_settingsButtonTransform = RectOf(main->_settingsButton);
  }
  // The menu's easy-to-win entry: a refusal that speaks of it lifts it above the dimming, then puts it back.
  if (GameObject* entry = mainScreen->FindChild("NewGameMenu/Container/Panel/EasyToWin")) {
    // The path must match the names in the new-game menu, and the menu must be there before this
    // runs; otherwise both fields stay unset.
    tooltip->_easyToWinButton = entry->GetComponent<RectTransform>();
    tooltip->_easyToWinButtonParent = entry->Parent()->GetComponent<RectTransform>();
  }
  tooltip->_safeAreaCanvas = mainScreen->GetComponent<SafeAreaCanvas>();
  tooltip->_backButtonHandler = b->AddComponent<BackButtonHandler>();
  // A tap on the dimming closes a refusal at once, as a tap beside a desktop bubble does.
  auto* dismiss = layer.dimming->GetGameObject()->AddComponent<UI::Button>();
  // No transition, so the button doesn't tint the dimming when hovered or pressed.
  dismiss->SetTransition(UI::Selectable::Transition::None);
  dismiss->OnClick().AddListener([tooltip] { tooltip->ClosePopup(); });
  return tooltip;
}

ToolbarActionPopup* BuildActionPopup(GameObject* mainScreen) {
  BubbleLayer layer =
      AddBubbleLayer(mainScreen, "ActionPopup", {500, 300}, ToolbarTop + 175, Color::FromBytes(22, 105, 62), true);
  GameObject* b = layer.bubble->GetGameObject();
  b->SetTag(ToolbarActionPopup::Tag);
  auto* popup = b->AddComponent<ToolbarActionPopup>();
  popup->_titleText = Text(Rect(b, "Title", {0.5f, 1}, {400, 60}, {0, -44}), 32, true);
  UI::Label* content = Text(Rect(b, "Text", {0.5f, 0.5f}, {440, 100}, {0, 12}), 24);
  content->SetWordWrapping(true);
  popup->_contentText = content;
  // The bubble's controls side by side: a notice's action and the watch-a-video control (the aids' offer, the
  // renewal of a worn-out item); the popup shows the ones its content offers and the row centres them.
  RectTransform* controls = Rect(b, "Controls", {0.5f, 0}, {460, 76}, {0, 62});
  auto* row = controls->GetGameObject()->AddComponent<UI::HorizontalLayoutGroup>();
  row->SetSpacing(20);
  row->SetChildAlignment(UI::TextAnchor::MiddleCenter);
  // The row only places its children and leaves their sizes alone. Two of 220 with the gap of 20
  // fill the 460 exactly, so a wider control or a third one would need a wider row.
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  MenuButton action = AddButton(controls->GetGameObject(), "Action", {0.5f, 0.5f}, {220, 76}, {0, 0}, Gold, nullptr);
  action.text->SetFontSize(28);
  popup->_actionButtonText = action.text;
  popup->_actionButton = action.button;
  // The ready button is a child of the control, beside the loading and no-connection faces, so
  // hiding it leaves them and the RewardedAdButton on the control untouched.
  RectTransform* watchControl = Rect(controls->GetGameObject(), "Watch", {0.5f, 0.5f}, {220, 76}, {0, 0});
  MenuButton watch =
      AddButton(watchControl->GetGameObject(), "Button", {0.5f, 0.5f}, {220, 76}, {0, 0}, Gold, "icon_video");
  watch.text->SetFontSize(28);
  watch.button->OnClick().AddListener([popup] { popup->ActionButtonTapped(); });
  popup->_rewardedAdButton = UiParts::AddWatchFaces(watchControl, watch.button, watch.text, Grey, 24);
  // The watch offers of hint and shuffle; a customization notice binds its own action to this button.
  action.button->OnClick().AddPersistentListener([popup] {
    // The listener stays bound whatever the content, so it must check which one is up; otherwise a
    // notice's tap would run its own action and ActionButtonTapped as well.
    if (popup->ShownContent() == ToolbarActionPopupContent::Hint ||
        popup->ShownContent() == ToolbarActionPopupContent::Shuffle) {
      popup->ActionButtonTapped();
    }
  });
  MenuButton close = AddButton(b, "Close", {1, 1}, {56, 56}, {-36, -36}, Color{1, 1, 1, 0.9f}, nullptr);
  Picture(Stretch(close.rect->GetGameObject(), "X"), "icon_close", Ink);
  close.button->OnClick().AddListener([popup] { popup->CloseButtonTapped(); });
  popup->_container = layer.container->GetGameObject();
  popup->_containerBackground = layer.dimming;
  popup->_arrowDownRectTransform = layer.arrow;
  popup->_hintRectTransform = layer.copies.hint;
  popup->_shuffleRectTransform = layer.copies.shuffle;
  popup->_settingRectTransform = layer.copies.settings;
  popup->_safeAreaCanvas = mainScreen->GetComponent<SafeAreaCanvas>();
  popup->_backButtonHandler = b->AddComponent<BackButtonHandler>();
  return popup;
}

// Unlike the two bubbles this has a canvas of its own, at order 45, so it can also appear over the
// end screen at 40. It uses that screen's reference size and match, so both scale alike.
EasyToWinPopup* BuildEasyToWinPopup() {
  GameObject* screen = GameObject::Create("EasyToWinPopup");
  screen->AddComponent<RectTransform>();
  screen->AddComponent<UI::Canvas>()->SetSortingOrder(45);
  auto* scaler = screen->AddComponent<UI::CanvasScaler>();
  scaler->SetUiScaleMode(UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({EndGameCanvas::ReferenceWidth, EndGameCanvas::ReferenceHeight});
  scaler->SetMatchWidthOrHeight(0.5f);
  RectTransform* container = Stretch(screen, "Container");
  Picture(container, nullptr, Color{0, 0, 0, 159.0f / 255.0f})->SetRaycastTarget(true);
  container->GetGameObject()->AddComponent<UI::CanvasGroup>()->SetAlpha(0.0f);
  RectTransform* box = Rect(container->GetGameObject(), "Popup", {0.5f, 0.5f}, {900, 760});
  Picture(box, "panel", Color::FromBytes(22, 105, 62), true)->SetRaycastTarget(true);
  // This group lies inside the container's, and nested alphas multiply: the box is seen only once
  // both have been raised.
  box->GetGameObject()->AddComponent<UI::CanvasGroup>()->SetAlpha(0.0f);
  auto* popup = box->GetGameObject()->AddComponent<EasyToWinPopup>();
  popup->_container = container->GetGameObject();
  popup->_titleText = Text(Rect(box->GetGameObject(), "Title", {0.5f, 1}, {640, 120}, {0, -110}), 64, true);
  Picture(Rect(box->GetGameObject(), "Icon", {0.5f, 1}, {180, 180}, {0, -290}), "icon_gift", Gold);
  UI::Label* content = Text(Rect(box->GetGameObject(), "Text", {0.5f, 1}, {780, 160}, {0, -470}), 44);
  content->SetWordWrapping(true);
  popup->_contentText = content;
  RectTransform* watchControl = Rect(box->GetGameObject(), "Watch", {0.5f, 0}, {560, 140}, {0, 130});
  MenuButton watch =
      AddButton(watchControl->GetGameObject(), "Button", {0.5f, 0.5f}, {560, 140}, {0, 0}, Gold, "icon_video");
  popup->_buttonText = watch.text;
  watch.button->OnClick().AddListener([popup] { popup->OnWatchButtonTapped(); });
  popup->_rewardedAdButton = UiParts::AddWatchFaces(watchControl, watch.button, watch.text, Grey, 44);
  MenuButton close = AddButton(box->GetGameObject(), "Close", {1, 1}, {110, 110}, {-70, -70}, Color::White(), nullptr);
  Picture(Stretch(close.rect->GetGameObject(), "X"), "icon_close", Ink);
  close.button->OnClick().AddListener([popup] { popup->OnCloseButtonTapped(); });
  popup->_backButtonHandler = box->GetGameObject()->AddComponent<BackButtonHandler>();
  return popup;
}

// Developer aid for harness runs: small buttons that show the popups whose real occasions take
// many games to arise.
void BuildDeveloperTriggers(EasyToWinPopup* popup, ToolbarActionPopup* action) {
  GameObject* root = GameObject::Create("BetweenGamesTriggers");
  root->AddComponent<RectTransform>();
  // One above the popup's 45, so the buttons can be tapped while it is open.
  root->AddComponent<UI::Canvas>()->SetSortingOrder(46);
  root->AddComponent<UI::CanvasScaler>();
  root->AddComponent<SafeAreaCanvas>();
  auto trigger = [root](const char* tag, const char* caption, int index, std::function<void()> run) {
    // Buttons run leftwards from the corner: index 0 is centred 36 from the right edge, index 1 at
    // 96, with 4 between them at a width of 56.
    RectTransform* rt = Rect(root, tag, {1, 1}, {56, 40}, {-36.0f - 60.0f * static_cast<float>(index), -130});
    rt->GetGameObject()->SetTag(tag);
    Picture(rt, nullptr, Color{0, 0, 0, 0.35f})->SetRaycastTarget(true);
    rt->GetGameObject()->AddComponent<UI::Button>()->OnClick().AddListener(std::move(run));
    Text(Stretch(rt->GetGameObject(), "Text"), 20)->SetText(caption);
  };
  trigger("ShowEasyToWinPopup", "W", 0, [popup] { popup->ShowPopup(); });
  trigger("ShowDeckDrainedNotice", "D", 1, [action] {
    // The text is looked up at the tap, not at build time, so it follows a language change. The
    // two empty functions fill the callback parameters: the notice shows, but its actions do
    // nothing.
    action->ShowPopup(
        ToolbarActionPopupContent::DeckDrained, Engine::Localization::Translate("DCDeckDurabilityContent"), [] {},
        [] {});
  });
}

}  // namespace

// Needs the main screen finished, since the tooltip and the copies look up its MainCanvas,
// SafeAreaCanvas and menu entry once, here. The action bubble is built after the tooltip and so is
// drawn over it. Only the tooltip is returned; the outlets object holds all three.
ToolbarTooltipPopup* WinScreenBuilder::BuildToolbarPopups(GameObject* mainScreen) {
  ToolbarTooltipPopup* tooltip = BuildTooltip(mainScreen);
  ToolbarActionPopup* action = BuildActionPopup(mainScreen);
  EasyToWinPopup* popup = BuildEasyToWinPopup();
  auto* outlets = GameObject::Create("ToolbarPopupOutlets")->AddComponent<ToolbarPopupOutlets>();
  outlets->_tooltip = tooltip;
  outlets->_easyToWinPopup = popup;
  outlets->_actionPopup = action;
  // Comes after the popups, as the triggers keep pointers to two of them.
  if (Engine::Settings::GetBool(DeveloperTriggersSetting)) { BuildDeveloperTriggers(popup, action); }
  return tooltip;
}
