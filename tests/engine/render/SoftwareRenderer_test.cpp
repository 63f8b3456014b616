/*
 * Checks the pixel arithmetic, the drawing calls, the cache of scaled images and the recording
 * mode on surfaces small enough to work out by hand. Most drawing tests put a renderer over a
 * black target, draw in one plain colour and read pixels on both sides of an expected edge. Scaled
 * images pass through a cache keyed to texture, source part and size, while very large ones are
 * sampled straight into the target. In recording mode the same calls are noted as regions and
 * hashes and the target stays as it was.
 */
#include "engine/render/SoftwareRenderer.h"

#include "engine/render/Pixel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace Engine::Render {
namespace {

// Pixels are 0xAARRGGBB with premultiplied colour. At full alpha the premultiplied and the plain
// value are the same.
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kBlue = 0xFF0000FFu;
constexpr uint32_t kBlack = 0xFF000000u;

Surface Solid(int w, int h, uint32_t p) {
  return Surface(w, h, p);
}

TEST(Pixel, OverBlendsPremultiplied) {
  // Half-transparent white over opaque black gives mid grey.
  uint32_t half = Pixel::Premultiply(Rgba8{255, 255, 255, 128});
  uint32_t out = Pixel::Over(kBlack, half);
  EXPECT_EQ(Pixel::A(out), 255u);
  EXPECT_NEAR(static_cast<int>(Pixel::R(out)), 128, 1);
  // The two ends of the blend: a fully transparent source leaves the target as it was, and an
  // opaque one replaces it.
  EXPECT_EQ(Pixel::Over(kBlack, 0), kBlack);
  EXPECT_EQ(Pixel::Over(kBlack, kRed), kRed);
}

TEST(Pixel, PremultiplyRoundTrips) {
  // Eight bits lose a little on the way: at alpha 128, red 200 is stored as 100 and comes back as
  // 199. The loss grows as alpha falls, hence the tolerance of 2.
  for (uint8_t a : {uint8_t{255}, uint8_t{200}, uint8_t{128}}) {
    Rgba8 c{200, 100, 50, a};
    Rgba8 back = Pixel::Unpremultiply(Pixel::Premultiply(c));
    SCOPED_TRACE(static_cast<int>(a));
    EXPECT_NEAR(back.r, c.r, 2);
    EXPECT_NEAR(back.g, c.g, 2);
    EXPECT_NEAR(back.b, c.b, 2);
    EXPECT_EQ(back.a, c.a);
  }
}

TEST(SoftwareRenderer, FillRectIsClipped) {
  Surface target(10, 10, kBlack);
  SoftwareRenderer r(&target);
  r.PushClip(RectI{0, 0, 5, 10});
  // The rectangle spans x 2 to 8 and the clip ends at x 5, so pixel 4 is painted and pixel 5 is
  // not.
  r.FillRect(RectF{2, 2, 6, 2}, Rgba8{255, 0, 0, 255});
  r.PopClip();
  EXPECT_EQ(target.Pixel(2, 2), kRed);
  EXPECT_EQ(target.Pixel(4, 3), kRed);
  EXPECT_EQ(target.Pixel(5, 2), kBlack);
  EXPECT_EQ(target.Pixel(2, 4), kBlack);
}

TEST(SoftwareRenderer, ScaledImageCoversDestinationAndIsCached) {
  Surface target(20, 20, kBlack);
  Surface tex = Solid(4, 4, kBlue);
  SoftwareRenderer r(&target);
  // The image covers 5 up to but not including 15, so pixel 14 is its last and 15 is background. A
  // default Rgba8 leaves the texture's colours unchanged.
  r.DrawImage(tex, RectI{0, 0, 4, 4}, RectF{5, 5, 10, 10}, Rgba8{});
  EXPECT_EQ(target.Pixel(5, 5), kBlue);
  EXPECT_EQ(target.Pixel(14, 14), kBlue);
  EXPECT_EQ(target.Pixel(15, 15), kBlack);
  EXPECT_EQ(target.Pixel(4, 4), kBlack);
  // The same texture, source and size again must be served from the cache: one miss from the first
  // draw, one hit from this.
  r.DrawImage(tex, RectI{0, 0, 4, 4}, RectF{5, 5, 10, 10}, Rgba8{});
  EXPECT_EQ(r.Cache().Misses(), 1u);
  EXPECT_EQ(r.Cache().Hits(), 1u);
}

TEST(SoftwareRenderer, TintMultipliesColourAndAlpha) {
  Surface target(4, 4, kBlack);
  Surface tex = Solid(4, 4, 0xFFFFFFFFu);
  SoftwareRenderer r(&target);
  r.DrawImage(tex, RectI{0, 0, 4, 4}, RectF{0, 0, 4, 4}, Rgba8{255, 0, 0, 255});
  EXPECT_EQ(target.Pixel(1, 1), kRed);
}

TEST(SoftwareRenderer, SlicedKeepsCornersAndStretchesCentre) {
  // 3x3 texture: red border pixels, blue centre; border of one pixel each side.
  Surface tex(3, 3, kRed);
  tex.SetPixel(1, 1, kBlue);
  Surface target(30, 20, kBlack);
  SoftwareRenderer r(&target);
  // At scale 2 the one pixel border becomes two pixels wide, so (1, 1) is still corner red while x
  // 3 is already in the stretched blue centre.
  r.DrawSliced(tex, RectI{0, 0, 3, 3}, SpriteBorder{1, 1, 1, 1}, RectF{0, 0, 30, 20}, 2.0f, Rgba8{});
  EXPECT_EQ(target.Pixel(0, 0), kRed);
  EXPECT_EQ(target.Pixel(1, 1), kRed);
  EXPECT_EQ(target.Pixel(15, 10), kBlue);
  EXPECT_EQ(target.Pixel(3, 10), kBlue);
  EXPECT_EQ(target.Pixel(29, 19), kRed);
}

TEST(SoftwareRenderer, FilledImagesShowTheirShare) {
  struct Case {
    const char* name;
    bool radial;
    FillOrigin origin;
    float amount;
    int x, y;
    bool drawn;
  };
  // Rows run downwards, so the bottom quarter of ten rows is found at y 9. The radial quarter
  // starts at the top and turns clockwise, which fills the upper right.
  constexpr Case cases[] = {
      {"left half, left pixel", false, FillOrigin::Left, 0.5f, 2, 5, true},
      {"left half, right pixel", false, FillOrigin::Left, 0.5f, 8, 5, false},
      {"bottom quarter, bottom", false, FillOrigin::Bottom, 0.25f, 5, 9, true},
      {"bottom quarter, top", false, FillOrigin::Bottom, 0.25f, 5, 2, false},
      {"radial quarter, upper right", true, FillOrigin::Top, 0.25f, 8, 1, true},
      {"radial quarter, lower left", true, FillOrigin::Top, 0.25f, 1, 8, false},
      {"radial full", true, FillOrigin::Top, 1.0f, 1, 8, true},
      {"nothing", false, FillOrigin::Left, 0.0f, 0, 0, false},
  };
  Surface tex = Solid(10, 10, kBlue);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Surface target(10, 10, kBlack);
    SoftwareRenderer r(&target);
    if (c.radial) {
      r.DrawFilledRadial(tex, RectI{0, 0, 10, 10}, RectF{0, 0, 10, 10}, c.amount, true, Rgba8{});
    } else {
      r.DrawFilledLinear(tex, RectI{0, 0, 10, 10}, RectF{0, 0, 10, 10}, c.amount, c.origin, Rgba8{});
    }
    // One comparison serves both outcomes: blue where the share is drawn, and anything else where
    // it is not.
    EXPECT_EQ(target.Pixel(c.x, c.y) == kBlue, c.drawn);
  }
}

TEST(SoftwareRenderer, RotatedImageCoversItsCentreOnly) {
  Surface tex = Solid(10, 10, kBlue);
  Surface target(20, 20, kBlack);
  SoftwareRenderer r(&target);
  // Rotate a 10x10 square by 45 degrees about the target's centre.
  float c = 0.70710678f;
  Affine m{10 * c, 10 * c, -10 * c, 10 * c, 0, 0};
  // With e and f still zero, X and Y tell where the image's middle lands; the difference from 10
  // moves it to the target's centre.
  m.e = 10 - m.X(0.5f, 0.5f);
  m.f = 10 - m.Y(0.5f, 0.5f);
  r.DrawImageTransformed(tex, RectI{0, 0, 10, 10}, m, Rgba8{});
  EXPECT_EQ(target.Pixel(10, 10), kBlue);
  // Half the diagonal is about 7.07, so a point 6 above the centre is covered, while (5, 5), 5
  // away on both axes, is not.
  EXPECT_EQ(target.Pixel(10, 4), kBlue);  // along the diagonal reach
  EXPECT_EQ(target.Pixel(5, 5), kBlack);  // a corner of the unrotated square stays empty
}

TEST(SoftwareRenderer, HolesLeaveTheTintOut) {
  Surface target(20, 20, kBlack);
  SoftwareRenderer r(&target);
  SoftwareRenderer::Hole hole;
  // The hole ends before 10 on both axes, so (10, 10) is tinted again. With no image set, it cuts
  // its whole rectangle.
  hole.dst = RectF{5, 5, 5, 5};
  r.FillRectWithHoles(RectF{0, 0, 20, 20}, Rgba8{255, 0, 0, 255}, {hole});
  EXPECT_EQ(target.Pixel(0, 0), kRed);
  EXPECT_EQ(target.Pixel(7, 7), kBlack);
  EXPECT_EQ(target.Pixel(10, 10), kRed);
}

TEST(SoftwareRenderer, CoverageDrawsGlyphShapes) {
  Surface target(4, 1, kBlack);
  SoftwareRenderer r(&target);
  // Coverage acts as alpha for the colour: 0 leaves the black, 255 gives full white and 128 about
  // half grey.
  uint8_t cov[4] = {0, 255, 128, 0};
  r.DrawCoverage(cov, 4, 1, 4, 0, 0, Rgba8{255, 255, 255, 255});
  EXPECT_EQ(target.Pixel(0, 0), kBlack);
  EXPECT_EQ(target.Pixel(1, 0), 0xFFFFFFFFu);
  EXPECT_NEAR(static_cast<int>(Pixel::R(target.Pixel(2, 0))), 128, 1);
}

// A texture of varied, partly transparent pixels, so sampling mistakes show.
Surface Pattern(int w, int h, bool opaque) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Alpha runs from 80 to 80 + 175 = 255, so it fits a byte and no pixel is wholly
      // transparent.
      uint8_t a = opaque ? 255 : static_cast<uint8_t>(80 + (x * 37 + y * 11) % 176);
      s.SetPixel(x, y,
                 Pixel::Premultiply(Rgba8{static_cast<uint8_t>(x * 29 % 256), static_cast<uint8_t>(y * 53 % 256),
                                          static_cast<uint8_t>((x * y) % 256), a}));
    }
  }
  s.Touch();
  return s;
}

TEST(ScaledImageCache, DropsTheLeastRecentlyUsedCopyToStayInItsBudget) {
  // Room for two 8 x 8 copies.
  ScaledImageCache cache(2 * 8 * 8 * 4);
  Surface a = Solid(4, 4, kRed), b = Solid(4, 4, kBlue), c = Solid(4, 4, kBlack);
  RectI all{0, 0, 4, 4};
  cache.Get(a, all, 8, 8);
  cache.Get(b, all, 8, 8);
  cache.Get(a, all, 8, 8);  // a is now the more recent
  cache.Get(c, all, 8, 8);  // b goes
  EXPECT_EQ(cache.Count(), 2u);
  EXPECT_LE(cache.Bytes(), cache.MaxBytes());
  // The last Get of c pushed out b, so a is still a hit. Asking for b again is a miss that makes
  // it anew and drops c, the older of the two left.
  uint64_t misses = cache.Misses();
  cache.Get(a, all, 8, 8);
  EXPECT_EQ(cache.Misses(), misses);
  const Surface& again = cache.Get(b, all, 8, 8);
  EXPECT_EQ(cache.Misses(), misses + 1);
  EXPECT_EQ(again.Pixel(3, 3), kBlue);
  EXPECT_EQ(cache.Count(), 2u);
}

TEST(ScaledImageCache, IdleCopiesAreDroppedAndAnEditedTextureIsResampled) {
  ScaledImageCache cache(1 << 20, 2);
  Surface a = Solid(4, 4, kRed);
  cache.Get(a, RectI{0, 0, 4, 4}, 8, 8);
  a.Fill(kBlue);
  // Touch marks the pixels as changed. Without it the cache could not tell the refilled texture
  // from the one it had scaled, and would return the red copy.
  a.Touch();
  EXPECT_EQ(cache.Get(a, RectI{0, 0, 4, 4}, 8, 8).Pixel(0, 0), kBlue);
  // Four frames without a Get exceed the idle limit of 2 given above, so the copy goes although
  // the budget has plenty of room.
  for (int k = 0; k < 4; ++k) { cache.BeginFrame(); }
  EXPECT_EQ(cache.Count(), 0u);
  EXPECT_EQ(cache.Bytes(), 0u);
}

// An image enlarged far beyond the target is sampled only where it shows, with the pixels the cached
// scaled copy would have given, and nothing of it is kept.
TEST(SoftwareRenderer, HugeImageIsSampledOverItsVisiblePartOnly) {
  for (bool opaque : {true, false}) {
    SCOPED_TRACE(opaque);
    Surface tex = Pattern(24, 20, opaque);
    RectI src{2, 1, 20, 18};
    // The image's corner lies 300 left of and 250 above the target, so target pixel (x, y) matches
    // pixel (x + 300, y + 250) of a full 700 x 600 copy.
    RectF dst{-300.0f, -250.0f, 700.0f, 600.0f};
    Surface direct(64, 48, kBlack);
    SoftwareRenderer r(&direct);
    r.DrawImage(tex, src, dst, Rgba8{});
    EXPECT_EQ(r.Cache().Count(), 0u);
    // 3072 pixels, the size of the target, and not the 420000 of the enlarged image.
    EXPECT_EQ(r.PixelsTouched(), 64u * 48u);
    Surface full = ScaledImageCache::Resample(tex, src, 700, 600);
    int worst = 0;
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 64; ++x) {
        uint32_t want = Pixel::Over(kBlack, full.Pixel(x + 300, y + 250));
        uint32_t got = direct.Pixel(x, y);
        // Each of the four channels is compared by itself, and the greatest difference found
        // anywhere must stay within 2.
        for (int shift : {0, 8, 16, 24}) {
          worst = std::max(
              worst, std::abs(static_cast<int>((want >> shift) & 0xFF) - static_cast<int>((got >> shift) & 0xFF)));
        }
      }
    }
    EXPECT_LE(worst, 2);
  }
}

TEST(SoftwareRenderer, RecordingWritesNothingAndNotesWhatEachCallWouldWrite) {
  Surface target(20, 20, kBlack);
  Surface tex = Solid(4, 4, kBlue);
  SoftwareRenderer r(&target);
  std::vector<SoftwareRenderer::DrawRecord> first, second;
  auto draw = [&](float x) {
    r.Clear(Rgba8{0, 0, 0, 255});
    r.FillRect(RectF{1, 1, 3, 3}, Rgba8{255, 0, 0, 255});
    r.DrawImage(tex, RectI{0, 0, 4, 4}, RectF{x, 5, 8, 8}, Rgba8{});
    r.DrawImage(tex, RectI{0, 0, 4, 4}, RectF{50, 50, 8, 8}, Rgba8{});  // off the target: not a call
  };
  // Records go to the given vector until another is set; nullptr turns recording off.
  r.SetRecording(&first);
  draw(5);
  r.SetRecording(&second);
  draw(6);
  r.SetRecording(nullptr);
  EXPECT_EQ(target.Pixel(6, 6), kBlack);
  EXPECT_EQ(r.PixelsTouched(), 0u);
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0].region, (RectI{0, 0, 20, 20}));
  EXPECT_EQ(first[2].region, (RectI{5, 5, 8, 8}));
  EXPECT_EQ(first[0].hash, second[0].hash);
  EXPECT_EQ(first[1].hash, second[1].hash);
  // Only the image moved, from x 5 to 6, so its hash changes while those of the clear and the fill
  // stay equal.
  EXPECT_NE(first[2].hash, second[2].hash);
}

}  // namespace
}  // namespace Engine::Render
