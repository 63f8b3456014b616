/*
 * Paints the game's pictures in code and packs them into four named atlases. Build picks a builder
 * by name; the builder makes surfaces, draws on them through an ArtPainter and adds them to an
 * AtlasBuilder under the names sprites are later looked up by. PaintFront, PaintBack, EmptyPlace
 * and the icon functions are the drawing steps, and TopStrip cuts partial cards out of finished
 * ones. PaintIcon works the other way round: it takes a finished card back, alone or out of the
 * Cards atlas, and scales it into a square. Nothing comes from a random source, the table's grain
 * included, so painting again repeats the same picture.
 */
#include "core/art/GameArt.h"

#include "engine/art/ArtPainter.h"
#include "engine/art/AtlasBuilder.h"
#include "engine/render/ScaledImageCache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>

namespace {

using Engine::Art::ArtPainter;
using Engine::Art::AtlasBuilder;
using Engine::Render::Rgba8;
namespace Render = Engine::Render;

constexpr Rgba8 kWhite{255, 255, 255, 255};
constexpr Rgba8 kCardEdge{190, 190, 196, 255};
constexpr Rgba8 kBackBlue{34, 78, 160, 255};
constexpr Rgba8 kBackBlueDark{22, 52, 118, 255};
constexpr Rgba8 kRed{214, 28, 36, 255};
constexpr Rgba8 kBlack{24, 24, 28, 255};
constexpr Rgba8 kGold{255, 214, 64, 255};

// Corner radius of a whole card, in pixels. PaintFront and PaintBack give the rectangles nested
// inside it smaller radii (16, 10 and 8), so the inner corners follow the outer curve.
constexpr float kRadius = 18;
constexpr float kPi = std::numbers::pi_v<float>;

// The fill of 0 has zero alpha, so whatever a painter leaves untouched stays clear in the atlas.
Render::Surface Blank(int w, int h) {
  return Render::Surface(w, h, 0);
}

// The edge is not stroked: a grey card is filled first and a white one, 2 pixels smaller on each
// side, is laid over it. At 240 pixels wide the grey spans 0.5 to 239.5 and the white 2.5 to
// 237.5.
void PaintFront(ArtPainter& p, int w, int h) {
  p.FillRoundedRect(0.5f, 0.5f, static_cast<float>(w) - 1, static_cast<float>(h) - 1, kRadius, kCardEdge);
  p.FillRoundedRect(2.5f, 2.5f, static_cast<float>(w) - 5, static_cast<float>(h) - 5, kRadius - 2, kWhite);
}

void PaintBack(ArtPainter& p, int w, int h) {
  float fw = static_cast<float>(w), fh = static_cast<float>(h);
  p.FillRoundedRect(0.5f, 0.5f, fw - 1, fh - 1, kRadius, kWhite);
  p.FillRoundedRectGradient(12, 12, fw - 24, fh - 24, kRadius - 8, kBackBlue, kBackBlueDark);
  // A lattice of thin diagonal lines inside the inner panel.
  Render::Surface lattice(w, h, 0);
  // The lattice goes to a surface of its own because its lines run from edge to edge; drawn
  // straight onto the card they would cross the white rim. Only its inner part is copied over
  // below.
  ArtPainter lp(lattice);
  // Each line covers the full height and so reaches from d to d + fh sideways. Starting at -fh
  // lets lines that begin left of the card still cross it: on a 240 × 360 card d runs from -360 to
  // 586 in steps of 22.
  for (float d = -fh; d < fw + fh; d += 22) {
    lp.Line(d, 0, d + fh, fh, 2.0f, Rgba8{255, 255, 255, 60});
    lp.Line(d, fh, d + fh, 0, 2.0f, Rgba8{255, 255, 255, 60});
  }
  Render::Surface& t = p.Target();
  // The 16-pixel margin keeps the lattice inside the blue panel, which starts at 12.
  for (int y = 16; y < h - 16; ++y) {
    for (int x = 16; x < w - 16; ++x) {
      uint32_t l = lattice.Pixel(x, y);
      // Blended with Over, not copied: the lines are mostly transparent and the blue has to show
      // through. Clear lattice pixels are skipped.
      if (l != 0) { t.SetPixel(x, y, Render::Pixel::Over(t.Pixel(x, y), l)); }
    }
  }
  p.StrokeRoundedRect(20, 20, fw - 40, fh - 40, kRadius - 10, 3, Rgba8{255, 255, 255, 200});
  p.FillCircle(fw / 2, fh / 2, 34, Rgba8{255, 255, 255, 230});
  p.Text("R", "DejaVuSerif", true, 44, fw / 2, fh / 2, kBackBlue);
  // SetPixel above wrote to the surface without the painter, so the change is marked here, as
  // after the other direct pixel writes in this file.
  t.Touch();
}

// The top `h` rows of a picture, with the bottom edge left open (the card below continues it).
Render::Surface TopStrip(const Render::Surface& full, int h) {
  // Rows are copied from the top without a check, so h must not exceed the height of the full
  // picture.
  Render::Surface out(full.Width(), h, 0);
  for (int y = 0; y < h; ++y) { std::copy(full.Row(y), full.Row(y) + full.Width(), out.Row(y)); }
  out.Touch();
  return out;
}

// Paints a card-sized, half-clear place with an optional mark on it. A null label means no letter;
// the recycle arrow, the cross and the letter are independent of each other, though BuildCards
// asks for at most one at a time.
Render::Surface EmptyPlace(const char* label, bool recycle, bool cross) {
  Render::Surface s = Blank(GameArt::CardWidth, GameArt::CardHeight);
  ArtPainter p(s);
  float w = static_cast<float>(GameArt::CardWidth), h = static_cast<float>(GameArt::CardHeight);
  p.FillRoundedRect(2, 2, w - 4, h - 4, kRadius, Rgba8{0, 0, 0, 48});
  p.StrokeRoundedRect(4, 4, w - 8, h - 8, kRadius, 4, Rgba8{255, 255, 255, 120});
  if (recycle) {
    p.StrokeArc(w / 2, h / 2, 52, 12, 40, 320, Rgba8{255, 255, 255, 150});
    float a = 320 * kPi / 180;
    // Finds the end of the arc at 320 degrees, with 0 pointing up and angles growing clockwise, so
    // the arrowhead sits on it. For the 240 × 360 card this is about (87, 140), up and left of the
    // centre (120, 180). Changing the arc's end or radius means changing it here too.
    float ex = w / 2 + std::sin(a) * 52, ey = h / 2 - std::cos(a) * 52;
    p.FillPolygon({{ex - 22, ey - 4}, {ex + 14, ey - 22}, {ex + 8, ey + 18}}, Rgba8{255, 255, 255, 150});
  }
  if (cross) {
    p.Line(w / 2 - 40, h / 2 - 40, w / 2 + 40, h / 2 + 40, 12, Rgba8{255, 255, 255, 120});
    p.Line(w / 2 + 40, h / 2 - 40, w / 2 - 40, h / 2 + 40, 12, Rgba8{255, 255, 255, 120});
  }
  if (label != nullptr) { p.Text(label, "DejaVuSans", true, 120, w / 2, h / 2, Rgba8{255, 255, 255, 110}); }
  return s;
}

// Rank is the raw index modulo 13, which puts the King at 0 and not at 13: 1 is the Ace, 10 the
// ten, 11 the Jack and 12 the Queen.
const char* RankText(int rank) {
  static const char* const kRanks[] = {"K", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q"};
  return kRanks[rank % 13];
}

const char* SuitText(int suit) {
  // Raw-index suit order: spades, clubs, hearts, diamonds.
  static const char* const kSuits[] = {"\u2660", "\u2663", "\u2665", "\u2666"};
  return kSuits[suit & 3];
}

// Icons are white on clear, 96 × 96, so buttons tint them.
using IconPaint = void (*)(ArtPainter&);

void IconUndo(ArtPainter& p) {
  p.StrokeArc(52, 52, 28, 10, -100, 160, kWhite);
  p.FillPolygon({{8, 40}, {34, 16}, {38, 52}}, kWhite);
}
void IconHint(ArtPainter& p) {
  p.FillCircle(48, 40, 24, kWhite);
  p.FillRoundedRect(36, 58, 24, 16, 4, kWhite);
  p.FillRoundedRect(38, 78, 20, 8, 4, kWhite);
}
void IconShuffle(ArtPainter& p) {
  p.Line(14, 28, 70, 68, 9, kWhite);
  p.Line(14, 68, 70, 28, 9, kWhite);
  p.FillPolygon({{66, 14}, {88, 28}, {66, 42}}, kWhite);
  p.FillPolygon({{66, 54}, {88, 68}, {66, 82}}, kWhite);
}
void IconNewGame(ArtPainter& p) {
  p.StrokeRoundedRect(22, 14, 44, 64, 8, 7, kWhite);
  p.Line(70, 54, 70, 86, 8, kWhite);
  p.Line(54, 70, 86, 70, 8, kWhite);
}
// Eight thick spokes, 45 degrees apart, run from radius 22 to 40. The ring is drawn over their
// inner ends, which joins them into a gear and leaves the middle open.
void IconSettings(ArtPainter& p) {
  for (int k = 0; k < 8; ++k) {
    float a = static_cast<float>(k) * kPi / 4;
    p.Line(48 + std::sin(a) * 22, 48 - std::cos(a) * 22, 48 + std::sin(a) * 40, 48 - std::cos(a) * 40, 14, kWhite);
  }
  p.StrokeArc(48, 48, 22, 16, 0, 360, kWhite);
}
void IconDaily(ArtPainter& p) {
  p.StrokeRoundedRect(14, 20, 68, 62, 8, 7, kWhite);
  p.FillRoundedRect(14, 20, 68, 18, 6, kWhite);
  p.Line(32, 10, 32, 26, 7, kWhite);
  p.Line(64, 10, 64, 26, 7, kWhite);
  p.Text("1", "DejaVuSans", true, 30, 48, 60, kWhite);
}
void IconCustomize(ArtPainter& p) {
  p.Line(24, 72, 64, 32, 14, kWhite);
  p.FillPolygon({{58, 26}, {78, 10}, {86, 18}, {70, 38}}, kWhite);
  p.FillCircle(20, 78, 10, kWhite);
}
void IconMissions(ArtPainter& p) {
  p.StrokeArc(48, 48, 36, 7, 0, 360, kWhite);
  p.StrokeArc(48, 48, 20, 7, 0, 360, kWhite);
  p.FillCircle(48, 48, 7, kWhite);
}
void IconClose(ArtPainter& p) {
  p.Line(24, 24, 72, 72, 11, kWhite);
  p.Line(72, 24, 24, 72, 11, kWhite);
}
void IconCheck(ArtPainter& p) {
  p.Line(18, 50, 40, 72, 11, kWhite);
  p.Line(40, 72, 80, 26, 11, kWhite);
}
void IconLock(ArtPainter& p) {
  p.StrokeArc(48, 40, 18, 9, -90, 90, kWhite);
  p.Line(30, 40, 30, 50, 9, kWhite);
  p.Line(66, 40, 66, 50, 9, kWhite);
  p.FillRoundedRect(20, 46, 56, 40, 8, kWhite);
}
void IconVideo(ArtPainter& p) {
  p.FillRoundedRect(8, 22, 62, 52, 10, kWhite);
  p.FillPolygon({{72, 48}, {90, 30}, {90, 66}}, kWhite);
}
void IconPlay(ArtPainter& p) {
  p.FillPolygon({{30, 18}, {80, 48}, {30, 78}}, kWhite);
}
void IconTrophy(ArtPainter& p) {
  p.FillPolygon({{22, 14}, {74, 14}, {68, 48}, {48, 60}, {28, 48}}, kWhite);
  p.StrokeArc(22, 30, 12, 6, 180, 360, kWhite);
  p.StrokeArc(74, 30, 12, 6, 0, 180, kWhite);
  p.FillRoundedRect(42, 58, 12, 16, 2, kWhite);
  p.FillRoundedRect(28, 74, 40, 10, 3, kWhite);
}
void IconStar(ArtPainter& p) {
  std::vector<std::pair<float, float>> pts;
  // Ten corners, 36 degrees apart, alternate between radius 42 and 18; even ones are the points,
  // and the first lies straight up at (48, 8).
  for (int k = 0; k < 10; ++k) {
    float a = static_cast<float>(k) * kPi / 5;
    float r = (k % 2 == 0) ? 42 : 18;
    pts.emplace_back(48 + std::sin(a) * r, 50 - std::cos(a) * r);
  }
  p.FillPolygon(pts, kWhite);
}
void IconBack(ArtPainter& p) {
  p.Line(60, 18, 30, 48, 11, kWhite);
  p.Line(30, 48, 60, 78, 11, kWhite);
}
void IconForward(ArtPainter& p) {
  p.Line(36, 18, 66, 48, 11, kWhite);
  p.Line(66, 48, 36, 78, 11, kWhite);
}
void IconInfo(ArtPainter& p) {
  p.StrokeArc(48, 48, 38, 7, 0, 360, kWhite);
  p.FillCircle(48, 28, 6, kWhite);
  p.Line(48, 44, 48, 72, 10, kWhite);
}
void IconPlus(ArtPainter& p) {
  p.Line(48, 18, 48, 78, 12, kWhite);
  p.Line(18, 48, 78, 48, 12, kWhite);
}
void IconMinus(ArtPainter& p) {
  p.Line(18, 48, 78, 48, 12, kWhite);
}
// The body shared by the sound-on and sound-off icons. It has no entry in kIcons and so no sprite
// of its own.
void IconSpeaker(ArtPainter& p) {
  p.FillPolygon({{12, 36}, {30, 36}, {52, 16}, {52, 80}, {30, 60}, {12, 60}}, kWhite);
}
void IconSoundOn(ArtPainter& p) {
  IconSpeaker(p);
  p.StrokeArc(52, 48, 18, 6, 40, 140, kWhite);
  p.StrokeArc(52, 48, 32, 6, 40, 140, kWhite);
}
void IconSoundOff(ArtPainter& p) {
  IconSpeaker(p);
  p.Line(62, 36, 86, 60, 7, kWhite);
  p.Line(86, 36, 62, 60, 7, kWhite);
}
void IconGift(ArtPainter& p) {
  p.FillRoundedRect(14, 38, 68, 46, 4, kWhite);
  p.FillRoundedRect(10, 28, 76, 14, 3, kWhite);
  p.StrokeArc(38, 22, 9, 5, 0, 360, kWhite);
  p.StrokeArc(58, 22, 9, 5, 0, 360, kWhite);
}
void IconShare(ArtPainter& p) {
  p.FillCircle(70, 22, 12, kWhite);
  p.FillCircle(26, 48, 12, kWhite);
  p.FillCircle(70, 74, 12, kWhite);
  p.Line(26, 48, 70, 22, 6, kWhite);
  p.Line(26, 48, 70, 74, 6, kWhite);
}
void IconMail(ArtPainter& p) {
  p.StrokeRoundedRect(12, 24, 72, 50, 6, 7, kWhite);
  p.Line(14, 28, 48, 54, 7, kWhite);
  p.Line(82, 28, 48, 54, 7, kWhite);
}
void IconMenu(ArtPainter& p) {
  for (float y : {28.0f, 48.0f, 68.0f}) { p.Line(20, y, 76, y, 9, kWhite); }
}
void IconCards(ArtPainter& p) {
  p.StrokeRoundedRect(16, 22, 40, 58, 7, 6, kWhite);
  p.FillRoundedRect(40, 14, 40, 58, 7, kWhite);
}
void IconHome(ArtPainter& p) {
  p.FillPolygon({{48, 12}, {86, 46}, {10, 46}}, kWhite);
  p.FillRoundedRect(22, 44, 52, 40, 3, kWhite);
}

struct IconDef {
  const char* name;
  IconPaint paint;
};

// BuildUi paints every entry into the UI atlas under the name given here. A new icon function has
// no sprite until it is listed.
constexpr IconDef kIcons[] = {
    {"icon_undo", IconUndo},           {"icon_hint", IconHint},         {"icon_shuffle", IconShuffle},
    {"icon_new_game", IconNewGame},    {"icon_settings", IconSettings}, {"icon_daily", IconDaily},
    {"icon_customize", IconCustomize}, {"icon_missions", IconMissions}, {"icon_close", IconClose},
    {"icon_check", IconCheck},         {"icon_lock", IconLock},         {"icon_video", IconVideo},
    {"icon_play", IconPlay},           {"icon_trophy", IconTrophy},     {"icon_star", IconStar},
    {"icon_back", IconBack},           {"icon_forward", IconForward},   {"icon_info", IconInfo},
    {"icon_plus", IconPlus},           {"icon_minus", IconMinus},       {"icon_sound_on", IconSoundOn},
    {"icon_sound_off", IconSoundOff},  {"icon_gift", IconGift},         {"icon_share", IconShare},
    {"icon_mail", IconMail},           {"icon_menu", IconMenu},         {"icon_cards", IconCards},
    {"icon_home", IconHome},
};

// Hashes a pixel position into a number, so the grain needs no stored state and comes out the same
// on each run. The multiplications are meant to wrap, which unsigned arithmetic allows.
uint32_t Noise(uint32_t x, uint32_t y) {
  uint32_t h = x * 374761393u + y * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

// Paints a green table lit from a point a little above the middle. Brightness k is 1 at that point
// and falls with the square of the distance. At 540 × 960 the light is at (270, 403) and reach is
// about 661; the bottom right corner gets k of about 0.13, so its green is near 81 where the
// centre has 132.
Render::Surface Table(int w, int h) {
  Render::Surface s(w, h);
  float cx = static_cast<float>(w) * 0.5f, cy = static_cast<float>(h) * 0.42f;
  float reach = std::hypot(static_cast<float>(w), static_cast<float>(h)) * 0.6f;
  for (int y = 0; y < h; ++y) {
    uint32_t* row = s.Row(y);
    for (int x = 0; x < w; ++x) {
      float d = std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy) / reach;
      float k = std::clamp(1.0f - d * d, 0.0f, 1.0f);
      // Grain from -4 to 4. The same n goes into all three channels, so it changes the brightness
      // of a pixel and hardly its hue.
      int n = static_cast<int>(Noise(static_cast<uint32_t>(x), static_cast<uint32_t>(y)) % 9) - 4;
      auto ch = [&](float dark, float light) {
        // Clamped before the cast, because converting a negative float to an unsigned type is
        // undefined.
        return static_cast<uint32_t>(std::clamp(dark + (light - dark) * k + static_cast<float>(n), 0.0f, 255.0f));
      };
      row[x] = Render::Pixel::Pack(255, ch(10, 34), ch(74, 132), ch(34, 64));
    }
  }
  s.Touch();
  return s;
}

}  // namespace

Render::Surface GameArt::PaintFace(int rawIndex) {
  Render::Surface s = Blank(CardWidth, CardHeight);
  ArtPainter p(s);
  PaintFront(p, CardWidth, CardHeight);
  // Any index outside 1 to 52 gives a plain white front.
  if (rawIndex < 1 || rawIndex > 52) { return s; }
  // Raw indices count thirteen cards per suit from 1, hence the -1 for the suit but not for the
  // rank. Index 13 is rank 0 of suit 0, the King of spades; 27 is rank 1 of suit 2, the Ace of
  // hearts, and suits 2 and 3 are the red ones.
  int rank = rawIndex % 13;
  int suit = (rawIndex - 1) / 13;
  Rgba8 color = suit >= 2 ? kRed : kBlack;
  float w = static_cast<float>(CardWidth), h = static_cast<float>(CardHeight);
  // The ten is the one rank with two characters, so it is set smaller to fit the corner.
  p.Text(RankText(rank), "DejaVuSans", true, rank == 10 ? 52 : 60, 40, 44, color);
  p.Text(SuitText(suit), "DejaVuSans", false, 46, 40, 100, color);
  p.Text(SuitText(suit), "DejaVuSans", false, 40, w - 36, 40, color);
  // Jack, Queen and King (11, 12 and 0) get a framed letter instead of a picture; the other ranks
  // get one large suit sign, larger still for the Ace.
  if (rank >= 11 || rank == 0) {
    p.StrokeRoundedRect(40, 130, w - 80, h - 160, 12, 4, Rgba8{color.r, color.g, color.b, 120});
    p.Text(RankText(rank), "DejaVuSerif", true, 140, w / 2, h / 2 + 40, color);
  } else {
    p.Text(SuitText(suit), "DejaVuSans", false, rank == 1 ? 170 : 130, w / 2, h / 2 + 40, color);
  }
  return s;
}

Render::SpriteAtlas GameArt::BuildCards() {
  AtlasBuilder b;
  const float ppu = CardPixelsPerUnit;
  Render::Surface front = Blank(CardWidth, CardHeight);
  {
    ArtPainter p(front);
    PaintFront(p, CardWidth, CardHeight);
  }
  Render::Surface back = Blank(CardWidth, CardHeight);
  {
    ArtPainter p(back);
    PaintBack(p, CardWidth, CardHeight);
  }
  // Both layouts use the same picture under two names. It is passed without a move because the
  // strips below are cut from it as well.
  b.Add("front_big", front, {}, ppu);
  b.Add("front_small", front, {}, ppu);
  b.Add("back", back, {}, ppu);
  // A strip keeps the scale of the whole card, so its pixel height sets its world height: 90
  // pixels at 800 per unit are 0.1125 units.
  b.Add("back_short_phone", TopStrip(back, 90), {}, ppu);
  b.Add("back_short_tablet", TopStrip(back, 72), {}, ppu);
  b.Add("open_large", TopStrip(front, 120), {}, ppu);
  b.Add("open_small", TopStrip(front, 84), {}, ppu);
  b.Add("place_empty", EmptyPlace(nullptr, false, false), {}, ppu);
  b.Add("foundation_empty", EmptyPlace("A", false, false), {}, ppu);
  b.Add("tableau_empty", EmptyPlace("K", false, false), {}, ppu);
  b.Add("stock_recycle", EmptyPlace(nullptr, true, false), {}, ppu);
  b.Add("stock_empty", EmptyPlace(nullptr, false, true), {}, ppu);
  Render::Surface frame = Blank(96, 96);
  {
    ArtPainter p(frame);
    // A wide faint stroke under a narrow solid one on the same path gives the frame a soft glow.
    p.StrokeRoundedRect(8, 8, 80, 80, 20, 10, Rgba8{kGold.r, kGold.g, kGold.b, 90});
    p.StrokeRoundedRect(8, 8, 80, 80, 20, 5, kGold);
  }
  // The border of 32 leaves the middle third of the 96 pixels to stretch. The rounded corners end
  // at 28, inside the border, and so keep their shape.
  b.Add("highlight_frame", std::move(frame), Render::SpriteBorder{32, 32, 32, 32}, ppu);
  Render::Surface shadow = Blank(CardWidth, CardHeight);
  {
    ArtPainter p(shadow);
    p.FillRoundedRect(0, 0, CardWidth, CardHeight, kRadius, Rgba8{0, 0, 0, 70});
  }
  b.Add("card_shadow", std::move(shadow), {}, ppu);
  return b.Build("Cards");
}

Render::SpriteAtlas GameArt::BuildCardFaces() {
  AtlasBuilder b(4096);
  // The sprite name carries the raw index itself, from 1 to 52, so a face is found without a
  // lookup table.
  for (int raw = 1; raw <= 52; ++raw) { b.Add("face_" + std::to_string(raw), PaintFace(raw), {}, CardPixelsPerUnit); }
  return b.Build("CardFaces");
}

Render::SpriteAtlas GameArt::BuildUi() {
  AtlasBuilder b;
  b.Add("white", Render::Surface(8, 8, 0xFFFFFFFFu), Render::SpriteBorder{2, 2, 2, 2});
  // Adds one white shape to be tinted and sliced. The border has to take in the rounded corner and
  // still leave a middle to stretch: "rounded_rect" has radius 16 and border 24 in 64 pixels,
  // which leaves 16.
  auto shape = [&](const char* name, int w, int h, float radius, float border, bool outline) {
    Render::Surface s = Blank(w, h);
    ArtPainter p(s);
    if (outline) {
      p.StrokeRoundedRect(3, 3, static_cast<float>(w) - 6, static_cast<float>(h) - 6, radius, 4, kWhite);
    } else {
      p.FillRoundedRect(0.5f, 0.5f, static_cast<float>(w) - 1, static_cast<float>(h) - 1, radius, kWhite);
    }
    b.Add(name, std::move(s), Render::SpriteBorder{border, border, border, border});
  };
  shape("rounded_rect", 64, 64, 16, 24, false);
  shape("rounded_rect_outline", 64, 64, 16, 24, true);
  shape("panel", 96, 96, 28, 36, false);
  // The ends are half circles, so the border takes 31 of 64 pixels on each side and only 2 are
  // left to stretch.
  shape("pill", 64, 64, 32, 31, false);
  shape("cutout", 64, 64, 14, 22, false);
  Render::Surface circle = Blank(96, 96);
  {
    ArtPainter p(circle);
    p.FillCircle(48, 48, 47, kWhite);
  }
  b.Add("circle", std::move(circle));
  Render::Surface ring = Blank(96, 96);
  {
    ArtPainter p(ring);
    p.StrokeArc(48, 48, 42, 8, 0, 360, kWhite);
  }
  b.Add("ring", std::move(ring));
  Render::Surface shade = Blank(8, 64);
  {
    ArtPainter p(shade);
    // Both ends are white and only the alpha differs, so a tint fades out without a shift towards
    // grey.
    p.FillRoundedRectGradient(0, 0, 8, 64, 0, Rgba8{255, 255, 255, 0}, kWhite);
  }
  b.Add("gradient", std::move(shade));
  // Tutorial hand: the pointing-index glyph of the font, fingertip at the top centre, on a soft
  // light halo so it reads on dark and light screens alike.
  Render::Surface hand = Blank(96, 128);
  {
    ArtPainter p(hand);
    p.FillCircle(48, 70, 44, Rgba8{255, 255, 255, 150});
    p.Text("\u261D", "DejaVuSans", false, 112, 48, 66, Rgba8{30, 30, 30, 255});
  }
  // The last two values go with the fingertip at the top centre of the picture, so they and the
  // glyph's position have to change together.
  b.Add("hand", std::move(hand), {}, 100, 0.5f, 1.0f);
  Render::Surface confetti = Blank(10, 18);
  {
    ArtPainter p(confetti);
    p.FillRoundedRect(0.5f, 0.5f, 9, 17, 2, kWhite);
  }
  b.Add("confetti", std::move(confetti));
  Render::Surface sparkle = Blank(48, 48);
  {
    ArtPainter p(sparkle);
    p.FillPolygon({{24, 0}, {29, 19}, {48, 24}, {29, 29}, {24, 48}, {19, 29}, {0, 24}, {19, 19}}, kWhite);
  }
  b.Add("sparkle", std::move(sparkle));
  for (const IconDef& icon : kIcons) {
    Render::Surface s = Blank(96, 96);
    ArtPainter p(s);
    icon.paint(p);
    b.Add(icon.name, std::move(s));
  }
  return b.Build("UI");
}

Render::SpriteAtlas GameArt::BuildBackgrounds() {
  AtlasBuilder b(2048);
  // One portrait table serves both orientations (the image is fitted to the window), so the atlas
  // holds nothing the game does not draw.
  b.Add("table_default", Table(540, 960));
  return b.Build("Backgrounds");
}

// Every name here has a branch in Build; a new atlas needs both.
std::vector<std::string> GameArt::AtlasNames() {
  return {"Cards", "CardFaces", "UI", "Backgrounds"};
}

std::optional<Render::SpriteAtlas> GameArt::Build(const std::string& name) {
  if (name == "Cards") { return BuildCards(); }
  if (name == "CardFaces") { return BuildCardFaces(); }
  if (name == "UI") { return BuildUi(); }
  if (name == "Backgrounds") { return BuildBackgrounds(); }
  return std::nullopt;
}

// Cuts the back out of the atlas texture into a surface of its own, since the other overload
// scales a whole picture. Without a "back" sprite it passes an empty surface on, which comes back
// as a clear square.
Render::Surface GameArt::PaintIcon(const Render::SpriteAtlas& cards, int size) {
  Render::SpritePtr back = cards.GetSprite("back");
  if (!back) { return PaintIcon(Render::Surface(), size); }
  const Render::RectI& r = back->Rect();
  Render::Surface crop(r.w, r.h);
  for (int y = 0; y < r.h; ++y) {
    std::copy(back->Texture().Row(r.y + y) + r.x, back->Texture().Row(r.y + y) + r.Right(), crop.Row(y));
  }
  crop.Touch();
  return PaintIcon(crop, size);
}

// Scales the back to the full height of the square and centres it, leaving clear bars at the
// sides. A size below 1 is raised to 1.
Render::Surface GameArt::PaintIcon(const Render::Surface& back, int size) {
  size = std::max(1, size);
  Render::Surface icon(size, size, 0);
  if (back.Empty()) { return icon; }
  int h = size;
  // Width follows the card's proportions, rounded down: for size 64, 240 * 64 / 360 gives 42 and a
  // left margin of 11. The picture must not be wider than tall, so that w stays within the square.
  // The lower limit of 1 keeps a tiny icon from losing its width.
  int w = std::max(1, back.Width() * size / std::max(1, back.Height()));
  Render::Surface small =
      Render::ScaledImageCache::Resample(back, Render::RectI{0, 0, back.Width(), back.Height()}, w, h);
  int x0 = (size - w) / 2;
  for (int y = 0; y < h; ++y) { std::copy(small.Row(y), small.Row(y) + w, icon.Row(y) + x0); }
  icon.Touch();
  return icon;
}
