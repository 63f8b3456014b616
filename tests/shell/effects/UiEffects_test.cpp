/*
 * Steps an Application through simulated frames and reads back what small visual helpers leave on
 * their components: the turn of an image, the width of a rect, a material value and a colour. The
 * spinner and the highlight are wired on an inactive object, so their fields are complete when
 * activation enables them. Sixty frames count as one second.
 */
#include "shell/effects/RotateAnimation.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "shell/effects/ExtendedContentSizeFitter.h"
#include "shell/effects/HighlightShaderHelper.h"
#include "shell/effects/UIExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using Engine::GameObject;

class UiEffectsTest : public ::testing::Test {
 protected:
  void SetUp() override { app = std::make_unique<Engine::Application>(); }
  void TearDown() override { app.reset(); }

  // The z angle of the image's turn, 0..360.
  static float Angle(const Engine::UI::Image* image) {
    // fmod keeps the sign of its input, so a turn of 450 gives 90 directly, while -90 stays -90
    // and needs the 360 added below to become 270.
    float z = std::fmod(image->GetTransform()->LocalEulerAngles().z, 360.0f);
    return z < 0 ? z + 360.0f : z;
  }

  std::unique_ptr<Engine::Application> app;
};

TEST_F(UiEffectsTest, ASpinAtNinetyDegreesASecondTurnsOnceInFourSecondsAndRestartsFromZero) {
  GameObject* o = GameObject::Create("Spinner");
  o->SetActive(false);
  auto* image = o->AddComponent<Engine::UI::Image>();
  auto* spin = o->AddComponent<RotateAnimation>();
  spin->_image = image;
  spin->_rotateSpeed = 90;
  // A count of -1 makes the spin endless.
  spin->_rotateCount = -1;
  o->SetActive(true);
  app->StepFrames(60);
  EXPECT_NEAR(Angle(image), 90, 1.0);
  // Four more seconds add 360 degrees, 450 in all, which is 90 again. A spin that stopped after
  // one turn would not pass through to this angle.
  app->StepFrames(60 * 4);
  EXPECT_NEAR(Angle(image), 90, 1.0) << "an endless spin goes round again";
  o->SetActive(false);
  const float hiddenAt = Angle(image);
  app->StepFrames(30);
  EXPECT_NEAR(Angle(image), hiddenAt, 1e-3) << "a hidden spin stops";
  o->SetActive(true);
  // No frame has run since the activation, so enabling itself puts the angle back to zero.
  EXPECT_NEAR(Angle(image), 0, 1e-3);
  app->StepFrames(30);
  // Half a second from zero gives 45; going on from the hidden angle would give about 135.
  EXPECT_NEAR(Angle(image), 45, 1.0);
}

TEST_F(UiEffectsTest, TheClampedFitterHoldsSizesBetweenItsLimitsOncePerFrame) {
  struct Case {
    float preferred, min, max, expected;
  };
  // A maximum of 0 means no upper limit, so 500 in 100..0 stays 500. With a maximum of 300 the
  // same 500 is cut to 300, and 80 is raised to the minimum of 100.
  const Case cases[] = {
      {80, 100, 0, 100},
      {500, 100, 0, 500},
      {500, 100, 300, 300},
      {200, 100, 300, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.preferred << " in " << c.min << ".." << c.max);
    GameObject* o = GameObject::Create("Fitted");
    auto* rect = o->AddComponent<Engine::RectTransform>();
    auto* element = o->AddComponent<Engine::UI::LayoutElement>();
    element->SetPreferredWidth(c.preferred);
    auto* fitter = o->AddComponent<ExtendedContentSizeFitter>();
    fitter->SetHorizontalFit(Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
    fitter->MinWidth = c.min;
    fitter->MaxWidth = c.max;
    app->StepFrames(1);
    fitter->SetLayoutHorizontal();
    EXPECT_FLOAT_EQ(rect->Size().x, c.expected);
    // A width of 1 lies below every expected result, so a refit in this frame would show.
    rect->SetSizeDelta({1, 0});
    fitter->SetLayoutHorizontal();
    EXPECT_FLOAT_EQ(rect->Size().x, 1) << "a second pass in the same frame changes nothing";
    app->StepFrames(1);
    fitter->SetLayoutHorizontal();
    EXPECT_FLOAT_EQ(rect->Size().x, c.expected) << "the next frame fits again";
    GameObject::DestroyImmediate(o);
  }
}

TEST_F(UiEffectsTest, TheHighlightClockIsTwiceTheGameTimePlusTheDelay) {
  // Lets game time move off zero, as the doubled term would otherwise add nothing. At 0.5 s the
  // clock reads 2 * 0.5 + 0.5 = 1.5.
  app->StepFrames(30);
  GameObject* o = GameObject::Create("Shine");
  o->SetActive(false);
  auto* image = o->AddComponent<Engine::UI::Image>();
  auto* helper = o->AddComponent<HighlightShaderHelper>();
  helper->_material = std::make_shared<Engine::Material>(Engine::Material::HighlightSweepShader);
  helper->_renderer = image;
  helper->_updateOnEnable = true;
  helper->_updateMaterial = true;
  helper->_delay = 0.5f;
  o->SetActive(true);
  // Read without stepping a frame, so the value must have been written during activation.
  EXPECT_NEAR(helper->_material->GetFloat("_CurrentTime"), 2 * Engine::Time::GameTime() + 0.5f, 1e-4);
  EXPECT_EQ(image->GetMaterial(), helper->_material);
}

TEST_F(UiEffectsTest, ChangeAlphaKeepsTheColour) {
  GameObject* o = GameObject::Create("Dim");
  auto* image = o->AddComponent<Engine::UI::Image>();
  image->SetColor({0.2f, 0.4f, 0.6f, 1});
  // The call hands back the image it was given, so it can be used inside a larger expression.
  EXPECT_EQ(UIExtensions::ChangeAlpha(image, 0.3f), image);
  Engine::Color c = image->GetColor();
  EXPECT_FLOAT_EQ(c.r, 0.2f);
  EXPECT_FLOAT_EQ(c.g, 0.4f);
  EXPECT_FLOAT_EQ(c.b, 0.6f);
  EXPECT_FLOAT_EQ(c.a, 0.3f);
}

}  // namespace
