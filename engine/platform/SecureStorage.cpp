/*
 * Stores each value as given in a file of its own, named after the key. Write prepares the folder
 * and writes through AtomicFile, while Read and Delete go straight to the path; all three refuse
 * an empty key.
 */
#include "engine/platform/SecureStorage.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolders.h"
#include "engine/platform/Debug.h"
#include "engine/platform/PrivateFiles.h"

#include <sys/stat.h>
#include <fstream>
#include <sstream>

namespace Engine {

SecureStorage::SecureStorage(std::filesystem::path folder) : _folder(std::move(folder)) {}

SecureStorage SecureStorage::Default() {
  return SecureStorage(DataFolders::Current().data / "secure");
}

// Writes each byte of the key as two hex digits, so "a/b" becomes "612f62.key". No separator in a
// key reaches the path, and different keys get different names.
std::filesystem::path SecureStorage::PathFor(std::string_view key) const {
  static const char* hex = "0123456789abcdef";
  std::string name;
  name.reserve(key.size() * 2 + 4);
  // As unsigned char, bytes from 128 up stay positive and the shift gives an index of 0 to 15.
  for (unsigned char c : key) {
    name.push_back(hex[c >> 4]);
    name.push_back(hex[c & 15]);
  }
  return _folder / (name + ".key");
}

// CreateFolders leaves the mode of an existing folder alone, so the chmod is what narrows that
// one.
bool SecureStorage::EnsureFolder() const {
  std::error_code ec;
  if (!PrivateFiles::CreateFolders(_folder, ec)) {
    Debug::LogError("protected storage: cannot create its folder");
    return false;
  }
  ::chmod(_folder.c_str(), 0700);
  return true;
}

bool SecureStorage::Write(std::string_view key, std::string_view value) {
  if (key.empty() || !EnsureFolder()) { return false; }
  std::string error;
  if (!AtomicFile::Write(PathFor(key), value, 0600, error)) {
    Debug::LogError("protected storage: " + error);
    return false;
  }
  return true;
}

std::optional<std::string> SecureStorage::Read(std::string_view key) const {
  if (key.empty()) { return std::nullopt; }
  // A file that cannot be opened gives no value, whereas a stored empty value comes back as an
  // empty string.
  std::ifstream in(PathFor(key), std::ios::binary);
  if (!in) { return std::nullopt; }
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool SecureStorage::Delete(std::string_view key) {
  if (key.empty()) { return false; }
  std::error_code ec;
  // False when there was no file as well as on an error; the error_code form reports failures
  // without throwing.
  return std::filesystem::remove(PathFor(key), ec);
}

}  // namespace Engine
