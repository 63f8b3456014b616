#pragma once

// What a task's fault says, for tests that check which exception a task ended with.

#include <exception>
#include <stdexcept>
#include <string>

namespace Engine::Tasks::Testing {

// The what() text of a std::exception held in `e`.
inline std::string Message(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) { return ex.what(); }
}

inline std::exception_ptr Error(const char* text) {
  return std::make_exception_ptr(std::runtime_error(text));
}

}  // namespace Engine::Tasks::Testing
