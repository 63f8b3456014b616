/*
 * Works out the three folders from the environment or from one root, creates them, and holds the
 * process's current choice. That choice sits behind a mutex and falls back to the environment on
 * first use, so a SetCurrent at start-up has to come before the first Current to keep other code
 * from seeing the standard folders.
 */
#include "engine/platform/DataFolders.h"

#include "engine/platform/PrivateFiles.h"

#include <cstdlib>
#include <mutex>
#include <optional>

namespace Engine {

namespace {

std::filesystem::path BaseFrom(const char* variable, const char* homeRelative) {
  const char* v = std::getenv(variable);
  // An unset, empty or relative value falls through to HOME, which must be absolute too; failing
  // that, the temporary directory serves as the base.
  if (v != nullptr && v[0] == '/') { return std::filesystem::path(v); }
  const char* home = std::getenv("HOME");
  std::filesystem::path h =
      (home != nullptr && home[0] == '/') ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
  return h / homeRelative;
}

struct Holder {
  std::mutex lock;
  std::optional<DataFolders> current;
};

Holder& TheHolder() {
  static Holder h;
  return h;
}

}  // namespace

DataFolders DataFolders::FromEnvironment() {
  DataFolders f;
  f.data = BaseFrom("XDG_DATA_HOME", ".local/share") / AppFolder;
  f.logs = BaseFrom("XDG_STATE_HOME", ".local/state") / AppFolder;
  f.cache = BaseFrom("XDG_CACHE_HOME", ".cache") / AppFolder;
  f.ownFolders = true;
  return f;
}

DataFolders DataFolders::UnderRoot(const std::filesystem::path& root) {
  DataFolders f;
  f.data = root;
  // Logs share the root with the data; only the cache gets a subfolder.
  f.logs = root;
  f.cache = root / "cache";
  return f;
}

bool DataFolders::Create(std::string& error) const {
  for (const auto* p : {&data, &logs, &cache}) {
    std::error_code ec;
    if (!PrivateFiles::CreateFolders(*p, ec)) {
      error = "cannot create " + p->string() + ": " + ec.message();
      return false;
    }
    // The app's folders under the standard bases are its own; one an older version made wider open
    // is narrowed. A folder the user chose keeps the mode the user gave it.
    if (ownFolders) {
      std::filesystem::permissions(*p, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace, ec);
    }
  }
  return true;
}

const DataFolders& DataFolders::Current() {
  auto& h = TheHolder();
  std::lock_guard guard(h.lock);
  if (!h.current) { h.current = FromEnvironment(); }
  // The reference outlives the guard and SetCurrent assigns to the same object, hence the rule to
  // set the folders once at start-up.
  return *h.current;
}

void DataFolders::SetCurrent(DataFolders folders) {
  auto& h = TheHolder();
  std::lock_guard guard(h.lock);
  h.current = std::move(folders);
}

}  // namespace Engine
