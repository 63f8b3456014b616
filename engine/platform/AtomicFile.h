#pragma once

// Whole-file replacement that survives a crash at any moment: write a temporary file in the same folder,
// flush and fsync it, rename it over the target, fsync the folder. Readers see the old or the new file. The
// temporary file is TARGET.tmp-XXXXXX, unique to each write.

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

class AtomicFile {
 public:
  static constexpr const char* TempSuffix = ".tmp";
  // Whether `name` is one of the temporary files a write of `target` makes (or an older build made).
  static bool IsTempFileOf(const std::filesystem::path& target, const std::filesystem::path& name);
  static bool Write(const std::filesystem::path& target, std::string_view contents, unsigned mode, std::string& error);
};

}  // namespace Engine
