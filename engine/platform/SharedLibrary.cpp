/*
 * Wraps dlopen and dlsym for libraries loaded at run time, binding all symbols at load.
 */
#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>

namespace Engine {

void* SharedLibrary::Open(const char* name, std::string& error) {
  void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    // dlerror forgets its message once read, so it is called once and kept.
    const char* why = dlerror();
    error = std::string("the library ") + name + " cannot be loaded" + (why != nullptr ? std::string(": ") + why : "");
  }
  return library;
}

void* SharedLibrary::Symbol(void* library, const char* symbol) {
  return library != nullptr ? dlsym(library, symbol) : nullptr;
}

}  // namespace Engine
