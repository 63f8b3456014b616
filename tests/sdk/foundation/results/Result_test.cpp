/*
 * Pins down how results carry success values and errors, turn them into text and record whether an
 * error was looked at. A failure holds a shared ErrorInfo, which typed and general views and Map
 * pass on without copying. Reading the wrong side of a result yields a default value and reports a
 * failed precondition, which PreconditionTexts collects. The AnyError subscription, the tracking
 * switch and the precondition callback are static state, so the tests that change them also
 * restore them.
 */
#include "sdk/foundation/results/Result.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "sdk/foundation/results/ResultExtensions.h"
#include "sdk/foundation/results/ResultHelper.h"
#include "sdk/foundation/results/Unit.h"
#include "support/ResultMatchers.h"

namespace Qavix::Core {
namespace {

enum class ServiceError { None, Timeout, Denied };
// The message rule test relies on this text: an error of ServiceError::Denied without a message
// must read "Denied".
std::string ToString(ServiceError e) {
  switch (e) {
    case ServiceError::None:
      return "None";
    case ServiceError::Timeout:
      return "Timeout";
    case ServiceError::Denied:
      return "Denied";
  }
  // Reached only by a value that matches no enumerator, since the cases above return.
  return "?";
}

// Captures precondition failure texts for the duration of one test.
class PreconditionTexts {
 public:
  PreconditionTexts() {
    // The callback captures this, so the object must stay in place while it is enabled; the
    // destructor disables it even when a fatal assertion leaves the test early.
    Preconditions::EnablePreconditionFailCallback([this](const std::string& text) { texts.push_back(text); });
  }
  ~PreconditionTexts() { Preconditions::DisablePreconditionFailCallback(); }
  std::vector<std::string> texts;
};

// An explicit message wins over the error value even when it is empty, so error 5 with "" gives ""
// and not "5". Without a message the text comes from the error value, the inner error's message or
// the exception, whichever is supplied, and with none of them it is empty.
TEST(ResultTest, MessageRuleTakesTheFirstThatApplies) {
  auto inner = std::make_shared<ErrorInfo<>>(Util::AnyValue(), "M");
  struct Case {
    const char* name;
    Util::AnyValue error;
    std::optional<std::string> message;
    std::shared_ptr<ErrorInfo<>> inner;
    std::exception_ptr exception;
    const char* expected;
  };
  const Case cases[] = {
      {"message only", {}, "x", nullptr, nullptr, "x"},
      {"empty message counts", 5, "", nullptr, nullptr, ""},
      {"error value", 5, std::nullopt, nullptr, nullptr, "5"},
      {"enum error value", ServiceError::Denied, std::nullopt, nullptr, nullptr, "Denied"},
      {"inner message", {}, std::nullopt, inner, nullptr, "M"},
      {"exception", {}, std::nullopt, nullptr, std::make_exception_ptr(std::runtime_error("boom")), "boom"},
      {"nothing", {}, std::nullopt, nullptr, nullptr, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto result = Result<>::Error(c.error, c.message, c.inner, c.exception);
    EXPECT_EQ(result.ErrorInfo()->Message(), c.expected);
  }
}

TEST(ResultTest, TextForms) {
  // The nested row expects the inner error in the same Error and Message form, on a new line after
  // the outer one.
  auto inner = std::make_shared<ErrorInfo<>>(Util::AnyValue(std::string("I")), "inner");
  struct Case {
    const char* name;
    std::string actual;
    const char* expected;
  };
  const Case cases[] = {
      {"success", (Result<>::Success()).ToString(), "Success"},
      {"plain failure", (Result<>::Error(std::string("E"), "M")).ToString(), "Error: Error=E, Message=M."},
      {"nested", (Result<>::Error(std::string("E"), "M", inner)).ToString(),
       "Error: Error=E, Message=M.  Inner Error: \nError=I, Message=inner."},
      {"typed success", (Result<int, std::string>::Success(42)).ToString(), "Success: 42"},
      {"typed failure", (Result<int, std::string>::Error("bad", "worse")).ToString(),
       "Error: Error=bad, Message=worse."},
      {"bool success", (Result<bool, int>::Success(true)).ToString(), "Success: True"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.actual, c.expected);
  }
}

TEST(ResultTest, ErrorValueOutlivesTheTextItCameFrom) {
  // Lives outside the block so that it can be read after the string behind the view is destroyed.
  // The text survives only because the error keeps its own copy of the characters.
  std::optional<Result<>> result;
  {
    std::string temporary = "temporary error text";
    result = Result<>::Error(std::string_view(temporary), "m");
  }
  EXPECT_EQ(result->ErrorInfo()->Error().ToString(), "temporary error text");
}

TEST(ResultTest, TextFormWithExceptionNamesItsType) {
  auto result = Result<>::Error(7, "M", nullptr, std::make_exception_ptr(std::invalid_argument("why")));
  // The exception adds its type name and its what() text to the line; the stack trace part stays
  // empty here.
  EXPECT_EQ(result.ToString(),
            "Error: Error=7, Message=M, Exception Type=std::invalid_argument, Exception Message=why, Stack Trace: ");
}

TEST(ResultTest, ErrorValueOfASuccessIsEmptyAndReportsThePrecondition) {
  PreconditionTexts texts;
  auto result = Result<int, std::string>::Success(3);
  EXPECT_EQ(result.ErrorValue(), "");
  // ASSERT stops the test when nothing was reported, which keeps texts[0] below from reading past
  // the end.
  ASSERT_EQ(texts.texts.size(), 1u);
  EXPECT_EQ(texts.texts[0], "Precondition Failed! Statement is not false. ");
  // Asking for the error of a success gives a default value, here an empty string, and does not
  // count as checking the result.
  EXPECT_FALSE(result.IsErrorChecked());
  Result<> plain = Result<>::Success();
  EXPECT_FALSE(plain.ErrorValue().HasValue());
}

TEST(ResultTest, SuccessValueOfAFailureIsTheDefault) {
  PreconditionTexts texts;
  auto result = Result<int, std::string>::Error("e");
  EXPECT_EQ(result.SuccessValue(), 0);
  ASSERT_EQ(texts.texts.size(), 1u);
  EXPECT_EQ(texts.texts[0], "Precondition Failed! Statement is not true. ");
  // SuccessValue on a failure returns 0 and leaves the error unchecked. GetValueOrDefaultOnError
  // returns the same 0 but does mark it, because the caller has accepted the default.
  EXPECT_FALSE(result.IsErrorChecked());
  EXPECT_EQ(result.GetValueOrDefaultOnError(), 0);
  EXPECT_TRUE(result.IsErrorChecked());
}

// Separates the calls that mark an error as checked from those that don't. PeekSuccessful and
// ToString leave the mark alone; the matcher, ErrorValue, PreventUncheckedError and DropErrors set
// it. The mark is reset between these steps so that an earlier one can't make a later one pass.
TEST(ResultTest, InspectionMarks) {
  auto result = Result<ServiceError>::Error(ServiceError::Timeout);
  EXPECT_FALSE(result.IsErrorChecked());
  EXPECT_FALSE(result.PeekSuccessful());
  EXPECT_FALSE(result.IsErrorChecked());
  (void)result.ToString();
  EXPECT_FALSE(result.IsErrorChecked());
  EXPECT_THAT(result, ::testing::Not(IsSuccessful()));
  EXPECT_TRUE(result.IsErrorChecked());
  EXPECT_FALSE(result.ResetErrorCheck().IsErrorChecked());
  EXPECT_EQ(result.ErrorValue(), ServiceError::Timeout);
  EXPECT_TRUE(result.IsErrorChecked());
  result.ResetErrorCheck();
  result.PreventUncheckedError();
  EXPECT_TRUE(result.IsErrorChecked());
  result.ResetErrorCheck();
  ResultHelper::DropErrors(result);
  EXPECT_TRUE(result.IsErrorChecked());
}

TEST(ResultTest, TypedAndGeneralErrorViewsAgree) {
  auto result = Result<int, ServiceError>::Error(ServiceError::Denied, "no");
  EXPECT_EQ(result.ErrorInfo()->Error(), ServiceError::Denied);
  // Viewed as Result<>, the error is held as a general value and As gets the enum back. Both views
  // must return the same ErrorInfo pointer, not equal copies.
  const Result<>& general = result;
  ASSERT_NE(general.ErrorInfo()->Error().As<ServiceError>(), nullptr);
  EXPECT_EQ(*general.ErrorInfo()->Error().As<ServiceError>(), ServiceError::Denied);
  EXPECT_EQ(general.ErrorInfo().get(), result.ErrorInfo().get());
}

TEST(ResultTest, AnyErrorSeesEveryFailureButNoSuccess) {
  std::vector<std::string> seen;
  // The event fires when a failure is created, whatever the result's type arguments. The lambda
  // refers to the local seen, so the token is needed to unsubscribe before the test ends; error
  // "d" is created after that and must not appear.
  auto token = Result<>::AnyError().Subscribe(
      [&](const ResultEventArgs& args) { seen.push_back(args.Result().ErrorInfo()->Message()); });
  Result<>::Success();
  Result<int, int>::Success(1);
  Result<>::Error(1, "a");
  Result<int>::Error(2, "b");
  Result<int, int>::Error(3, "c");
  Result<>::AnyError().Unsubscribe(token);
  Result<>::Error(4, "d");
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(ResultTest, TrackingNeverCollects) {
  Result<>::SetTrackAllResults(true);
  Result<>::Error(1);
  EXPECT_TRUE(Result<>::DrainTrackedResults().empty());
  // The switch is static and would stay on for later tests.
  Result<>::SetTrackAllResults(false);
}

TEST(ResultExtensionsTest, MapKeepsTheSameErrorInfo) {
  auto failure = Result<int, std::string>::Error("e", "m");
  // A failure skips the mapping function and passes on the very same ErrorInfo, while a success is
  // mapped: 4 becomes 8.0.
  auto mapped = ResultExtensions::Map(failure, [](int v) { return v * 2.0; });
  EXPECT_EQ(mapped.ErrorInfo().get(), failure.ErrorInfo().get());
  auto success = ResultExtensions::Map(Result<int, std::string>::Success(4), [](int v) { return v * 2.0; });
  EXPECT_DOUBLE_EQ(success.SuccessValue(), 8.0);
}

TEST(ResultExtensionsTest, MapErrorDropsMessageAndKeepsMappedText) {
  auto failure = Result<int, int>::Error(404, "not found", nullptr, std::make_exception_ptr(std::runtime_error("x")));
  // The old message and exception are dropped, so the message rule falls back to the new error
  // value: 404 becomes "code 404". The source counts as checked, since its error was handled.
  auto mapped = ResultExtensions::MapError(failure, [](int code) { return "code " + std::to_string(code); });
  EXPECT_EQ(mapped.ErrorInfo()->Message(), "code 404");
  EXPECT_FALSE(mapped.ErrorInfo()->Exception());
  EXPECT_TRUE(failure.IsErrorChecked());
}

TEST(ResultExtensionsTest, SelectionOperations) {
  auto ok = Result<int, std::string>::Success(1);
  auto bad = Result<int, std::string>::Error("e");
  EXPECT_EQ(ResultExtensions::SuccessOrDefault(bad), 0);
  EXPECT_EQ(ResultExtensions::SuccessOrElse(bad, 9), 9);
  EXPECT_EQ(ResultExtensions::SuccessOrElse(ok, 9), 1);
  // And gives the failure when its second operand failed, and Or gives the second operand when the
  // first failed.
  EXPECT_EQ(ResultExtensions::And(ok, bad).PeekSuccessful(), false);
  EXPECT_EQ(ResultExtensions::Or(bad, ok).SuccessValue(), 1);
  try {
    ResultExtensions::SuccessOrThrow(bad);
    // FAIL returns from the test and by default throws nothing, so the catch below can't swallow
    // it.
    FAIL();
  } catch (const std::exception& e) { EXPECT_STREQ(e.what(), "Result was not successful."); }
}

TEST(UnitTest, ComparesAsOneValue) {
  Unit u;
  EXPECT_EQ(u.ToString(), "()");
  EXPECT_EQ(u.GetHashCode(), 0u);
  // An empty value sorts before a Unit, another Unit is equal, and a value of another type makes
  // CompareTo throw. Equals simply answers false for a foreign type.
  EXPECT_EQ(u.CompareTo(Util::AnyValue()), 1);
  EXPECT_EQ(u.CompareTo(Util::AnyValue(Unit{})), 0);
  EXPECT_THROW(u.CompareTo(Util::AnyValue(3)), ArgumentException);
  EXPECT_TRUE(u.Equals(Util::AnyValue(Unit{})));
  EXPECT_FALSE(u.Equals(Util::AnyValue(0)));
  EXPECT_EQ((Result<Unit, int>::Success(Unit{}).ToString()), "Success: ()");
}

}  // namespace
}  // namespace Qavix::Core
