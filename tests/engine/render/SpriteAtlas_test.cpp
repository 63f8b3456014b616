/*
 * Exercises sprite atlases at two levels: parsing the JSON sprite list from text alone, and saving
 * and loading a texture together with its list through real files. The file tests work in a folder
 * of their own under the system's temp directory and remove it as their last step. Failures are
 * expected as an empty result plus a message in the caller's error string, not as exceptions.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/render/PngFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace Engine::Render {
namespace {

TEST(SpriteAtlas, ParsesRectanglesAndOptionalFields) {
  // The second sprite carries the optional fields and also an "extra" object with nested values,
  // which the parser has to skip without refusing the list.
  auto entries = SpriteAtlas::ParseEntries(
      R"({"texture":"x.png","sprites":[{"name":"back","rect":[0,0,10,20]},)"
      R"({"name":"frame","rect":[10,0,8,8],"border":[2,3,2,3],"pivot":[0,1],"pixelsPerUnit":50,"extra":{"a":[1,2]}}]})");
  ASSERT_TRUE(entries.has_value());
  ASSERT_EQ(entries->size(), 2u);
  EXPECT_EQ((*entries)[0].name, "back");
  EXPECT_EQ((*entries)[0].rect, (RectI{0, 0, 10, 20}));
  EXPECT_EQ((*entries)[1].border, (SpriteBorder{2, 3, 2, 3}));
  EXPECT_EQ((*entries)[1].pivotY, 1.0f);
  EXPECT_EQ((*entries)[1].pixelsPerUnit, 50.0f);
}

TEST(SpriteAtlas, RejectsMalformedLists) {
  constexpr const char* bad[] = {
      "",
      "[]",
      "{}",
      R"({"sprites":[{"name":"a"}]})",
      R"({"sprites":[{"rect":[0,0,1,1]}]})",
      R"({"sprites":[{"name":"a","rect":[0,0,-1,1]}]})",
      R"({"sprites":[{"name":"a","rect":[0,0,1]}]})",
      R"({"sprites":[]} trailing)",
      R"({"sprites":[{"name":"a","rect":[0,0,1,1],"pixelsPerUnit":0}]})",
  };
  // The texts cover empty input, valid JSON of the wrong shape, a missing name or rect, a width of
  // -1, a rect of three numbers, text after the closing brace and a zero scale.
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    // Declared inside the loop so that a message left by one text cannot satisfy the check for the
    // next.
    std::string error;
    EXPECT_FALSE(SpriteAtlas::ParseEntries(text, &error).has_value());
    EXPECT_FALSE(error.empty());
  }
}

TEST(SpriteAtlas, SavesAndLoadsThroughPngAndJson) {
  Surface texture(16, 8, 0xFF00FF00u);
  texture.SetPixel(9, 1, 0xFFFF0000u);
  // Two of the three entries are named "left". Names are unique within an atlas, so the count is
  // 2.
  SpriteAtlas atlas("icons", std::move(texture),
                    {{"left", RectI{0, 0, 8, 8}, {}, 0.5f, 0.5f, 100},
                     {"right", RectI{8, 0, 8, 8}, {1, 1, 1, 1}, 0.5f, 0.5f, 100},
                     {"left", RectI{8, 0, 8, 8}, {}, 0.5f, 0.5f, 100}});
  EXPECT_EQ(atlas.SpriteCount(), 2);
  // The process id keeps test processes running at the same time out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("atlas_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The same atlas through both image formats: PNG, and the raw pixels the game's art is read from.
  for (const char* image : {"icons.png", "icons.rzpx"}) {
    SCOPED_TRACE(image);
    std::string path = (dir / image).string();
    std::string json = (dir / "icons.json").string();
    std::string error;
    ASSERT_TRUE(atlas.Save(path, json, &error)) << error;
    auto loaded = SpriteAtlas::Load(path, json, &error);
    ASSERT_TRUE(loaded.has_value()) << error;
    EXPECT_EQ(loaded->Name(), "icons");
    EXPECT_EQ(loaded->SpriteCount(), 2);
    auto right = loaded->GetSprite("right");
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->Rect(), (RectI{8, 0, 8, 8}));
    EXPECT_EQ(right->Border(), (SpriteBorder{1, 1, 1, 1}));
    // Pixel takes texture coordinates, not sprite ones: x = 9 lies in the right sprite's columns 8
    // to 15.
    EXPECT_EQ(right->Texture().Pixel(9, 1), 0xFFFF0000u);
    EXPECT_EQ(loaded->GetSprite("missing"), nullptr);
  }
  // A raw file cut short, or with a header claiming another size, is refused.
  std::string raw = (dir / "icons.rzpx").string();
  std::filesystem::resize_file(raw, std::filesystem::file_size(raw) - 4);
  std::string error;
  EXPECT_FALSE(SpriteAtlas::Load(raw, (dir / "icons.json").string(), &error).has_value());
  EXPECT_NE(error.find("wrong size"), std::string::npos) << error;
  // Minus 4 and plus 8 leaves the file 4 bytes longer than the one saved, so surplus data is
  // refused as well as missing data.
  std::filesystem::resize_file(raw, std::filesystem::file_size(raw) + 8);
  EXPECT_FALSE(SpriteAtlas::Load(raw, (dir / "icons.json").string(), &error).has_value());
  std::filesystem::remove_all(dir);
}

TEST(SpriteAtlas, RejectsRectanglesOutsideTheTexture) {
  auto dir = std::filesystem::temp_directory_path() / ("atlas_test_out_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string png = (dir / "a.png").string();
  std::string json = (dir / "a.json").string();
  ASSERT_TRUE(PngFile::Save(Surface(4, 4, 0xFFFFFFFFu), png));
  // The temporary stream closes at the end of this statement, so the list is on disk before Load
  // reads it. The rectangle is 5 wide on a 4 wide texture.
  std::ofstream(json) << R"({"sprites":[{"name":"big","rect":[0,0,5,4]}]})";
  std::string error;
  EXPECT_FALSE(SpriteAtlas::Load(png, json, &error).has_value());
  EXPECT_NE(error.find("big"), std::string::npos);
  EXPECT_FALSE(SpriteAtlas::Load((dir / "none.png").string(), json, &error).has_value());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Engine::Render
