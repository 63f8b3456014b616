#pragma once

// The throwing counterpart of Preconditions: a failed assertion raises AssertionException with
// "Assertion Failed! " + the message, unless a callback is installed, which then takes it instead.

#include <chrono>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/runtime/Routine.h"
#include "sdk/foundation/results/AssertionException.h"
#include "sdk/foundation/util/StringFormat.h"
#include "sdk/foundation/util/TextOf.h"

namespace Qavix::Core {

class Assert {
 public:
  using Callback = std::function<void(const AssertionException&)>;

  template <typename... A>
  static void True(bool b, std::string_view msg = {}, const A&... args) {
    if (!b) FailWith("Statement not true.", msg, args...);
  }
  template <typename... A>
  static void False(bool b, std::string_view msg = {}, const A&... args) {
    if (b) FailWith("Statement not false.", msg, args...);
  }
  template <typename P, typename... A>
  static void Null(const P& o, std::string_view msg = {}, const A&... args) {
    if (!(o == nullptr)) FailWith("Object is not null, when it's supposed to be null.", msg, args...);
  }
  template <typename P, typename... A>
  static void NotNull(const P& o, std::string_view msg = {}, const A&... args) {
    if (o == nullptr) FailWith("Object is null, when it's suppose to be not null.", msg, args...);
  }
  template <typename E, typename V>
  static void Equal(const E& expected, const V& actual, std::string_view msg = {}) {
    if (!(expected == actual)) {
      DoAssert(
          Util::StringFormat::Format("{0} expected, but {1} actual.", Util::TextOf(expected), Util::TextOf(actual)),
          msg, {});
    }
  }
  template <typename E, typename V>
  static void Equals(const E& expected, const V& actual, std::string_view msg = {}) {
    Equal(expected, actual, msg);
  }
  template <typename E, typename V>
  static void NotEqual(const E& notExpected, const V& actual, std::string_view msg = {}) {
    if (notExpected == actual) {
      DoAssert(Util::StringFormat::Format("{0} is equal to expected.", Util::TextOf(actual)), msg, {});
    }
  }
  template <typename T>
  static void Same(const T* expected, const T* actual, std::string_view msg = {}) {
    if (expected != actual) {
      DoAssert(Util::StringFormat::Format("{0} expected, but is not same as {1} actual.", Util::TextOf(expected),
                                          Util::TextOf(actual)),
               msg, {});
    }
  }
  template <typename T>
  static void NotSame(const T* expected, const T* actual, std::string_view msg = {}) {
    if (expected == actual) {
      DoAssert(Util::StringFormat::Format("{0} expected, but is same as {1} actual.", Util::TextOf(expected),
                                          Util::TextOf(actual)),
               msg, {});
    }
  }
  template <typename... A>
  static void Fail(std::string_view msg = {}, const A&... args) {
    FailWith("Should not reach this point.", msg, args...);
  }

  // A frame-routine step sequence for "check() becomes expected within time". Release builds do not
  // wait for it: the sequence ends at its first step without calling check, so a routine that
  // yields it never stalls on an assertion.
  template <typename E, typename F, typename... A>
  static Engine::Routine Becomes(const E&, F&&, float /*seconds*/, std::string_view = {}, const A&...) {
    return EndedSteps();
  }
  template <typename E, typename F, typename... A>
  static Engine::Routine Becomes(const E&, F&&, std::chrono::nanoseconds, std::string_view = {}, const A&...) {
    return EndedSteps();
  }

  static void EnableAssertCallback(Callback callback);
  static void DisableAssertCallback();

  static void DoAssert(std::string_view defaultMsg, std::string_view customMsg, std::span<const Util::FormatArg> args);

 private:
  static Engine::Routine EndedSteps();

  template <typename... A>
  static void FailWith(const char* defaultMsg, std::string_view msg, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
      DoAssert(defaultMsg, msg, {});
    } else {
      const Util::FormatArg list[] = {Util::FormatArg(args)...};
      DoAssert(defaultMsg, msg, list);
    }
  }
};

}  // namespace Qavix::Core
