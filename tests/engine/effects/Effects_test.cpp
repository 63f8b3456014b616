/*
 * Steps an animation controller, a particle emitter and a sweep material through chosen times and
 * checks the state, value or particle count that results. The fixture builds an Application before
 * each test body, so one exists whenever a test creates its objects. Time moves only by the
 * amounts the tests pass in, apart from one app step, which lets the expected numbers be worked
 * out by hand.
 */
#include "engine/effects/AnimationController.h"

#include "engine/effects/Material.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace Engine::Effects {
namespace {

class EffectsTest : public ::testing::Test {
 protected:
  EffectsTest() : app(std::make_unique<Application>()) {}
  std::unique_ptr<Application> app;
};

TEST_F(EffectsTest, AnimationStatesTriggersAndBools) {
  GameObject* go = GameObject::Create("Item");
  auto* anim = go->AddComponent<AnimationController>();
  float alpha = -1;
  // Each curve is a list of time and value keys, and its setter writes to the local alpha by
  // reference, so alpha must outlive every later Advance or Play.
  anim->AddState({"Unlocked", 0.5f, false, {{[&](float v) { alpha = v; }, {{0, 1}, {0.5f, 1}}}}});
  anim->AddState({"Locked", 1.0f, false, {{[&](float v) { alpha = v; }, {{0, 1}, {1, 0.4f}}}}});
  anim->AddState({"Pulse", 1.0f, true, {{[&](float v) { alpha = v; }, {{0, 0}, {0.5f, 1}, {1, 0}}}}});
  anim->AddTransition({"", "Locked", "", "Locked", true, false});
  anim->AddTransition({"", "Pulse", "Pulse", "", true, false});
  anim->AddTransition({"Pulse", "Unlocked", "Stop", "", true, false});
  // No Play call comes first: the step itself enters the state added first, and alpha leaving -1
  // shows that its curve was applied.
  app->Step();
  EXPECT_EQ(anim->CurrentState(), "Unlocked");
  EXPECT_FLOAT_EQ(alpha, 1);
  anim->SetBool("Locked", true);
  // A zero advance still evaluates transitions, without moving time along the new state's curve.
  anim->Advance(0);
  EXPECT_EQ(anim->CurrentState(), "Locked");
  anim->Advance(0.5f);
  // Half way from 1 to 0.4 is 0.7.
  EXPECT_NEAR(alpha, 0.7f, 1e-5f);
  // Play samples the curve at once: normalized time 1 is the last key, 0.4, with no Advance
  // needed.
  anim->Play("Locked", 1.0f);
  EXPECT_NEAR(alpha, 0.4f, 1e-5f);
  anim->SetBool("Locked", false);
  anim->SetTrigger("Pulse");
  anim->Advance(0);
  EXPECT_EQ(anim->CurrentState(), "Pulse");
  anim->Advance(1.25f);  // loops: 0.25 s into the cycle
  // 0.25 s is half way up the rise from 0 at 0 s to 1 at 0.5 s.
  EXPECT_NEAR(alpha, 0.5f, 1e-5f);
  anim->SetTrigger("Stop");
  anim->Advance(0.01f);
  EXPECT_EQ(anim->CurrentState(), "Unlocked");
  anim->Play(AnimationController::StringToHash("Locked"), 0.5f);
  EXPECT_EQ(anim->CurrentState(), "Locked");
  EXPECT_NEAR(anim->NormalizedTime(), 0.5f, 1e-5f);
}

TEST_F(EffectsTest, ParticlesBurstLiveAndDie) {
  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<RectTransform>();
  canvasObject->AddComponent<UI::Canvas>();
  GameObject* go = GameObject::Create("Confetti", canvasObject);
  go->AddComponent<RectTransform>();
  auto* emitter = go->AddComponent<ParticleEmitter>();
  ParticleSettings s;
  s.burst = 30;
  s.rate = 10;
  s.duration = 1;
  // Equal bounds give all particles the same lifetime, which makes the counts below predictable.
  s.lifetimeMin = s.lifetimeMax = 0.5f;
  emitter->SetSettings(s);
  EXPECT_FALSE(emitter->IsAlive());
  emitter->Play();
  EXPECT_EQ(emitter->ParticleCount(), 30);
  emitter->Simulate(0.25f);
  // 0.25 s at 10 per second is 2.5, of which two whole particles join the burst of 30.
  EXPECT_EQ(emitter->ParticleCount(), 32);
  emitter->Simulate(0.3f);  // the burst dies at 0.5 s
  EXPECT_LT(emitter->ParticleCount(), 10);
  // The clock is now at 1.05 s, past the 1 s duration, so emission has ended. Late particles can
  // outlive it, which is why IsAlive is checked only after a further second.
  emitter->Simulate(0.5f);
  EXPECT_FALSE(emitter->IsPlaying());
  emitter->Simulate(1.0f);
  EXPECT_FALSE(emitter->IsAlive());
  emitter->Restart();
  EXPECT_EQ(emitter->ParticleCount(), 30);
  emitter->Stop(true);
  EXPECT_EQ(emitter->ParticleCount(), 0);
}

TEST_F(EffectsTest, SweepProgressFollowsTheMaterialClock) {
  Material m(Material::HighlightSweepShader);
  // The expected values fit a clock that runs at twice the seconds: at 10.25 it reads 20.5, which
  // is 0.5 past the stored 20. At 11 it is 2 past, beyond the duration of 1, and the negative
  // result means no sweep is showing.
  m.SetFloat("_CurrentTime", 2 * 10.0f);
  m.SetFloat("_Duration", 1);
  EXPECT_LT(m.SweepProgress(9.0f), 0);
  EXPECT_NEAR(m.SweepProgress(10.25f), 0.5f, 1e-5f);
  EXPECT_LT(m.SweepProgress(11.0f), 0);
  m.SetFloat("_Repeat", 4);
  // 24.5 is 4.5 past the start, and a repeat of 4 wraps that to 0.5.
  EXPECT_NEAR(m.SweepProgress(12.25f), 0.5f, 1e-5f);
  int id = Material::PropertyToID("_CurrentTime");
  EXPECT_EQ(id, Material::PropertyToID("_CurrentTime"));
  m.SetFloat(id, 3);
  EXPECT_EQ(m.GetFloat("_CurrentTime"), 3);
  EXPECT_LT(Material().SweepProgress(1), 0);
}

}  // namespace
}  // namespace Engine::Effects
