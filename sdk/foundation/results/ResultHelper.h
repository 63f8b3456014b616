#pragma once

#include <memory>

#include "sdk/foundation/results/Result.h"

namespace Qavix::Core {

// For fire-and-forget calls whose outcome is deliberately ignored.
struct ResultHelper {
  template <typename R>
  static const R& DropErrors(const R& result) {
    result.PreventUncheckedError();
    return result;
  }
  template <typename R>
  static R* DropErrors(R* result) {
    if (result != nullptr) result->PreventUncheckedError();
    return result;
  }
  template <typename R>
  static const std::shared_ptr<R>& DropErrors(const std::shared_ptr<R>& result) {
    if (result) result->PreventUncheckedError();
    return result;
  }
};

}  // namespace Qavix::Core
