/*
 * Assembles the main screen and the loading cover object by object, then wires the parts into the
 * components that run them. Small helpers make a toolbar cell, its badge and the even spread of
 * cells, and both the normal bar and the landscape split bar are put together from them. Taps
 * leave through listeners that call CanvasActions or NewGameMenu, so the builder keeps no state of
 * its own. Order matters: parts exist before MainCanvas, ToolbarHelper and CanvasShrinker receive
 * them, and the toolbar exists before the new-game menu is built.
 */
#include "app/scenes/MainScreenBuilder.h"

#include "app/scenes/NewGameMenuBuilder.h"
#include "app/scenes/SettingsScreenBuilder.h"
#include "app/scenes/UiParts.h"
#include "core/art/ArtLibrary.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelSizeGroup.h"
#include "engine/ui/RectTransform.h"
#include "shell/main/AccessoryView.h"
#include "shell/main/BestScoresPanel.h"
#include "shell/main/CanvasActions.h"
#include "shell/main/CanvasShrinker.h"
#include "shell/main/LoadingScreen.h"
#include "shell/main/MainCanvas.h"
#include "shell/main/SafeAreaToolbar.h"
#include "shell/main/Scoreboard.h"
#include "shell/main/ToolbarHelper.h"
#include "shell/menu/NewGameMenu.h"
#include "shell/settings/SettingsCanvas.h"
#include "ui/SafeAreaCanvas.h"

#include <functional>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
namespace UI = Engine::UI;

// Also the base for whatever sits above the bar: the auto-win button, the toast and the new-game
// menu's offset are all computed from it, so a change here moves them together.
constexpr float ToolbarHeight = 132.0f;
constexpr float ScoreboardHeight = 58.0f;
// Holds three cells: with SpreadCells' margin of 12 each gets (290 - 24) / 3, about 88.7 units,
// which leaves room for the 66-unit icon.
constexpr float SplitPieceWidth = 290.0f;

using UiParts::AddImage;
using UiParts::AddText;
using UiParts::Rect;
using UiParts::Stretch;

// The Settings button opens the settings screen; once it has slid in, the exclusive-offer tutorial
// starts on its offer panel when the offers want it.
void OpenSettingsFromToolbar() {
  CanvasActions::OpenSettings();
  // The wait is the slide's own duration plus 0.05 s, so the tutorial is asked for just after the
  // slide ends, not on its last frame.
  Engine::Tweens::NewSequence().AppendInterval(SettingsCanvas::AnimationDuration + 0.05f).AppendCallback([] {
    CanvasActions::ShowExclusiveOfferTutorial();
  });
}

struct ToolbarButton {
  UI::Button* button = nullptr;
  UI::Label* caption = nullptr;
  RectTransform* rect = nullptr;
};

// Makes one cell without placing it: SpreadCells later sets the anchors and size of the returned
// rect. The icon has to stay the cell's first child, because AddBadge and FillBar fetch it with
// GetChild(0).
ToolbarButton AddToolbarButton(GameObject* bar, const char* name, const char* icon, std::function<void()> action) {
  ToolbarButton out;
  GameObject* o = GameObject::Create(name, bar);
  out.rect = o->AddComponent<RectTransform>();
  // The whole cell takes the tap; only the icon and caption are drawn.
  auto* hit = o->AddComponent<UI::Image>();
  hit->SetColor({1, 1, 1, 0});
  RectTransform* iconRect = Rect(o, "Icon", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {66, 66}, {0, -14});
  UI::Image* iconImage = AddImage(iconRect, icon, Engine::Color::White());
  // The icon lets the tap through to the cell's transparent image, so the target does not shrink
  // to the picture.
  iconImage->SetRaycastTarget(false);
  RectTransform* captionRect = Rect(o, "Caption", {0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 12});
  out.caption = AddText(captionRect, 24, UI::HorizontalAlignment::Center);
  // One line: a caption wider than its cell takes a smaller size.
  out.caption->SetWordWrapping(false);
  out.caption->SetText(name);
  out.button = o->AddComponent<UI::Button>();
  // The button's visual feedback goes to the icon, since the image that takes the tap is
  // transparent and would show none.
  out.button->SetTargetGraphic(iconImage);
  out.button->OnClick().AddListener(std::move(action));
  return out;
}

// Puts a red badge on a cell's icon and an AccessoryView on the cell itself. The type decides
// which of the view's fields are filled: the settings view gets the icon, deck and background
// objects but no remaining-amount text, while the hint and shuffle views get the count and none of
// the reward objects.
void AddBadge(ToolbarButton& b, AccessoryViewType type, RectTransform* toolbar) {
  GameObject* icon = b.rect->GetGameObject()->GetTransform()->GetChild(0)->GetGameObject();
  // The badge is centred on the icon's top right corner, then moved 4 right and 4 down: on the
  // 66-unit icon its centre lies at (70, 62) from the lower left.
  RectTransform* badge = Rect(icon, "Badge", {1, 1}, {1, 1}, {0.5f, 0.5f}, {38, 38}, {4, -4});
  AddImage(badge, "circle", Engine::Color::FromBytes(214, 40, 40))->SetRaycastTarget(false);
  auto* view = b.rect->GetGameObject()->AddComponent<AccessoryView>();
  view->_accessoryViewType = type;
  view->_toolbarRect = toolbar;
  if (type == AccessoryViewType::AccessoryViewTypeSettings) {
    view->_settingsIcon = badge->GetGameObject();
    // A deck or background won shows its picture over the button, with "+N" under it.
    RectTransform* reward = Rect(icon, "Reward", {0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {96, 128}, {0, 8});
    // One object fills three roles here: it is the customization parent, the accessory parent and
    // the holder of the group, so hiding or fading it takes the deck, the background and the "+N"
    // text along.
    view->_customizationParent = reward->GetGameObject();
    view->_accessoryParent = reward->GetGameObject();
    view->_customizationGroup = reward->GetGameObject()->AddComponent<UI::CanvasGroup>();
    // Deck and background take the same 80 by 80 place at the top of the reward, so the two are
    // meant to be shown one at a time. The lower 44 units belong to the "+N" text; 80 + 44 fits in
    // the height of 128.
    RectTransform* deck = Rect(reward->GetGameObject(), "Deck", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {80, 80}, {0, 0});
    AddImage(deck, "icon_cards", Engine::Color::White())->SetRaycastTarget(false);
    view->_deckObject = deck->GetGameObject();
    RectTransform* background =
        Rect(reward->GetGameObject(), "Background", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {80, 80}, {0, 0});
    AddImage(background, "icon_customize", Engine::Color::White())->SetRaycastTarget(false);
    view->_backgroundObject = background->GetGameObject();
    RectTransform* amount = Rect(reward->GetGameObject(), "Increase", {0, 0}, {1, 0}, {0.5f, 0}, {0, 44}, {0, 0});
    view->_increaseText = AddText(amount, 30, UI::HorizontalAlignment::Center, true);
  } else {
    // The count and the "+ N" text are children of the badge, so switching the badge off hides
    // them too.
    view->_accessoryParent = badge->GetGameObject();
    RectTransform* count = Stretch(badge->GetGameObject(), "Count");
    view->_remainingAmountText = AddText(count, 22, UI::HorizontalAlignment::Center, true);
    // "+ N" rises from the badge while the number counts up.
    RectTransform* increase =
        Rect(badge->GetGameObject(), "Increase", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {90, 40}, {0, 0});
    view->_increaseText = AddText(increase, 28, UI::HorizontalAlignment::Center, true);
  }
}

// "Best" markers under the scoreboard's three lines, each with the value it marks; hidden until a
// game's end earns them.
BestScoresPanel* AddBestScores(RectTransform* scoreboard, const std::vector<RectTransform*>& lines) {
  RectTransform* panelRect = Stretch(scoreboard->GetGameObject(), "BestScores");
  auto* panel = panelRect->GetGameObject()->AddComponent<BestScoresPanel>();
  // The names and the three handle arrays below are matched to the lines by index, so the caller
  // must pass time, score and moves in that order and no more than three lines.
  const char* names[] = {"BestTime", "BestScore", "BestMoves"};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const RectTransform* line = lines[i];
    // The marker takes its line's horizontal anchors but puts both vertical anchors at 0, with its
    // pivot on top, so it hangs 40 units down from the scoreboard's lower edge. This relies on the
    // line's lower anchor being 0. For the time line on a 750-unit screen the width is 0.34 * 750
    // - 40 = 215.
    RectTransform* marker = Rect(panelRect->GetGameObject(), names[i], line->AnchorMin(), {line->AnchorMax().x, 0},
                                 {0.5f, 1}, {-40, 40}, {0, 0});
    AddImage(marker, "pill", Engine::Color::FromBytes(242, 178, 36), true, false);
    // The "best" caption takes the left 40 percent of the marker and the value the remaining 60.
    RectTransform* indicator = Rect(marker->GetGameObject(), "Indicator", {0, 0}, {0.4f, 1}, {0.5f, 0.5f}, {0, 0});
    UI::Label* indicatorText = AddText(indicator, 20, UI::HorizontalAlignment::Center, true);
    indicatorText->SetColor(Engine::Color::FromBytes(40, 28, 8));
    RectTransform* value = Rect(marker->GetGameObject(), "Value", {0.4f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    UI::Label* valueText = AddText(value, 20, UI::HorizontalAlignment::Center);
    valueText->SetColor(Engine::Color::FromBytes(40, 28, 8));
    marker->GetGameObject()->SetActive(false);
    Engine::Handle<GameObject>* markers[] = {&panel->_bestTime, &panel->_bestScore, &panel->_bestMoves};
    Engine::Handle<UI::Label>* values[] = {&panel->_bestTimeText, &panel->_bestScoreText, &panel->_bestMovesText};
    Engine::Handle<UI::Label>* indicators[] = {&panel->_bestTimeIndicatorText, &panel->_bestScoreIndicatorText,
                                               &panel->_bestMovesIndicatorText};
    *markers[i] = marker->GetGameObject();
    *values[i] = valueText;
    *indicators[i] = indicatorText;
  }
  return panel;
}

// The bar's six buttons, left to right; returns them by name for the canvas.
struct Buttons {
  ToolbarButton settings, play, daily, hint, shuffle, undo;
};

// Cells share the bar's width by anchors: no layout pass runs per frame, so an idle bar costs nothing.
void SpreadCells(const std::vector<RectTransform*>& cells, float margin) {
  float n = static_cast<float>(cells.size());
  for (size_t i = 0; i < cells.size(); ++i) {
    RectTransform* rt = cells[i];
    rt->SetAnchorMin({static_cast<float>(i) / n, 1});
    rt->SetAnchorMax({static_cast<float>(i + 1) / n, 1});
    rt->SetPivot({0.5f, 1});
    // The two outer margins are paid for equally by all cells. Six cells with margin 12 on a
    // 750-unit bar have anchors 125 apart and lose 4 units each, so each is 121 wide.
    rt->SetSizeDelta({-2.0f * margin / n, ToolbarHeight});
    // Shifts each cell towards the middle so that the narrowed cells still touch. In the same
    // example the first moves by +10 and spans 12 to 133, the second by +6 and starts at 133, and
    // the last moves by -10 and ends at 738.
    rt->SetAnchoredPosition({(static_cast<float>(i) - (n - 1) * 0.5f) * -2.0f * margin / n, 0});
  }
}

// Creates the six cells in `bar`; the list given to SpreadCells sets their order from left to
// right. `toolbar` is the rectangle the badges' views refer to, and a null one leaves out the
// badges and the extra settings parts.
Buttons FillBar(GameObject* bar, RectTransform* toolbar) {
  Buttons b;
  b.settings = AddToolbarButton(bar, "Settings", "icon_settings", [] { OpenSettingsFromToolbar(); });
  b.play = AddToolbarButton(bar, "Play", "icon_new_game", [] { NewGameMenu::OpenMain(); });
  b.daily = AddToolbarButton(bar, "Daily", "icon_daily", [] { CanvasActions::OpenDailyChallenge(); });
  b.hint = AddToolbarButton(bar, "Hint", "icon_hint", [] { CanvasActions::Hint(); });
  b.shuffle = AddToolbarButton(bar, "Shuffle", "icon_shuffle", [] { CanvasActions::Shuffle(); });
  b.undo = AddToolbarButton(bar, "Undo", "icon_undo", [] { CanvasActions::Undo(); });
  SpreadCells({b.settings.rect, b.play.rect, b.daily.rect, b.hint.rect, b.shuffle.rect, b.undo.rect}, 12);
  if (toolbar != nullptr) {
    AddBadge(b.hint, AccessoryViewType::AccessoryViewTypeHint, toolbar);
    AddBadge(b.shuffle, AccessoryViewType::AccessoryViewTypeShuffle, toolbar);
    AddBadge(b.settings, AccessoryViewType::AccessoryViewTypeSettings, toolbar);
    // The first child is still the icon at this point, because AddBadge hung its objects under the
    // icon and not under the cell.
    SettingsScreenBuilder::AddSettingsButtonParts(b.settings.rect->GetGameObject(),
                                                  b.settings.rect->GetTransform()->GetChild(0)->GetGameObject());
  }
  return b;
}

}  // namespace

// Siblings created later are drawn over earlier ones, so the order of the blocks below is also the
// drawing order, except for the menu, which moves itself at the end.
GameObject* MainScreenBuilder::BuildMainScreen() {
  GameObject* screen = GameObject::Create(MainCanvas::Tag);
  screen->SetTag(MainCanvas::Tag);
  screen->AddComponent<RectTransform>();
  auto* canvas = screen->AddComponent<UI::Canvas>();
  // Lower than the loading cover's 100, so the cover hides this whole screen.
  canvas->SetSortingOrder(10);
  screen->AddComponent<UI::CanvasScaler>();
  screen->AddComponent<SafeAreaCanvas>();
  screen->AddComponent<CanvasActions>();

  // Holds the scoreboard, auto-win button, toast and winner label. The toolbars are children of
  // the screen instead, so their backgrounds can reach the window's edges.
  RectTransform* container = Stretch(screen, "SafeArea");

  // Scoreboard: time on the left, score in the middle, moves on the right, under the top inset.
  RectTransform* scoreRect =
      Rect(container->GetGameObject(), "Scoreboard", {0, 1}, {1, 1}, {0.5f, 1}, {0, ScoreboardHeight});
  // The strip is only a backdrop and lets taps through to what lies behind it.
  AddImage(scoreRect, nullptr, Engine::Color{0, 0, 0, 0.28f})->SetRaycastTarget(false);
  // The three parts meet without gaps; only the outer edges keep a margin.
  auto line = [&](const char* name, Vector2 anchorMin, Vector2 anchorMax, float left, float right) {
    return Rect(scoreRect->GetGameObject(), name, anchorMin, anchorMax, {0.5f, 0.5f}, {-(left + right), 0},
                {(left - right) * 0.5f, 0});
  };
  // The margins shrink the rectangle and shift its centre by half their difference. On a 750-unit
  // screen the time part is 255 wide; margins 20 and 4 leave 231 units moved right by 8, so the
  // text runs from 20 to 251.
  RectTransform* timeRect = line("Time", {0, 0}, {0.34f, 1}, 20, 4);
  RectTransform* scoreLine = line("Score", {0.34f, 0}, {0.66f, 1}, 4, 4);
  RectTransform* movesLine = line("Moves", {0.66f, 0}, {1, 1}, 4, 20);
  auto* scoreboard = scoreRect->GetGameObject()->AddComponent<Scoreboard>();
  scoreboard->TimeText = AddText(timeRect, 27, UI::HorizontalAlignment::Left, true);
  scoreboard->ScoreText = AddText(scoreLine, 27, UI::HorizontalAlignment::Center, true);
  scoreboard->MoveText = AddText(movesLine, 27, UI::HorizontalAlignment::Right, true);
  BestScoresPanel* bestScores = AddBestScores(scoreRect, {timeRect, scoreLine, movesLine});
  // Each count keeps to one line; one that outgrows its third (a game past an hour, a five-digit
  // score in a narrow window) takes all three to a smaller size.
  auto* scoreSizes = scoreRect->GetGameObject()->AddComponent<UI::LabelSizeGroup>();
  for (UI::Label* label : {scoreboard->TimeText.Get(), scoreboard->ScoreText.Get(), scoreboard->MoveText.Get()}) {
    label->SetWordWrapping(false);
    scoreSizes->Add(label);
  }

  // The toolbar strip along the bottom edge; it grows by the bottom inset, its buttons stay on top.
  RectTransform* barRect = Rect(screen, "Toolbar", {0, 0}, {1, 0}, {0.5f, 0}, {0, ToolbarHeight});
  UI::Image* barBackground = AddImage(barRect, nullptr, Engine::Color{0.07f, 0.09f, 0.12f, 0.86f});
  // This group and the split bar's are handed to ToolbarHelper, which can then treat each bar as a
  // single unit, whatever its buttons are.
  auto* normalGroup = barRect->GetGameObject()->AddComponent<UI::CanvasGroup>();
  auto* toolbar = barRect->GetGameObject()->AddComponent<SafeAreaToolbar>();
  // The row is fixed to the bar's top edge at a constant height, so extra height given to the bar
  // ends up below the buttons.
  RectTransform* row = Rect(barRect->GetGameObject(), "Buttons", {0, 1}, {1, 1}, {0.5f, 1}, {0, ToolbarHeight});
  // The cells go into the row, but the badges get the whole bar as their toolbar rectangle.
  Buttons b = FillBar(row->GetGameObject(), barRect);
  // The captions of a bar share one size, so a long one ("Settings" in a narrow window) does not
  // stand out smaller than the rest.
  auto* barSizes = barRect->GetGameObject()->AddComponent<UI::LabelSizeGroup>();
  for (const ToolbarButton* button : {&b.settings, &b.play, &b.daily, &b.hint, &b.shuffle, &b.undo}) {
    barSizes->Add(button->caption);
  }

  // The split bar of landscape: two pieces at the sides, out of the way of long columns.
  RectTransform* splitRect = Stretch(screen, "SplitToolbar");
  auto* splitGroup = splitRect->GetGameObject()->AddComponent<UI::CanvasGroup>();
  auto* splitSizes = splitRect->GetGameObject()->AddComponent<UI::LabelSizeGroup>();
  // Each piece is pinned to its bottom corner at a fixed width, so the space between them grows
  // with the window: at 1334 units wide, 1334 - 2 * 290 = 754 stay free.
  RectTransform* leftPiece =
      Rect(splitRect->GetGameObject(), "Left", {0, 0}, {0, 0}, {0, 0}, {SplitPieceWidth, ToolbarHeight});
  RectTransform* rightPiece =
      Rect(splitRect->GetGameObject(), "Right", {1, 0}, {1, 0}, {1, 0}, {SplitPieceWidth, ToolbarHeight});
  UI::Image* leftBackground = AddImage(leftPiece, "panel", Engine::Color{0.07f, 0.09f, 0.12f, 0.86f}, true);
  UI::Image* rightBackground = AddImage(rightPiece, "panel", Engine::Color{0.07f, 0.09f, 0.12f, 0.86f}, true);
  // Ends up with five buttons: Play and Daily from the left piece, Hint, Shuffle and Undo from the
  // right.
  std::vector<Engine::Handle<UI::Button>> splitGameButtons;
  // Fills one piece with its own three cells, separate objects from the normal bar's that call the
  // same actions. A button added to one bar has to be added to the other by hand.
  auto splitHalf = [&](RectTransform* piece, bool left) {
    GameObject* o = piece->GetGameObject();
    std::vector<ToolbarButton> cells;
    if (left) {
      cells.push_back(AddToolbarButton(o, "Settings", "icon_settings", [] { OpenSettingsFromToolbar(); }));
      cells.push_back(AddToolbarButton(o, "Play", "icon_new_game", [] { NewGameMenu::OpenMain(); }));
      cells.push_back(AddToolbarButton(o, "Daily", "icon_daily", [] { CanvasActions::OpenDailyChallenge(); }));
    } else {
      cells.push_back(AddToolbarButton(o, "Hint", "icon_hint", [] { CanvasActions::Hint(); }));
      cells.push_back(AddToolbarButton(o, "Shuffle", "icon_shuffle", [] { CanvasActions::Shuffle(); }));
      cells.push_back(AddToolbarButton(o, "Undo", "icon_undo", [] { CanvasActions::Undo(); }));
    }
    std::vector<RectTransform*> rects;
    for (size_t i = 0; i < cells.size(); ++i) {
      rects.push_back(cells[i].rect);
      // One size group serves both pieces, so the captions left and right shrink together.
      splitSizes->Add(cells[i].caption);
      // Settings stays on when the game buttons switch off.
      if (!(left && i == 0)) { splitGameButtons.push_back(cells[i].button); }
    }
    // The pieces' outer cells keep the normal bar's margin from the window's sides.
    SpreadCells(rects, 12);
    // The hint and shuffle buttons show what is left on their badges, as on the normal bar.
    if (!left) {
      // The indexes follow the order of the push_back calls above: 0 is Hint and 1 is Shuffle.
      // Here the piece itself serves as the badge's toolbar rectangle.
      AddBadge(cells[0], AccessoryViewType::AccessoryViewTypeHint, piece);
      AddBadge(cells[1], AccessoryViewType::AccessoryViewTypeShuffle, piece);
    }
  };
  splitHalf(leftPiece, true);
  splitHalf(rightPiece, false);
  // In a wide window the scoreboard's outer counts, with their "best" markers, keep clear of the corners
  // while the normal bar shows.
  auto* shrinker = screen->AddComponent<CanvasShrinker>();
  // The marker handles were filled by AddBestScores, so this has to come after it. The score line
  // is in neither group, being in the middle and away from the corners.
  shrinker->LeftGroupComponents = {timeRect, bestScores->_bestTime->GetComponent<RectTransform>()};
  shrinker->RightGroupComponents = {movesLine, bestScores->_bestMoves->GetComponent<RectTransform>()};
  auto* helper = screen->AddComponent<ToolbarHelper>();
  helper->_canvasShrinker = shrinker;
  helper->_normalBarGroup = normalGroup;
  helper->_splittedBarGroup = splitGroup;
  helper->_splittedBarRectTransforms = {leftPiece, rightPiece};
  helper->_fadeDuration = 0.2f;

  // The auto-win button sits above the toolbar while the game can finish itself.
  RectTransform* autoRect =
      Rect(container->GetGameObject(), "AutoWin", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {300, 76}, {0, ToolbarHeight + 24});
  AddImage(autoRect, "pill", Engine::Color::FromBytes(242, 178, 36), true);
  auto* autoButton = autoRect->GetGameObject()->AddComponent<UI::Button>();
  autoButton->OnClick().AddListener([] { CanvasActions::AutoWinButtonTapped(); });
  UI::Label* autoText = AddText(Stretch(autoRect->GetGameObject(), "Text"), 30, UI::HorizontalAlignment::Center, true);
  autoText->SetColor(Engine::Color::FromBytes(40, 28, 8));
  autoRect->GetGameObject()->SetActive(false);

  RectTransform* toastRect =
      Rect(container->GetGameObject(), "Toast", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {320, 64}, {0, ToolbarHeight + 120});
  // The toast does not take taps, so play can go on beneath it.
  AddImage(toastRect, "pill", Engine::Color{0, 0, 0, 0.7f}, true)->SetRaycastTarget(false);
  UI::Label* toastText = AddText(Stretch(toastRect->GetGameObject(), "Text"), 26, UI::HorizontalAlignment::Center);
  toastRect->GetGameObject()->SetActive(false);

  RectTransform* wonRect = Rect(container->GetGameObject(), "Winner", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 120});
  UI::Label* wonText = AddText(wonRect, 72, UI::HorizontalAlignment::Center, true);
  wonRect->GetGameObject()->SetActive(false);

  // The fields are set after AddComponent returns, so MainCanvas cannot use them while it is being
  // added. The single button and caption fields refer to the normal bar.
  auto* main = screen->AddComponent<MainCanvas>();
  main->_undoButton = b.undo.button;
  main->_playButton = b.play.button;
  main->_hintButton = b.hint.button;
  main->_shuffleButton = b.shuffle.button;
  main->_dailyButton = b.daily.button;
  main->_settingsButton = b.settings.button;
  main->_autoWinButton = autoButton;
  main->_undoText = b.undo.caption;
  main->_hintText = b.hint.caption;
  main->_shuffleText = b.shuffle.caption;
  main->_dailyText = b.daily.caption;
  main->_settingsText = b.settings.caption;
  main->_playText = b.play.caption;
  main->_autoWinText = autoText;
  main->_wonText = wonRect->GetGameObject();
  main->_wonRichText = wonText;
  main->_toast = toastRect->GetGameObject();
  main->_toastText = toastText;
  // The split bar's buttons go in as one list, without its Settings button, so they can be
  // switched as a group.
  main->_splitToolbarGameButtons = splitGameButtons;
  main->_toolbars = {toolbar};
  main->_bestScores = bestScores;
  main->_safeAreaContainer = container;
  main->_scoreboardRectTransform = scoreRect;
  main->_timerRectTransform = timeRect;
  // All three bar backgrounds are passed together, so a change of their look can cover the normal
  // and the split bar alike.
  main->_toolbarBackgrounds = {barBackground, leftBackground, rightBackground};
  // Has to follow the creation of "Toolbar": the menu looks that child up by name and takes its
  // sibling index, which places it behind the bars. Without it the menu would stay last and be
  // drawn over them.
  NewGameMenuBuilder::Build(screen, ToolbarHeight);
  return screen;
}

// The object's name differs from its tag, so look the cover up by LoadingScreen::Tag. It gets no
// scaler, as its one picture stretches over the canvas and has no size in units.
GameObject* MainScreenBuilder::BuildLoadingScreen() {
  GameObject* cover = GameObject::Create("LoadingScreen");
  cover->SetTag(LoadingScreen::Tag);
  cover->AddComponent<RectTransform>();
  auto* canvas = cover->AddComponent<UI::Canvas>();
  canvas->SetSortingOrder(100);
  UI::Image* background = AddImage(Stretch(cover, "Background"), nullptr, Engine::Color::FromBytes(22, 105, 62));
  auto* loading = cover->AddComponent<LoadingScreen>();
  loading->_background = background;
  return cover;
}
