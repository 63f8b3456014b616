/*
 * Hides a callable of unknown type behind a heap-allocated Holder with one virtual Call, so the
 * holder's own type depends on the signature alone.
 */
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace Engine::Tasks {

template <typename Signature>
class UniqueFunction;

// A move-only callable holder: continuations and posted work often own move-only state
// (completion sources, unique pointers), which std::function cannot hold.
template <typename R, typename... Args>
class UniqueFunction<R(Args...)> {
 public:
  UniqueFunction() = default;
  UniqueFunction(std::nullptr_t) {}

  // Excluding UniqueFunction itself keeps this template from wrapping one holder inside another;
  // moves go to the defaulted constructor and copies stay deleted.
  template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, UniqueFunction> &&
                                                    std::is_invocable_r_v<R, std::decay_t<F>&, Args...>>>
  UniqueFunction(F&& f) : _callable(std::make_unique<Holder<std::decay_t<F>>>(std::forward<F>(f))) {}

  UniqueFunction(UniqueFunction&&) noexcept = default;
  UniqueFunction& operator=(UniqueFunction&&) noexcept = default;
  UniqueFunction(const UniqueFunction&) = delete;
  UniqueFunction& operator=(const UniqueFunction&) = delete;

  explicit operator bool() const { return _callable != nullptr; }

  // An empty holder has nothing to dereference here, so test it with operator bool first. The
  // const does not reach through the pointer: a mutable lambda may still change its captures.
  R operator()(Args... args) const { return _callable->Call(std::forward<Args>(args)...); }

 private:
  struct Base {
    virtual ~Base() = default;
    virtual R Call(Args... args) = 0;
  };
  template <typename F>
  struct Holder final : Base {
    explicit Holder(F&& f) : fn(std::move(f)) {}
    explicit Holder(const F& f) : fn(f) {}
    R Call(Args... args) override { return fn(std::forward<Args>(args)...); }
    F fn;
  };

  std::unique_ptr<Base> _callable;
};

}  // namespace Engine::Tasks
