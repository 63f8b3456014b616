#pragma once

#include "operations/IDailyChallengeFlow.h"

// The daily challenge's answer to operations: the flow flag of the daily challenge's state.
class DailyChallengeFlowState final : public IDailyChallengeFlow {
 public:
  bool IsDailyChallengeFlowActive() override;
};
