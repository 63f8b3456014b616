#include "sdk/foundation/results/Preconditions.h"

#include <mutex>

namespace Qavix::Core {
namespace {

std::mutex& CallbackMutex() {
  static std::mutex mutex;
  return mutex;
}

Preconditions::FailCallback& Callback() {
  static Preconditions::FailCallback callback;
  return callback;
}

}  // namespace

PreconditionsResult Preconditions::LogFailure(std::string_view defaultMessage, std::string_view customMessage,
                                              std::span<const Util::FormatArg> args) {
  std::string custom;
  if (!customMessage.empty()) {
    try {
      custom = Util::StringFormat::FormatArgs(customMessage, args);
    } catch (const std::exception&) {
      // A check must not throw because its own message is malformed: keep the text as written.
      custom = std::string(customMessage);
    }
  }
  std::string text = "Precondition Failed! ";
  text += defaultMessage;
  text += ' ';
  text += custom;
  FailCallback callback;
  {
    std::lock_guard lock(CallbackMutex());
    callback = Callback();
  }
  if (callback) callback(text);
  return PreconditionsResult(std::move(text));
}

void Preconditions::EnablePreconditionFailCallback(FailCallback callback) {
  std::lock_guard lock(CallbackMutex());
  Callback() = std::move(callback);
}

void Preconditions::DisablePreconditionFailCallback() {
  std::lock_guard lock(CallbackMutex());
  Callback() = nullptr;
}

}  // namespace Qavix::Core
