#pragma once

// Protected storage for secrets (install credentials, identity token, API keys): one file per key in a
// folder of mode 0700, each file of mode 0600, written atomically. Keys are hex-encoded into file names, so
// no key can reach outside the folder. Values are never logged. Default folder: <data>/secure.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class SecureStorage {
 public:
  explicit SecureStorage(std::filesystem::path folder);

  bool Write(std::string_view key, std::string_view value);
  std::optional<std::string> Read(std::string_view key) const;
  bool Delete(std::string_view key);
  bool Has(std::string_view key) const { return Read(key).has_value(); }
  const std::filesystem::path& Folder() const { return _folder; }

  // Over DataFolders::Current().data / "secure".
  static SecureStorage Default();

 private:
  std::filesystem::path PathFor(std::string_view key) const;
  bool EnsureFolder() const;
  std::filesystem::path _folder;
};

}  // namespace Engine
