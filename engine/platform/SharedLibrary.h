#pragma once

// System libraries opened with their first use instead of with the program: a library linked in is
// mapped, relocated and set up before main(), which for the network and crypto libraries is megabytes
// of a game that may never need them. A library opened here stays open for the life of the process.

#include <mutex>
#include <string>

namespace Engine {

class SharedLibrary {
 public:
  // The library of that file name (a soname); nullptr, with `error` set, when it cannot be opened.
  static void* Open(const char* name, std::string& error);

  // A table of a library's functions, filled once.
  template <class Table>
  struct Loaded {
    Table table;
    bool ok = false;
    std::string error;
  };

  // Opens `name` and fills its table with `fill(library, table, error)` on the first call; every call
  // answers the same. The table is never destroyed: handles may still be let go while statics go.
  template <class Table, class Fill>
  static const Loaded<Table>& LoadOnce(const char* name, Fill fill) {
    static Loaded<Table>& loaded = *new Loaded<Table>;
    static std::once_flag once;
    std::call_once(once, [&] {
      if (void* library = Open(name, loaded.error)) { loaded.ok = fill(library, loaded.table, loaded.error); }
    });
    return loaded;
  }

  // Whether the table was filled; otherwise `error` (when given) says why not.
  template <class Table>
  static bool Ready(const Loaded<Table>& loaded, std::string* error) {
    if (!loaded.ok && error != nullptr) { *error = loaded.error; }
    return loaded.ok;
  }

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
