#pragma once

#include <string>
#include <typeinfo>

// How an argument type is written in the bus's signature error texts. Specialise for a type whose
// compiler name reads badly; everything else uses the demangled name without "std::".
std::string DemangledTypeName(const std::type_info& type);

template <typename T>
struct BusTypeName {
  static std::string Get() { return DemangledTypeName(typeid(T)); }
};

template <>
struct BusTypeName<std::string> {
  static std::string Get() { return "string"; }
};

template <typename... Args>
std::string CallbackTypeName() {
  if constexpr (sizeof...(Args) == 0) {
    return "Callback";
  } else {
    std::string name = "Callback<";
    bool first = true;
    ((name += (first ? "" : ","), name += BusTypeName<Args>::Get(), first = false), ...);
    return name + ">";
  }
}
