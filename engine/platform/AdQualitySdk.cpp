/*
 * Counts starts and keeps the last app key, then answers through the shared scheduler rather than
 * inside Initialize.
 */
#include "engine/platform/AdQualitySdk.h"

#include "engine/platform/StandInScheduler.h"

#include <utility>

namespace Engine {

namespace {
struct State {
  int starts = 0;
  std::string appKey;
};
State& S() {
  static State state;
  return state;
}
}  // namespace

void AdQualitySdk::Reset() {
  S() = State{};
}

void AdQualitySdk::Initialize(const std::string& appKey, Configuration configuration) {
  S().starts += 1;
  S().appKey = appKey;
  // Without a callback nothing is scheduled. Reset does not withdraw one that is already
  // scheduled.
  if (configuration.OnSdkConfigured) { StandInScheduler::Schedule(0.1f, std::move(configuration.OnSdkConfigured)); }
}

int AdQualitySdk::InitializeCount() {
  return S().starts;
}

const std::string& AdQualitySdk::AppKey() {
  return S().appKey;
}

}  // namespace Engine
