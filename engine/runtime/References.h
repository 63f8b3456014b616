#pragma once

// The references a component (or a table of hooks) needs, declared once.
//
// A component lists every reference it holds in DescribeReferences, each with its member name:
//   void DescribeReferences(Engine::References& refs) override {
//     Base::DescribeReferences(refs);            // a subclass declares its base's references first
//     refs.Required("_hintButton", _hintButton);
//     refs.Optional("_tooltip", _tooltip);
//   }
// Required: the component cannot do its job in the running game without it; the scene sets it.
// Optional: it may legitimately be absent (the component checks before use).
//
// Kinds a declaration takes: a raw pointer (to a component, a GameObject, a Transform, a UI element, an
// asset), a Handle, a std::function hook, a shared_ptr to an installed service, and a vector of pointers
// or handles (required: non-empty and no entry empty).
//
// One declaration serves two walks:
//   Copy    Component::RemapReferences walks it during Instantiate and points every pointer or handle
//           into the template's hierarchy at the copy (pointers outside it are kept). Hooks are kept as
//           they are. A component with a special case (a reference it reaches through something that is
//           not declared) still overrides RemapReferences and calls its base's first.
//   Audit   ReferenceAudit walks it and lists each required reference that is unset (see ReferenceAudit.h).
//
// A walk changes nothing but the remapped references; DescribeReferences itself does nothing else.

#include "engine/runtime/Handle.h"
#include "engine/runtime/ObjectRemap.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class References {
 public:
  // A walk that only notes the unset required references.
  References() = default;
  // A walk that remaps into a copy.
  explicit References(const ObjectRemap& map) : _map(&map) {}

  template <class T>
  void Required(std::string_view name, T& ref) {
    Visit(name, true, ref);
  }
  template <class T>
  void Optional(std::string_view name, T& ref) {
    Visit(name, false, ref);
  }

  // The names of the required references found unset, in declaration order (an empty entry of a vector as
  // "_name[index]"). Noted by an audit walk only.
  const std::vector<std::string>& Unset() const { return _unset; }

 private:
  template <class T>
  void Visit(std::string_view name, bool required, T*& ref) {
    if (_map) { ref = (*_map)(ref); }
    if (required && ref == nullptr) { Note(name); }
  }
  template <class T>
  void Visit(std::string_view name, bool required, Handle<T>& ref) {
    if (_map) { ref = (*_map)(ref); }
    if (required && !ref) { Note(name); }
  }
  // An installed service: kept as it is by a copy.
  template <class T>
  void Visit(std::string_view name, bool required, std::shared_ptr<T>& service) {
    if (required && !service) { Note(name); }
  }
  template <class Signature>
  void Visit(std::string_view name, bool required, std::function<Signature>& hook) {
    if (required && !hook) { Note(name); }
  }
  template <class T>
  void Visit(std::string_view name, bool required, std::vector<T>& refs) {
    if (required && refs.empty()) { Note(name); }
    for (size_t i = 0; i < refs.size(); ++i) {
      if (_map) {
        Visit(name, false, refs[i]);
      } else if (required && IsEmpty(refs[i])) {
        Note(std::string(name) + "[" + std::to_string(i) + "]");
      }
    }
  }

  template <class T>
  static bool IsEmpty(T* p) {
    return p == nullptr;
  }
  template <class T>
  static bool IsEmpty(const Handle<T>& h) {
    return !h;
  }

  void Note(std::string_view name) {
    if (!_map) { _unset.emplace_back(name); }
  }

  const ObjectRemap* _map = nullptr;
  std::vector<std::string> _unset;
};

}  // namespace Engine
