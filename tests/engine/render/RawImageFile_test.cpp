#include "engine/render/RawImageFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace Engine::Render {
namespace {

namespace fs = std::filesystem;

Surface Pattern(int width, int height, uint32_t seed) {
  Surface s(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      s.SetPixel(x, y, (static_cast<uint32_t>(x * 7 + y * 13) ^ seed) | (x % 5 == 0 ? 0u : 0xFF000000u));
    }
  }
  s.Touch();
  return s;
}

bool SamePixels(const Surface& a, const Surface& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    }
  }
  return true;
}

// A loaded picture reads its file's pixels wherever it is drawn from, after its pages were handed back,
// as a copy, and after a newer picture was saved over its file.
TEST(RawImageFile, ALoadedPictureKeepsItsPixelsThroughPageReleasesAndSavesOverItsFile) {
  const fs::path dir = fs::temp_directory_path() / ("raw-image-test-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string path = (dir / "atlas.rzpx").string();
  const Surface first = Pattern(700, 300, 0x1234);
  ASSERT_TRUE(RawImageFile::Save(first, path));
  auto loaded = RawImageFile::Load(path);
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(SamePixels(*loaded, first));
  EXPECT_FALSE(loaded->IsOpaque());
  EXPECT_EQ(loaded->OpaqueRun(10), first.OpaqueRun(10));

  RawImageFile::ReleaseMappedPages();
  EXPECT_TRUE(SamePixels(*loaded, first));

  // Saved over: the picture loaded before keeps what it read, the next load reads the new one.
  const Surface second = Pattern(700, 300, 0xABCD);
  ASSERT_TRUE(RawImageFile::Save(second, path));
  RawImageFile::ReleaseMappedPages();
  EXPECT_TRUE(SamePixels(*loaded, first));
  auto again = RawImageFile::Load(path);
  ASSERT_TRUE(again);
  EXPECT_TRUE(SamePixels(*again, second));

  // A copy owns its pixels; the picture moved keeps its mapping.
  const Surface copy = *loaded;
  Surface moved = std::move(*loaded);
  loaded.reset();
  RawImageFile::ReleaseMappedPages();
  EXPECT_TRUE(SamePixels(copy, first));
  EXPECT_TRUE(SamePixels(moved, first));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "no temporary file left";

  // A file cut short is refused, not mapped.
  fs::resize_file(path, fs::file_size(path) - 4);
  std::string error;
  EXPECT_FALSE(RawImageFile::Load(path, &error));
  EXPECT_NE(error.find("wrong size"), std::string::npos) << error;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace Engine::Render
