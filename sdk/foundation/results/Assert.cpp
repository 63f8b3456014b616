#include "sdk/foundation/results/Assert.h"

#include <mutex>

namespace Qavix::Core {
namespace {

std::recursive_mutex& Lock() {
  static std::recursive_mutex lock;
  return lock;
}

Assert::Callback& CurrentCallback() {
  static Assert::Callback callback;
  return callback;
}

}  // namespace

Engine::Routine Assert::EndedSteps() {
  co_return;
}

void Assert::EnableAssertCallback(Callback callback) {
  std::lock_guard lock(Lock());
  CurrentCallback() = std::move(callback);
}

void Assert::DisableAssertCallback() {
  std::lock_guard lock(Lock());
  CurrentCallback() = nullptr;
}

void Assert::DoAssert(std::string_view defaultMsg, std::string_view customMsg, std::span<const Util::FormatArg> args) {
  std::string message = customMsg.empty() ? std::string(defaultMsg) : Util::StringFormat::FormatArgs(customMsg, args);
  AssertionException exception("Assertion Failed! " + message);
  std::lock_guard lock(Lock());
  if (CurrentCallback()) {
    CurrentCallback()(exception);
    return;
  }
  throw exception;
}

}  // namespace Qavix::Core
