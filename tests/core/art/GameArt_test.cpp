/*
 * Checks the painted pictures and the library that hands them out. Atlases are fetched by name and
 * sampled pixel by pixel for coverage, colour and opacity, with thresholds instead of exact
 * images, so the drawing may change in detail. A fixture points the shared library at an empty
 * folder to follow an atlas from painting through saving to loading. There, Clear stands for a
 * restart: without it the library could answer from memory and the files would not be tested.
 */
#include "core/art/GameArt.h"

#include "core/art/ArtLibrary.h"
#include "engine/render/Pixel.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace Render = Engine::Render;

// Share of pixels in a sprite that are neither clear nor the same as its centre pixel.
int InkedPixels(const Render::Sprite& s) {
  int n = 0;
  for (int y = 0; y < s.Rect().h; ++y) {
    for (int x = 0; x < s.Rect().w; ++x) {
      // Counts pixels with any alpha. The sprite's rectangle is added because its texture is
      // shared with the other sprites of the atlas.
      n += Render::Pixel::A(s.Texture().Pixel(s.Rect().x + x, s.Rect().y + y)) > 0 ? 1 : 0;
    }
  }
  return n;
}

TEST(GameArt, CardAtlasHasEveryPictureTheCardsUse) {
  const Render::SpriteAtlas* cards = ArtLibrary::Instance().GetAtlas("Cards");
  ASSERT_NE(cards, nullptr);
  for (const char* name :
       {"front_big", "front_small", "back", "back_short_phone", "back_short_tablet", "open_large", "open_small",
        "stock_recycle", "stock_empty", "foundation_empty", "tableau_empty", "highlight_frame"}) {
    SCOPED_TRACE(name);
    auto sprite = cards->GetSprite(name);
    ASSERT_NE(sprite, nullptr);
    // More than a tenth of the area must be painted: over 1000 pixels for a sprite of 100 by 100.
    EXPECT_GT(InkedPixels(*sprite), sprite->Rect().w * sprite->Rect().h / 10);
  }
  auto back = cards->GetSprite("back");
  // Pixels divided by pixels per unit give the size in the scene, so the back may be painted at
  // another resolution as long as it stays 0.3 by 0.45.
  EXPECT_FLOAT_EQ(back->Width() / back->PixelsPerUnit(), 0.3f);
  EXPECT_FLOAT_EQ(back->Height() / back->PixelsPerUnit(), 0.45f);
  EXPECT_FALSE(cards->GetSprite("highlight_frame")->Border().IsZero());
}

TEST(GameArt, FacesDifferByRankAndSuitColour) {
  // Faces are chosen by raw index: 1 is the ace of spades, 27 the ace of hearts, 13 the king of
  // spades. The loops use the first one's size for all three, so the faces must be equally large.
  Render::Surface aceSpades = GameArt::PaintFace(1);
  Render::Surface aceHearts = GameArt::PaintFace(27);
  Render::Surface kingSpades = GameArt::PaintFace(13);
  int redInSpade = 0, redInHeart = 0, differences = 0;
  for (int y = 0; y < aceSpades.Height(); ++y) {
    for (int x = 0; x < aceSpades.Width(); ++x) {
      // Strong red with little green. White has too much green and black too little red, so only
      // the suit colour counts.
      auto red = [](uint32_t p) { return Render::Pixel::R(p) > 150 && Render::Pixel::G(p) < 90; };
      redInSpade += red(aceSpades.Pixel(x, y)) ? 1 : 0;
      redInHeart += red(aceHearts.Pixel(x, y)) ? 1 : 0;
      differences += aceSpades.Pixel(x, y) != kingSpades.Pixel(x, y) ? 1 : 0;
    }
  }
  EXPECT_EQ(redInSpade, 0);
  EXPECT_GT(redInHeart, 500);
  EXPECT_GT(differences, 500);
}

TEST(GameArt, UiAtlasHasShapesAndIcons) {
  const Render::SpriteAtlas* ui = ArtLibrary::Instance().GetAtlas("UI");
  ASSERT_NE(ui, nullptr);
  for (const char* name : {"white", "rounded_rect", "panel", "circle", "hand", "confetti", "sparkle", "icon_undo",
                           "icon_hint", "icon_shuffle", "icon_settings", "icon_close", "icon_video"}) {
    SCOPED_TRACE(name);
    auto sprite = ui->GetSprite(name);
    ASSERT_NE(sprite, nullptr);
    EXPECT_GT(InkedPixels(*sprite), 20);
  }
  // Unknown names give null, for an atlas as well as for a sprite in an existing one.
  EXPECT_EQ(ArtLibrary::Instance().GetAtlas("Missing"), nullptr);
  EXPECT_EQ(ArtLibrary::Instance().GetSprite("UI", "missing"), nullptr);
}

TEST(GameArt, BackgroundsAreOpaque) {
  auto table = ArtLibrary::Instance().GetSprite("Backgrounds", "table_default");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(Render::Pixel::A(table->Texture().Pixel(table->Rect().x + 10, table->Rect().y + 10)), 255u);
  EXPECT_LT(table->Width(), table->Height());
}

// A library reading from and writing to a fresh folder of its own.
class ArtFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // Named after the running test, so that tests don't find each other's files; what an earlier
    // run left behind is deleted.
    _folder = std::filesystem::path(::testing::TempDir()) /
              ("art_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(_folder);
    _saved = ArtLibrary::Instance().Folders();
    // Drops atlases loaded by earlier tests, which would otherwise be returned without touching
    // the new folder.
    ArtLibrary::Instance().Clear();
    ArtLibrary::Instance().SetFolders({_folder}, _folder);
  }
  void TearDown() override {
    // Atlases that came from this folder must not reach later tests, so they go before the old
    // folders return.
    ArtLibrary::Instance().Clear();
    ArtLibrary::Instance().SetFolders(_saved, {});
    std::filesystem::remove_all(_folder);
  }
  std::filesystem::path _folder;
  std::vector<std::filesystem::path> _saved;
};

TEST_F(ArtFolder, PaintedAtlasIsWrittenAndTheNextStartLoadsTheSamePictures) {
  const Render::SpriteAtlas* painted = ArtLibrary::Instance().GetAtlas("UI");
  ASSERT_NE(painted, nullptr);
  ASSERT_TRUE(std::filesystem::exists(_folder / "UI.rzpx"));
  ASSERT_TRUE(std::filesystem::exists(_folder / "UI.json"));
  // A copy of the pixels, because the atlas belongs to the library and painted must not be used
  // after Clear.
  Render::Surface paintedTexture = *painted->Texture();
  ArtLibrary::Instance().Clear();
  const Render::SpriteAtlas* loaded = ArtLibrary::Instance().GetAtlas("UI");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->SpriteCount(), GameArt::BuildUi().SpriteCount());
  const Render::Surface& t = *loaded->Texture();
  ASSERT_EQ(t.Width(), paintedTexture.Width());
  ASSERT_EQ(t.Height(), paintedTexture.Height());
  int differing = 0;
  for (int y = 0; y < t.Height(); ++y) {
    for (int x = 0; x < t.Width(); ++x) { differing += paintedTexture.Pixel(x, y) != t.Pixel(x, y) ? 1 : 0; }
  }
  EXPECT_EQ(differing, 0);
  // Positions must survive the saving too: equal pixels with a shifted rectangle would show the
  // wrong picture.
  EXPECT_EQ(loaded->GetSprite("icon_undo")->Rect(), GameArt::BuildUi().GetSprite("icon_undo")->Rect());
}

TEST_F(ArtFolder, CorruptFileIsPaintedOver) {
  // The fixture has only removed the folder, and a stream can't create a missing one.
  std::filesystem::create_directories(_folder);
  std::ofstream(_folder / "Backgrounds.rzpx") << "not a picture";
  // This half is well-formed but lists no sprites, while the picture file is garbage. The library
  // has to paint the background itself instead of failing.
  std::ofstream(_folder / "Backgrounds.json") << "{\"sprites\":[]}";
  auto table = ArtLibrary::Instance().GetSprite("Backgrounds", "table_default");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(Render::Pixel::A(table->Texture().Pixel(table->Rect().x + 5, table->Rect().y + 5)), 255u);
  // The second start reads whatever the first one left in the folder and must find the sprite as
  // well.
  ArtLibrary::Instance().Clear();
  EXPECT_NE(ArtLibrary::Instance().GetSprite("Backgrounds", "table_default"), nullptr);
}

TEST(GameArt, WindowIconIsTheCardBackInASquare) {
  Render::Surface icon = ArtLibrary::Instance().WindowIcon();
  ASSERT_EQ(icon.Width(), GameArt::IconSize);
  ASSERT_EQ(icon.Height(), GameArt::IconSize);
  // Every size a window or a launcher asks for is the same picture: clear at the sides of the upright
  // card, the back's blue in the middle.
  std::vector<Render::Surface> icons = ArtLibrary::Instance().WindowIcons();
  // The icons come in the order of IconSizes, which lets the loop pair them by index.
  ASSERT_EQ(icons.size(), std::size(GameArt::IconSizes));
  for (size_t i = 0; i < icons.size(); ++i) {
    const int size = GameArt::IconSizes[i];
    SCOPED_TRACE(size);
    const Render::Surface& each = icons[i];
    ASSERT_EQ(each.Width(), size);
    ASSERT_EQ(each.Height(), size);
    EXPECT_EQ(Render::Pixel::A(each.Pixel(0, size / 2)), 0u);
    // For a size of 32 the clear pixel is at (0, 16) and this one at (16, 8).
    uint32_t mid = each.Pixel(size / 2, size / 4);
    EXPECT_EQ(Render::Pixel::A(mid), 255u);
    EXPECT_GT(Render::Pixel::B(mid), Render::Pixel::R(mid) + 40);
  }
}

}  // namespace
