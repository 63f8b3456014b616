/*
 * Checks which object lies under a screen point, and what follows from it for buttons. Candidates
 * are ruled out by raycast flags, canvas groups, masks, filters and disabled canvases, and the
 * topmost one left is the hit. Most tests ask for the object at a point directly, while the cutout
 * test also posts real taps and counts clicks. Offsets are measured from the screen centre {270,
 * 480}.
 */
#include "engine/ui/Graphic.h"

#include "UiFixture.h"

#include "engine/input/InputSystem.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CutoutOverlay.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

namespace Engine::UI {
namespace {

// Lets touches through where a hole image's rectangle lies, as the tutorial overlay's filter does.
class HoleFilter : public Component, public ICanvasRaycastFilter {
 public:
  std::vector<RectTransform*> holes;
  // False means that the graphic doesn't count at this point, so the search goes on to what lies
  // beneath it. Screen points are compared with world rectangles directly, which fits an overlay
  // canvas, where the two coincide. With no holes listed the graphic blocks everywhere. The
  // pointers are not owned, so the hole rectangles have to outlive their use here.
  bool IsRaycastLocationValid(Vector2 screenPoint, const Canvas*) const override {
    for (RectTransform* h : holes) {
      if (h->WorldRect().Contains(screenPoint)) { return false; }
    }
    return true;
  }
};

class HitTest : public Testing::UiFixture {
 protected:
  Image* AddImage(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size) {
    RectTransform* rt = Child(parent, name, pos, size);
    return rt->GetGameObject()->AddComponent<Image>();
  }
  GameObject* Hit(Vector2 p) { return app->Input().ObjectAt(p); }
};

TEST_F(HitTest, TopMostGraphicWinsAndGroupsCanLetThrough) {
  Image* back = AddImage(canvasObject, "Back", {0, 0}, {200, 200});
  Image* front = AddImage(canvasObject, "Front", {50, 0}, {100, 100});
  Vector2 centre{270, 480};
  // Measured from the centre, Back covers x from -100 to 100 and Front from 0 to 100. At 60 both
  // are candidates and the later sibling wins; at -60 there is only Back, and 150 upwards is
  // outside both.
  EXPECT_EQ(Hit(centre + Vector2{60, 0}), front->GetGameObject());
  EXPECT_EQ(Hit(centre + Vector2{-60, 0}), back->GetGameObject());
  EXPECT_EQ(Hit(centre + Vector2{0, 150}), nullptr);
  front->SetRaycastTarget(false);
  EXPECT_EQ(Hit(centre + Vector2{60, 0}), back->GetGameObject());
  front->SetRaycastTarget(true);
  // The flag on the image is on again, so it is the group alone that lets the point through to
  // Back.
  auto* group = front->GetGameObject()->AddComponent<CanvasGroup>();
  group->SetBlocksRaycasts(false);
  EXPECT_EQ(Hit(centre + Vector2{60, 0}), back->GetGameObject());
  canvas->SetEnabled(false);
  EXPECT_EQ(Hit(centre), nullptr);
}

TEST_F(HitTest, HigherSortOrderCanvasIsHitFirst) {
  AddImage(canvasObject, "Low", {0, 0}, {100, 100});
  // This object is a canvas of its own and not a child of the fixture's, so the two are ordered by
  // sorting order. Both images cover the same point, and only the order can decide between them.
  GameObject* otherObject = GameObject::Create("Overlay");
  otherObject->AddComponent<RectTransform>();
  auto* other = otherObject->AddComponent<Canvas>();
  Image* high = AddImage(otherObject, "High", {0, 0}, {100, 100});
  other->SetSortingOrder(10);
  EXPECT_EQ(Hit({270, 480}), high->GetGameObject());
  other->SetSortingOrder(-10);
  EXPECT_NE(Hit({270, 480}), high->GetGameObject());
}

TEST_F(HitTest, MasksClipHits) {
  Image* panel = AddImage(canvasObject, "Panel", {0, 0}, {100, 100});
  panel->GetGameObject()->AddComponent<Mask>();
  Image* wide = AddImage(panel->GetGameObject(), "Wide", {0, 0}, {400, 50});
  struct Case {
    const char* name;
    Vector2 offset;
    bool hitsWide;
  };
  // The mask reaches 50 from the centre and the wide image 200. Offsets 100 and 190 are therefore
  // on the image but outside the mask, where its hidden part must not be hit.
  constexpr Case cases[] = {
      {"centre", {0, 0}, true},
      {"inside mask edge", {49, 0}, true},
      {"outside the mask", {100, 0}, false},
      {"far outside", {190, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Hit(Vector2{270, 480} + c.offset) == wide->GetGameObject(), c.hitsWide);
  }
}

TEST_F(HitTest, CutoutOverlayPassesTouchesOnlyThroughHoles) {
  Image* buttonImage = AddImage(canvasObject, "Button", {0, 0}, {100, 60});
  auto* button = buttonImage->GetGameObject()->AddComponent<Button>();
  int clicks = 0;
  button->OnClick().AddListener([&] { ++clicks; });

  GameObject* overlayObject = GameObject::Create("Tutorial");
  auto* overlayRect = overlayObject->AddComponent<RectTransform>();
  auto* overlayCanvas = overlayObject->AddComponent<Canvas>();
  overlayCanvas->SetSortingOrder(100);
  // Anchors from {0, 0} to {1, 1} with no size of its own stretch the tint over the whole overlay,
  // so every point outside the hole meets it first.
  RectTransform* tintRect = Child(overlayObject, "Tint", {0, 0}, {0, 0}, {0, 0});
  tintRect->SetAnchorMax({1, 1});
  auto* tint = tintRect->GetGameObject()->AddComponent<CutoutOverlay>();
  tint->SetColor(Color{0, 0, 0, 0.6f});
  auto* filter = tintRect->GetGameObject()->AddComponent<HoleFilter>();
  Image* hole = AddImage(overlayObject, "Hole", {0, 0}, {120, 80});
  // The hole image lies above the button as well, yet a touch at the centre has to reach the
  // button. An image that cuts a hole must therefore not take the hit itself.
  hole->SetCutsHole(true);
  filter->holes.push_back(hole->GetRectTransform());
  (void)overlayRect;

  struct Case {
    const char* name;
    Vector2 offset;
    bool reachesButton;
  };
  // The hole reaches 60 sideways and the button 50, so an offset of 55 passes through the hole and
  // misses the button. Only the point 200 above the centre must land on the tint.
  constexpr Case cases[] = {
      {"inside the hole and the button", {0, 0}, true},
      {"inside the hole beside the button", {55, 0}, false},
      {"outside the hole", {0, 200}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* hit = Hit(Vector2{270, 480} + c.offset);
    EXPECT_EQ(hit == buttonImage->GetGameObject(), c.reachesButton);
    if (!c.reachesButton && c.offset.y != 0) { EXPECT_EQ(hit, tint->GetGameObject()); }
  }
  // A real tap through the hole clicks the button beneath.
  app->PostEvent(PlatformEvent::Pointer(PlatformEvent::Type::PointerDown, 0, {270, 480}));
  Frame();
  app->PostEvent(PlatformEvent::Pointer(PlatformEvent::Type::PointerUp, 0, {270, 480}));
  Frame(2);
  EXPECT_EQ(clicks, 1);
  // This tap is 220 above the centre, outside the hole, so the tint takes it and the count stays
  // at 1.
  app->PostEvent(PlatformEvent::Pointer(PlatformEvent::Type::PointerDown, 0, {270, 700}));
  Frame();
  app->PostEvent(PlatformEvent::Pointer(PlatformEvent::Type::PointerUp, 0, {270, 700}));
  Frame(2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(HitTest, ButtonIgnoresClicksWhileNotInteractable) {
  Image* image = AddImage(canvasObject, "Button", {0, 0}, {100, 60});
  auto* button = image->GetGameObject()->AddComponent<Button>();
  int clicks = 0;
  // The persistent listener adds 1 and the runtime one 10, so the total tells which of them ran.
  // The first click gives 11. RemoveAllListeners drops only the runtime listener, so the second
  // gives 12, and removing that listener again by its id reports false.
  button->OnClick().AddPersistentListener([&] { ++clicks; });
  int runtime = button->OnClick().AddListener([&] { clicks += 10; });
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(clicks, 11);
  button->OnClick().RemoveAllListeners();
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(clicks, 12);
  EXPECT_FALSE(button->OnClick().RemoveListener(runtime));
  button->SetInteractable(false);
  EXPECT_FALSE(button->Click());
  button->SetInteractable(true);
  // The button's own flag is on again here, so the refusal comes from the group on the canvas
  // above. The dumped value reports that combined state and not the button's flag.
  auto* group = canvasObject->AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  EXPECT_FALSE(button->Click());
  EXPECT_EQ(button->DumpInteractable(), std::optional<bool>(false));
  EXPECT_EQ(clicks, 12);
}

}  // namespace
}  // namespace Engine::UI
