#pragma once

// During Instantiate every copied object and component is entered here (template -> copy, with the copy's
// life token), so a copied component can turn references into the template's hierarchy into references
// into the copy.

#include "engine/runtime/Handle.h"

#include <memory>
#include <unordered_map>
#include <utility>

namespace Engine {

class ObjectRemap {
 public:
  void Add(const void* original, void* copy, std::shared_ptr<LifeToken> copyLife = nullptr) {
    _map[original] = {copy, std::move(copyLife)};
  }

  // The copy of `original` when it lies inside the copied hierarchy, else `original` itself.
  template <class T>
  T* operator()(T* original) const {
    auto it = _map.find(static_cast<const void*>(original));
    return it == _map.end() ? original : static_cast<T*>(it->second.object);
  }
  // The same for a handle; the type may be incomplete here.
  template <class T>
  Handle<T> operator()(const Handle<T>& original) const {
    auto it = _map.find(static_cast<const void*>(original.Get()));
    if (it == _map.end() || !it->second.life) { return original; }
    return Handle<T>(static_cast<T*>(it->second.object), it->second.life);
  }

 private:
  struct Copy {
    void* object = nullptr;
    std::shared_ptr<LifeToken> life;
  };
  std::unordered_map<const void*, Copy> _map;
};

}  // namespace Engine
