#pragma once

#include <string_view>

namespace Qavix::Metrics::Analytics {

enum class CodeFlowState { Success = 0, Failure = 1, Missing = 2 };

inline std::string_view CodeFlowStateName(CodeFlowState s) {
  switch (s) {
    case CodeFlowState::Success:
      return "Success";
    case CodeFlowState::Failure:
      return "Failure";
    case CodeFlowState::Missing:
      return "Missing";
  }
  return {};
}

enum class GameEconomy { Free = 0, Paid = 1, MixedSpend = 2 };

}  // namespace Qavix::Metrics::Analytics
