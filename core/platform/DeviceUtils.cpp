/*
 * Tells whether an Android device reports a GSM phone, asking a replaceable source that a mutex
 * guards.
 */
#include "core/platform/DeviceUtils.h"

#include "engine/runtime/Application.h"

#include <mutex>
#include <utility>

namespace {

std::mutex g_mutex;
std::function<int()> g_phoneType;

}  // namespace

bool DeviceUtils::HasCellPhoneFeature() {
  if (Engine::Application::Platform() != Engine::RuntimePlatform::Android) { return false; }
  std::function<int()> source;
  {
    // The source is copied under the lock and called after its release, so a source that itself
    // calls SetPhoneTypeSource does not deadlock.
    std::lock_guard<std::mutex> guard(g_mutex);
    source = g_phoneType;
  }
  const int phoneType = source ? source() : PHONE_TYPE_NONE;
  return phoneType == PHONE_TYPE_GSM;
}

void DeviceUtils::SetPhoneTypeSource(std::function<int()> source) {
  std::lock_guard<std::mutex> guard(g_mutex);
  g_phoneType = std::move(source);
}
