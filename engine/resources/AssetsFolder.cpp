#include "engine/resources/AssetsFolder.h"

#include <system_error>

namespace Engine {

namespace {

std::filesystem::path RunningExecutable() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe;
}

}  // namespace

std::filesystem::path AssetsFolder::SourceTree() {
  // Only this file knows the source tree's path, so moving a checkout rebuilds one object, and the
  // other objects stay shareable between checkouts in the compiler cache.
  return RUZARUVI_SOURCE_ASSETS_DIR;
}

std::filesystem::path AssetsFolder::InstalledFor(const std::filesystem::path& executable) {
  return executable.parent_path().parent_path() / "share" / "ruzaruvi";
}

std::filesystem::path AssetsFolder::For(const std::filesystem::path& executable) {
  if (!executable.empty()) {
    std::filesystem::path installed = InstalledFor(executable);
    std::error_code ec;
    if (std::filesystem::is_regular_file(installed / "settings.json", ec)) { return installed; }
  }
  return SourceTree();
}

const std::filesystem::path& AssetsFolder::Find() {
  static const std::filesystem::path folder = For(RunningExecutable());
  return folder;
}

}  // namespace Engine
