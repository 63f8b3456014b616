#pragma once

namespace Engine::Tasks {

// The numbering is the one callers persist and compare against: the three final states are 5, 6, 7.
enum class TaskStatus : int {
  Created = 0,
  WaitingForActivation = 1,
  WaitingToRun = 2,
  Running = 3,
  WaitingForChildrenToComplete = 4,
  RanToCompletion = 5,
  Canceled = 6,
  Faulted = 7,
};

constexpr bool IsFinal(TaskStatus status) {
  return status == TaskStatus::RanToCompletion || status == TaskStatus::Canceled || status == TaskStatus::Faulted;
}

const char* ToString(TaskStatus status);

}  // namespace Engine::Tasks
