#pragma once

// Files that cannot be used are kept aside for a look later, never deleted and never overwritten:
// NAME.corrupt-<UTC yyyyMMdd-HHmmss>, and when that name is taken (two in one second) NAME.corrupt-<stamp>-2,
// -3, ... The name is claimed atomically (a rename that refuses to replace, or an exclusive create), so two
// asides can never end up as one, whoever makes them.

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

class AsideFile {
 public:
  // Renames `file` to its first free aside name: the new path, or empty with `error` set.
  static std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& error);
  static std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view stamp, std::string& error);
  // Writes `contents` to a new file under the first free aside name of `file` (which need not exist), mode 0600. A
  // write that fails (a full disk) leaves no file: empty with `error` set.
  static std::filesystem::path KeepAside(const std::filesystem::path& file, std::string_view contents,
                                         std::string& error);
  static std::filesystem::path KeepAside(const std::filesystem::path& file, std::string_view contents,
                                         std::string_view stamp, std::string& error);

  // The current UTC time as yyyyMMdd-HHmmss.
  static std::string UtcStamp();
};

}  // namespace Engine
