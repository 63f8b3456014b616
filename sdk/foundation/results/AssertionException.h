#pragma once

#include <stdexcept>
#include <string>

namespace Qavix::Core {

class AssertionException : public std::runtime_error {
 public:
  explicit AssertionException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Qavix::Core
