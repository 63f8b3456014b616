/*
 * Checks how the assets folder is chosen from the path of the executable, using a fake install
 * tree in a temp folder.
 */
#include "engine/resources/AssetsFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Engine {
namespace {

namespace fs = std::filesystem;

TEST(AssetsFolder, AnInstalledBinaryUsesTheShareFolderBesideItsBinFolder) {
  std::string pattern = (fs::temp_directory_path() / "assets-folder-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so pattern holds the real path afterwards.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  fs::path prefix = pattern;
  fs::path exe = prefix / "bin" / "ruzaruvi";
  // Only the bin folder is created; the lookup works from the path and does not need the binary to
  // exist.
  fs::create_directories(exe.parent_path());

  EXPECT_EQ(AssetsFolder::InstalledFor(exe), prefix / "share" / "ruzaruvi");
  // Without installed settings the binary is taken to be in a build tree.
  EXPECT_EQ(AssetsFolder::For(exe), AssetsFolder::SourceTree());
  fs::create_directories(prefix / "share" / "ruzaruvi");
  std::ofstream(prefix / "share" / "ruzaruvi" / "settings.json") << "{}";
  EXPECT_EQ(AssetsFolder::For(exe), prefix / "share" / "ruzaruvi");
  // An empty path gives no install prefix to look under, so the source tree is used.
  EXPECT_EQ(AssetsFolder::For({}), AssetsFolder::SourceTree());
  fs::remove_all(prefix);
}

TEST(AssetsFolder, TheSourceTreeFallbackHoldsTheSettings) {
  EXPECT_TRUE(fs::is_regular_file(AssetsFolder::SourceTree() / "settings.json"));
}

}  // namespace
}  // namespace Engine
