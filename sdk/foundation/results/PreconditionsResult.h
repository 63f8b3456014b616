#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Qavix::Core {

// The outcome of one argument check: no message on success, the failure text otherwise.
struct PreconditionsResult {
  PreconditionsResult() = default;
  explicit PreconditionsResult(std::optional<std::string> errorMessage) : ErrorMessage(std::move(errorMessage)) {}

  // True exactly when the check passed; callers write `if (!Preconditions::NotNull(x, "x")) return ...;`.
  operator bool() const { return !ErrorMessage.has_value(); }  // NOLINT(google-explicit-constructor)

  std::optional<std::string> ErrorMessage;
};

}  // namespace Qavix::Core
