/*
 * Builds the daily missions interface in code: a full-screen mission list, two notifications and a
 * round entry button with a badge, spread over three canvases with fixed sorting orders. Build
 * installs the mission rewards, makes the notifications and the button, and then makes the
 * missions screen, which starts hidden. Small helpers create rectangles, captions, icons and
 * progress tracks; the larger functions assemble them and store pointers to the parts in the
 * fields of the components that drive them. FillMissionsTab is kept apart from the screen around
 * it, so the same countdown and list can be laid into another body with its own panel.
 */
#include "app/scenes/DailyMissionScreenBuilder.h"

#include "core/art/ArtLibrary.h"
#include "core/platform/BackButtonHandler.h"
#include "customization/CustomizationMissionRewards.h"
#include "customization/CustomizationUi.h"
#include "customization/DailyMissionCoordinator.h"
#include "customization/missions/DailyMissionButton.h"
#include "customization/missions/DailyMissionCell.h"
#include "customization/missions/DailyMissionCompletedNotification.h"
#include "customization/missions/DailyMissionCountdown.h"
#include "customization/missions/DailyMissionPanel.h"
#include "customization/missions/DailyMissionProgressNotification.h"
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
#include "ui/RewardedAdButton.h"

#include <string>

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
namespace Ui = CustomizationUi;
namespace UI = Engine::UI;

// Above the game screen (10), below the customization screen (50) and the loading cover (100).
constexpr int NotificationsOrder = 40;
// The round button belongs to the game screen: the settings, the daily panel, the missions screen
// and every popup lie over it.
constexpr int MissionsButtonOrder = 12;
// Higher than NotificationsOrder, so an open missions screen covers a notification that is
// showing, and still below the customization screen at 50.
constexpr int PanelOrder = 45;
// Base for the heights of the floating parts. The missions button starts at 132 + 24 = 156 and
// ends at 248, while the notifications start at 132 + 200 = 332, so the two never overlap
// vertically.
constexpr float ToolbarHeight = 132.0f;
// The notifications slide in over the board, above the game screen's own hint toast.
constexpr float NotificationY = ToolbarHeight + 200.0f;
// On a canvas 750 units wide this leaves a margin of 25 on each side of the list.
constexpr float RowWidth = 700.0f;
// Shared by the title and the body: the title ends 100 units below the top edge and the body
// starts at 110, so changing this moves both together.
constexpr float HeaderHeight = 110.0f;
// Used by the mission rows and the progress notification alike. The reward groups and the progress
// counters are placed relative to it, so a change here shifts them too.
constexpr float TrackWidth = 360.0f;

const Color Backdrop = Color::FromBytes(20, 64, 32);
// Opaque, so a row reads the same on the missions screen and inside the daily panel's light page.
const Color RowOpen = Color::FromBytes(34, 92, 52);
// Also the background of the countdown shown in its completed form, so the two share one look.
const Color RowDone = Color::FromBytes(38, 110, 60);
const Color Track = Color{0, 0, 0, 0.35f};
// Besides the progress bars, this colours the reward text of a row and the heading of the
// completed notification.
const Color Fill = Color::FromBytes(242, 178, 36);
const Color CollectColour = Color::FromBytes(46, 160, 80);
const Color InactiveColour = Color{1, 1, 1, 0.25f};
const Color SkipColour = Color::FromBytes(40, 110, 200);
// Also tints the circle of the round missions button.
const Color Toast = Color{0.07f, 0.09f, 0.12f, 0.92f};
const Color Dim = Color{1, 1, 1, 0.75f};

// The single lookup for the sprites used here; the names are keys within the library's "UI" group.
Engine::Render::SpritePtr UiSprite(const char* name) {
  return ArtLibrary::Instance().GetSprite("UI", name);
}

// Both anchors are the same point, so the size delta is the actual size and the rectangle doesn't
// stretch with its parent. The position runs from that anchor to the pivot: a 190 wide button with
// anchor and pivot at the right edge and x = -20 covers the span from 210 to 20 units left of the
// parent's right edge.
RectTransform* Fixed(GameObject* parent, const char* name, Vector2 anchor, Vector2 pivot, Vector2 size,
                     Vector2 position) {
  RectTransform* rt = Ui::Rect(parent, name, anchor, anchor);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

// The text is centred vertically in its rectangle, so callers place a caption by choosing the
// rectangle and pass only the horizontal alignment when it isn't centred.
UI::Label* Caption(RectTransform* rt, std::string_view text, float size, Color color, bool bold,
                   Engine::Text::HorizontalAlignment h = Engine::Text::HorizontalAlignment::Center) {
  UI::Label* label = Ui::Text(rt, text, size, color, bold);
  label->SetAlignment(h, Engine::Text::VerticalAlignment::Middle);
  return label;
}

// The sprite keeps its proportions inside the rectangle. Raycasts are off because icons often lie
// on top of buttons and would otherwise take the touch meant for the button.
UI::Image* Icon(RectTransform* rt, const char* sprite) {
  auto* image = rt->GetGameObject()->AddComponent<UI::Image>();
  image->SetSprite(UiSprite(sprite));
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}

// A track with a fill growing from its left edge; the fill's width is set by the screens.
RectTransform* ProgressTrack(GameObject* parent, RectTransform** fill, Vector2 anchor, Vector2 position, float width) {
  // The pivot is at the middle of the left edge, so the position gives the bar's left end and its
  // centre line: y = 112 with a height of 26 covers 99 to 125.
  RectTransform* track = Fixed(parent, "Progress", anchor, {0, 0.5f}, {width, 26}, position);
  Ui::Panel(track, Track)->SetRaycastTarget(false);
  // Despite the variable's name this is a plain coloured panel, not a masking component. It is
  // anchored to the track's left edge and stretched over its height, so the x of its size delta is
  // the visible width in units, and it starts empty at 0.
  RectTransform* mask = Ui::Rect(track->GetGameObject(), "Fill", {0, 0}, {0, 1});
  mask->SetPivot({0, 0.5f});
  mask->SetSizeDelta({0, 0});
  Ui::Panel(mask, Fill)->SetRaycastTarget(false);
  *fill = mask;
  return track;
}

// One reward group: `slots` icons with captions side by side.
GameObject* RewardGroup(GameObject* parent, const char* name, int slots, std::vector<UI::Label*>& texts,
                        std::vector<UI::Image*>& images) {
  // All groups of a row sit at the same spot, so only one of them should be visible at a time.
  RectTransform* group = Fixed(parent, name, {0, 0}, {0, 0}, {TrackWidth + 40, 64}, {24, 18});
  // A single reward gets 360 units; several share 400, giving 200 each for two and about 133 each
  // for three. The caption takes the slot less 60, so with three slots it has only about 73 units
  // for its text.
  const float slotWidth = slots == 1 ? TrackWidth : (TrackWidth + 40) / static_cast<float>(slots);
  for (int i = 0; i < slots; ++i) {
    const float x = slotWidth * static_cast<float>(i);
    RectTransform* icon = Fixed(group->GetGameObject(), "Icon", {0, 0.5f}, {0, 0.5f}, {52, 52}, {x, 0});
    // The hint icon is only a starting value. Icons and captions are appended in slot order, so
    // the same index in both lists refers to the same reward.
    images.push_back(Icon(icon, "icon_hint"));
    RectTransform* text =
        Fixed(group->GetGameObject(), "Amount", {0, 0.5f}, {0, 0.5f}, {slotWidth - 60, 52}, {x + 58, 0});
    texts.push_back(Caption(text, "", 26, Color::White(), true, Engine::Text::HorizontalAlignment::Left));
  }
  return group->GetGameObject();
}

// Builds one complete mission row and fills in the cell's fields. Every alternative look is
// created up front: both backgrounds, three reward layouts and four states of the right-hand
// column overlap in the same places, and the cell holds a pointer to each so that it can switch
// between them. A new state needs both its object here and its field in the cell.
DailyMissionCell* BuildRowTemplate(GameObject* parent) {
  RectTransform* row = Ui::Rect(parent, "MissionRow", {0, 1}, {1, 1});
  row->SetPivot({0.5f, 1});
  // The row is 16 units shorter than its slot in the list. The list's own spacing is 0, so this is
  // what separates one row from the next.
  row->SetSizeDelta({0, DailyMissionPanel::CellViewSize - 16});
  GameObject* o = row->GetGameObject();
  auto* cell = o->AddComponent<DailyMissionCell>();
  cell->_hintSprite = UiSprite("icon_hint");
  cell->_shuffleSprite = UiSprite("icon_shuffle");
  cell->_deckSprite = UiSprite("icon_cards");
  cell->_backgroundSprite = UiSprite("icon_customize");

  RectTransform* content = Ui::Rect(o, "Content", {0, 0}, {1, 1});
  // The content has a canvas group of its own, apart from the reward layer's, so one can fade out
  // while the other fades in.
  cell->_contentCanvasGroup = content->GetGameObject()->AddComponent<UI::CanvasGroup>();
  GameObject* c = content->GetGameObject();
  RectTransform* open = Ui::Rect(c, "Background", {0, 0}, {1, 1});
  // Row backgrounds ignore raycasts, so a drag that starts on a row reaches the viewport behind it
  // and scrolls the list.
  Ui::Panel(open, RowOpen)->SetRaycastTarget(false);
  cell->_backgroundImage = open->GetGameObject();
  RectTransform* done = Ui::Rect(c, "BackgroundCompleted", {0, 0}, {1, 1});
  Ui::Panel(done, RowDone)->SetRaycastTarget(false);
  cell->_backgroundCompletedImage = done->GetGameObject();

  cell->_descriptionText = Caption(Ui::Rect(c, "Description", {0, 1}, {1, 1}, {24, -96}, {-230, -12}), "", 30,
                                   Color::White(), true, Engine::Text::HorizontalAlignment::Left);
  cell->_progressContainer = ProgressTrack(c, &cell->_progressMask, {0, 0}, {24, 112}, TrackWidth);
  // The track ends at 24 + 360 = 384 and the counter starts at 396, which leaves a gap of 12
  // units.
  cell->_progressText = Caption(Fixed(c, "ProgressText", {0, 0}, {0, 0.5f}, {120, 40}, {TrackWidth + 36, 112}), "", 26,
                                Dim, true, Engine::Text::HorizontalAlignment::Left);
  cell->_rewardGroups = {RewardGroup(c, "Rewards1", 1, cell->_rewardTexts1, cell->_rewardImages1),
                         RewardGroup(c, "Rewards2", 2, cell->_rewardTexts2, cell->_rewardImages2),
                         RewardGroup(c, "Rewards3", 3, cell->_rewardTexts3, cell->_rewardImages3)};

  // The right-hand column: one of collect, greyed collect, skip by video, or the completed mark.
  const Vector2 right{1, 0.5f};
  // The button takes the 210 units at the row's right edge, counting its 20 unit margin. The
  // description stops 230 units from that edge, so it stays clear of the button; widen one only
  // together with the other.
  const Vector2 buttonSize{190, 84};
  const Vector2 buttonAt{-20, 0};
  RectTransform* collect = Fixed(c, "CollectButton", right, {1, 0.5f}, buttonSize, buttonAt);
  cell->_collectButton = Ui::Button(
      collect, "", CollectColour, [] {}, &cell->_collectButtonText);
  RectTransform* inactive = Fixed(c, "InactiveCollectButton", right, {1, 0.5f}, buttonSize, buttonAt);
  Ui::Panel(inactive, InactiveColour)->SetRaycastTarget(false);
  // This caption gets its text here because no pointer to the label is kept. The active button's
  // label starts empty and is stored in the cell instead.
  Caption(Ui::Rect(inactive->GetGameObject(), "Label", {0, 0}, {1, 1}), Ui::Term("DMCollect"), 26, Dim, true);
  cell->_inactiveCollectButton = inactive->GetGameObject();

  RectTransform* skip = Fixed(c, "SkipButton", right, {1, 0.5f}, buttonSize, buttonAt);
  // The skip button is three full-size layers in one rectangle: watch, loading and no connection.
  // The ad button component receives a pointer to each layer and its label, while the cell keeps
  // the outer object, so the whole group can be hidden without touching the layer in use.
  auto* video = skip->GetGameObject()->AddComponent<RewardedAdButton>();
  RectTransform* watch = Ui::Rect(skip->GetGameObject(), "Watch", {0, 0}, {1, 1});
  UI::Label* watchText = nullptr;
  video->WatchButton = Ui::Button(
      watch, "", SkipColour, [] {}, &watchText);
  // Moves the label's left edge past most of the video icon, so the text is centred in the space
  // beside it. The label pointer must have been filled by the button call above; the cast only
  // covers a transform of another kind.
  if (auto* watchRect = dynamic_cast<RectTransform*>(watchText->GetTransform())) { watchRect->SetOffsetMin({56, 0}); }
  RectTransform* videoIcon = Fixed(watch->GetGameObject(), "VideoIcon", {0, 0.5f}, {0, 0.5f}, {44, 44}, {18, 0});
  Icon(videoIcon, "icon_video");
  video->_videoIcon = videoIcon->GetGameObject();
  video->_watchText = watchText;
  RectTransform* loading = Ui::Rect(skip->GetGameObject(), "Loading", {0, 0}, {1, 1});
  Ui::Panel(loading, InactiveColour)->SetRaycastTarget(false);
  video->_loadingText = Caption(Ui::Rect(loading->GetGameObject(), "Label", {0, 0}, {1, 1}), "", 22, Dim, true);
  video->_loadingObject = loading->GetGameObject();
  RectTransform* offline = Ui::Rect(skip->GetGameObject(), "NoConnection", {0, 0}, {1, 1});
  Ui::Panel(offline, InactiveColour)->SetRaycastTarget(false);
  video->_noConnectionText = Caption(Ui::Rect(offline->GetGameObject(), "Label", {0, 0}, {1, 1}), "", 20, Dim, true);
  video->_noConnectionObject = offline->GetGameObject();
  cell->_skipButton = skip->GetGameObject();
  cell->_skipWatchButton = video->WatchButton;
  cell->_skipButtonText = watchText;

  // Thirty units wider than the buttons, 220 in all. The check mark uses the first 48 and the
  // label starts at 52, which leaves 168 for the text.
  RectTransform* completed = Fixed(c, "Completed", right, {1, 0.5f}, {buttonSize.x + 30, buttonSize.y}, buttonAt);
  Icon(Fixed(completed->GetGameObject(), "Check", {0, 0.5f}, {0, 0.5f}, {48, 48}, {0, 0}), "icon_check");
  cell->_completedText = Caption(Ui::Rect(completed->GetGameObject(), "Label", {0, 0}, {1, 1}, {52, 0}, {0, 0}), "", 24,
                                 Color::White(), true);
  cell->_completedContainer = completed->GetGameObject();

  // The reward layer fades in over the content while a collect plays.
  RectTransform* reward = Ui::Rect(o, "Reward", {0, 0}, {1, 1});
  // Created after the content, so it is drawn over it.
  cell->_rewardCanvasGroup = reward->GetGameObject()->AddComponent<UI::CanvasGroup>();
  cell->_rewardAnimationText = Caption(Ui::Rect(reward->GetGameObject(), "Text", {0, 0}, {1, 1}), "", 40, Fill, true);
  return cell;
}

// 750 units across the screen's short side, in either orientation.
void AddScaler(GameObject* root) {
  // The scale is the smaller of width / 750 and height / 750, so the canvas never gets smaller
  // than 750 either way. A 1500 by 3000 screen gets scale 2 and a canvas of 750 by 1500.
  auto* scaler = root->AddComponent<UI::CanvasScaler>();
  scaler->SetUiScaleMode(UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({750, 750});
  scaler->SetScreenMatchMode(UI::CanvasScaler::ScreenMatchMode::Expand);
}

// Creates the standalone missions screen. The panel and back button components sit on the root
// while everything visible sits under a child, so hiding the child closes the screen and leaves
// the root and its components active.
void BuildMissionTab() {
  GameObject* root = GameObject::Create("DailyMissionScreen");
  root->SetTag(DailyMissionPanel::Tag);
  root->AddComponent<RectTransform>();
  root->AddComponent<UI::Canvas>()->SetSortingOrder(PanelOrder);
  AddScaler(root);
  root->AddComponent<BackButtonHandler>();

  RectTransform* panelRect = Ui::Rect(root, "Panel", {0, 0}, {1, 1});
  GameObject* panelObject = panelRect->GetGameObject();
  // Unlike the decorative panels, this image keeps its raycasts, so touches on empty parts of the
  // screen don't fall through to what lies below.
  auto* backdrop = panelObject->AddComponent<UI::Image>();
  backdrop->SetColor(Backdrop);

  Caption(Ui::Rect(panelObject, "Title", {0, 1}, {1, 1}, {120, -HeaderHeight + 10}, {-120, -10}), Ui::Term("DMHeader"),
          42, Color::White(), true);
  RectTransform* back = Fixed(panelObject, "BackButton", {0, 1}, {0, 1}, {96, 72}, {16, -20});
  back->SetPivot({0, 1});
  // The handler is empty because the panel doesn't exist yet; the real one is added further down,
  // once there is a panel to close.
  Ui::Button(
      back, "", Color{1, 1, 1, 0.15f}, [] {}, nullptr);
  Icon(Ui::Rect(back->GetGameObject(), "Icon", {0, 0}, {1, 1}, {20, 12}, {-20, -12}), "icon_back");

  // The body keeps a row's width in landscape too; the countdown takes its top, the list the rest.
  RectTransform* body =
      Ui::Rect(panelObject, "Body", {0.5f, 0}, {0.5f, 1}, {-RowWidth / 2, 16}, {RowWidth / 2, -HeaderHeight});
  // The panel has to exist before the body is filled, as FillMissionsTab writes its list, scroll
  // and template into the panel's fields.
  auto* panel = root->AddComponent<DailyMissionPanel>();
  DailyMissionScreenBuilder::FillMissionsTab(body->GetGameObject(), *panel);
  panel->_root = panelObject;
  // The lambda holds a plain pointer. That works because the button and the panel belong to the
  // same root and go away together.
  back->GetGameObject()->GetComponent<UI::Button>()->OnClick().AddListener([panel] { panel->Close(); });
  // Hidden last, once everything is built and wired.
  panelObject->SetActive(false);
}

// Makes the frame shared by both notifications: a full-size host carrying the component, and
// inside it the panel that moves. `Notification` needs the fields `_panel` and `_rectTransform`.
// The caller gets the component back and the panel through `panel`, to fill with its own content.
template <typename Notification>
Notification* NotificationHost(GameObject* parent, const char* name, Vector2 size, float y, RectTransform** panel) {
  GameObject* host = Ui::Rect(parent, name, {0, 0}, {1, 1})->GetGameObject();
  // Starts just outside the left edge: a 560 wide panel at x = -560 covers -560 to 0, so nothing
  // shows until it is moved right.
  RectTransform* rect = Fixed(host, "Panel", {0, 0}, {0, 0}, size, {-size.x, y});
  Ui::Panel(rect, Toast);
  auto* notification = host->AddComponent<Notification>();
  notification->_panel = rect->GetGameObject();
  notification->_rectTransform = rect;
  *panel = rect;
  return notification;
}

// Makes two canvases, one for the notifications and one for the missions button, because they need
// different sorting orders.
void BuildNotifications(DailyMissionCoordinator& coordinator) {
  GameObject* root = GameObject::Create("DailyMissionNotifications");
  root->AddComponent<RectTransform>();
  root->AddComponent<UI::Canvas>()->SetSortingOrder(NotificationsOrder);
  AddScaler(root);
  RectTransform* container = Ui::Rect(root, "SafeArea", {0, 0}, {1, 1});
  GameObject* c = container->GetGameObject();

  RectTransform* toastPanel = nullptr;
  auto* toast = NotificationHost<DailyMissionProgressNotification>(c, "ProgressNotification", {560, 120}, NotificationY,
                                                                   &toastPanel);
  GameObject* t = toastPanel->GetGameObject();
  toast->_descriptionText = Caption(Ui::Rect(t, "Description", {0, 0.5f}, {1, 1}, {28, 0}, {-24, -8}), "", 28,
                                    Color::White(), true, Engine::Text::HorizontalAlignment::Left);
  toast->_progressContainer = ProgressTrack(t, &toast->_progressMask, {0, 0}, {28, 34}, TrackWidth);
  // Must be the width the track was built with, since the fill is sized in units: a half-done
  // mission needs 180 of the 360.
  toast->_trackWidth = TrackWidth;
  toast->_progressText = Caption(Fixed(t, "ProgressText", {0, 0}, {0, 0.5f}, {140, 40}, {TrackWidth + 44, 34}), "", 26,
                                 Dim, true, Engine::Text::HorizontalAlignment::Left);
  // Only the panel is switched off. The host stays active, so the component on it can still run
  // and show the panel again.
  t->SetActive(false);

  RectTransform* bannerPanel = nullptr;
  auto* banner = NotificationHost<DailyMissionCompletedNotification>(c, "CompletedNotification", {640, 150},
                                                                     NotificationY, &bannerPanel);
  GameObject* n = bannerPanel->GetGameObject();
  Icon(Fixed(n, "Check", {0, 0.5f}, {0, 0.5f}, {56, 56}, {24, 0}), "icon_check");
  // The heading takes the upper half and the description the lower. Both end 230 units from the
  // right edge, clear of the collect button, which reaches 24 + 190 = 214.
  banner->_completedText = Caption(Ui::Rect(n, "Completed", {0, 0.5f}, {1, 1}, {96, 0}, {-230, -10}), "", 26, Fill,
                                   true, Engine::Text::HorizontalAlignment::Left);
  banner->_descriptionText = Caption(Ui::Rect(n, "Description", {0, 0}, {1, 0.5f}, {96, 10}, {-230, 0}), "", 28,
                                     Color::White(), true, Engine::Text::HorizontalAlignment::Left);
  RectTransform* collect = Fixed(n, "CollectButton", {1, 0.5f}, {1, 0.5f}, {190, 84}, {-24, 0});
  banner->_collectButton = Ui::Button(
      collect, "", CollectColour, [] {}, &banner->_collectButtonText);
  n->SetActive(false);

  // Handed over only after both notifications have all their parts, so the coordinator never sees
  // a half-built one.
  coordinator.progressNotification = toast;
  coordinator.completedNotification = banner;

  // The way in: a round button at the bottom right, over the toolbar and clear of the board, on a
  // canvas of its own just above the game screen.
  GameObject* buttonRoot = GameObject::Create("DailyMissionButtonCanvas");
  buttonRoot->AddComponent<RectTransform>();
  buttonRoot->AddComponent<UI::Canvas>()->SetSortingOrder(MissionsButtonOrder);
  AddScaler(buttonRoot);
  GameObject* buttonArea = Ui::Rect(buttonRoot, "SafeArea", {0, 0}, {1, 1})->GetGameObject();
  RectTransform* entry = Fixed(buttonArea, "MissionsButton", {1, 0}, {1, 0}, {92, 92}, {-16, ToolbarHeight + 24});
  // The component sits on the outer object and the visible part is the child "Face", stored as its
  // content. Hiding the face therefore doesn't deactivate the component that has to show it again.
  auto* button = entry->GetGameObject()->AddComponent<DailyMissionButton>();
  RectTransform* face = Ui::Rect(entry->GetGameObject(), "Face", {0, 0}, {1, 1});
  auto* circle = face->GetGameObject()->AddComponent<UI::Image>();
  circle->SetSprite(UiSprite("circle"));
  circle->SetColor(Toast);
  button->_button = face->GetGameObject()->AddComponent<UI::Button>();
  button->_button->SetTargetGraphic(circle);
  Icon(Ui::Rect(face->GetGameObject(), "Icon", {0, 0}, {1, 1}, {18, 18}, {-18, -18}), "icon_missions");
  // The badge's centre lies 8 units in from the face's top right corner, so its 38 unit circle
  // sticks out by 11 on both sides.
  RectTransform* badge = Fixed(face->GetGameObject(), "Badge", {1, 1}, {0.5f, 0.5f}, {38, 38}, {-8, -8});
  auto* badgeImage = badge->GetGameObject()->AddComponent<UI::Image>();
  badgeImage->SetSprite(UiSprite("circle"));
  badgeImage->SetColor(Color::FromBytes(214, 40, 40));
  // Lets a tap on the badge reach the button's circle underneath.
  badgeImage->SetRaycastTarget(false);
  button->_badgeText = Caption(Ui::Rect(badge->GetGameObject(), "Count", {0, 0}, {1, 1}), "", 22, Color::White(), true);
  button->_badge = badge->GetGameObject();
  button->_content = face->GetGameObject();
}

}  // namespace

// Lays the countdown and the scrolling list into `body` and connects them to `panel`. The list
// keeps the panel's address as its delegate, so the panel must live as long as the list does.
void DailyMissionScreenBuilder::FillMissionsTab(GameObject* body, DailyMissionPanel& panel) {
  GameObject* rowTemplates = Ui::Rect(body, "Templates", {0, 0}, {1, 1})->GetGameObject();
  DailyMissionCell* rowTemplate = BuildRowTemplate(rowTemplates);
  // The parent is switched off rather than the row itself, so the template stays out of sight
  // while a copy placed under an active parent shows at once.
  rowTemplates->SetActive(false);
  GameObject* b = body;
  RectTransform* countdownRect =
      Ui::Rect(b, "Countdown", {0, 1}, {1, 1}, {0, DailyMissionCountdown::OpenListTop}, {0, 0});
  GameObject* countdownObject = countdownRect->GetGameObject();
  RectTransform* timer = Ui::Rect(countdownObject, "Timer", {0, 0}, {1, 1}, {0, 12}, {0, -12});
  Ui::Panel(timer, Color{0, 0, 0, 0.25f})->SetRaycastTarget(false);
  UI::Label* timerText =
      Caption(Ui::Rect(timer->GetGameObject(), "Text", {0, 0}, {1, 1}), "", 30, Color::White(), true);
  // Reaches 28 units below the countdown's strip, into the list's area, to make room for two
  // lines: the caption in the upper half and the time in the lower.
  RectTransform* completedTimer = Ui::Rect(countdownObject, "CompletedTimer", {0, 0}, {1, 1}, {0, -28}, {0, -8});
  Ui::Panel(completedTimer, RowDone)->SetRaycastTarget(false);
  UI::Label* completedDesc =
      Caption(Ui::Rect(completedTimer->GetGameObject(), "Caption", {0, 0.5f}, {1, 1}), "", 26, Dim, false);
  UI::Label* completedText =
      Caption(Ui::Rect(completedTimer->GetGameObject(), "Text", {0, 0}, {1, 0.5f}), "", 32, Color::White(), true);

  // The list begins exactly where the countdown ends, because both use OpenListTop; the value has
  // to be negative, as it is measured from the body's top edge.
  RectTransform* viewport = Ui::Rect(b, "List", {0, 0}, {1, 1}, {0, 0}, {0, DailyMissionCountdown::OpenListTop});
  // The mask needs a graphic to define its shape, and the scroll view needs something that
  // receives drags. This nearly transparent image serves both purposes.
  viewport->GetGameObject()->AddComponent<UI::Image>()->SetColor(Color{1, 1, 1, 0.01f});
  viewport->GetGameObject()->AddComponent<UI::Mask>()->SetShowMaskGraphic(false);
  RectTransform* listContent = Ui::Rect(viewport->GetGameObject(), "Content", {0, 1}, {1, 1});
  // With the pivot at the top, the content grows downwards as rows are added and its first row
  // stays in place.
  listContent->SetPivot({0.5f, 1});
  auto* scroll = viewport->GetGameObject()->AddComponent<UI::ScrollRect>();
  scroll->SetViewport(viewport);
  scroll->SetContent(listContent);
  scroll->SetHorizontal(false);
  auto* list = viewport->GetGameObject()->AddComponent<UI::RecyclingListView>();
  list->SetScrollRect(scroll);
  list->SetSpacing(0);
  list->SetPadding(0, 16);

  auto* countdown = countdownObject->AddComponent<DailyMissionCountdown>();
  countdown->_timer = timer->GetGameObject();
  countdown->_completedTimer = completedTimer->GetGameObject();
  countdown->_timerText = timerText;
  countdown->_completedTimerText = completedText;
  countdown->_completedTimerDescText = completedDesc;
  // The countdown gets the viewport's rectangle as well, since the two share the body's height.
  countdown->_scrollerRectTransform = viewport;
  completedTimer->GetGameObject()->SetActive(false);

  // These fields are set before the delegate, so the panel has its list and row template ready
  // when the list first asks it for rows.
  panel._scroller = list;
  panel._scrollrect = scroll;
  panel._cellTemplate = rowTemplate;
  // The panel may already be awake when its content is laid in.
  list->SetDelegate(&panel);
}

// Meant to be called once: each call creates new roots and points the coordinator at the newest
// notifications. The missions screen takes nothing from the coordinator.
void DailyMissionScreenBuilder::Build(DailyMissionCoordinator& coordinator) {
  CustomizationMissionRewards::Install();
  BuildNotifications(coordinator);
  BuildMissionTab();
}
