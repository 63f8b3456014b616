#pragma once

// Runs several checks and gathers every failure text into one message: at most 16 messages, each cut
// to 8192 characters, joined by ";" and a line break; beyond 16 a single tail line counts the rest.

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/foundation/results/Preconditions.h"

namespace Qavix::Core {

struct MultiPreconditions {
  static constexpr uint32_t maxNumberMessages = 16;
  static constexpr int maxErrorMessageLength = 8192;

  template <typename... A>
  PreconditionsResult True(bool b, std::string_view msg = {}, const A&... args) {
    return CheckForFailure(Preconditions::True(b, msg, args...));
  }
  template <typename... A>
  PreconditionsResult False(bool b, std::string_view msg = {}, const A&... args) {
    return CheckForFailure(Preconditions::False(b, msg, args...));
  }
  template <typename P, typename... A>
  PreconditionsResult Null(const P& o, std::string_view msg = {}, const A&... args) {
    return CheckForFailure(Preconditions::Null(o, msg, args...));
  }
  template <typename P, typename... A>
  PreconditionsResult NotNull(const P& o, std::string_view msg = {}, const A&... args) {
    return CheckForFailure(Preconditions::NotNull(o, msg, args...));
  }
  template <typename T, typename... A>
  PreconditionsResult NullStruct(const std::optional<T>& o, std::string_view msg = {}, const A&... args) {
    return CheckForFailure(Preconditions::NullStruct(o, msg, args...));
  }
  template <typename T, typename... A>
  PreconditionsResult NotNullStruct(const std::optional<T>& o, std::string_view msg = {}, const A&... args) {
    return CheckForFailure(Preconditions::NotNullStruct(o, msg, args...));
  }
  template <typename... A>
  PreconditionsResult NullOrEmpty(CheckedText s, std::string_view msg = {}, const A&... args) {
    return CheckForFailure(Preconditions::NullOrEmpty(s, msg, args...));
  }
  template <typename... A>
  PreconditionsResult NotNullOrEmpty(CheckedText s, std::string_view msg = {}, const A&... args) {
    return CheckForFailure(Preconditions::NotNullOrEmpty(s, msg, args...));
  }
  template <typename TClient>
  PreconditionsResult HasUserAuth(const TClient* client) {
    return CheckForFailure(Preconditions::HasUserAuth(client));
  }
  template <typename TClient>
  PreconditionsResult HasInternalAuth(const TClient* client) {
    return CheckForFailure(Preconditions::HasInternalAuth(client));
  }
  template <typename TClient>
  PreconditionsResult HasUserOrInternalAuth(const TClient* client) {
    return CheckForFailure(Preconditions::HasUserOrInternalAuth(client));
  }
  template <typename TClient, typename TId>
  PreconditionsResult HasUserOrInternalAuth(const TClient* client, const std::optional<TId>& id) {
    return CheckForFailure(Preconditions::HasUserOrInternalAuth(client, id));
  }

  // Records a result that carries a message; gives the result back unchanged.
  PreconditionsResult CheckForFailure(PreconditionsResult result);

  bool IsSuccessful() const { return failCount == 0; }
  std::string ErrorMessage() const { return errorMessage.value_or(std::string()); }
  PreconditionsResult AsPreconditionsResult() const { return PreconditionsResult(errorMessage); }

  uint32_t failCount = 0;
  std::optional<std::string> errorMessage;
  int errorMessageLength = 0;
};

template <typename TClient>
PreconditionsResult Preconditions::HasUserOrInternalAuth(const TClient* serviceClient) {
  MultiPreconditions checks;
  if (checks.NotNull(serviceClient, "serviceClient")) {
    checks.True(serviceClient->HasUserAuth() || serviceClient->HasInternalAuth(),
                "serviceClient has user or internal auth.");
  }
  return checks.AsPreconditionsResult();
}

template <typename TClient, typename TId>
PreconditionsResult Preconditions::HasUserOrInternalAuth(const TClient* serviceClient, const std::optional<TId>& id) {
  MultiPreconditions checks;
  if (checks.CheckForFailure(HasUserOrInternalAuth(serviceClient))) {
    if (serviceClient->HasUserAuth()) checks.NullStruct(id);
    if (serviceClient->HasInternalAuth()) checks.NotNullStruct(id);
  }
  return checks.AsPreconditionsResult();
}

}  // namespace Qavix::Core
