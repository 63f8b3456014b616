/*
 * Gives static access to the current Runtime's FrameClock, looked up again on each call. Nothing
 * is cached here, so a setter's new value is what the next read returns.
 */
#include "engine/runtime/Time.h"

#include "engine/runtime/Runtime.h"

namespace Engine {

static FrameClock& C() {
  return Runtime::Current().Clock();
}

float Time::DeltaTime() {
  return static_cast<float>(C().deltaTime);
}
float Time::UnscaledDeltaTime() {
  return static_cast<float>(C().unscaledDeltaTime);
}
float Time::GameTime() {
  return static_cast<float>(C().time);
}
// Avoids the float's loss of precision: from 262144 s on, neighbouring floats are 1/32 s apart,
// longer than a 1/60 s frame.
double Time::GameTimeAsDouble() {
  return C().time;
}
float Time::UnscaledTime() {
  return static_cast<float>(C().unscaledTime);
}
float Time::RealtimeSinceStartup() {
  return static_cast<float>(C().realtime);
}
double Time::RealtimeSinceStartupAsDouble() {
  return C().realtime;
}
int64_t Time::FrameCount() {
  return C().frameCount;
}
float Time::TimeScale() {
  return C().timeScale;
}
void Time::SetTimeScale(float scale) {
  C().timeScale = scale < 0.0f ? 0.0f : scale;
}
float Time::MaximumDeltaTime() {
  return C().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float seconds) {
  C().maximumDeltaTime = seconds;
}

}  // namespace Engine
