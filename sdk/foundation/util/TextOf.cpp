/*
 * Demangles a type's name, falling back to the raw name if that fails.
 */
#include "sdk/foundation/util/TextOf.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Qavix::Core::Util {

std::string TypeNameOf(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
  // The demangler allocates with malloc; free also accepts null.
  std::free(demangled);
  return name;
}

}  // namespace Qavix::Core::Util
