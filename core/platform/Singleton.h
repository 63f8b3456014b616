#pragma once

#include <exception>
#include <memory>
#include <mutex>

// The single instance of T, made with T's default constructor on first access, once even when
// several threads ask at the same time. A constructor that throws makes that and every later
// access throw the same exception, as no instance will ever exist.
template <typename T>
class Singleton {
 public:
  static T& Instance() {
    Holder& holder = GetHolder();
    std::call_once(holder.once, [&holder] {
      try {
        holder.instance.reset(new T());
      } catch (...) { holder.failure = std::current_exception(); }
    });
    if (holder.failure) { std::rethrow_exception(holder.failure); }
    return *holder.instance;
  }

 protected:
  Singleton() = default;

 private:
  struct Holder {
    std::once_flag once;
    std::unique_ptr<T> instance;
    std::exception_ptr failure;
  };

  static Holder& GetHolder() {
    static Holder holder;
    return holder;
  }
};
