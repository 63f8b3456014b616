/*
 * Checks the tutorial overlay on its own: when it shows, which taps it lets through, and how
 * cut-outs, hands, swipe hands, info items and the tap-to-continue control behave. Most elements
 * are kept in maps keyed by the target they belong to, and the tests read these maps as well as
 * the placed objects. Taps go through the real input path, so click counters show what the overlay
 * passes. Frames have to run between a change and a check wherever placement, animation or
 * destruction is involved.
 */
#include "shell/tutorials/TutorialCanvas.h"

#include "TutorialFixture.h"

#include "engine/math/Quaternion.h"
#include "engine/ui/Label.h"
#include "shell/tutorials/TutorialCanvasTester.h"
#include "shell/tutorials/TutorialInfoPanel.h"
#include "shell/tutorials/TutorialMask.h"
#include "shell/tutorials/TutorialPointer.h"
#include "shell/tutorials/TutorialSwipePointer.h"

#include <cmath>

namespace {
using Engine::RectTransform;
using Engine::Vector2;
using TutorialTesting::TutorialFixture;

class TutorialCanvasTest : public TutorialFixture {
 protected:
  void SetUp() override {
    // The button covers x 220 to 320 and y 270 to 330; the offsets used in the tests are measured
    // against these edges.
    button = PlaceButton("Button", {270, 300}, {100, 60}, &clicks);
    target = button->GetGameObject()->GetComponent<RectTransform>();
  }
  bool CanvasOn() const { return overlay->_canvas->Enabled(); }
  Engine::UI::Button* button = nullptr;
  RectTransform* target = nullptr;
  int clicks = 0;
};

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

// The overlay is visible when masked, or when a cut-out comes together with a pointer or a swipe
// hand. The tint's alpha follows the cut-out alone: a cut-out without a pointer has 0.7 though the
// canvas is off.
TEST_F(TutorialCanvasTest, ShowsOnlyForACutOutWithAPointerOrWhileMasked) {
  struct Case {
    const char* name;
    bool cutout, pointer, swipe, masked;
    bool visible;
    float tintAlpha;
    bool outsideTapReachesScreen;
  };
  constexpr Case cases[] = {
      {"nothing", false, false, false, false, false, 0.0f, true},
      {"cut-out alone", true, false, false, false, false, 0.7f, true},
      {"pointer alone", false, true, false, false, false, 0.0f, true},
      {"cut-out and pointer", true, true, false, false, true, 0.7f, false},
      {"cut-out and swipe", true, false, true, false, true, 0.7f, false},
      {"masked without cut-out", false, false, false, true, true, 0.0f, false},
      {"masked with cut-out", true, false, false, true, true, 0.7f, false},
  };
  // At y 700 this control is far from the target at y 300, so it lies outside the cut-out in each
  // case.
  RectTransform* other = Place("Other", {270, 700}, {100, 60});
  int outsideClicks = 0;
  other->GetGameObject()->AddComponent<Engine::UI::Button>()->OnClick().AddListener([&] { ++outsideClicks; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    overlay->SetTintColor({0, 0, 0, 0.7f});
    if (c.cutout) { overlay->AddUnMask(target, nullptr, Engine::UI::Image::Type::Simple); }
    if (c.pointer) { overlay->ShowPointer(target, 0, 35); }
    if (c.swipe) { overlay->ShowSwipePointer(target, {0, 0}, 50, 10, 1); }
    if (c.masked) { overlay->MaskInteraction(); }
    Seconds(0.6f);
    EXPECT_EQ(overlay->IsVisible(), c.visible);
    EXPECT_EQ(CanvasOn(), c.visible);
    EXPECT_NEAR(overlay->_backgroundTint->GetColor().a, c.tintAlpha, 0.001f);
    // The counters run on through the whole loop, so the difference made by one tap is compared,
    // not the total.
    const int before = outsideClicks;
    Tap(other);
    EXPECT_EQ(outsideClicks - before, c.outsideTapReachesScreen ? 1 : 0);
    // The control under a cut-out takes its tap; masking without a cut-out swallows even that.
    const int inside = clicks;
    Tap(target);
    // The condition groups as (cutout or not visible). For "pointer alone" the overlay is off, so
    // the tap arrives and gives 1; for "masked without cut-out" both parts are false, giving 0.
    EXPECT_EQ(clicks - inside, c.cutout || !c.visible ? 1 : 0);
    // Everything is undone whatever the case had set up, since removing an absent element does no
    // harm. The next case then starts from a hidden overlay.
    overlay->UnMaskInteraction();
    overlay->RemoveUnMask(target);
    overlay->HidePointer(target);
    overlay->HideSwipePointer(target);
    Frame();
    EXPECT_FALSE(CanvasOn());
  }
}

// The target reaches 50 to each side and 30 up and down. At scale 0.2 the drawn hole is only 20 by
// 12, yet a tap at (45, 25) passes because the target contains it. At scale 3 the hole is 300 by
// 180, yet (55, 0) and (0, 35) are blocked because they miss the target.
TEST_F(TutorialCanvasTest, TheTargetRectangleNotTheScaledCutOutDecidesWhatPasses) {
  struct Case {
    const char* name;
    Vector2 scale;
    Vector2 offsetFromCentre;
    bool passes;
  };
  constexpr Case cases[] = {
      {"inside a shrunk cut-out's target", {0.2f, 0.2f}, {45, 25}, true},
      {"just outside an enlarged cut-out's target", {3, 3}, {55, 0}, false},
      {"above an enlarged cut-out's target", {3, 3}, {0, 35}, false},
      {"centre", {1, 1}, {0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    overlay->AddUnMask(target, nullptr, Engine::UI::Image::Type::Simple, c.scale);
    // A cut-out alone would leave the overlay off and let the outside taps through, so a pointer
    // is needed to make it block.
    overlay->ShowPointer(target, 0, 35);
    Frame();
    const int before = clicks;
    Tap(Centre(target) + c.offsetFromCentre);
    EXPECT_EQ(clicks - before, c.passes ? 1 : 0);
    overlay->RemoveUnMask(target);
    overlay->HidePointer(target);
  }
}

TEST_F(TutorialCanvasTest, CutOutFollowsItsTargetWithScaleAndOffset) {
  overlay->AddUnMask(target, nullptr, Engine::UI::Image::Type::Sliced, Vector2{1.5f, 2.0f}, Vector2{0, -7});
  overlay->ShowPointer(target, 0, 35);
  TutorialMask* mask = overlay->Masks().at(target).Get();
  ASSERT_NE(mask, nullptr);
  EXPECT_FALSE(mask->_image->Enabled()) << "hidden until placed";
  EXPECT_EQ(mask->GetGameObject()->SiblingIndex(), 0);
  // Placement happens during the frame; until then the image stays off, so the hole is not seen at
  // a wrong position.
  Frame();
  EXPECT_TRUE(mask->_image->Enabled());
  auto* rt = mask->GetGameObject()->GetComponent<RectTransform>();
  // The target's 100 by 60 times the scale (1.5, 2).
  ExpectNear(rt->SizeDelta(), {150, 120}, "size");
  // The overlay's canvas scale puts 0.75 world units in a local unit of the cut-out.
  const float parentScale = overlay->GetTransform()->LossyScale().x;
  const float localScale = rt->LocalScale().y;
  // The cut-out's own scale cancels the overlay's: 1 / 0.75 is about 1.333, so its size matches
  // the target's in world units.
  EXPECT_NEAR(localScale * parentScale, 1.0f, 0.001f);
  // The offset is in the cut-out's local units, so -7 becomes about -9.33 and the centre lands
  // near y 290.67.
  ExpectNear({rt->Position().x, rt->Position().y}, {270, 300 - 7 * localScale}, "placed with the offset");
  target->SetAnchoredPosition({100, 500});
  Frame();
  ExpectNear({rt->Position().x, rt->Position().y}, {100, 500 - 7 * localScale}, "follows");
}

TEST_F(TutorialCanvasTest, SecondElementsForOneTargetAreIgnoredAndRemovalDestroys) {
  overlay->AddUnMask(target, nullptr, Engine::UI::Image::Type::Simple);
  overlay->ShowPointer(target, 90, 35);
  TutorialMask* mask = overlay->Masks().at(target).Get();
  TutorialPointer* pointer = overlay->Pointers().at(target).Get();
  // The raw pointers serve to compare identity while the objects live; after removal only the
  // handles may be asked, as they can tell that the object is gone.
  Engine::Handle<TutorialMask> maskHandle = mask;
  Engine::Handle<TutorialPointer> pointerHandle = pointer;
  // Different values are passed on purpose: if the second calls replaced or updated anything,
  // scale, rotation or offset would change.
  overlay->AddUnMask(target, nullptr, Engine::UI::Image::Type::Sliced, Vector2{5, 5});
  overlay->ShowPointer(target, 10, 99);
  EXPECT_EQ(overlay->Masks().at(target).Get(), mask);
  EXPECT_EQ(mask->Scale().x, 1.0f);
  EXPECT_EQ(pointer->Rotation(), 90.0f);
  EXPECT_EQ(pointer->Offset(), 35.0f);
  overlay->HideIndicator(target);
  Frame();
  EXPECT_FALSE(pointer->_image->Enabled());
  EXPECT_TRUE(overlay->IsVisible()) << "a hidden hand still counts";
  overlay->HidePointer(target);
  overlay->RemoveUnMask(target);
  // Destruction is checked after a frame, not straight after the removal.
  Frame();
  EXPECT_TRUE(maskHandle.WasDestroyed());
  EXPECT_TRUE(pointerHandle.WasDestroyed());
  EXPECT_TRUE(overlay->Masks().empty());
  // Removing what is not there only re-checks.
  overlay->RemoveUnMask(target);
  overlay->HidePointer(target);
  overlay->HideIndicator(target);
  EXPECT_FALSE(overlay->IsVisible());
}

// The hand swings 10 units to either side of its offset: 35 gives 25 at the near end and 45 at the
// far end. Rotation 0 puts it below the target, and a quarter turn carries that direction from (0,
// -1) to (1, 0). Each way takes 0.75 seconds.
TEST_F(TutorialCanvasTest, HandBobsAlongItsDirection) {
  struct Case {
    float rotation;
    Vector2 near, far;
  };
  const Case cases[] = {
      {0, {0, -25}, {0, -45}},
      {90, {25, 0}, {45, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rotation);
    overlay->AddUnMask(target, nullptr, Engine::UI::Image::Type::Simple);
    overlay->ShowPointer(target, c.rotation, 35);
    TutorialPointer* pointer = overlay->Pointers().at(target).Get();
    RectTransform* hand = pointer->_pointerRectTransform;
    ExpectNear(hand->AnchoredPosition(), c.near, "start");
    Seconds(0.75f);
    ExpectNear(hand->AnchoredPosition(), c.far, "out");
    Seconds(0.75f);
    ExpectNear(hand->AnchoredPosition(), c.near, "back");
    EXPECT_NEAR(hand->Rotation().EulerAngles().z, c.rotation, 0.01f);
    overlay->HidePointer(target);
    overlay->RemoveUnMask(target);
    Frame();
  }
}

// The sweep is centred on the given position and half its length lies on either side: 25 + 37.5 =
// 62.5 at the start, 25 - 37.5 = -12.5 at the end. The tilt runs from -10 to 10 degrees in the
// same second.
TEST_F(TutorialCanvasTest, SwipeSweepsRightToLeftTiltingThenRests) {
  overlay->AddUnMask(target, nullptr, Engine::UI::Image::Type::Simple);
  overlay->ShowSwipePointer(target, {25, -415}, 75, 10, 1);
  TutorialSwipePointer* swipe = overlay->SwipePointers().at(target).Get();
  RectTransform* hand = swipe->_pointerRectTransform;
  auto tilt = [&] {
    float z = hand->LocalRotation().EulerAngles().z;
    // Euler angles come back as 0 to 360, so a tilt of -10 reads 350 and is brought back below
    // zero.
    return z > 180 ? z - 360 : z;
  };
  ExpectNear(hand->AnchoredPosition(), {62.5f, -415}, "start");
  EXPECT_NEAR(tilt(), -10, 0.01f);
  Seconds(0.5f);
  ExpectNear(hand->AnchoredPosition(), {25, -415}, "half way");
  EXPECT_NEAR(tilt(), 0, 0.2f);
  Seconds(0.5f);
  ExpectNear(hand->AnchoredPosition(), {-12.5f, -415}, "end");
  EXPECT_NEAR(tilt(), 10, 0.01f);
  Seconds(0.3f);
  ExpectNear(hand->AnchoredPosition(), {-12.5f, -415}, "resting");
  Seconds(0.1f);
  // The rest ends between 1.3 and 1.4 seconds after the start. The hand may already have moved a
  // little by now, so only bounds are checked.
  EXPECT_GT(hand->AnchoredPosition().x, 55.0f) << "started again from the right";
  EXPECT_LT(tilt(), -8.0f);
}

TEST_F(TutorialCanvasTest, TapToContinueRunsTheActionThenHidesAndDisarmingTakesTheActionOff) {
  int actions = 0;
  overlay->EnableTapToContinue("Tap to continue", [&] { ++actions; });
  // With no cut-out in place, masking is what makes the overlay visible and its control tappable.
  overlay->MaskInteraction();
  Frame();
  Engine::GameObject* control = overlay->_tapToContinueButton->GetGameObject();
  EXPECT_TRUE(control->ActiveSelf());
  EXPECT_EQ(overlay->_tapToContinueText->GetText(), "Tap to continue");
  Tap(control->GetComponent<RectTransform>());
  EXPECT_EQ(actions, 1);
  EXPECT_FALSE(control->ActiveSelf());
  overlay->EnableTapToContinue("again", [&] { actions += 10; });
  overlay->DisarmTapToContinue();
  EXPECT_FALSE(control->ActiveSelf());
  // The control is inactive here, so the click is refused before any action is considered.
  EXPECT_FALSE(overlay->_tapToContinueButton->Click());
  // Switched on by hand to show that disarming removed the action and did not merely hide the
  // control; a kept action would bring the count to 11.
  control->SetActive(true);
  overlay->_tapToContinueButton->Click();
  EXPECT_EQ(actions, 1) << "a disarmed control runs nothing";
}

TEST_F(TutorialCanvasTest, ItemsCopyTheirTemplateOnceAndFollowTheAnchorAtTheirFirstSize) {
  RectTransform* anchor = Place("Anchor", {270, 600}, {400, 120});
  Engine::GameObject* info = TutorialCanvasBuilder::InfoPanelTemplate(*overlay);
  ASSERT_NE(info, nullptr);
  // Set before AddItem, because the copy takes over the template's text.
  info->GetComponent<TutorialInfoPanel>()->SetTranslation("Hello");
  overlay->AddItem(anchor, info);
  overlay->AddItem(anchor, info);
  ASSERT_EQ(overlay->CanvasItems().size(), 1u);
  TutorialCanvasItem* item = overlay->CanvasItems().at(anchor).Get();
  Engine::Handle<TutorialCanvasItem> itemHandle = item;
  EXPECT_EQ(dynamic_cast<TutorialInfoPanel*>(item)->Term(), "Hello");
  auto* rt = item->GetGameObject()->GetComponent<RectTransform>();
  EXPECT_EQ(rt->SizeDelta(), (Vector2{400, 120}));
  // The size was taken when the item was added, so shrinking the anchor leaves it at 400 by 120,
  // while the new position is followed.
  anchor->SetSizeDelta({10, 10});
  anchor->SetAnchoredPosition({250, 200});
  Frame();
  EXPECT_EQ(rt->SizeDelta(), (Vector2{400, 120}));
  ExpectNear({rt->Position().x, rt->Position().y}, {250, 200}, "follows");
  // A template without an item component is not recorded.
  Engine::GameObject* plain = Engine::GameObject::Create("Plain");
  RectTransform* other = Place("Other", {0, 0}, {1, 1});
  overlay->AddItem(other, plain);
  // Nothing is kept under this anchor, so a caller cannot expect to find an item there.
  EXPECT_EQ(overlay->CanvasItems().count(other), 0u);
  overlay->RemoveItem(anchor);
  Frame();
  EXPECT_TRUE(itemHandle.WasDestroyed());
}

TEST_F(TutorialCanvasTest, TheTesterCutsItsRectangleOutOnWAndClosesItOnS) {
  auto* tester = screenObject->AddComponent<TutorialCanvasTester>();
  tester->_rect = target;
  // Press and release each get a frame of their own, so the tester sees the key go down and the
  // next key starts from a released state.
  auto key = [&](Engine::KeyCode code) {
    app->PostEvent(Engine::PlatformEvent::Key(Engine::PlatformEvent::Type::KeyDown, code));
    Frame();
    app->PostEvent(Engine::PlatformEvent::Key(Engine::PlatformEvent::Type::KeyUp, code));
    Frame();
  };
  key(Engine::KeyCode::W);
  EXPECT_EQ(overlay->Masks().count(target), 1u);
  key(Engine::KeyCode::S);
  EXPECT_TRUE(overlay->Masks().empty());
}

}  // namespace
