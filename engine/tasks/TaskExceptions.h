#pragma once

#include <stdexcept>
#include <string>

namespace Engine::Tasks {

// Thrown by Result() of a canceled task, and what a canceled task reports when it is awaited.
class TaskCanceledException : public std::runtime_error {
 public:
  TaskCanceledException() : std::runtime_error("A task was canceled.") {}
  explicit TaskCanceledException(const std::string& message) : std::runtime_error(message) {}
};

// Misuse of the task library: finishing a completion source twice, reading an unfinished source.
class InvalidOperationException : public std::logic_error {
 public:
  explicit InvalidOperationException(const std::string& message) : std::logic_error(message) {}
};

}  // namespace Engine::Tasks
