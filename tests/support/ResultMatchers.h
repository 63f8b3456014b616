#pragma once

// GoogleTest matchers for outcomes: EXPECT_THAT(result, IsSuccessful()) and
// EXPECT_THAT(result, FailedWith(code)). A mismatch prints the outcome's own text (its error value,
// message and inner errors), which a bare EXPECT_TRUE(result.IsSuccessful()) would hide. They take
// anything with IsSuccessful(), and print ToString() or ErrorMessage() where it has one; FailedWith also needs
// ErrorValue(). Like a direct call, matching marks the result as inspected.

#include <gmock/gmock.h>

#include <string>

namespace ResultMatchers {

template <typename T>
std::string OutcomeText(const T& outcome) {
  if constexpr (requires { outcome.ToString(); }) {
    return outcome.ToString();
  } else if constexpr (requires { outcome.ErrorMessage(); }) {
    return outcome.ErrorMessage();
  } else {
    // Outcomes without a text form of their own still say which way they went.
    return outcome.IsSuccessful() ? "successful" : "a failure";
  }
}

MATCHER(IsSuccessful, negation ? "failed" : "is successful") {
  if (arg.IsSuccessful()) {
    *result_listener << "which succeeded";
    return true;
  }
  *result_listener << "which is " << OutcomeText(arg);
  return false;
}

MATCHER_P(FailedWith, code, "failed with " + ::testing::PrintToString(code)) {
  if (arg.IsSuccessful()) {
    *result_listener << "which succeeded: " << OutcomeText(arg);
    return false;
  }
  if (arg.ErrorValue() == code) { return true; }
  *result_listener << "which failed with " << ::testing::PrintToString(arg.ErrorValue()) << ": " << OutcomeText(arg);
  return false;
}

}  // namespace ResultMatchers

using ResultMatchers::FailedWith;
using ResultMatchers::IsSuccessful;
