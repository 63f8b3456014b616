#pragma once

// Free operations on `Result<TSuccess, TError>`; each reads IsSuccessful first, so the input counts as
// inspected.

#include <string>
#include <type_traits>
#include <utility>

#include "sdk/foundation/results/Result.h"
#include "sdk/foundation/util/SystemExceptions.h"

namespace Qavix::Core::ResultExtensions {

template <typename S, typename E>
S SuccessOrDefault(const Result<S, E>& r) {
  return r.IsSuccessful() ? r.SuccessValue() : S{};
}

template <typename S, typename E, typename V>
S SuccessOrElse(const Result<S, E>& r, V&& other) {
  return r.IsSuccessful() ? r.SuccessValue() : S(std::forward<V>(other));
}

template <typename S, typename E>
S SuccessOrThrow(const Result<S, E>& r) {
  if (!r.IsSuccessful()) throw GeneralException("Result was not successful.");
  return r.SuccessValue();
}

template <typename S, typename E>
Result<S, E> And(const Result<S, E>& r, const Result<S, E>& other) {
  return r.IsSuccessful() ? other : r;
}

template <typename S, typename E>
Result<S, E> Or(const Result<S, E>& r, const Result<S, E>& other) {
  return r.IsSuccessful() ? r : other;
}

// A failure passes on the very same error info object.
template <typename S, typename E, typename F>
auto Map(const Result<S, E>& r, F&& mapper) -> Result<std::invoke_result_t<F, const S&>, E> {
  using Out = std::invoke_result_t<F, const S&>;
  if (r.IsSuccessful()) return Result<Out, E>::Success(mapper(r.SuccessValue()));
  return Result<Out, E>::Error(r.ErrorInfo());
}

// A failure becomes the mapped error alone: message, inner error and exception are not carried over.
template <typename S, typename E, typename F>
auto MapError(const Result<S, E>& r, F&& mapper) -> Result<S, std::invoke_result_t<F, const E&>> {
  using Out = std::invoke_result_t<F, const E&>;
  if (r.IsSuccessful()) return Result<S, Out>::Success(r.SuccessValue());
  return Result<S, Out>::Error(mapper(r.ErrorInfo()->Error()));
}

}  // namespace Qavix::Core::ResultExtensions
