#pragma once

// The SDK reports a few failure kinds by exception (malformed JSON, writer misuse, missing dictionary
// entries). These types name those kinds so callers can catch exactly the one they expect; each derives
// from the closest standard exception so a plain `catch (const std::exception&)` still works.

#include <stdexcept>
#include <string>

namespace Qavix::Core {

class ArgumentException : public std::invalid_argument {
 public:
  explicit ArgumentException(const std::string& message) : std::invalid_argument(message) {}
};

class InvalidOperationException : public std::logic_error {
 public:
  explicit InvalidOperationException(const std::string& message) : std::logic_error(message) {}
};

class OverflowException : public std::overflow_error {
 public:
  OverflowException() : std::overflow_error("Arithmetic operation resulted in an overflow.") {}
  explicit OverflowException(const std::string& message) : std::overflow_error(message) {}
};

class IndexOutOfRangeException : public std::out_of_range {
 public:
  IndexOutOfRangeException() : std::out_of_range("Index was outside the bounds of the array.") {}
  explicit IndexOutOfRangeException(const std::string& message) : std::out_of_range(message) {}
};

class FormatException : public std::runtime_error {
 public:
  FormatException() : std::runtime_error("Input string was not in a correct format.") {}
  explicit FormatException(const std::string& message) : std::runtime_error(message) {}
};

// A failure without a more specific kind ("Result was not successful.", missing dictionary entries).
class GeneralException : public std::runtime_error {
 public:
  explicit GeneralException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Qavix::Core
