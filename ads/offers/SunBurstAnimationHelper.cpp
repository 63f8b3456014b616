/*
 * Starts a fresh linear turn on each enable and kills it on disable, so a re-enabled component
 * never stacks two rotations.
 */
#include "ads/offers/SunBurstAnimationHelper.h"

#include "engine/runtime/References.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Tweens.h"

void SunBurstAnimationHelper::DescribeReferences(Engine::References& refs) {
  refs.Required("sunburst", sunburst);
}

void SunBurstAnimationHelper::OnEnable() {
  _turn.Kill();
  if (!sunburst) { return; }
  Engine::Vector3 end = sunburst->LocalEulerAngles();
  // The end is one full turn past the current angle, so 30 degrees runs to 390.
  end.z += 360.0f;
  _turn = Engine::Tweens::LocalRotate(*sunburst, end, turnDuration, Engine::RotateMode::FastBeyond360)
              .SetEase(Engine::Ease::Linear)
              .SetLoops(loopCount)
              .SetLink(this);
}

void SunBurstAnimationHelper::OnDisable() {
  _turn.Kill();
}
