/*
 * Resolves a family name to a font file, opens it through SDL_ttf and hands out shared faces that
 * rasterise glyphs on demand. GetFace looks in the face cache first, then for an already opened
 * file, and only then goes to disk. Since faces of different sizes can share one opened font, a
 * face goes through Sized before it measures or draws. GetGlyph reduces SDL's rendered surface to
 * a trimmed block of alpha bytes and keeps it for the next request.
 */
#include "engine/text/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace Engine::Text {

namespace {

// Faces beyond this many are let go, least recently used first (size tweens open many sizes).
constexpr size_t kMaxHeldFaces = 96;
constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 1024;

struct FamilyFiles {
  const char* family;
  const char* regular;
  const char* bold;
};

// The first entry is both the default for unknown names and the fallback when another family's
// file will not open, so its position matters. CardFace names the bold file twice, which makes the
// bold flag irrelevant to it.
constexpr FamilyFiles kFamilies[] = {
    {"DejaVuSans", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
    {"DejaVuSansCondensed", "DejaVuSansCondensed.ttf", "DejaVuSansCondensed-Bold.ttf"},
    {"DejaVuSerif", "DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf"},
    {"DejaVuSansMono", "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf"},
    {"CardFace", "DejaVuSans-Bold.ttf", "DejaVuSans-Bold.ttf"},
};

const FamilyFiles& FindFamily(std::string_view family) {
  for (const FamilyFiles& f : kFamilies) {
    if (family == f.family) { return f; }
  }
  return kFamilies[0];
}

}  // namespace

struct OpenFontFile {
  _TTF_Font* font = nullptr;
  int size = 0;
  explicit OpenFontFile(_TTF_Font* f, int s) : font(f), size(s) {}
  ~OpenFontFile() {
    // A face may outlive SDL_ttf's shutdown, and TTF_CloseFont must not be called after that, so
    // the handle is then left alone.
    if (font != nullptr && TTF_WasInit() != 0) { TTF_CloseFont(font); }
  }
  OpenFontFile(const OpenFontFile&) = delete;
  OpenFontFile& operator=(const OpenFontFile&) = delete;
};

FontFace::FontFace(std::shared_ptr<OpenFontFile> file, int pixelSize, std::map<char32_t, char32_t> remap)
    : _file(std::move(file)), _remap(std::move(remap)), _pixelSize(pixelSize) {
  // The shared font may still be at another face's size, so it is set before the metrics are read.
  _TTF_Font* font = Sized();
  _ascent = static_cast<float>(TTF_FontAscent(font));
  _descent = static_cast<float>(TTF_FontDescent(font));
  _lineHeight = static_cast<float>(TTF_FontLineSkip(font));
}

FontFace::~FontFace() = default;

_TTF_Font* FontFace::Sized() const {
  // The size is recorded only when the change succeeds, so a failed change is tried again on the
  // next call.
  if (_file->size != _pixelSize && TTF_SetFontSize(_file->font, _pixelSize) == 0) { _file->size = _pixelSize; }
  return _file->font;
}

// Glyphs are cached under the requested codepoint, not the one drawn. The returned reference stays
// valid as more glyphs are added, because unordered_map does not move its elements and none are
// erased.
const Glyph& FontFace::GetGlyph(char32_t codepoint) {
  auto it = _glyphs.find(codepoint);
  if (it != _glyphs.end()) { return it->second; }
  Glyph glyph;
  char32_t drawn = codepoint;
  if (auto r = _remap.find(codepoint); r != _remap.end()) { drawn = r->second; }
  _TTF_Font* font = Sized();
  // A missing glyph is drawn and measured as '?', with provided cleared so that callers can tell
  // the difference.
  if (TTF_GlyphIsProvided32(font, drawn) == 0) {
    glyph.provided = false;
    drawn = U'?';
  }
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(font, drawn, &minx, &maxx, &miny, &maxy, &advance) == 0) {
    glyph.advance = static_cast<float>(advance);
  }
  SDL_Surface* s = nullptr;
  // Blanks skip rendering and keep only their advance; 0xA0 is the no-break space.
  if (drawn != U' ' && drawn != U'\t' && drawn != U'\n' && drawn != 0xA0) {
    s = TTF_RenderGlyph32_Blended(font, drawn, SDL_Color{255, 255, 255, 255});
  }
  if (s != nullptr) {
    // In this format alpha is the top byte of each 32-bit pixel on either byte order, which the
    // shifts by 24 below rely on.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (argb != nullptr) {
      SDL_LockSurface(argb);
      // The box starts inverted, so a surface with no ink fails the test after the scan and the
      // glyph stays empty.
      int left = argb->w, right = -1, top = argb->h, bottom = -1;
      for (int y = 0; y < argb->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
          if ((row[x] >> 24) != 0) {
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
          }
        }
      }
      if (right >= left && bottom >= top) {
        // Both edges are inclusive: ink in columns 2 to 6 and rows 3 to 10 gives 5 by 8, or 40
        // coverage bytes.
        glyph.width = right - left + 1;
        glyph.height = bottom - top + 1;
        glyph.coverage.resize(static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.height));
        for (int y = 0; y < glyph.height; ++y) {
          const auto* row =
              reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + (y + top) * argb->pitch);
          for (int x = 0; x < glyph.width; ++x) {
            glyph.coverage[static_cast<size_t>(y) * static_cast<size_t>(glyph.width) + static_cast<size_t>(x)] =
                static_cast<uint8_t>(row[x + left] >> 24);
          }
        }
        // The rendered surface starts at the pen (shifted left by a negative bearing) and
        // its top row is the font's ascent above the baseline.
        glyph.offsetX = std::min(0, minx) + left;
        // With an ascent of 19 and the first inked row at 5, this is -14: the coverage starts 14
        // pixels above the baseline.
        glyph.offsetY = top - TTF_FontAscent(font);
      }
      SDL_UnlockSurface(argb);
      SDL_FreeSurface(argb);
    }
  }
  return _glyphs.emplace(codepoint, std::move(glyph)).first->second;
}

FontLibrary& FontLibrary::Instance() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() {
  _ready = TTF_WasInit() != 0 || TTF_Init() == 0;
}

std::string FontLibrary::FontDirectory() const {
  // An empty variable counts as unset. Faces are not keyed by folder, so a later change does not
  // affect those already held.
  if (const char* dir = std::getenv("RUZARUVI_FONT_DIR"); dir != nullptr && *dir != 0) { return dir; }
  return "/usr/share/fonts/truetype/dejavu";
}

std::shared_ptr<FontFace> FontLibrary::GetFace(std::string_view family, bool bold, int pixelSize) {
  if (!_ready) { return nullptr; }
  // Clamping comes before the key is built, so sizes 0 and 1 share one face.
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  const FamilyFiles& files = FindFamily(family);
  // The key takes the table's name, so unknown families share the DejaVuSans faces.
  Key key{files.family, bold, pixelSize};
  ++_clock;
  if (auto it = _faces.find(key); it != _faces.end()) {
    it->second.lastUsed = _clock;
    return it->second.face;
  }
  // An opened file of the family, or the first that opens: only DejaVu Sans, Mono and Serif come with
  // the core font package; others fall back to Sans.
  auto open = [&](const std::string& path) -> std::shared_ptr<OpenFontFile> {
    // Only a weak reference is kept, so a file closes with its last face; an expired entry locks
    // to null and the file is opened again.
    if (auto held = _files[path].lock()) { return held; }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (font == nullptr) { return nullptr; }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    auto file = std::make_shared<OpenFontFile>(font, pixelSize);
    _files[path] = file;
    return file;
  };
  std::shared_ptr<OpenFontFile> file = open(FontDirectory() + "/" + (bold ? files.bold : files.regular));
  // The default family is not retried, since that would open the same path again.
  if (file == nullptr && std::string_view(files.family) != kFamilies[0].family) {
    file = open(FontDirectory() + "/" + (bold ? kFamilies[0].bold : kFamilies[0].regular));
  }
  if (file == nullptr) { return nullptr; }
  std::map<char32_t, char32_t> remap;
  if (std::string_view(files.family) == "CardFace") {
    remap = {{U'$', U'\u2660'}, {U'#', U'\u2666'}, {U'!', U'\u2665'}, {U'"', U'\u2663'}};
  }
  auto face = std::make_shared<FontFace>(std::move(file), pixelSize, std::move(remap));
  // Room is made before the insert, so the cache never exceeds the limit.
  if (_faces.size() >= kMaxHeldFaces) {
    auto oldest = std::min_element(_faces.begin(), _faces.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
    _faces.erase(oldest);
  }
  _faces.emplace(key, Held{face, _clock});
  return face;
}

}  // namespace Engine::Text
