/*
 * Assembles the daily-challenge canvas in code: the calendar panel with the day's card, the
 * missions tab, the trophy room, the pop-ups, the two game-screen strips and a testers' menu.
 * Small helpers make rectangles, pictures, labels and buttons; the larger ones build a panel and
 * store its pieces in the public fields of its component, which is how the behaviour gets hold of
 * them. Build calls them in drawing order, since later siblings cover earlier ones, and adds the
 * DailyChallengeCanvas component after the panels. Positions are fixed numbers in layout units
 * with y pointing up, so an offset down from a top edge is negative.
 */
#include "app/scenes/DailyChallengeScreenBuilder.h"
#include "app/scenes/UiParts.h"
#include "app/scenes/WidthFit.h"

#include "app/scenes/DailyMissionScreenBuilder.h"

#include "core/platform/BackButtonHandler.h"
#include "customization/CustomizationUi.h"
#include "customization/DailyMissionCoordinator.h"
#include "customization/missions/DailyMissionPanel.h"
#include "daily_challenge/ui/CalendarEventActivePopUp.h"
#include "daily_challenge/ui/CalendarRewardedAdPopUp.h"
#include "daily_challenge/ui/CalendarTab.h"
#include "daily_challenge/ui/DailyChallengeButtonManager.h"
#include "daily_challenge/ui/DailyChallengeCanvas.h"
#include "daily_challenge/ui/DailyChallengeDebugCanvas.h"
#include "daily_challenge/ui/DailyChallengeInfoBar.h"
#include "daily_challenge/ui/DailyChallengeTexts.h"
#include "daily_challenge/ui/DailyPanel.h"
#include "daily_challenge/ui/EventPopUp.h"
#include "daily_challenge/ui/HowToPlayPopUp.h"
#include "daily_challenge/ui/LandscapeWarningPanel.h"
#include "daily_challenge/ui/MonthlyProgressView.h"
#include "daily_challenge/ui/RuzaruviCalendarView.h"
#include "daily_challenge/ui/RuzaruviDayView.h"
#include "daily_challenge/ui/RuzaruviMonthView.h"
#include "daily_challenge/ui/SafeAreaController.h"
#include "daily_challenge/ui/ScrollableTabView.h"
#include "daily_challenge/ui/SpecialEventTimer.h"
#include "daily_challenge/ui/TrophyPopUp.h"
#include "daily_challenge/ui/TrophyRoomCellViews.h"
#include "daily_challenge/ui/TrophyRoomPanel.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "shell/main/MainCanvas.h"
#include "shell/toolbar/ToolbarTooltipPopup.h"
#include "ui/RewardedAdButton.h"
#include "ui/SafeAreaCanvas.h"

#include <stdexcept>
#include <string>

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
namespace UI = Engine::UI;
namespace Ui = CustomizationUi;
using Texts = DailyChallengeTexts;

const Color Paper = Color::FromBytes(247, 244, 236);
const Color Header = Color::FromBytes(22, 105, 62);
const Color Ink = Color::FromBytes(60, 60, 60);
const Color SoftInk = Color::FromBytes(120, 120, 120);
const Color Green = Color::FromBytes(46, 150, 86);
const Color LightGreen = Color::FromBytes(120, 196, 140);
const Color Grey = Color::FromBytes(200, 200, 200);
const Color Orange = Color::FromBytes(240, 150, 30);
const Color Blue = Color::FromBytes(60, 110, 200);
const Color Gold = Color::FromBytes(250, 199, 46);
// The dimming behind the pop-ups and the event banner; the daily panel and the trophy room pass a
// lighter black of their own, at 0.3.
const Color TintColour{0, 0, 0, 0.55f};

// A rectangle of a fixed size at one anchor point.
RectTransform* Box(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 pivot, Vector2 size,
                   Vector2 position = {0, 0}) {
  // Both anchors are the same point, so the size delta is the size itself. A caller that later
  // moves one anchor to stretch the box must see to the delta on that axis, because it then counts
  // as an addition to the parent's size.
  RectTransform* rect = Ui::Rect(parent, name, anchor, anchor);
  rect->SetPivot(pivot);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

// The position is the offset between the two centres: {0, 130} stands 130 units above the middle
// of the parent.
RectTransform* Centre(GameObject* parent, const std::string& name, Vector2 size, Vector2 position = {0, 0}) {
  return Box(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
}

// Pictures let the pointer through, so an icon laid over a button does not take its taps. The
// full-screen backgrounds switch raycasts on again after the call.
UI::Image* Picture(RectTransform* rect, const char* sprite, Color color, bool sliced = false) {
  return UiParts::AddImage(rect, sprite, color, sliced, /*raycast=*/false);
}

UI::Label* Words(RectTransform* rect, const std::string& text, float size, Color color, bool bold = false,
                 Engine::Text::HorizontalAlignment h = Engine::Text::HorizontalAlignment::Center) {
  UI::Label* label = Ui::Text(rect, text, size, color, bold);
  label->SetAlignment(h, Engine::Text::VerticalAlignment::Middle);
  // Wrapping is the default for the labels here; badges that must stay on one line turn it off
  // after the call.
  label->SetWordWrapping(true);
  return label;
}

// A button drawn as an icon; the whole box takes the tap.
UI::Button* IconButton(GameObject* parent, const std::string& name, const char* icon, Vector2 anchor, Vector2 size,
                       Vector2 position, Color color) {
  RectTransform* rect = Box(parent, name, anchor, {0.5f, 0.5f}, size, position);
  // A fully transparent image gives the whole box a surface for the pointer, as the icon itself
  // ignores it and covers just 70% of each side: 63 x 63 in a 90 x 90 box.
  auto* hit = rect->GetGameObject()->AddComponent<UI::Image>();
  hit->SetColor({1, 1, 1, 0});
  UI::Image* picture = Picture(Centre(rect->GetGameObject(), "Icon", {size.x * 0.7f, size.y * 0.7f}), icon, color);
  auto* button = rect->GetGameObject()->AddComponent<UI::Button>();
  // The button's state colours go to the icon, because the surface that takes the tap is
  // invisible.
  button->SetTargetGraphic(picture);
  return button;
}

// Makes a coloured button with a centred position and an empty click handler; callers keep the
// returned button in a field of the view it belongs to. The label argument is optional and
// receives the caption.
UI::Button* PillButton(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position,
                       Color color, const std::string& caption, UI::Label** label) {
  RectTransform* rect = Box(parent, name, anchor, {0.5f, 0.5f}, size, position);
  UI::Button* button = Ui::Button(
      rect, caption, color, [] {}, label);
  // The larger caption size is applied through the returned label, so a caller that passes no
  // label keeps the size Ui::Button chose.
  if (label && *label) { (*label)->SetFontSize(32); }
  return button;
}

// The full-screen tint that holds a panel: it blocks the game screen while the panel is open, and
// starts switched off so that nothing stands over the game screen while the scene starts.
UI::Image* Tint(GameObject* parent, const std::string& name) {
  RectTransform* rect = Ui::Rect(parent, name, {0, 0}, {1, 1});
  auto* tint = rect->GetGameObject()->AddComponent<UI::Image>();
  // Starts clear as well as inactive: the dimming colour is kept in the panel's tintColor, next to
  // the pointer to this image.
  tint->SetColor({0, 0, 0, 0});
  rect->GetGameObject()->SetActive(false);
  return tint;
}

// Puts a panel component of type T on a full-size child of the tint, so the panel is hidden along
// with it. T needs the fields TintImage, tintColor, panelType and backButtonHandler. They are
// filled after AddComponent returns, so T cannot count on them while it is being added.
template <class T>
T* PanelIn(UI::Image* tint, const std::string& name, DailyChallengePanelType type, Color tintColor) {
  RectTransform* rect = Ui::Rect(tint->GetGameObject(), name, {0, 0}, {1, 1});
  auto* handler = rect->GetGameObject()->AddComponent<BackButtonHandler>();
  T* panel = rect->GetGameObject()->template AddComponent<T>();
  panel->TintImage = tint;
  panel->tintColor = tintColor;
  panel->panelType = type;
  panel->backButtonHandler = handler;
  return panel;
}

// A layout of the reference size, fitted into the panel's area.
RectTransform* Frame(GameObject* panel, Vector2 reference, Vector2 landscapeReference = {0, 0}) {
  // The controller sits on the panel and is pointed at the frame inside it, so a background placed
  // directly on the panel is not part of what it fits. The daily panel is the one caller that
  // passes a landscape size.
  RectTransform* frame = Centre(panel, "Frame", reference);
  auto* controller = panel->AddComponent<SafeAreaController>();
  controller->scalerTransform = frame;
  controller->referenceSize = reference;
  controller->landscapeReferenceSize = landscapeReference;
  return frame;
}

// Builds the wins counter, the bar with its fill and the three cups, and ties them to a
// MonthlyProgressView. The bar starts 120 units from the left, 10 after the 110 wide counter, and
// stops 30 from the right, so a view 640 wide has a bar of 490 and one 560 wide a bar of 410.
MonthlyProgressView* ProgressBar(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 size,
                                 Vector2 position) {
  RectTransform* rect = Box(parent, name, anchor, {0.5f, 0.5f}, size, position);
  auto* view = rect->GetGameObject()->AddComponent<MonthlyProgressView>();
  // The bar runs along the lower part after the wins counter; the cups stand on it at their limits.
  RectTransform* bar = Ui::Rect(rect->GetGameObject(), "Bar", {0, 0}, {1, 0}, {120, 18}, {-30, 46});
  Ui::Panel(bar, Color::FromBytes(222, 218, 208));
  // The fill hangs on the bar's left edge and is stretched to the bar's height. The size delta
  // must go back to zero after the anchor moves: the 28 left from the box would be added to the
  // bar's own 28 and make the fill 56 high. Zero width means an empty bar until the view changes
  // it.
  RectTransform* fill = Box(bar->GetGameObject(), "Fill", {0, 0}, {0, 0}, {0, 28});
  fill->SetAnchorMax({0, 1});
  fill->SetSizeDelta({0, 0});
  Ui::Panel(fill, Green);
  view->fillImage = fill;
  // Makes one cup with its count above it and hands the count label back through the pointer. The
  // cups are all created at the bar's left end; spreading them along it is left to the view, which
  // holds their rectangles.
  auto cup = [&](const char* cupName, Color color, UI::Label** count) {
    RectTransform* cupRect = Box(bar->GetGameObject(), cupName, {0, 0}, {0.5f, 0}, {52, 52}, {0, 0});
    // With the pivot a tenth of the way up, 5.2 of the cup's 52 units hang below the bar's lower
    // edge.
    cupRect->SetPivot({0.5f, 0.1f});
    Picture(cupRect, "icon_trophy", color);
    *count = Words(Box(cupRect->GetGameObject(), "Count", {0.5f, 1}, {0.5f, 0}, {60, 30}), "", 22, Ink, true);
    return cupRect;
  };
  // The cup colours come from the view's own fields rather than from the palette above, so a
  // change there reaches the cups built here too.
  view->bronzeCup = cup("Bronze", view->bronzeColor, &view->bronzeCountText);
  view->silverCup = cup("Silver", view->silverColor, &view->silverCountText);
  view->goldCup = cup("Gold", view->goldColor, &view->goldCountText);
  view->progressText = Words(Box(rect->GetGameObject(), "Progress", {0, 0}, {0, 0}, {110, 64}, {0, 0}), "0/0", 30, Ink,
                             true, Engine::Text::HorizontalAlignment::Left);
  return view;
}

// Builds a rewarded-ad button with three faces that fill the same 300 x 72 box: the watch button,
// a loading plate and a no-connection plate. None is switched off here; the RewardedAdButton
// component on the outer object gets a pointer to each of them.
RewardedAdButton* WatchButton(GameObject* parent, const std::string& name, Vector2 position) {
  RectTransform* rect = Box(parent, name, {0.5f, 0}, {0.5f, 0}, {300, 72}, position);
  auto* ad = rect->GetGameObject()->AddComponent<RewardedAdButton>();
  UI::Label* caption = nullptr;
  RectTransform* watch = Ui::Rect(rect->GetGameObject(), "Watch", {0, 0}, {1, 1});
  ad->WatchButton = Ui::Button(
      watch, Texts::Term("Watch"), Blue, [] {}, &caption);
  ad->_watchText = caption;
  // The icon takes the units from 20 to 64 at the left of the button, while the caption stays
  // centred over the whole width.
  ad->_videoIcon = Picture(Box(watch->GetGameObject(), "Video", {0, 0.5f}, {0, 0.5f}, {44, 44}, {20, 0}), "icon_video",
                           Color::White())
                       ->GetGameObject();
  RectTransform* loading = Ui::Rect(rect->GetGameObject(), "Loading", {0, 0}, {1, 1});
  Ui::Panel(loading, Grey);
  ad->_loadingText = Words(Ui::Rect(loading->GetGameObject(), "Text", {0, 0}, {1, 1}), "", 26, Ink);
  ad->_loadingObject = loading->GetGameObject();
  RectTransform* offline = Ui::Rect(rect->GetGameObject(), "NoConnection", {0, 0}, {1, 1});
  Ui::Panel(offline, Grey);
  ad->_noConnectionText = Words(Ui::Rect(offline->GetGameObject(), "Text", {0, 0}, {1, 1}), "", 26, Ink);
  ad->_noConnectionObject = offline->GetGameObject();
  return ad;
}

// The pop-up body shared by both day pop-ups: a card with an arrow under it and a copy of the cell.
template <class T>
T* DayPopUp(GameObject* grid, const std::string& name, Vector2 size, BackButtonHandler* back) {
  // The root covers the grid exactly, and the day copy and the card are anchored at its top left
  // corner like the day cells. A cell's position can therefore be used for the copy unchanged.
  RectTransform* root = Ui::Rect(grid, name, {0, 0}, {1, 1});
  auto* group = root->GetGameObject()->AddComponent<UI::CanvasGroup>();
  T* popUp = root->GetGameObject()->template AddComponent<T>();
  popUp->group = group;
  // The handler is the one passed in, that of the daily panel, so both day pop-ups share it with
  // the panel instead of having their own.
  popUp->backButtonHandler = back;
  RectTransform* cell = Box(root->GetGameObject(), "DayCopy", {0, 1}, {0.5f, 0.5f}, {84, 66});
  Picture(Centre(cell->GetGameObject(), "Ring", {66, 66}), "circle", Orange);
  popUp->DayViewRectTransform = cell;
  popUp->DayText = Words(Ui::Rect(cell->GetGameObject(), "Number", {0, 0}, {1, 1}), "", 28, Color::White(), true);
  popUp->CrownImage =
      Picture(Centre(cell->GetGameObject(), "Crown", {44, 44}), "icon_star", Color::White())->GetGameObject();
  // The card's pivot is the middle of its lower edge, so its position says where that edge stands,
  // and a card placed over a day grows upwards from there.
  RectTransform* card = Box(root->GetGameObject(), "Card", {0, 1}, {0.5f, 0}, size);
  Ui::Panel(card, Color::White());
  popUp->PopUpRectTransform = card;
  // The arrow hangs from the card's lower edge and reaches 16 units below it; as a child of the
  // card it moves along with it.
  RectTransform* arrow = Box(card->GetGameObject(), "Arrow", {0.5f, 0}, {0.5f, 1}, {36, 16}, {0, 0});
  UI::Image* arrowImage = Picture(arrow, "white", Color::White());
  popUp->ArrowRectTransform = arrow;
  popUp->HeaderText =
      Words(Ui::Rect(card->GetGameObject(), "Header", {0, 1}, {1, 1}, {16, -64}, {-16, -10}), "", 30, Ink, true);
  // The text leaves 96 units free at the bottom, enough for a watch button that starts at 20 and
  // is 72 high. A card 300 high has 140 left for the text, one 220 high has 60.
  popUp->ContentText =
      Words(Ui::Rect(card->GetGameObject(), "Content", {0, 0}, {1, 1}, {20, 96}, {-20, -64}), "", 24, SoftInk);
  auto* connectors = root->GetGameObject()->AddComponent<ConnectorImageHelper>();
  // The arrow joins the card to its day: it takes the highlight colour while the pop-up shows.
  connectors->connectorImages = {arrowImage};
  popUp->connectorImageHelper = connectors;
  root->GetGameObject()->SetActive(false);
  return popUp;
}

// The two components of one calendar day. They sit on objects in different layers, so DayCell
// returns them together; the pointers do not own anything.
struct DayCellParts {
  RuzaruviDayView* view = nullptr;
  RuzaruviDayViewGlow* glow = nullptr;
};

// Seven columns of this width make the 700 units of the grid and of the weekday row above it, so
// the three must change together.
constexpr float CellWidth = 100.0f;
constexpr float CellHeight = 74.0f;

// Gives the centre of a cell, measured from the grid's top left corner, counting along the rows
// from zero. Index 9 is column 2 of row 1, which gives x = 250 and y = -111. Both the cell and its
// glow use it, so they share a centre.
Vector2 CellPosition(int index) {
  return {CellWidth * (static_cast<float>(index % 7) + 0.5f), -CellHeight * (static_cast<float>(index / 7) + 0.5f)};
}

// Builds one day: the glow goes to the layer behind the cells, and everything else to the cell
// itself. The glow layer fills the grid, so the same position is right in both parents. The day
// pictures are all created here and handed to the view, which has one field for each state.
DayCellParts DayCell(GameObject* grid, GameObject* glowLayer, int index) {
  DayCellParts parts;
  const Vector2 position = CellPosition(index);
  RectTransform* glowRect = Box(glowLayer, "Glow" + std::to_string(index), {0, 1}, {0.5f, 0.5f}, {84, 74}, position);
  parts.glow = glowRect->GetGameObject()->AddComponent<RuzaruviDayViewGlow>();
  parts.glow->glowImage =
      Picture(Centre(glowRect->GetGameObject(), "Image", {84, 74}), "circle", Gold)->GetGameObject();
  RectTransform* rect =
      Box(grid, "Day" + std::to_string(index), {0, 1}, {0.5f, 0.5f}, {CellWidth - 4, CellHeight - 4}, position);
  GameObject* o = rect->GetGameObject();
  // The clear image makes the whole 96 x 70 cell respond to a tap; the discs and rings on it
  // ignore the pointer.
  auto* hit = o->AddComponent<UI::Image>();
  hit->SetColor({1, 1, 1, 0});
  RuzaruviDayView* view = o->AddComponent<RuzaruviDayView>();
  view->playableSelectedImage = Picture(Centre(o, "Selected", {70, 70}), "circle", Orange)->GetGameObject();
  view->unplayableSelectedImage =
      Picture(Centre(o, "UnplayableSelected", {70, 70}), "circle", SoftInk)->GetGameObject();
  view->eventPlayableSelectedImage = Picture(Centre(o, "EventSelected", {70, 70}), "circle", Gold)->GetGameObject();
  view->playableImage = Picture(Centre(o, "Disc", {58, 58}), "circle", LightGreen)->GetGameObject();
  view->unplayableImage = Picture(Centre(o, "Ring", {58, 58}), "ring", Grey)->GetGameObject();
  view->completedImage = Picture(Centre(o, "Done", {40, 40}), "icon_check", Green)->GetGameObject();
  // The number is added after the state pictures, so none of them can cover it.
  view->dayText = Words(Ui::Rect(o, "Number", {0, 0}, {1, 1}), "", 28, Ink, true);
  view->normalTextColor = Ink;
  view->disabledTextColor = Grey;
  view->selectedTextColor = Color::White();
  view->button = o->AddComponent<UI::Button>();
  view->button->SetTargetGraphic(hit);
  parts.view = view;
  return parts;
}

// Builds the month with its arrows, weekday captions, 42 day cells and the two day pop-ups. It
// returns the calendar view but also writes the pop-ups straight into the tab, as they have to be
// children of the grid to share its coordinates.
RuzaruviCalendarView* BuildMonthBlock(GameObject* parent, CalendarTab* tab, BackButtonHandler* back) {
  RectTransform* block = Box(parent, "MonthBlock", {0.5f, 1}, {0.5f, 1}, {750, 600});
  auto* calendar = block->GetGameObject()->AddComponent<RuzaruviCalendarView>();
  calendar->previousButton =
      IconButton(block->GetGameObject(), "PreviousMonth", "icon_back", {0, 1}, {80, 80}, {70, -50}, Header);
  calendar->nextButton =
      IconButton(block->GetGameObject(), "NextMonth", "icon_forward", {1, 1}, {80, 80}, {-70, -50}, Header);
  RectTransform* monthRect = Box(block->GetGameObject(), "Month", {0.5f, 1}, {0.5f, 1}, {700, 580}, {0, -10});
  auto* month = monthRect->GetGameObject()->AddComponent<RuzaruviMonthView>();
  calendar->monthView = month;
  month->monthNameText =
      Words(Box(monthRect->GetGameObject(), "MonthName", {0.5f, 1}, {0.5f, 1}, {420, 80}), "", 40, Ink, true);
  // Captions from Sunday, the grid's first column; the fields run Monday to Sunday.
  for (int column = 0; column < 7; ++column) {
    // Column 0 gives field 6, column 1 gives field 0 and column 6 gives field 5.
    const int field = (column + 6) % 7;
    month->weekdayTexts[static_cast<std::size_t>(field)] =
        Words(Box(monthRect->GetGameObject(), "Weekday" + std::to_string(column), {0, 1}, {0.5f, 0.5f}, {CellWidth, 40},
                  {CellWidth * (static_cast<float>(column) + 0.5f), -110}),
              "", 24, SoftInk, true);
  }
  // The grid starts 135 units below the month's top, 5 under the weekday captions, which are 40
  // high and centred at 110. With its 444 units of height it ends at 579, just inside the 580 of
  // the month.
  RectTransform* grid = Box(monthRect->GetGameObject(), "Grid", {0, 1}, {0, 1}, {700, 6 * CellHeight}, {0, -135});
  // Created before the cells, so the glows are drawn behind the days. The canvas group lets the
  // whole layer fade as one, and the layer starts switched off.
  RectTransform* glowLayer = Ui::Rect(grid->GetGameObject(), "GlowLayer", {0, 0}, {1, 1});
  month->glowLayer = glowLayer->GetGameObject()->AddComponent<UI::CanvasGroup>();
  glowLayer->GetGameObject()->SetActive(false);
  // Six full weeks are needed at most: a month of 31 days that begins in the last column fills 6 +
  // 31 = 37 places, more than five rows hold. A day and its glow are pushed in the same pass, so
  // the same index finds both in AllDays and glows.
  for (int i = 0; i < 42; ++i) {
    DayCellParts cell = DayCell(grid->GetGameObject(), glowLayer->GetGameObject(), i);
    month->AllDays.push_back(cell.view);
    month->glows.push_back(cell.glow);
  }
  // The pop-ups are added after the cells so that they are drawn over the days.
  auto* reward = DayPopUp<CalendarRewardedAdPopUp>(grid->GetGameObject(), "RewardedAdPopUp", {440, 300}, back);
  // Both buttons stand at the same spot on the card, so they are meant as alternatives and not to
  // be seen together.
  reward->watchSingleButton = WatchButton(reward->PopUpRectTransform->GetGameObject(), "WatchSingle", {0, 20});
  reward->watchMultipleButton = WatchButton(reward->PopUpRectTransform->GetGameObject(), "WatchMultiple", {0, 20});
  tab->rewardedAdPopUp = reward;
  tab->warningPopUp = DayPopUp<CalendarWarningPopUp>(grid->GetGameObject(), "WarningPopUp", {440, 220}, back);
  // The offer opens below a cell of the top rows, so it does not cover the month's name and the tabs;
  // the warning always opens above its day.
  RectTransform* topArrow =
      Box(reward->PopUpRectTransform->GetGameObject(), "TopArrow", {0.5f, 1}, {0.5f, 0}, {36, 16});
  // This arrow stands on the card's upper edge, pointing the other way from the one DayPopUp made.
  // It is hidden at first because a card above its day needs the lower arrow.
  Picture(topArrow, "white", Color::White());
  topArrow->GetGameObject()->SetActive(false);
  reward->topArrowRectTransform = topArrow;
  // That is 185 units, the depth of the third row's centre; the first two rows have theirs at 37
  // and 111.
  reward->showAboveHeightLimit = 2.5f * CellHeight;
  return calendar;
}

void BuildInfoBlock(GameObject* parent, CalendarTab* tab) {
  // 525 units: under the title band, the tabs and the month it reaches the bottom of a 750 x 1334
  // layout and no further.
  RectTransform* block = Box(parent, "InfoBlock", {0.5f, 1}, {0.5f, 1}, {750, 525});
  // Below, pieces at the top of the card are placed from its upper edge and the two buttons from
  // its lower edge, so a change to the block's height changes the gap between the progress bar and
  // the play button.
  GameObject* o = block->GetGameObject();
  RectTransform* card = Ui::Rect(o, "Card", {0, 0}, {1, 1}, {24, 10}, {-24, -10});
  Ui::Panel(card, Color::White());
  GameObject* c = card->GetGameObject();
  tab->crownImage = Picture(Box(c, "Crown", {0, 1}, {0.5f, 0.5f}, {72, 72}, {60, -56}), "icon_star", Grey);
  tab->selectedDateText = Words(Box(c, "SelectedDate", {0, 1}, {0, 0.5f}, {360, 44}, {110, -40}), "", 34, Ink, true,
                                Engine::Text::HorizontalAlignment::Left);
  tab->solveStatusText = Words(Box(c, "SolveStatus", {0, 1}, {0, 0.5f}, {360, 34}, {110, -78}), "", 26, SoftInk, false,
                               Engine::Text::HorizontalAlignment::Left);
  RectTransform* countdown = Box(c, "EventCountdown", {1, 1}, {1, 0.5f}, {280, 60}, {-20, -56});
  Ui::Panel(countdown, Gold);
  tab->eventCountdownContainer = countdown->GetGameObject();
  // The badge has fixed width, so its text keeps 8 units clear at both ends.
  tab->eventCountdownText =
      Words(Ui::Rect(countdown->GetGameObject(), "Text", {0, 0}, {1, 1}, {8, 0}, {-8, 0}), "", 22, Ink, true);
  // A badge reads as one line: a long count is drawn a little smaller rather than leave its last word alone.
  tab->eventCountdownText->SetWordWrapping(false);
  RectTransform* stats = Box(c, "Stats", {0.5f, 1}, {0.5f, 1}, {660, 50}, {0, -112});
  tab->statsContainer = stats->GetGameObject();
  // Makes one column of the statistics row between two fractions of its width. The time column
  // gets 36% of the 660 units, about 238, and the other two 32% each, about 211. Rich text is on
  // so that the texts set later may carry style tags.
  auto stat = [&](const char* name, float x0, float x1) {
    UI::Label* label = Words(Ui::Rect(stats->GetGameObject(), name, {x0, 0}, {x1, 1}), "", 24, Ink);
    label->SetRichText(true);
    return label;
  };
  tab->timeText = stat("Time", 0, 0.36f);
  tab->scoreText = stat("Score", 0.36f, 0.68f);
  tab->moveText = stat("Moves", 0.68f, 1);
  tab->monthlyProgressView = ProgressBar(c, "MonthProgress", {0.5f, 1}, {640, 120}, {0, -222});
  UI::Label* playCaption = nullptr;
  // One button has two faces: the caption for playing and a two-line countdown. Its image is
  // stored separately so that the tab can reach the surface without searching for it.
  tab->playButton = PillButton(c, "PlayButton", {0.5f, 0}, {420, 88}, {0, 152}, Green, "", &playCaption);
  GameObject* play = tab->playButton->GetGameObject();
  tab->playButtonImage = play->GetComponent<UI::Image>();
  playCaption->GetGameObject()->SetName("PlayCaption");
  // The caption's object serves as the play section as well, so switching the section off removes
  // the words and leaves the button's surface in place under the countdown.
  tab->playSection = playCaption->GetGameObject();
  tab->playText = playCaption;
  RectTransform* countdownSection = Ui::Rect(play, "CountdownSection", {0, 0}, {1, 1});
  tab->countdownSection = countdownSection->GetGameObject();
  tab->nextEventText =
      Words(Ui::Rect(countdownSection->GetGameObject(), "Caption", {0, 0.5f}, {1, 1}), "", 24, Color::White(), true);
  tab->countdownText =
      Words(Ui::Rect(countdownSection->GetGameObject(), "Countdown", {0, 0}, {1, 0.5f}), "", 26, Color::White(), true);
  // The button begins with its play face; the countdown lies over the same area and would
  // otherwise be drawn on top of the caption.
  countdownSection->GetGameObject()->SetActive(false);
  UI::Label* trophyCaption = nullptr;
  tab->trophyRoomButton = PillButton(c, "TrophyRoomButton", {0.5f, 0}, {300, 64}, {0, 56}, Orange, "", &trophyCaption);
  // Replaces the 32 that PillButton has just set, as this button is smaller than the others on the
  // card.
  trophyCaption->SetFontSize(28);
  tab->trophyRoomButtonText = trophyCaption;
  // The dot is centred 10 units in and 8 down from the button's top right corner, so it overhangs
  // the edge slightly.
  tab->trophyRoomNotificationImage =
      Picture(Box(tab->trophyRoomButton->GetGameObject(), "Notification", {1, 1}, {0.5f, 0.5f}, {30, 30}, {-10, -8}),
              "circle", Color::FromBytes(214, 40, 40))
          ->GetGameObject();
}

// Builds the banner as a tint with a card over it. The component sits on the root above them, and
// the canvas group is on the card alone, so fading the group leaves the tint's own colour
// untouched.
CalendarEventActivePopUp* BuildEventBanner(GameObject* parent) {
  RectTransform* root = Ui::Rect(parent, "EventBanner", {0, 0}, {1, 1});
  auto* banner = root->GetGameObject()->AddComponent<CalendarEventActivePopUp>();
  RectTransform* tint = Ui::Rect(root->GetGameObject(), "Tint", {0, 0}, {1, 1});
  banner->tintImage = tint->GetGameObject()->AddComponent<UI::Image>();
  banner->tintImage->SetColor({0, 0, 0, 0});
  banner->tintColor = TintColour;
  // Mid-panel: over the month in portrait, below the tabs in landscape; the tint dims the whole panel.
  RectTransform* card = Centre(root->GetGameObject(), "Banner", {640, 300}, {0, 0});
  Ui::Panel(card, Gold);
  banner->popUpObject = card->GetGameObject();
  banner->group = card->GetGameObject()->AddComponent<UI::CanvasGroup>();
  banner->headerText =
      Words(Ui::Rect(card->GetGameObject(), "Header", {0, 1}, {1, 1}, {20, -80}, {-20, -16}), "", 40, Ink, true);
  banner->contentText =
      Words(Ui::Rect(card->GetGameObject(), "Content", {0, 0}, {1, 1}, {30, 80}, {-30, -80}), "", 28, Ink);
  banner->countdownText =
      Words(Ui::Rect(card->GetGameObject(), "Countdown", {0, 0}, {1, 0}, {20, 16}, {-20, 76}), "", 28, Ink, true);
  banner->countdownText->SetWordWrapping(false);
  // Just the tint and the card are switched off. The root stays active, so the component on it is
  // not disabled with what it shows.
  tint->GetGameObject()->SetActive(false);
  card->GetGameObject()->SetActive(false);
  return banner;
}

// The title band of a full-screen panel, with its back button on the left.
UI::Button* TitleBand(GameObject* frame, const std::string& title, UI::Label** titleText) {
  // The box's width of 750 is given up at once: the anchors are spread over the full width and the
  // delta is reset to zero, otherwise the band would be 750 wider than its parent. The object's
  // name matters too, since the daily panel finds the band as "Header" to add its help button.
  RectTransform* band = Box(frame, "Header", {0.5f, 1}, {0.5f, 1}, {750, 110});
  band->SetAnchorMin({0, 1});
  band->SetAnchorMax({1, 1});
  band->SetSizeDelta({0, 110});
  Picture(band, "white", Header);
  // The title keeps 120 units free on both sides. The back button, 90 wide and centred at 60, ends
  // at 105, and the equal inset on the right keeps the title centred.
  UI::Label* label = Words(Ui::Rect(band->GetGameObject(), "Title", {0, 0}, {1, 1}, {120, 0}, {-120, 0}), title, 40,
                           Color::White(), true);
  // Callers whose title does not change pass null and the label is not handed out.
  if (titleText) { *titleText = label; }
  return IconButton(band->GetGameObject(), "BackButton", "icon_back", {0, 0.5f}, {90, 90}, {60, 0}, Color::White());
}

// Builds the main daily screen: title band, two tab buttons, and two bodies that share the area
// under them, the calendar and the missions. The order counts: PanelIn supplies the back button
// handler used by the month block, Frame adds the controller that is configured afterwards, and
// the header must exist before the help button is put on it.
void BuildDailyPanel(GameObject* safeArea) {
  UI::Image* tint = Tint(safeArea, "DailyTint");
  auto* panel = PanelIn<DailyPanel>(tint, "DailyPanel", DailyChallengePanelType::DailyPanel, Color{0, 0, 0, 0.3f});
  GameObject* o = panel->GetGameObject();
  // The paper covers the panel outside the frame as well and takes the pointer, so taps beside the
  // layout do not go through to the game screen.
  Picture(Ui::Rect(o, "Background", {0, 0}, {1, 1}), "white", Paper)->SetRaycastTarget(true);
  RectTransform* frame = Frame(o, {750, 1334}, {1500, 790});
  // The controller was added by Frame just above; fetched earlier, it would not be there yet.
  o->GetComponent<SafeAreaController>()->fillArea = true;
  panel->backButton =
      TitleBand(frame->GetGameObject(), Texts::Term("DailyChallengeEventPopUpHeader_DailyChallenge"), nullptr);
  panel->helpButton = IconButton(frame->GetGameObject()->FindChild("Header"), "HelpButton", "icon_info", {1, 0.5f},
                                 {90, 90}, {-60, 0}, Color::White());
  // The tabs lie from 124 to 194 units below the top: 14 under the title band and 11 above the
  // bodies, which start at 205.
  RectTransform* tabs = Box(frame->GetGameObject(), "Tabs", {0.5f, 1}, {0.5f, 1}, {520, 70}, {0, -124});
  Ui::Panel(tabs, Color::FromBytes(226, 222, 212));
  UI::Label* left = nullptr;
  UI::Label* right = nullptr;
  // Both tab buttons are built green; the panel is given the selected and the plain colour below
  // to tell them apart.
  panel->leftSegment = Ui::Button(
      Ui::Rect(tabs->GetGameObject(), "DailyTab", {0, 0}, {0.5f, 1}, {6, 6}, {-3, -6}),
      Texts::Term("DailyChallengeDailyTab"), Green, [] {}, &left);
  panel->rightSegment = Ui::Button(
      Ui::Rect(tabs->GetGameObject(), "MissionsTab", {0.5f, 0}, {1, 1}, {3, 6}, {-6, -6}),
      Texts::Term("DailyChallengeMissionsTab"), Green, [] {}, &right);
  panel->selectedSegmentColor = Green;
  panel->segmentColor = Color::FromBytes(160, 170, 160);

  RectTransform* body = Ui::Rect(frame->GetGameObject(), "Calendar", {0, 0}, {1, 1}, {0, 0}, {0, -205});
  auto* tab = body->GetGameObject()->AddComponent<CalendarTab>();
  tab->calendarView = BuildMonthBlock(body->GetGameObject(), tab, panel->backButtonHandler);
  BuildInfoBlock(body->GetGameObject(), tab);
  // The banner belongs to the frame and not to the calendar body, so its tint also lies over the
  // title band and the tabs.
  tab->eventActivePopUp = BuildEventBanner(frame->GetGameObject());
  panel->calendarTab = tab;
  // Portrait: the month over the day's card; landscape: side by side.
  auto* controller = o->GetComponent<SafeAreaController>();
  // Each entry holds a block, its portrait offset and its landscape offset. In portrait the card
  // goes 600 down, right below the month, and 205 + 600 + 525 = 1330 fits the height of 1334. In
  // landscape the two centres are 375 either side of the middle, so two blocks of 750 fill the
  // width of 1500 without overlapping.
  controller->placements = {
      {tab->calendarView->GetGameObject()->GetComponent<RectTransform>(), {0, 0}, {-375, 0}},
      {body->GetGameObject()->FindChild("InfoBlock")->GetComponent<RectTransform>(), {0, -600}, {375, -10}}};

  RectTransform* missions = Ui::Rect(frame->GetGameObject(), "Missions", {0, 0}, {1, 1}, {0, 0}, {0, -205});
  auto* missionTab = missions->GetGameObject()->AddComponent<MissionTab>();
  // The tab hosts today's missions, a row's width across, opened and closed with the tab.
  RectTransform* missionsBody =
      Ui::Rect(missions->GetGameObject(), "Body", {0.5f, 0}, {0.5f, 1}, {-350, 16}, {350, -8});
  // The mission panel shares its object with the tab component, so neither outlives the other, and
  // the raw pointer captured by the content callback stays good for as long as the tab can call
  // it.
  auto* missionPanel = missions->GetGameObject()->AddComponent<DailyMissionPanel>();
  // The tab is the panel's root: the tab shows the list or its empty card, the panel opens and closes with it.
  missionPanel->_root = missions->GetGameObject();
  DailyMissionScreenBuilder::FillMissionsTab(missionsBody->GetGameObject(), *missionPanel);
  // The tab passes its own visibility on: true opens the mission panel, false closes it.
  missionTab->content = [missionPanel](bool shown) {
    if (shown) {
      missionPanel->Open();
    } else {
      missionPanel->Close();
    }
  };
  // Without missions (none configured, or the services not answered yet) a card says so.
  RectTransform* empty = Box(missions->GetGameObject(), "Empty", {0.5f, 1}, {0.5f, 1}, {660, 300}, {0, -40});
  Ui::Panel(empty, Color::White());
  Picture(Box(empty->GetGameObject(), "Icon", {0.5f, 1}, {0.5f, 1}, {110, 110}, {0, -24}), "icon_missions", Grey);
  Words(Ui::Rect(empty->GetGameObject(), "Header", {0, 1}, {1, 1}, {24, -196}, {-24, -144}),
        Texts::Term("DailyChallengeMissionsEmpty_Header"), 34, Ink, true);
  Words(Ui::Rect(empty->GetGameObject(), "Content", {0, 0}, {1, 1}, {30, 20}, {-30, -200}),
        Texts::Term("DailyChallengeMissionsEmpty_Content"), 26, SoftInk);
  empty->GetGameObject()->SetActive(false);
  missionTab->emptyState = empty->GetGameObject();
  missionTab->contentRoot = missionsBody->GetGameObject();
  // Asked anew at each call, so missions that arrive after the screen is built are noticed. A
  // missing coordinator, a missing list and an empty list all count as no content.
  missionTab->hasContent = [] {
    const DailyMissionCoordinator* coordinator = DailyMissionCoordinator::MainCoordinator();
    const std::vector<DailyMissionData>* list = coordinator ? coordinator->CurrentDailyMissions() : nullptr;
    return list && !list->empty();
  };
  // The calendar is the body left active, so the screen starts on the daily tab; this also keeps
  // the two bodies from being drawn over each other.
  missions->GetGameObject()->SetActive(false);
  panel->missionTab = missionTab;
}

// Builds the template for a month in the trophy room: cup on the left, title and wins on top,
// progress bar or congratulation below. The height comes from TrophyRoomPanel, so the row is as
// tall as the panel's own constant says.
TrophyRoomMonthCellView* MonthRow(GameObject* parent) {
  RectTransform* rect = Box(parent, "MonthRow", {0, 1}, {0.5f, 1}, {0, TrophyRoomPanel::MonthRowHeight});
  // The box was made with zero width, so spreading the anchors is enough to make the row exactly
  // as wide as its parent.
  rect->SetAnchorMax({1, 1});
  auto* view = rect->GetGameObject()->AddComponent<TrophyRoomMonthCellView>();
  // Differs from the identifier of the year rows, so the two kinds of row can be told apart when
  // they are reused.
  view->cellIdentifier = "MonthRow";
  RectTransform* card = Ui::Rect(rect->GetGameObject(), "Card", {0, 0}, {1, 1}, {24, 8}, {-24, -8});
  Ui::Panel(card, Color::White());
  GameObject* c = card->GetGameObject();
  RectTransform* cupBack = Box(c, "CupBackground", {0, 0.5f}, {0, 0.5f}, {190, 190}, {20, 0});
  view->bigCupBackgroundImage = Picture(cupBack, "circle", Color::White());
  view->bigCupImage = Picture(Centre(cupBack->GetGameObject(), "Cup", {130, 130}), "icon_trophy", Grey);
  view->monthTitleText = Words(Box(c, "Title", {0, 1}, {0, 1}, {300, 56}, {230, -20}), "", 36, Ink, true,
                               Engine::Text::HorizontalAlignment::Left);
  view->progressText = Words(Box(c, "Wins", {1, 1}, {1, 1}, {160, 56}, {-24, -20}), "", 32, SoftInk, true,
                             Engine::Text::HorizontalAlignment::Right);
  // In the 750 wide column the card is 702 wide and this view begins 112 units from its left,
  // partly behind the cup. The bar itself begins 120 further on, at 232, clear of the cup's disc,
  // which ends at 210.
  view->monthlyProgressView = ProgressBar(c, "Progress", {1, 0}, {560, 120}, {-310, 80});
  // The row shows its wins at the top right, and the view's own counter would fall onto the cup.
  view->monthlyProgressView->progressText->GetGameObject()->SetActive(false);
  // The words take up the same part of the card as the progress view, so a row has room for one of
  // the two.
  view->congratulationText =
      Words(Box(c, "Congratulations", {1, 0}, {1, 0}, {440, 90}, {-30, 50}), "", 34, Green, true);
  return view;
}

// Builds the list of past months: a title band, a masked scrolling column and the templates for
// its rows. Unlike the daily panel it has no Frame; the band stretches with the window and
// WidthFit looks after the column.
void BuildTrophyRoom(GameObject* safeArea) {
  UI::Image* tint = Tint(safeArea, "TrophyRoomTint");
  auto* room =
      PanelIn<TrophyRoomPanel>(tint, "TrophyRoom", DailyChallengePanelType::TrophyRoomPanel, Color{0, 0, 0, 0.3f});
  GameObject* o = room->GetGameObject();
  Picture(Ui::Rect(o, "Background", {0, 0}, {1, 1}), "white", Paper)->SetRaycastTarget(true);
  UI::Button* back = TitleBand(o, Texts::Term("TrophyRoom"), &room->titleText);
  // The listener captures the room by raw pointer, which holds because the button is a descendant
  // of the room's own object.
  back->OnClick().AddListener([room] { room->BackButtonTapped(); });
  // The list keeps a column of the portrait width in the middle of a wide window; in a narrower one the column
  // is drawn smaller, its rows as laid out.
  RectTransform* viewport = Box(o, "List", {0.5f, 0}, {0.5f, 0}, {750, 0});
  // Once the anchors span the height, the offsets set the rectangle: 375 to each side of the
  // middle, from the bottom up to 120 below the top, which leaves 10 units under the title band.
  viewport->SetAnchorMax({0.5f, 1});
  viewport->SetOffsetMin({-375, 0});
  viewport->SetOffsetMax({375, -120});
  auto* fit = o->AddComponent<WidthFit>();
  fit->child = viewport;
  // The width and the top repeat the numbers of the offsets above, so a change to one must be made
  // in the other.
  fit->width = 750;
  fit->scaleDown = true;
  fit->top = 120;
  // The mask cuts by the shape of an image on its own object, so one is needed here even though it
  // is not shown.
  viewport->GetGameObject()->AddComponent<UI::Image>()->SetColor({1, 1, 1, 0.01f});
  viewport->GetGameObject()->AddComponent<UI::Mask>()->SetShowMaskGraphic(false);
  // Anchored and pivoted at the top, so the content grows downwards as rows are added and its
  // first row stays at the upper edge.
  RectTransform* content = Ui::Rect(viewport->GetGameObject(), "Content", {0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  auto* scroll = viewport->GetGameObject()->AddComponent<UI::ScrollRect>();
  scroll->SetViewport(viewport);
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  auto* list = viewport->GetGameObject()->AddComponent<UI::RecyclingListView>();
  // The scroll rect already has its viewport and content when the list receives it.
  list->SetScrollRect(scroll);
  list->SetPadding(10, 30);
  room->listView = list;
  GameObject* templates = GameObject::Create("Templates", o);
  // The holder gets a rect so that the row templates have a parent rect to be anchored to.
  templates->AddComponent<RectTransform>();
  RectTransform* yearRect = Box(templates, "YearRow", {0, 1}, {0.5f, 1}, {0, TrophyRoomPanel::YearRowHeight});
  yearRect->SetAnchorMax({1, 1});
  auto* year = yearRect->GetGameObject()->AddComponent<TrophyRoomYearCellView>();
  year->cellIdentifier = "YearRow";
  year->yearText = Words(Ui::Rect(yearRect->GetGameObject(), "Year", {0, 0}, {1, 1}, {30, 0}, {-30, 0}), "", 44, Header,
                         true, Engine::Text::HorizontalAlignment::Left);
  room->yearCellTemplate = year;
  room->monthCellTemplate = MonthRow(templates);
  // Switching off the holder hides both templates while their own active flags stay on, so a copy
  // placed under another parent is not switched off itself.
  templates->SetActive(false);
}

// A centred card of a pop-up, fitted into the window.
RectTransform* PopUpCard(GameObject* popUp, Vector2 size) {
  // The card is the frame itself, so its contents are placed in units of the given size, such as
  // 640 x 820, however large the window is. Frame must come first, since it adds the controller
  // that receives the margin.
  RectTransform* frame = Frame(popUp, size);
  popUp->GetComponent<SafeAreaController>()->margin = {40, 60};
  // The card takes the pointer, so a tap on its empty parts does not reach what lies behind it.
  Ui::Panel(frame, Color::White())->SetRaycastTarget(true);
  return frame;
}

// Holds the pieces for two kinds of message on one card: a trophy or crown with two lines of text,
// and the month's progress. They are all built here and stored in the pop-up, and several share a
// place, so it has to choose which of them to show.
void BuildTrophyPopUp(GameObject* safeArea) {
  UI::Image* tint = Tint(safeArea, "TrophyTint");
  auto* popUp = PanelIn<TrophyPopUp>(tint, "TrophyPopUp", DailyChallengePanelType::TrophyPopUp, TintColour);
  GameObject* card = PopUpCard(popUp->GetGameObject(), {640, 820})->GetGameObject();
  RectTransform* top = Ui::Rect(card, "TopBar", {0, 1}, {1, 1}, {0, -110}, {0, 0});
  popUp->topBarImage = Picture(top, "rounded_rect", Gold, true);
  // Lies exactly over the gold bar and is drawn after it, so the gold shows when this one is off.
  // The header text comes after both and stays readable on either.
  RectTransform* progressTop = Ui::Rect(card, "ProgressTopBar", {0, 1}, {1, 1}, {0, -110}, {0, 0});
  Picture(progressTop, "rounded_rect", Header, true);
  popUp->progressTopBar = progressTop->GetGameObject();
  popUp->headerText =
      Words(Ui::Rect(card, "Header", {0, 1}, {1, 1}, {20, -110}, {-20, 0}), "", 40, Color::White(), true);
  // Measured from the card's middle, the trophy reaches from -10 to 270, which leaves 30 units
  // below the top bar, whose lower edge is at 300.
  RectTransform* trophy = Centre(card, "Trophy", {280, 280}, {0, 130});
  popUp->trophyImage = Picture(trophy, "icon_trophy", Gold);
  popUp->trophyObject = trophy->GetGameObject();
  popUp->crownObject = Picture(Centre(card, "Crown", {200, 200}, {0, 150}), "icon_star", Gold)->GetGameObject();
  popUp->wonText = Words(Centre(card, "Won", {560, 50}, {0, -50}), "", 32, SoftInk);
  popUp->trophyText = Words(Centre(card, "TrophyText", {560, 60}, {0, -105}), "", 40, Ink, true);
  // The view covers -155 to -25, the same stretch as the two lines of text above, which run from
  // -135 to -25.
  popUp->monthlyProgressView = ProgressBar(card, "MonthProgress", {0.5f, 0.5f}, {560, 130}, {0, -90});
  // This is the one progress bar here that is given animation settings; the calendar's and the
  // trophy room's keep the defaults of MonthlyProgressView.
  popUp->monthlyProgressView->onlyAnimateIncrease = true;
  popUp->monthlyProgressView->useBounce = true;
  popUp->monthlyProgressView->delay = 0.5f;
  // The button writes its caption label straight into the pop-up's field, so the text can be set
  // when the pop-up knows what it shows.
  popUp->mainButton = PillButton(card, "GreatButton", {0.5f, 0}, {360, 96}, {0, 90}, Green, "", &popUp->buttonText);
}

// Builds one card that serves six kinds of event message. The kinds differ in the picture block at
// the top; the header, the text and the two buttons are shared and start without words.
void BuildEventPopUp(GameObject* safeArea) {
  UI::Image* tint = Tint(safeArea, "EventTint");
  auto* popUp = PanelIn<EventPopUp>(tint, "EventPopUp", DailyChallengePanelType::EventPopUp, TintColour);
  GameObject* card = PopUpCard(popUp->GetGameObject(), {640, 860})->GetGameObject();
  Picture(Ui::Rect(card, "TopImage", {0, 1}, {1, 1}, {0, -110}, {0, 0}), "rounded_rect", Header, true);
  popUp->headerText =
      Words(Ui::Rect(card, "Header", {0, 1}, {1, 1}, {20, -110}, {-20, 0}), "", 40, Color::White(), true);
  // Icons and names are read with the same index, so an entry added to one needs its partner in
  // the other, a slot in the order list and a higher loop count.
  static constexpr const char* icons[] = {"icon_star", "icon_daily",     "icon_check",
                                          "icon_info", "icon_customize", "icon_missions"};
  static constexpr const char* names[] = {"SpecialEvent", "DailyChallenge", "EventOver",
                                          "NoInternet",   "Customization",  "Missions"};
  // The content blocks follow the type order: daily challenge, special event, event over, ...
  static constexpr int order[] = {1, 0, 2, 3, 4, 5};
  // Each pass builds one block and stores it in the slot the order list gives: the first,
  // SpecialEvent, goes to slot 1, the second, DailyChallenge, to slot 0, and the rest keep their
  // own number. All six stand at the same spot, so they start hidden and the pop-up can turn on
  // the one it needs.
  for (int i = 0; i < 6; ++i) {
    RectTransform* block = Centre(card, std::string("Content") + names[i], {220, 220}, {0, 200});
    Picture(Centre(block->GetGameObject(), "Disc", {220, 220}), "circle", Color::FromBytes(230, 244, 234));
    Picture(Centre(block->GetGameObject(), "Icon", {130, 130}), icons[i], Green);
    popUp->contents[static_cast<std::size_t>(order[i])] = block->GetGameObject();
    block->GetGameObject()->SetActive(false);
  }
  // On the card of 860 the text runs from 230 to 490 above the bottom edge, between the main
  // button, which ends at 198, and the picture, which begins at 520.
  popUp->contentText = Words(Ui::Rect(card, "Content", {0, 0}, {1, 0.5f}, {40, 230}, {-40, 60}), "", 30, Ink);
  // The main button covers 102 to 198 and the later button 16 to 96, so there are just 6 units
  // between them to play with.
  popUp->mainButton = PillButton(card, "MainButton", {0.5f, 0}, {380, 96}, {0, 150}, Green, "", &popUp->mainButtonText);
  popUp->laterButton =
      PillButton(card, "LaterButton", {0.5f, 0}, {380, 80}, {0, 56}, Grey, "", &popUp->laterButtonText);
  // Dark words, to be readable on the light grey of this button.
  popUp->laterButtonText->SetColor(Ink);
}

// Builds the explanation as two pages side by side in a strip behind a masked window, with two
// pins for the page position and a close button beneath.
void BuildHowToPlay(GameObject* safeArea) {
  UI::Image* tint = Tint(safeArea, "HowToPlayTint");
  auto* popUp = PanelIn<HowToPlayPopUp>(tint, "HowToPlayPopUp", DailyChallengePanelType::HowToPlayPopUp, TintColour);
  GameObject* card = PopUpCard(popUp->GetGameObject(), {640, 820})->GetGameObject();
  Picture(Ui::Rect(card, "TopImage", {0, 1}, {1, 1}, {0, -110}, {0, 0}), "rounded_rect", Header, true);
  popUp->headerText =
      Words(Ui::Rect(card, "Header", {0, 1}, {1, 1}, {20, -110}, {-20, 0}), "", 40, Color::White(), true);
  // The window is as wide as the card, 640, and 500 high: the card's 820 less 200 at the bottom
  // and 120 at the top.
  RectTransform* viewport = Ui::Rect(card, "Pages", {0, 0}, {1, 1}, {0, 200}, {0, -120});
  viewport->GetGameObject()->AddComponent<UI::Image>()->SetColor({1, 1, 1, 0.01f});
  viewport->GetGameObject()->AddComponent<UI::Mask>()->SetShowMaskGraphic(false);
  auto* strip = viewport->GetGameObject()->AddComponent<ScrollableTabView>();
  // Two pages of 640 make the strip 1280 wide. It stretches to the window's height, so the box's
  // 500 must be cleared from the delta or the strip would be twice as high as the window.
  RectTransform* content = Box(viewport->GetGameObject(), "Content", {0, 0}, {0, 0}, {1280, 500});
  content->SetAnchorMax({0, 1});
  content->SetSizeDelta({1280, 0});
  // The strip's own surface takes the pointer: the viewport's graphic only masks and is never drawn,
  // so a drag would land on the card behind and never reach the strip.
  content->GetGameObject()->AddComponent<UI::Image>()->SetColor({1, 1, 1, 0.01f});
  strip->content = content;
  // Lays out a page at its index times 640 and returns its object for the texts: page 0 starts at
  // 0 and fills the window, page 1 starts at 640, just outside it. The picture ends 190 below the
  // top, and the sentences start at 210.
  auto page = [&](int index, const char* icon) {
    RectTransform* p = Box(content->GetGameObject(), "Page" + std::to_string(index), {0, 0}, {0, 0}, {640, 0},
                           {640.0f * static_cast<float>(index), 0});
    p->SetAnchorMax({0, 1});
    p->SetSizeDelta({640, 0});
    Picture(Box(p->GetGameObject(), "Picture", {0.5f, 1}, {0.5f, 1}, {180, 180}, {0, -10}), icon, Green);
    return p->GetGameObject();
  };
  GameObject* first = page(0, "icon_daily");
  popUp->firstTabFirstSentenceText =
      Words(Ui::Rect(first, "Sentence", {0, 0}, {1, 1}, {40, 20}, {-40, -210}), "", 30, Ink);
  GameObject* second = page(1, "icon_trophy");
  popUp->secondTabFirstSentenceText =
      Words(Ui::Rect(second, "Sentence1", {0, 0.3f}, {1, 1}, {40, 0}, {-40, -210}), "", 30, Ink);
  popUp->secondTabSecondSentenceText =
      Words(Ui::Rect(second, "Sentence2", {0, 0}, {1, 0.35f}, {40, 0}, {-40, 0}), "", 28, SoftInk);
  // These numbers describe the strip built above and must follow it: two pages of 640 give the
  // 1280.
  strip->tabCount = 2;
  strip->contentWidth = 1280;
  strip->tabWidth = 640;
  // The pins stand 20 units left and right of the middle and are pushed in page order, so pin 0
  // belongs to the first page. They lie between the window's lower edge at 200 and the button's
  // upper edge at 138.
  for (int i = 0; i < 2; ++i) {
    RectTransform* pinRect = Box(card, "Pin" + std::to_string(i), {0.5f, 0}, {0.5f, 0.5f}, {26, 26},
                                 {-20.0f + 40.0f * static_cast<float>(i), 175});
    Picture(pinRect, "ring", SoftInk);
    auto* pin = pinRect->GetGameObject()->AddComponent<ScrollableTabPin>();
    // The ring stays visible, and the slightly smaller disc inside it is the part given to the pin
    // to mark the page.
    pin->filledImage = Picture(Centre(pinRect->GetGameObject(), "Filled", {22, 22}), "circle", Green);
    strip->pins.push_back(pin);
  }
  popUp->scrollableTabView = strip;
  // The label is not used afterwards, but passing it makes PillButton apply its larger caption
  // size.
  UI::Label* close = nullptr;
  popUp->closeButton =
      PillButton(card, "CloseButton", {0.5f, 0}, {360, 96}, {0, 90}, Green, Texts::Term("Okay"), &close);
}

void BuildLandscapeWarning(GameObject* safeArea) {
  UI::Image* tint = Tint(safeArea, "LandscapeTint");
  auto* panel = PanelIn<LandscapeWarningPanel>(tint, "LandscapeWarning", DailyChallengePanelType::LandscapeWarningPanel,
                                               TintColour);
  // Wide enough that its one sentence keeps to one line.
  GameObject* card = PopUpCard(panel->GetGameObject(), {720, 360})->GetGameObject();
  // The header has the upper 40% of the card, 144 units, and the sentence the lower 60%, 216, each
  // less its insets.
  panel->headerText = Words(Ui::Rect(card, "Header", {0, 0.6f}, {1, 1}, {20, 0}, {-20, -10}), "", 40, Ink, true);
  panel->contentText = Words(Ui::Rect(card, "Content", {0, 0}, {1, 0.6f}, {30, 20}, {-30, 0}), "", 30, SoftInk);
}

// The game screen's two daily-challenge strips: the event countdown right above the toolbar, where
// the board keeps its cards clear of it, sliding up out of its mask; and the bar under the
// scoreboard that names the day being played.
void BuildGameScreenStrips(GameObject* safeArea) {
  // These heights place both strips: the countdown starts at 132 + 2 = 134 units above the bottom,
  // and the bar's upper edge is 58 + 70 = 128 below the top. If the scoreboard or the toolbar
  // changes its height, they have to follow.
  constexpr float ScoreboardHeight = 58.0f;
  constexpr float ToolbarHeight = 132.0f;
  RectTransform* maskRect = Box(safeArea, "SpecialEventTimer", {0.5f, 0}, {0.5f, 0}, {460, 54}, {0, ToolbarHeight + 2});
  // Neither strip takes taps: the cards under them stay playable.
  UI::Image* maskImage = maskRect->GetGameObject()->AddComponent<UI::Image>();
  // The image is there to give the mask its shape and is not drawn itself.
  maskImage->SetColor({1, 1, 1, 0.01f});
  maskImage->SetRaycastTarget(false);
  maskRect->GetGameObject()->AddComponent<UI::Mask>()->SetShowMaskGraphic(false);
  maskRect->SetPivot({0.5f, 0});
  // The strip exactly fills the mask, so whatever part of it is moved outside is cut off.
  RectTransform* strip = Ui::Rect(maskRect->GetGameObject(), "Strip", {0, 0}, {1, 1});
  // The timer lives on an empty object outside the mask, so hiding the mask or the strip does not
  // switch off the component that has to bring them back. The info bar below is arranged the same
  // way.
  RectTransform* holder = Ui::Rect(safeArea, "SpecialEventTimerLogic", {0, 0}, {0, 0});
  auto* timer = holder->GetGameObject()->AddComponent<SpecialEventTimer>();
  timer->mask = maskRect->GetGameObject();
  timer->strip = strip;
  // The starting colour is the component's own default, so the strip looks right before an event
  // gives it another.
  timer->backgroundImage = Ui::Panel(strip, timer->defaultBackgroundColor);
  timer->backgroundImage->SetRaycastTarget(false);
  timer->countdownText = Words(Ui::Rect(strip->GetGameObject(), "Countdown", {0, 0}, {1, 1}), "", 26, Ink, true);
  timer->countdownText->SetWordWrapping(false);

  RectTransform* holderBar = Ui::Rect(safeArea, "DailyChallengeInfoBar", {0, 0}, {0, 0});
  auto* info = holderBar->GetGameObject()->AddComponent<DailyChallengeInfoBar>();
  RectTransform* bar = Box(safeArea, "InfoBar", {0.5f, 1}, {0.5f, 1}, {520, 64}, {0, -ScoreboardHeight - 70});
  info->bar = bar->GetGameObject();
  info->group = bar->GetGameObject()->AddComponent<UI::CanvasGroup>();
  // Set on the group, this covers the bar and everything inside it.
  info->group->SetBlocksRaycasts(false);
  info->backgroundImage = Ui::Panel(bar, info->defaultBackgroundColor);
  info->backgroundImage->SetRaycastTarget(false);
  info->infoText =
      Words(Ui::Rect(bar->GetGameObject(), "Text", {0, 0}, {1, 1}, {16, 0}, {-16, 0}), "", 28, Color::White(), true);
}

// The toolbar's daily button gets its notification dot and its attention animations.
// The game screen is still hidden behind the loading screen while the scene is built, so the button
// is reached from the screen's own object rather than by a look-up of active objects.
void DecorateDailyButton(GameObject* canvasRoot, GameObject* mainScreen, ToolbarTooltipPopup* tooltip) {
  // A null main screen, a missing button and a button without its icon all end in the same
  // exception, so the build stops here instead of leaving a button that is only partly connected.
  GameObject* cell = mainScreen ? mainScreen->FindChild("Toolbar/Buttons/Daily") : nullptr;
  GameObject* icon = cell ? cell->FindChild("Icon") : nullptr;
  if (!icon) { throw std::logic_error("the game screen has no toolbar button Toolbar/Buttons/Daily/Icon"); }
  auto* button = cell->AddComponent<DailyChallengeButton>();
  button->_buttonCupBackgroundImage = icon->GetComponent<UI::Image>();
  // The plain face the king animation turns the cup into; it takes the style's colour with the cup.
  auto* iconRect = icon->GetComponent<RectTransform>();
  // The plain face copies the icon's anchor, pivot, size and position, and both are children of
  // the same cell, so it covers the icon exactly and the change from one to the other causes no
  // jump.
  RectTransform* plain = Box(cell, "PlainIcon", iconRect->AnchorMin(), iconRect->Pivot(), iconRect->SizeDelta(),
                             iconRect->AnchoredPosition());
  button->_buttonPlainBackgroundImage = Picture(plain, "icon_trophy", Color::White());
  plain->GetGameObject()->SetActive(false);
  button->_kingAnimation.plainBackground = plain;
  button->_orangeColor = Color::White();
  button->_yellowColor = Gold;
  // Both animations get the same rectangle, that of the button's existing icon, so they move one
  // object and not two copies.
  button->_bounceAnimation.cupBackground = icon->GetComponent<RectTransform>();
  button->_kingAnimation.cupBackground = icon->GetComponent<RectTransform>();
  // The dot is a child of the icon, centred on its top right corner, and so moves with it when it
  // is animated.
  button->_notificationIcon = Picture(Box(icon, "Notification", {1, 1}, {0.5f, 0.5f}, {24, 24}, {0, 0}), "circle",
                                      Color::FromBytes(214, 40, 40))
                                  ->GetGameObject();
  // The manager goes on the daily-challenge canvas and not on the toolbar cell, so hiding the game
  // screen does not switch it off. The tooltip pointer is stored as given, without a check for
  // null.
  RectTransform* holder = Ui::Rect(canvasRoot, "DailyChallengeButtonManager", {0, 0}, {0, 0});
  auto* manager = holder->GetGameObject()->AddComponent<DailyChallengeButtonManager>();
  manager->_button = button;
  manager->_toolbarTooltipPopup = tooltip;
}

}  // namespace

// Creates the root with its canvas, builds the parts beneath it and connects them to the
// DailyChallengeCanvas it returns. Throws std::logic_error when the main screen lacks the daily
// toolbar button, by which time the root object already exists.
DailyChallengeCanvas* DailyChallengeScreenBuilder::Build(GameObject* mainScreen, ToolbarTooltipPopup* tooltip) {
  GameObject* root = GameObject::Create(DailyChallengeCanvas::Tag);
  root->SetTag(DailyChallengeCanvas::Tag);
  root->AddComponent<RectTransform>();
  root->AddComponent<UI::Canvas>()->SetSortingOrder(40);
  root->AddComponent<UI::CanvasScaler>();
  auto* safeAreaCanvas = root->AddComponent<SafeAreaCanvas>();
  RectTransform* safeArea = Ui::Rect(root, "SafeArea", {0, 0}, {1, 1});
  // The strips come first, so every panel opened later is drawn over them.
  BuildGameScreenStrips(safeArea->GetGameObject());
  DecorateDailyButton(root, mainScreen, tooltip);
  BuildDailyPanel(safeArea->GetGameObject());
  // The trophy room keeps a safe area of its own, over the daily screen.
  RectTransform* trophyRoomSafeArea = Ui::Rect(root, "TrophyRoomSafeArea", {0, 0}, {1, 1});
  BuildTrophyRoom(trophyRoomSafeArea->GetGameObject());
  // The pop-ups follow the daily panel in the same safe area, so they cover it when both are open.
  BuildTrophyPopUp(safeArea->GetGameObject());
  BuildEventPopUp(safeArea->GetGameObject());
  BuildHowToPlay(safeArea->GetGameObject());
  BuildLandscapeWarning(safeArea->GetGameObject());
  // Last, so that it finds every panel when it wakes.
  auto* canvas = root->AddComponent<DailyChallengeCanvas>();
  // The testers' list, over everything; production builds switch it off.
  RectTransform* debug = Ui::Rect(root, "DebugMenu", {0, 0}, {1, 1});
  auto* menu = debug->GetGameObject()->AddComponent<DailyChallengeDebugCanvas>();
  RectTransform* list = Ui::Rect(debug->GetGameObject(), "List", {0.1f, 0.05f}, {0.9f, 0.95f});
  auto* layout = list->GetGameObject()->AddComponent<UI::VerticalLayoutGroup>();
  layout->SetSpacing(6);
  // The sample button is kept beside the list and not in it, so the layout group leaves no gap for
  // it; it is switched off because it just serves to be copied.
  RectTransform* entry = Box(debug->GetGameObject(), "Entry", {0.5f, 0.5f}, {0.5f, 0.5f}, {500, 44});
  Ui::Button(entry, "", Blue, [] {});
  entry->GetGameObject()->SetActive(false);
  menu->buttonTemplate = entry->GetGameObject();
  menu->_buttonParent = list->GetGameObject();
  menu->_dailyChallengeCanvas = canvas;
  // These links are set once the component has been added, so it cannot rely on the safe areas at
  // the moment it wakes.
  canvas->safeAreaCanvas = safeAreaCanvas;
  // Put off, the event pop-up flies onto the home screen's daily button.
  if (auto* main = mainScreen ? mainScreen->GetComponent<MainCanvas>() : nullptr) {
    // The true makes the search include inactive objects. The pop-up sits under a tint that is
    // switched off, so without it the search would return null and this line would fail.
    root->GetComponentInChildren<EventPopUp>(true)->dailyButton = main->_dailyButton;
  }
  canvas->safeAreaRectTransform = safeArea;
  canvas->trophyRoomSafeAreaRectTransform = trophyRoomSafeArea;
  return canvas;
}
