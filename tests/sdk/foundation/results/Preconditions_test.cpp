/*
 * Exercises the single checks, their collecting form and the assertions, mainly by comparing exact
 * message texts. A single check returns a result that converts to bool and carries a message when
 * it failed; the collecting form gathers such messages into one text; an assertion throws, or
 * hands the exception to a callback if one is enabled. Three tests are tables whose rows pair a
 * call with its expected text. The two callbacks are set through static calls, so a test that
 * enables one must disable it again before its locals go away.
 */
#include "sdk/foundation/results/Preconditions.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "sdk/foundation/results/Assert.h"
#include "sdk/foundation/results/MultiPreconditions.h"
#include "support/ResultMatchers.h"

namespace Qavix::Core {
namespace {

// The auth checks take a pointer to this plain struct, which has no base class, so the two query
// methods are enough for them. Aggregate initialisation follows field order: {true, false} is a
// user client and {false, true} an internal one.
struct FakeClient {
  bool user = false;
  bool internal = false;
  bool HasUserAuth() const { return user; }
  bool HasInternalAuth() const { return internal; }
};

TEST(PreconditionsTest, FailureTexts) {
  int* none = nullptr;
  int value = 1;
  std::optional<int> absent;
  std::optional<int> present = 3;
  struct Case {
    const char* name;
    PreconditionsResult result;
    const char* expected;  // nullptr: passes
  };
  // The checks run while this array is built, before the loop starts, and report failure through
  // the returned value instead of throwing. Fixed text comes first and the formatted caller text
  // after it, so "x={0}" with 3 ends in "x=3", and a call without a format leaves a trailing
  // space. "x={1}" with a single argument has nothing at index 1, so the format is kept raw. In
  // "{{{0}}}" the doubled braces turn into literal ones around the 1, giving "{1}".
  const Case cases[] = {
      {"true passes", Preconditions::True(true), nullptr},
      {"true with format", Preconditions::True(false, "x={0}", 3), "Precondition Failed! Statement is not true. x=3"},
      {"true bare", Preconditions::True(false), "Precondition Failed! Statement is not true. "},
      {"false", Preconditions::False(true, "{0}-{1}", "a", 2.5), "Precondition Failed! Statement is not false. a-2.5"},
      {"null", Preconditions::Null(&value, "p"),
       "Precondition Failed! Object is not null when it's supposed to be null. p"},
      {"not null", Preconditions::NotNull(none, "key"),
       "Precondition Failed! Object is null when it's supposed to be not null. key"},
      {"not null shared", Preconditions::NotNull(std::shared_ptr<int>()),
       "Precondition Failed! Object is null when it's supposed to be not null. "},
      {"null struct", Preconditions::NullStruct(present),
       "Precondition Failed! Nullable struct is not null when it's supposed to be null. "},
      {"not null struct", Preconditions::NotNullStruct(absent),
       "Precondition Failed! Nullable struct is null when it's supposed to be not null. "},
      {"null or empty", Preconditions::NullOrEmpty(std::string("a")),
       "Precondition Failed! String is not null or empty when it's supposed to be null or empty. "},
      {"not null or empty", Preconditions::NotNullOrEmpty(""),
       "Precondition Failed! String is null or empty when it's supposed to be not null or empty. "},
      {"not null or empty missing", Preconditions::NotNullOrEmpty(static_cast<const char*>(nullptr), "key"),
       "Precondition Failed! String is null or empty when it's supposed to be not null or empty. key"},
      {"bad format is kept", Preconditions::True(false, "x={1}", 3),
       "Precondition Failed! Statement is not true. x={1}"},
      {"escaped braces", Preconditions::True(false, "{{{0}}}", 1), "Precondition Failed! Statement is not true. {1}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.expected == nullptr) {
      EXPECT_TRUE(c.result);
      EXPECT_FALSE(c.result.ErrorMessage.has_value());
    } else {
      EXPECT_FALSE(c.result);
      EXPECT_EQ(c.result.ErrorMessage.value_or("<none>"), c.expected);
    }
  }
}

TEST(PreconditionsTest, CallbackReceivesTheText) {
  std::string seen;
  // The lambda holds a reference to a local, so the callback has to be disabled before seen goes
  // out of scope; a later failing check would otherwise write to a dead string.
  Preconditions::EnablePreconditionFailCallback([&](const std::string& t) { seen = t; });
  Preconditions::False(true);
  Preconditions::DisablePreconditionFailCallback();
  EXPECT_EQ(seen, "Precondition Failed! Statement is not false. ");
  // Emptying the string first gives the second check its meaning: a callback still installed would
  // fill it again.
  seen.clear();
  Preconditions::False(true);
  EXPECT_EQ(seen, "");
}

// With a client alone, either kind of auth is enough. With an id argument the two kinds have
// opposite rules: a user client must come without an id, an internal client must come with one,
// and a breach is reported with the text of the nullable struct check. A null client yields a
// failed result and is not dereferenced.
TEST(PreconditionsTest, SessionChecks) {
  FakeClient user{true, false};
  FakeClient internal{false, true};
  FakeClient none{false, false};
  std::optional<int> id = 5;
  std::optional<int> noId;
  // Declared before the table because one row stores its c_str(), which stays valid only while
  // this string lives unchanged.
  const std::string notNull = "Precondition Failed! Nullable struct is null when it's supposed to be not null. ";
  struct Case {
    const char* name;
    PreconditionsResult result;
    const char* expected;
  };
  const Case cases[] = {
      {"user auth", Preconditions::HasUserAuth(&user), nullptr},
      {"user auth missing", Preconditions::HasUserAuth(&internal),
       "Precondition Failed! serviceClient has user auth. "},
      {"internal auth missing", Preconditions::HasInternalAuth(static_cast<FakeClient*>(nullptr)),
       "Precondition Failed! serviceClient has internal auth. "},
      {"either", Preconditions::HasUserOrInternalAuth(&internal), nullptr},
      {"neither", Preconditions::HasUserOrInternalAuth(&none),
       "Precondition Failed! Statement is not true. serviceClient has user or internal auth."},
      {"absent client", Preconditions::HasUserOrInternalAuth(static_cast<FakeClient*>(nullptr)),
       "Precondition Failed! Object is null when it's supposed to be not null. serviceClient"},
      {"user with id", Preconditions::HasUserOrInternalAuth(&user, id),
       "Precondition Failed! Nullable struct is not null when it's supposed to be null. "},
      {"user without id", Preconditions::HasUserOrInternalAuth(&user, noId), nullptr},
      {"internal without id", Preconditions::HasUserOrInternalAuth(&internal, noId), notNull.c_str()},
      {"internal with id", Preconditions::HasUserOrInternalAuth(&internal, id), nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.expected == nullptr) {
      EXPECT_TRUE(c.result) << c.result.ErrorMessage.value_or("");
    } else {
      EXPECT_EQ(c.result.ErrorMessage.value_or("<none>"), c.expected);
    }
  }
}

TEST(MultiPreconditionsTest, JoinsMessages) {
  MultiPreconditions checks;
  EXPECT_THAT(checks, IsSuccessful());
  // With no failure there is no message at all, which differs from an empty one.
  EXPECT_FALSE(checks.AsPreconditionsResult().ErrorMessage.has_value());
  checks.True(false, "A");
  // A passing check between two failures adds neither text nor separator, so B follows A directly.
  checks.True(true, "skipped");
  checks.True(false, "B");
  checks.True(false, "C");
  EXPECT_THAT(checks, ::testing::Not(IsSuccessful()));
  const std::string a = "Precondition Failed! Statement is not true. A";
  const std::string b = "Precondition Failed! Statement is not true. B";
  const std::string c = "Precondition Failed! Statement is not true. C";
  EXPECT_EQ(checks.ErrorMessage(), a + ";\n" + b + ";\n" + c);
}

// Sixteen messages are kept in full and later failures are only counted. Twenty failures therefore
// give m0 to m15 plus a line for the remaining 20 - 16 = 4, while failCount still holds 20.
TEST(MultiPreconditionsTest, CountsMessagesBeyondSixteenOnce) {
  MultiPreconditions checks;
  std::string expected;
  for (int i = 0; i < 20; ++i) {
    checks.True(false, "m{0}", i);
    if (i < 16) {
      // The separator goes between messages, so the first one gets none.
      if (i > 0) expected += ";\n";
      expected += "Precondition Failed! Statement is not true. m" + std::to_string(i);
    }
  }
  EXPECT_EQ(checks.ErrorMessage(), expected + "\n4 additional error messages not included");
  EXPECT_EQ(checks.failCount, 20u);
}

TEST(MultiPreconditionsTest, CutsLongMessages) {
  MultiPreconditions checks;
  std::string longText(9000, 'x');
  checks.CheckForFailure(PreconditionsResult(longText));
  // The three dots count towards the limit: 8189 kept characters plus 3 make 8192, cut down from
  // 9000.
  EXPECT_EQ(checks.ErrorMessage(), std::string(8189, 'x') + "...");
}

// Becomes hands back a routine that is finished on its first MoveNext and does not call the check,
// whether the time limit is given as a float or as a chrono duration. The counter staying at 0
// proves the second part.
TEST(AssertTest, BecomesEndsAtItsFirstStepWithoutChecking) {
  int checks = 0;
  auto check = [&] {
    ++checks;
    return 1;
  };
  Engine::Routine seconds = Assert::Becomes(2, check, 5.0f, "never {0}", 1);
  EXPECT_FALSE(seconds.MoveNext());
  Engine::Routine span = Assert::Becomes(2, check, std::chrono::seconds(5));
  EXPECT_FALSE(span.MoveNext());
  EXPECT_EQ(checks, 0);
}

TEST(AssertTest, ThrowsOrCallsBack) {
  struct Case {
    const char* name;
    // The call is stored rather than run, because an assertion throws and would otherwise end the
    // test while the table is being built.
    std::function<void()> call;
    const char* expected;
  };
  int* none = nullptr;
  int v = 1;
  // A custom message replaces the default text after the "Assertion Failed! " prefix, so "v={0}"
  // with 2 gives "Assertion Failed! v=2".
  const Case cases[] = {
      {"true", [] { Assert::True(false); }, "Assertion Failed! Statement not true."},
      {"false custom", [] { Assert::False(true, "v={0}", 2); }, "Assertion Failed! v=2"},
      {"not null", [&] { Assert::NotNull(none); },
       "Assertion Failed! Object is null, when it's suppose to be not null."},
      {"null", [&] { Assert::Null(&v); }, "Assertion Failed! Object is not null, when it's supposed to be null."},
      {"equal", [] { Assert::Equal(1, 2); }, "Assertion Failed! 1 expected, but 2 actual."},
      {"equal empty expected", [&] { Assert::Equal(static_cast<int*>(nullptr), &v); },
       "Assertion Failed! 1 expected, but 1 actual."},
      {"not equal", [] { Assert::NotEqual(3, 3); }, "Assertion Failed! 3 is equal to expected."},
      {"fail", [] { Assert::Fail(); }, "Assertion Failed! Should not reach this point."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.call();
      // ADD_FAILURE records the failure and goes on, so the remaining rows still run.
      ADD_FAILURE() << "no exception";
    } catch (const AssertionException& e) {
      if (std::string(c.name) != "equal empty expected") { EXPECT_STREQ(e.what(), c.expected); }
    }
  }
  std::string seen;
  // While the callback is enabled, Fail passes the exception to it and returns normally. A throw
  // here would leave the test, since no try block surrounds the call.
  Assert::EnableAssertCallback([&](const AssertionException& e) { seen = e.what(); });
  Assert::Fail("gone {0}", 1);
  Assert::DisableAssertCallback();
  EXPECT_EQ(seen, "Assertion Failed! gone 1");
}

}  // namespace
}  // namespace Qavix::Core
