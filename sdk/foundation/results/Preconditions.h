#pragma once

// Argument and state checks of the SDK. A check never throws: it gives a PreconditionsResult whose
// message is "Precondition Failed! " + the check's default message + " " + the caller's text (a composite
// format filled with its arguments), hands that text to the failure callback when one is installed, and
// lets the caller go on with an early, unset or default answer.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "sdk/foundation/results/PreconditionsResult.h"
#include "sdk/foundation/util/StringFormat.h"

namespace Qavix::Core {

// A text argument that may be missing (a null C string or an empty optional) as well as empty.
struct CheckedText {
  CheckedText(const char* text) : missingOrEmpty(text == nullptr || *text == 0) {}                 // NOLINT
  CheckedText(std::string_view text) : missingOrEmpty(text.empty()) {}                             // NOLINT
  CheckedText(const std::string& text) : missingOrEmpty(text.empty()) {}                           // NOLINT
  CheckedText(const std::optional<std::string>& text) : missingOrEmpty(!text || text->empty()) {}  // NOLINT
  CheckedText(std::nullptr_t) : missingOrEmpty(true) {}                                            // NOLINT
  bool missingOrEmpty;
};

class Preconditions {
 public:
  using FailCallback = std::function<void(const std::string&)>;

  static constexpr std::string_view TrueMessage = "Statement is not true.";
  static constexpr std::string_view FalseMessage = "Statement is not false.";
  static constexpr std::string_view NullMessage = "Object is not null when it's supposed to be null.";
  static constexpr std::string_view NotNullMessage = "Object is null when it's supposed to be not null.";
  static constexpr std::string_view NullStructMessage = "Nullable struct is not null when it's supposed to be null.";
  static constexpr std::string_view NotNullStructMessage = "Nullable struct is null when it's supposed to be not null.";
  static constexpr std::string_view NullOrEmptyMessage =
      "String is not null or empty when it's supposed to be null or empty.";
  static constexpr std::string_view NotNullOrEmptyMessage =
      "String is null or empty when it's supposed to be not null or empty.";

  template <typename... A>
  static PreconditionsResult True(bool b, std::string_view msg = {}, const A&... args) {
    return CheckForFailure(b, TrueMessage, msg, args...);
  }
  template <typename... A>
  static PreconditionsResult False(bool b, std::string_view msg = {}, const A&... args) {
    return CheckForFailure(!b, FalseMessage, msg, args...);
  }
  template <typename P, typename... A>
  static PreconditionsResult Null(const P& o, std::string_view msg = {}, const A&... args) {
    return CheckForFailure(o == nullptr, NullMessage, msg, args...);
  }
  template <typename P, typename... A>
  static PreconditionsResult NotNull(const P& o, std::string_view msg = {}, const A&... args) {
    return CheckForFailure(!(o == nullptr), NotNullMessage, msg, args...);
  }
  template <typename T, typename... A>
  static PreconditionsResult NullStruct(const std::optional<T>& o, std::string_view msg = {}, const A&... args) {
    return CheckForFailure(!o.has_value(), NullStructMessage, msg, args...);
  }
  template <typename T, typename... A>
  static PreconditionsResult NotNullStruct(const std::optional<T>& o, std::string_view msg = {}, const A&... args) {
    return CheckForFailure(o.has_value(), NotNullStructMessage, msg, args...);
  }
  template <typename... A>
  static PreconditionsResult NullOrEmpty(CheckedText str, std::string_view msg = {}, const A&... args) {
    return CheckForFailure(str.missingOrEmpty, NullOrEmptyMessage, msg, args...);
  }
  template <typename... A>
  static PreconditionsResult NotNullOrEmpty(CheckedText str, std::string_view msg = {}, const A&... args) {
    return CheckForFailure(!str.missingOrEmpty, NotNullOrEmptyMessage, msg, args...);
  }

  // The session checks of the service clients; `TClient` is any client with HasUserAuth()/HasInternalAuth().
  template <typename TClient>
  static PreconditionsResult HasUserAuth(const TClient* serviceClient) {
    return CheckForFailure(serviceClient != nullptr && serviceClient->HasUserAuth(), "serviceClient has user auth.",
                           {});
  }
  template <typename TClient>
  static PreconditionsResult HasInternalAuth(const TClient* serviceClient) {
    return CheckForFailure(serviceClient != nullptr && serviceClient->HasInternalAuth(),
                           "serviceClient has internal auth.", {});
  }
  template <typename TClient>
  static PreconditionsResult HasUserOrInternalAuth(const TClient* serviceClient);
  template <typename TClient, typename TId>
  static PreconditionsResult HasUserOrInternalAuth(const TClient* serviceClient, const std::optional<TId>& id);

  template <typename... A>
  static PreconditionsResult CheckForFailure(bool b, std::string_view defaultMessage, std::string_view customMessage,
                                             const A&... args) {
    if (b) return PreconditionsResult();
    if constexpr (sizeof...(A) == 0) {
      return LogFailure(defaultMessage, customMessage, {});
    } else {
      const Util::FormatArg list[] = {Util::FormatArg(args)...};
      return LogFailure(defaultMessage, customMessage, list);
    }
  }

  // Builds the failure text (the custom message filled with its arguments) and reports it.
  static PreconditionsResult LogFailure(std::string_view defaultMessage, std::string_view customMessage,
                                        std::span<const Util::FormatArg> args = {});

  static void EnablePreconditionFailCallback(FailCallback callback);
  static void DisablePreconditionFailCallback();
  static void SetEnableModalDialog(bool) {}
};

}  // namespace Qavix::Core

// The gathering checks and the session checks built on them.
#include "sdk/foundation/results/MultiPreconditions.h"
