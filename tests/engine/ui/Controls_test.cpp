/*
 * Drives sliders, toggles, buttons and scroll views through posted pointer events and direct
 * calls, and checks their values, tints and positions. The fixture's helpers post one event and
 * run one frame, so a gesture is a sequence of Press, Move and Release in which each step is
 * handled before the next. Elements hang from the overlay canvas around the screen centre {270,
 * 480}. Controls that are pressed carry an Image, which gives the pointer something to hit.
 */
#include "engine/ui/Slider.h"

#include "UiFixture.h"

#include "engine/platform/PlatformEvent.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"

namespace Engine::UI {
namespace {

// The three helpers use pointer 0 throughout, so their events join into one gesture. Each runs a
// single frame; work that a control does later, such as coasting, needs further Frame calls.
class ControlsTest : public Testing::UiFixture {
 protected:
  void Press(Vector2 p) {
    app->PostEvent(PlatformEvent::Pointer(PlatformEvent::Type::PointerDown, 0, p));
    Frame();
  }
  void Move(Vector2 p) {
    app->PostEvent(PlatformEvent::Pointer(PlatformEvent::Type::PointerMove, 0, p));
    Frame();
  }
  void Release(Vector2 p) {
    app->PostEvent(PlatformEvent::Pointer(PlatformEvent::Type::PointerUp, 0, p));
    Frame();
  }
};

TEST_F(ControlsTest, SliderFollowsThePointerAndMovesItsFill) {
  RectTransform* rt = Child(canvasObject, "Volume", {0, 0}, {200, 40});
  rt->GetGameObject()->AddComponent<Image>();
  auto* slider = rt->GetGameObject()->AddComponent<Slider>();
  // The fill starts with no width: both anchors at the left edge, the upper one raised to full
  // height. The slider then shows its value by moving the right anchor, so AnchorMax().x is the
  // filled share.
  RectTransform* fill = Child(rt->GetGameObject(), "Fill", {0, 0}, {0, 0}, {0, 0});
  fill->SetAnchorMax({0, 1});
  slider->SetFillRect(fill);
  std::vector<float> values;
  slider->OnValueChanged().AddListener([&](float v) { values.push_back(v); });
  // The slider spans x from 170 to 370. Pressing at 220 is 50 of 200 along, hence 0.25, and the
  // value jumps there without a drag. The later move to 420 is past the right end and is held at
  // 1.
  Press({270 - 50, 480});
  EXPECT_NEAR(slider->Value(), 0.25f, 0.01f);
  Move({270 + 50, 480});
  Move({270 + 150, 480});
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
  Release({270 + 150, 480});
  EXPECT_FLOAT_EQ(fill->AnchorMax().x, 1.0f);
  EXPECT_GE(values.size(), 2u);
  slider->SetValueWithoutNotify(0.5f);
  size_t seen = values.size();
  EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.5f);
  EXPECT_EQ(values.size(), seen);
  // With whole numbers on, 3.4 in the range 0 to 10 is stored as 3.
  slider->SetRange(0, 10);
  slider->SetWholeNumbers(true);
  slider->SetValue(3.4f);
  EXPECT_FLOAT_EQ(slider->Value(), 3);
}

TEST_F(ControlsTest, ToggleFlipsOnTapAndShowsItsCheck) {
  RectTransform* rt = Child(canvasObject, "Switch", {0, 0}, {80, 40});
  rt->GetGameObject()->AddComponent<Image>();
  auto* toggle = rt->GetGameObject()->AddComponent<Toggle>();
  RectTransform* check = Child(rt->GetGameObject(), "Check", {0, 0}, {20, 20});
  auto* checkImage = check->GetGameObject()->AddComponent<Image>();
  // The check lies over the middle of the switch, just where the tap lands. Taking it out of
  // raycasts leaves the toggle's own image as the thing hit.
  checkImage->SetRaycastTarget(false);
  toggle->SetCheckGraphic(checkImage);
  // Setting the check graphic already applies the current state: the toggle is off, so the image
  // is disabled before any tap.
  EXPECT_FALSE(checkImage->Enabled());
  std::vector<bool> changes;
  toggle->OnValueChanged().AddListener([&](bool on) { changes.push_back(on); });
  Press({270, 480});
  Release({270, 480});
  Frame();
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_TRUE(checkImage->Enabled());
  toggle->SetIsOnWithoutNotify(false);
  // A single entry shows that the tap was reported once and that the silent setter was not
  // reported.
  EXPECT_EQ(changes, (std::vector<bool>{true}));
}

TEST_F(ControlsTest, PressTintsTheTargetGraphicAtOnce) {
  RectTransform* rt = Child(canvasObject, "Button", {0, 0}, {80, 40});
  auto* image = rt->GetGameObject()->AddComponent<Image>();
  auto* toggle = rt->GetGameObject()->AddComponent<Toggle>();
  Frame();
  // No target graphic was set, so the control tints the Image on its own object.
  EXPECT_EQ(image->TransitionTint(), toggle->Colors().normalColor);
  Press({270, 480});
  // One frame after the press the tint is the full pressed colour, with no fade in between.
  // Disabling below is stricter still: the tint is read without a frame having run.
  EXPECT_EQ(image->TransitionTint(), toggle->Colors().pressedColor);
  Release({270, 480});
  toggle->SetInteractable(false);
  EXPECT_EQ(image->TransitionTint(), toggle->Colors().disabledColor);
  // The graphic's own colour is left alone.
  EXPECT_EQ(image->GetColor(), Color::White());
}

// Controls settle their tint once and then leave their groups alone until something changes: every
// kind of change above them must still reach the tint on the next frame.
TEST_F(ControlsTest, GroupChangesAboveAControlReachItsTintOnTheNextFrame) {
  RectTransform* panel = Child(canvasObject, "Panel", {0, 0}, {200, 200});
  RectTransform* other = Child(canvasObject, "Other", {0, 0}, {200, 200});
  RectTransform* rt = Child(panel->GetGameObject(), "Button", {0, 0}, {80, 40});
  auto* image = rt->GetGameObject()->AddComponent<Image>();
  auto* button = rt->GetGameObject()->AddComponent<Button>();
  const Color normal = button->Colors().normalColor, disabled = button->Colors().disabledColor;
  // These frames let the tint settle, so the steps below start from a control at rest and not from
  // one still in its first update.
  Frame(3);
  ASSERT_EQ(image->TransitionTint(), normal);

  // Each step from here changes one thing above or on the button, runs one frame and reads the
  // tint. The expected colour alternates between disabled and normal, so a missed change shows up
  // as the colour of the step before.
  auto* group = panel->GetGameObject()->AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  Frame();
  EXPECT_EQ(image->TransitionTint(), disabled) << "group switched off";
  group->SetEnabled(false);
  Frame();
  EXPECT_EQ(image->TransitionTint(), normal) << "group disabled";
  group->SetEnabled(true);
  Frame();
  EXPECT_EQ(image->TransitionTint(), disabled) << "group enabled again";

  // The button's own flag has not been touched; the tint changes only because the group on the old
  // panel is no longer among its parents.
  rt->GetGameObject()->SetParent(other->GetGameObject());
  Frame();
  EXPECT_EQ(image->TransitionTint(), normal) << "moved out from under the group";
  auto* otherGroup = other->GetGameObject()->AddComponent<CanvasGroup>();
  otherGroup->SetInteractable(false);
  Frame();
  EXPECT_EQ(image->TransitionTint(), disabled) << "new group above";
  // The new group is interactable and stops the search upwards, which hides the switched-off group
  // on the parent. Destroying it must bring that group's effect back.
  auto* own = rt->GetGameObject()->AddComponent<CanvasGroup>();
  own->SetIgnoreParentGroups(true);
  Frame();
  EXPECT_EQ(image->TransitionTint(), normal) << "own group ignores its parents";
  GameObject::DestroyImmediate(own);
  Frame();
  EXPECT_EQ(image->TransitionTint(), disabled) << "own group destroyed";
}

TEST_F(ControlsTest, DraggingScrollsAndReleaseCoasts) {
  RectTransform* viewport = Child(canvasObject, "List", {0, 0}, {300, 400});
  viewport->GetGameObject()->AddComponent<Image>();
  auto* scroll = viewport->GetGameObject()->AddComponent<ScrollRect>();
  // Anchor and pivot at the top centre make AnchoredPosition().y the distance scrolled from the
  // top. Content of 2000 in a view of 400 leaves 1600 to scroll; a normalized position of 1 is the
  // top and 0 the end.
  RectTransform* content = Child(viewport->GetGameObject(), "Content", {0, 0}, {300, 2000}, {0.5f, 1});
  content->SetPivot({0.5f, 1});
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f);
  // The finger travels from 400 to 600 in small moves, one per frame, so that there is a recent
  // speed to coast with at release. The content follows by less than the full 200, as the part
  // used up by the drag threshold is lost.
  Press({270, 400});
  Move({270, 420});
  for (int y = 440; y <= 600; y += 40) { Move({270, static_cast<float>(y)}); }
  float dragged = content->AnchoredPosition().y;
  EXPECT_NEAR(dragged, 200 - 10, 25);  // moved with the finger, after the drag threshold
  Release({270, 600});
  EXPECT_GT(scroll->Velocity().y, 100);
  Frame(10);
  EXPECT_GT(content->AnchoredPosition().y, dragged);
  // Long enough for the coasting to die out, so that the velocity is exactly 0 and the resting
  // place can be checked.
  Frame(300);
  EXPECT_FLOAT_EQ(scroll->Velocity().y, 0);
  // Never beyond the end.
  EXPECT_LE(content->AnchoredPosition().y, 1600.01f);
  EXPECT_GE(scroll->VerticalNormalizedPosition(), -1e-4f);
  // The wheel scrolls back up.
  scroll->SetVerticalNormalizedPosition(0.5f);
  // Half of the 1600 range is 800, and one wheel step takes 40 off it. With vertical scrolling
  // switched off the same step must change nothing.
  scroll->OnScroll({270, 480}, {0, 1});
  EXPECT_NEAR(content->AnchoredPosition().y, 800 - 40, 0.01f);
  scroll->SetVertical(false);
  scroll->OnScroll({270, 480}, {0, 1});
  EXPECT_NEAR(content->AnchoredPosition().y, 800 - 40, 0.01f);
}

}  // namespace
}  // namespace Engine::UI

namespace Engine::UI {
namespace {

TEST_F(ControlsTest, ScrollPositionAndPreferredHeightAreTweened) {
  RectTransform* viewport = Child(canvasObject, "List", {0, 0}, {300, 400});
  auto* scroll = viewport->GetGameObject()->AddComponent<ScrollRect>();
  RectTransform* content = Child(viewport->GetGameObject(), "Content", {0, 0}, {300, 2000}, {0.5f, 1});
  content->SetPivot({0.5f, 1});
  scroll->SetContent(content);
  // Both tweens last half a second and run side by side on different components. Forty frames
  // carry them to their targets, after which the scroll view must no longer count as being
  // tweened.
  UiTweens::VerticalNormalizedPosition(*scroll, 0.25f, 0.5f);
  auto* element = viewport->GetGameObject()->AddComponent<LayoutElement>();
  element->SetPreferredHeight(100);
  UiTweens::PreferredHeight(*element, 300, 0.5f);
  Frame(40);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.25f, 1e-3f);
  EXPECT_NEAR(element->PreferredHeight(), 300, 1e-3f);
  EXPECT_FALSE(Tweens::IsTweening(*scroll));
}

}  // namespace
}  // namespace Engine::UI

namespace Engine::UI {
namespace {

// A list shorter than its view rests at the top whatever position it is set to (a list opened
// "scrolled to the end" shows its few rows from the top, not hanging at the bottom).
TEST_F(ControlsTest, ContentShorterThanTheViewRestsAtTheTopAtAnyPosition) {
  RectTransform* viewport = Child(canvasObject, "List", {0, 0}, {300, 400});
  auto* scroll = viewport->GetGameObject()->AddComponent<ScrollRect>();
  RectTransform* content = Child(viewport->GetGameObject(), "Content", {0, 0}, {300, 150}, {0.5f, 1});
  content->SetPivot({0.5f, 1});
  scroll->SetContent(content);
  for (float position : {0.0f, 0.5f, 1.0f}) {
    SCOPED_TRACE(position);
    scroll->SetVerticalNormalizedPosition(position);
    // The top edges are compared because content of 150 in a view of 400 has no range to scroll,
    // so the normalized position says nothing about where it rests.
    const Rect view = scroll->ViewRect();
    EXPECT_NEAR(scroll->ContentRect().YMax(), view.YMax(), 1e-3f);
  }
}

TEST_F(ControlsTest, ElasticAreaPullsPastTheEndAndSpringsBack) {
  RectTransform* viewport = Child(canvasObject, "Wall", {0, 0}, {400, 300});
  viewport->GetGameObject()->AddComponent<Image>();
  auto* scroll = viewport->GetGameObject()->AddComponent<ScrollRect>();
  RectTransform* content = Child(viewport->GetGameObject(), "Cards", {0, 0}, {2000, 300}, {0, 0.5f});
  content->SetPivot({0, 0.5f});
  content->SetAnchoredPosition({0, 0});
  scroll->SetContent(content);
  scroll->SetVertical(false);
  scroll->SetMovementType(ScrollRect::MovementType::Elastic);
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0, 1e-4f);
  // Drag right at the start: the content follows less and less.
  Press({270, 480});
  // The first move of 20 gets the drag going and the second brings the finger 200 to the right of
  // the press. Elastic movement lets the content past its start, but by less than the finger: more
  // than 20 and under 180. Meanwhile the normalized position drops below 0, so callers can't count
  // on a range of 0 to 1 during a drag.
  Move({290, 480});
  Move({470, 480});
  float pulled = content->AnchoredPosition().x;
  EXPECT_GT(pulled, 20);
  EXPECT_LT(pulled, 180);
  EXPECT_LT(scroll->HorizontalNormalizedPosition(), 0);
  Release({470, 480});
  // Nothing sets the position here. The spring alone has to bring the content back to its start
  // within these frames.
  Frame(60);
  EXPECT_NEAR(content->AnchoredPosition().x, 0, 0.5f);
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0, 1e-3f);
}

}  // namespace
}  // namespace Engine::UI

namespace Engine::UI {
namespace {

TEST_F(ControlsTest, CopiesOfATemplatePointAtTheirOwnParts) {
  RectTransform* rt = Child(canvasObject, "Row", {0, 0}, {200, 40});
  auto* image = rt->GetGameObject()->AddComponent<Image>();
  auto* button = rt->GetGameObject()->AddComponent<Button>();
  button->SetTargetGraphic(image);
  RectTransform* fill = Child(rt->GetGameObject(), "Fill", {0, 0}, {0, 0}, {0, 0});
  auto* slider = rt->GetGameObject()->AddComponent<Slider>();
  slider->SetFillRect(fill);
  // References to parts inside the copied tree must be turned towards the copy's parts. If they
  // still pointed at the template, disabling the copied button would tint the template's image and
  // moving the copied slider would stretch the template's fill; the checks below look at exactly
  // those two.
  GameObject* copy = GameObject::Instantiate(rt->GetGameObject(), canvasObject);
  auto* copiedButton = copy->GetComponent<Button>();
  ASSERT_NE(copiedButton, nullptr);
  EXPECT_EQ(copiedButton->TargetGraphic(), copy->GetComponent<Image>());
  copiedButton->SetInteractable(false);
  EXPECT_EQ(image->TransitionTint(), button->Colors().normalColor);
  copy->GetComponent<Slider>()->SetValue(1);
  EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0);
}

}  // namespace
}  // namespace Engine::UI
