/*
 * Checks where the explanation box ends up when its anchor, its control or the window changes. The
 * set-up places a control on the screen canvas and an anchor on the overlay; tests move the
 * anchor, show the box there, step frames and read the box's rectangle back. Offsets and margins
 * are in overlay units while rectangles are compared in screen pixels, so the overlay's scale
 * factor converts between them.
 */
#include "shell/tutorials/TutorialInfoPanel.h"

#include "TutorialFixture.h"

#include "engine/platform/ScreenState.h"
#include "engine/resources/Localization.h"
#include "shell/tutorials/TutorialInfoBox.h"

#include <string>

namespace {
using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;
using TutorialTesting::TutorialFixture;

// An explanation box shown at an anchor of the overlay, the size the game's anchors have, next to a
// control of the screen beneath that the overlay highlights and points at.
class TutorialInfoPanelTest : public TutorialFixture {
 protected:
  void SetUp() override {
    Engine::Localization::Current().AddTerms("en", {{"Explain", "Tap the button to see what it does for you."}});
    control = Place("Control", {270, 700}, {200, 80});
    anchor = TutorialCanvasBuilder::Rect(overlay->GetGameObject(), "Anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {620, 150});
    overlay->AddUnMask(control, nullptr, Engine::UI::Image::Type::Simple);
    overlay->ShowPointer(control, 0, 35);
  }

  // Looks the box up by name on each call rather than keeping a pointer. If it is missing, the
  // expectation fails and an empty rectangle comes back, so the test goes on without dereferencing
  // null.
  Rect Box() {
    Engine::GameObject* box = overlay->GetGameObject()->FindChild("InfoPanel");
    EXPECT_NE(box, nullptr);
    return box != nullptr ? box->GetComponent<RectTransform>()->WorldRect() : Rect();
  }
  void Resize(int width, int height) {
    app->Screen().Resize(width, height);
    // Rectangles read straight after the resize could still be those of the old layout, so some
    // frames pass first.
    Frame(3);
  }
  // Allows half a pixel over each edge for rounding in the layout.
  static bool Inside(const Rect& box, float width, float height) {
    return box.x >= -0.5f && box.y >= -0.5f && box.XMax() <= width + 0.5f && box.YMax() <= height + 0.5f;
  }

  RectTransform* control = nullptr;
  RectTransform* anchor = nullptr;
};

TEST_F(TutorialInfoPanelTest, TheBoxKeepsItsPlaceBelowItsControlWhileTheScreenIsLaidOutAgain) {
  TutorialInfoBox::MoveAnchor(anchor, control, -150);
  TutorialInfoBox::Show(TutorialCanvasBuilder::InfoPanelTemplate(*overlay), anchor, "Explain");
  Frame(2);
  // The offset of -150 given to MoveAnchor is in overlay units, so it is scaled before being
  // compared with pixel positions.
  const float below = 150 * overlay->GetScaleFactor();
  EXPECT_NEAR(Box().Center().y, control->WorldRect().Center().y - below, 0.5f);
  // The control moves (a list scrolled, a panel grown), then the window turns: the box goes along.
  control->SetAnchoredPosition({300, 400});
  Frame(2);
  EXPECT_NEAR(Box().Center().y, control->WorldRect().Center().y - below, 0.5f);
  Resize(960, 540);
  // The scale factor is read again because it can change with the window; the value computed
  // before the turn may no longer hold.
  EXPECT_NEAR(Box().Center().y, control->WorldRect().Center().y - 150 * overlay->GetScaleFactor(), 0.5f);
  EXPECT_TRUE(Inside(Box(), 960, 540)) << Box().x << ", " << Box().y;
}

TEST_F(TutorialInfoPanelTest, TheBoxStaysInsideWindowsTooNarrowOrTooShortForWhereItWouldStand) {
  struct Case {
    const char* name;
    int width, height;
    Vector2 anchorAt;  // overlay units from the middle
  };
  const Case cases[] = {
      {"a window narrower than the box", 360, 480, {0, 0}},
      {"an anchor above the top of the window", 540, 960, {0, 700}},
      {"an anchor beside the right edge of a wide window", 960, 540, {400, -300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Resize(c.width, c.height);
    anchor->SetAnchoredPosition(c.anchorAt);
    TutorialInfoBox::Show(TutorialCanvasBuilder::InfoPanelTemplate(*overlay), anchor, "Explain");
    Frame(2);
    const Rect box = Box();
    EXPECT_TRUE(Inside(box, static_cast<float>(c.width), static_cast<float>(c.height)))
        << box.x << ", " << box.y << ", " << box.width << " × " << box.height;
    // The margin is checked at the left and right edges only. At the top and bottom the box just
    // has to be inside the window.
    const float margin = TutorialInfoPanel::Margin * overlay->GetScaleFactor();
    EXPECT_GE(box.x, margin - 0.5f);
    EXPECT_LE(box.XMax(), c.width - margin + 0.5f);
    // Box finds the panel by name, so this one has to be gone before the next case shows its own;
    // the frame gives the removal time to happen.
    TutorialInfoBox::Hide(anchor);
    Frame();
  }
  // With the room back the box takes the width it was given again.
  Resize(360, 480);
  anchor->SetAnchoredPosition({0, 0});
  TutorialInfoBox::Show(TutorialCanvasBuilder::InfoPanelTemplate(*overlay), anchor, "Explain");
  Frame(2);
  // Show is not called again after this resize, so the box already on screen, laid out for a 360
  // pixel window, must itself grow back to its anchor's width.
  Resize(1280, 720);
  EXPECT_NEAR(Box().width, anchor->WorldRect().width, 0.5f);
}

}  // namespace
