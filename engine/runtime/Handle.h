#pragma once

// Handles to engine objects that know whether their object was destroyed.
//
// Every GameObject and Component carries a life token shared with its handles; destruction (at the end of
// the frame for Destroy, at once for DestroyImmediate) clears it. A Handle<T> answers nullptr once the
// object is gone, which is what the cached `Main...` look-ups test before they look up again.

#include <memory>
#include <utility>

namespace Engine {

struct LifeToken {
  bool alive = true;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  // T must expose `const std::shared_ptr<LifeToken>& Life() const` (GameObject and Component do).
  Handle(T* object) : _object(object), _life(object ? object->Life() : nullptr) {}
  // For an object whose life token is known already (the copy of a handle; T may be incomplete there).
  Handle(T* object, std::shared_ptr<LifeToken> life) : _object(object), _life(object ? std::move(life) : nullptr) {}

  T* Get() const { return (_life && _life->alive) ? _object : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  // True when the handle once pointed at an object that has since been destroyed.
  bool WasDestroyed() const { return _life && !_life->alive; }
  void Reset() {
    _object = nullptr;
    _life.reset();
  }

  bool operator==(const Handle& o) const { return Get() == o.Get(); }
  bool operator==(const T* o) const { return Get() == o; }

 private:
  T* _object = nullptr;
  std::shared_ptr<LifeToken> _life;
};

}  // namespace Engine
