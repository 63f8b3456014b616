/*
 * Checks that the result matchers explain a mismatch with the value's own text, so that a failed
 * expectation shows the cause. Explain runs a matcher that must not match and returns what it
 * wrote to the listener. The tests then search that text for the error message of a Result or the
 * collected message of a MultiPreconditions.
 */
#include "support/ResultMatchers.h"

#include <gtest/gtest.h>

#include <string>

#include "sdk/foundation/results/MultiPreconditions.h"
#include "sdk/foundation/results/Result.h"

namespace Qavix::Core {
namespace {

enum class Fault { None, Timeout, Denied };

// What a failed expectation would print about the value.
template <typename M, typename T>
std::string Explain(const M& matcher, const T& value) {
  ::testing::StringMatchResultListener listener;
  // A match would leave nothing useful to read, so it counts as a test failure of its own.
  EXPECT_FALSE(::testing::ExplainMatchResult(matcher, value, &listener));
  return listener.str();
}

TEST(ResultMatchers, AFailureShowsTheResultsOwnText) {
  auto failed = Result<Fault>::Error(Fault::Timeout, "the server took too long");
  EXPECT_THAT(failed, FailedWith(Fault::Timeout));
  EXPECT_THAT(failed, ::testing::Not(IsSuccessful()));
  EXPECT_NE(Explain(IsSuccessful(), failed).find("the server took too long"), std::string::npos);
  std::string wrong = Explain(FailedWith(Fault::Denied), failed);
  EXPECT_NE(wrong.find("the server took too long"), std::string::npos) << wrong;

  auto fine = Result<int, Fault>::Success(42);
  EXPECT_THAT(fine, IsSuccessful());
  // Asking a success for a failure prints its text form, value included.
  EXPECT_NE(Explain(FailedWith(Fault::Denied), fine).find("succeeded: Success: 42"), std::string::npos);
  EXPECT_EQ(::testing::DescribeMatcher<Result<Fault>>(IsSuccessful()), "is successful");
}

TEST(ResultMatchers, ChecksWithoutATextShowTheirMessage) {
  MultiPreconditions checks;
  EXPECT_THAT(checks, IsSuccessful());
  checks.True(false, "A");
  EXPECT_NE(Explain(IsSuccessful(), checks).find("Statement is not true. A"), std::string::npos);
}

}  // namespace
}  // namespace Qavix::Core
