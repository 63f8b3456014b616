#pragma once

// System libraries opened with their first use instead of with the program: a library linked in is
// mapped, relocated and set up before main(), which for the network and crypto libraries is megabytes
// of a game that may never need them. A library opened here stays open for the life of the process.

#include <string>

namespace Engine {

class SharedLibrary {
 public:
  // The library of that file name (a soname); nullptr, with `error` set, when it cannot be opened.
  static void* Open(const char* name, std::string& error);

  // Points `slot` at the function `symbol` of `library`; false, with `error` set, when it has none.
  template <class F>
  static bool Resolve(void* library, const char* name, const char* symbol, F& slot, std::string& error) {
    void* found = Symbol(library, symbol);
    if (found == nullptr) {
      error = std::string("the library ") + name + " has no " + symbol;
      return false;
    }
    slot = reinterpret_cast<F>(found);
    return true;
  }

 private:
  static void* Symbol(void* library, const char* symbol);
};

}  // namespace Engine
