#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// A listener of the bus: one or more registrations, each a pair of target object and operation,
// run in the order they were combined. Two registrations are equal when target and operation are
// the same, which is what lets a component take out exactly what it put in.
//
// The operation's identity is kept apart from the callable itself: a member function is
// identified by its class and its pointer, a free function by its address, and a lambda by its
// closure type (each lambda expression in the source is its own operation).
class CallbackOperation {
 public:
  CallbackOperation() = default;

  template <typename T, typename Method>
  static CallbackOperation ForMember(Method method) {
    static_assert(sizeof(Method) <= kBytes, "member function pointer too large to identify");
    CallbackOperation op;
    op._kind = &KindTag<T, Method>::tag;
    std::memcpy(op._bytes.data(), &method, sizeof(Method));
    return op;
  }

  template <typename Function>
  static CallbackOperation ForFunction(Function* function) {
    CallbackOperation op;
    op._kind = &KindTag<Function, void>::tag;
    static_assert(sizeof(function) <= kBytes);
    std::memcpy(op._bytes.data(), &function, sizeof(function));
    return op;
  }

  template <typename Closure>
  static CallbackOperation ForClosure() {
    CallbackOperation op;
    op._kind = &KindTag<Closure, Closure>::tag;
    return op;
  }

  friend bool operator==(const CallbackOperation& a, const CallbackOperation& b) {
    return a._kind == b._kind && a._bytes == b._bytes;
  }

 private:
  static constexpr std::size_t kBytes = 2 * sizeof(void*);

  template <typename A, typename B>
  struct KindTag {
    static constexpr char tag = 0;
  };

  const void* _kind = nullptr;
  std::array<unsigned char, kBytes> _bytes{};
};

template <typename... Args>
class Callback {
 public:
  using Function = std::function<void(Args...)>;

  struct Registration {
    const void* target = nullptr;
    CallbackOperation operation;
    Function function;

    bool SameAs(const Registration& other) const { return target == other.target && operation == other.operation; }
  };

  Callback() = default;

  // A member function of a target object.
  template <typename T>
  Callback(T* target, void (T::*method)(Args...)) {
    _registrations.push_back(Registration{target, CallbackOperation::ForMember<T>(method),
                                          [target, method](Args... args) { (target->*method)(args...); }});
  }

  // A free (or static member) function; it has no target.
  Callback(void (*function)(Args...)) {
    _registrations.push_back(Registration{nullptr, CallbackOperation::ForFunction(function), Function(function)});
  }

  // A lambda owned by `target`; its identity is the lambda expression, so the same expression
  // bound to the same owner can later be removed with a fresh copy of it.
  template <typename Closure, typename = std::enable_if_t<std::is_invocable_v<Closure&, Args...>>>
  Callback(const void* target, Closure closure) {
    _registrations.push_back(
        Registration{target, CallbackOperation::ForClosure<std::decay_t<Closure>>(), Function(std::move(closure))});
  }

  const std::vector<Registration>& Registrations() const { return _registrations; }
  bool Empty() const { return _registrations.empty(); }

  // Combination: the registrations of `other` follow ours.
  Callback& operator+=(const Callback& other) {
    _registrations.insert(_registrations.end(), other._registrations.begin(), other._registrations.end());
    return *this;
  }

  void operator()(Args... args) const {
    for (const Registration& registration : _registrations) { registration.function(args...); }
  }

 private:
  std::vector<Registration> _registrations;
};

template <typename T, typename... Args>
Callback(T*, void (T::*)(Args...)) -> Callback<Args...>;

template <typename... Args>
Callback(void (*)(Args...)) -> Callback<Args...>;
