#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "sdk/foundation/results/Result.h"

namespace Qavix::Core::Util {

struct FileUtil {
  // Calls `action` with every file path under the folder that matches `pattern` (every file without
  // one), "/" as the separator, a folder's files before its subfolders, entries in name order.
  static Result<std::string> RecurseFiles(const std::string& folderPath, const std::optional<std::regex>& pattern,
                                          const std::function<void(const std::string&)>& action);
  static std::vector<uint8_t> ReadAllBytes(const std::string& path);
  static void WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes);
};

}  // namespace Qavix::Core::Util
