#pragma once

// Sequences of options to sequences of values. Flatten and FlattenValues are lazy views over the
// caller's range, which must outlive them.

#include <iterator>
#include <ranges>
#include <utility>

#include "sdk/foundation/results/Option.h"

namespace Qavix::Core::OptionExtensions {

template <std::ranges::viewable_range R>
auto Flatten(R&& options) {
  return std::forward<R>(options) | std::views::filter([](const auto& o) { return o.IsSet; }) |
         std::views::transform([](const auto& o) { return o.Value; });
}

template <std::ranges::viewable_range R>
auto FlattenValues(R&& pairs) {
  return std::forward<R>(pairs) | std::views::filter([](const auto& p) { return p.second.IsSet; }) |
         std::views::transform([](const auto& p) { return std::make_pair(p.first, p.second.Value); });
}

// Absent for a missing or empty collection, else the first element as a present option.
template <typename C>
auto FirstOption(const C* collection) -> Option<std::ranges::range_value_t<C>> {
  using T = std::ranges::range_value_t<C>;
  if (collection == nullptr) return Option<T>::None();
  auto it = std::ranges::begin(*collection);
  if (it == std::ranges::end(*collection)) return Option<T>::None();
  return Option<T>::Some(*it);
}

template <typename C>
auto FirstOption(const C& collection) -> Option<std::ranges::range_value_t<C>> {
  return FirstOption(&collection);
}

}  // namespace Qavix::Core::OptionExtensions
