#pragma once

// Sequences of options to sequences of values. Flatten and FlattenValues are lazy: they walk the
// caller's range, which must outlive them, only as they are iterated.

#include <iterator>
#include <ranges>
#include <utility>

#include "sdk/foundation/results/Option.h"

namespace Qavix::Core::OptionExtensions {

// Walks a range, skipping the elements whose option is absent, and yields `Project(element)`.
template <typename R, typename Project>
class SetOptionsView {
 public:
  using Inner = decltype(std::begin(std::declval<const R&>()));

  class iterator {
   public:
    using value_type = std::remove_cvref_t<decltype(Project{}(*std::declval<Inner>()))>;
    using difference_type = std::ptrdiff_t;
    iterator(Inner it, Inner end) : _it(it), _end(end) { Skip(); }
    value_type operator*() const { return Project{}(*_it); }
    iterator& operator++() {
      ++_it;
      Skip();
      return *this;
    }
    bool operator==(const iterator& other) const { return _it == other._it; }
    bool operator!=(const iterator& other) const { return _it != other._it; }

   private:
    void Skip() {
      while (_it != _end && !Project::IsSet(*_it)) ++_it;
    }
    Inner _it, _end;
  };

  explicit SetOptionsView(const R& range) : _range(&range) {}
  iterator begin() const { return iterator(std::begin(*_range), std::end(*_range)); }
  iterator end() const { return iterator(std::end(*_range), std::end(*_range)); }

 private:
  const R* _range;
};

struct OptionValue {
  template <typename O>
  static bool IsSet(const O& o) {
    return o.IsSet;
  }
  template <typename O>
  auto operator()(const O& o) const {
    return o.Value;
  }
};

struct PairValue {
  template <typename P>
  static bool IsSet(const P& p) {
    return p.second.IsSet;
  }
  template <typename P>
  auto operator()(const P& p) const {
    return std::make_pair(p.first, p.second.Value);
  }
};

template <typename R>
SetOptionsView<R, OptionValue> Flatten(const R& options) {
  return SetOptionsView<R, OptionValue>(options);
}

template <typename R>
SetOptionsView<R, PairValue> FlattenValues(const R& pairs) {
  return SetOptionsView<R, PairValue>(pairs);
}

// Absent for a missing or empty collection, else the first element as a present option.
template <typename C>
auto FirstOption(const C* collection) -> Option<std::remove_cvref_t<decltype(*std::begin(*collection))>> {
  using T = std::remove_cvref_t<decltype(*std::begin(*collection))>;
  if (collection == nullptr) return Option<T>::None();
  auto it = std::begin(*collection);
  if (it == std::end(*collection)) return Option<T>::None();
  return Option<T>::Some(*it);
}

template <typename C>
auto FirstOption(const C& collection) {
  return FirstOption(&collection);
}

}  // namespace Qavix::Core::OptionExtensions
