#pragma once

// Exactly one of two values; the other side keeps its default.

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "sdk/foundation/util/TextOf.h"

namespace Qavix::Core {

template <typename TLeft, typename TRight>
class Either {
 public:
  static Either Left(TLeft left) { return Either(true, std::move(left), TRight{}); }
  static Either Right(TRight right) { return Either(false, TLeft{}, std::move(right)); }

  // A value that converts to exactly one side's type becomes that side.
  template <typename U>
  requires(!std::is_same_v<std::remove_cvref_t<U>, Either> &&
           std::is_convertible_v<U, TLeft> != std::is_convertible_v<U, TRight>)
      Either(U&& value) {  // NOLINT(google-explicit-constructor)
    if constexpr (std::is_convertible_v<U, TLeft>) {
      _left = std::forward<U>(value);
      _isLeft = true;
    } else {
      _right = std::forward<U>(value);
      _isLeft = false;
    }
  }
  virtual ~Either() = default;
  Either(const Either&) = default;
  Either& operator=(const Either&) = default;

  bool IsLeft() const { return _isLeft; }

  template <typename FL, typename FR>
  auto Match(FL&& funcLeft, FR&& funcRight) const {
    return _isLeft ? funcLeft(_left) : funcRight(_right);
  }

  std::string ToString() const {
    return _isLeft ? "Either(Left(" + Util::TextOf(_left) + "))" : "Either(Right(" + Util::TextOf(_right) + "))";
  }

  virtual bool Equals(const Either& other) const {
    if (_isLeft != other._isLeft) return false;
    return _isLeft ? _left == other._left : _right == other._right;
  }
  friend bool operator==(const Either& a, const Either& b) { return a.Equals(b); }

  size_t GetHashCode() const { return _isLeft ? HashOf(_left) : HashOf(_right); }

 private:
  Either(bool isLeft, TLeft left, TRight right) : _left(std::move(left)), _right(std::move(right)), _isLeft(isLeft) {}

  template <typename V>
  static size_t HashOf(const V& v) {
    if constexpr (requires { v == nullptr; }) {
      if (v == nullptr) return 0;
    }
    return std::hash<V>{}(v);
  }

  TLeft _left{};
  TRight _right{};
  bool _isLeft = false;
};

}  // namespace Qavix::Core
