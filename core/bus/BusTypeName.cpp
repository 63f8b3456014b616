/*
 * Turns a compiler's type name into readable text for error messages by demangling it and then
 * cutting out library namespace prefixes.
 */
#include "core/bus/BusTypeName.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>

std::string DemangledTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a malloc'ed buffer, so it must be released with free, not delete.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
  for (std::string::size_type at = name.find("std::"); at != std::string::npos; at = name.find("std::", at)) {
    name.erase(at, 5);
  }
  for (std::string::size_type at = name.find("__cxx11::"); at != std::string::npos; at = name.find("__cxx11::", at)) {
    name.erase(at, 9);
  }
  return name;
}
