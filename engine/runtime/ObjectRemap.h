#pragma once

// During Instantiate every copied object and component is entered here (template -> copy), so a copied
// component can turn references into the template's hierarchy into references into the copy.

#include <unordered_map>

namespace Engine {

class ObjectRemap {
 public:
  void Add(const void* original, void* copy) { _map[original] = copy; }

  // The copy of `original` when it lies inside the copied hierarchy, else `original` itself.
  template <class T>
  T* operator()(T* original) const {
    auto it = _map.find(static_cast<const void*>(original));
    return it == _map.end() ? original : static_cast<T*>(it->second);
  }

 private:
  std::unordered_map<const void*, void*> _map;
};

}  // namespace Engine
