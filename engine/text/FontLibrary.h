#pragma once

// Fonts by family name, style and pixel size, opened from the DejaVu files of the system
// (RUZARUVI_FONT_DIR overrides the folder; the condensed family needs fonts-dejavu-extra and falls
// back to DejaVu Sans without it). Each face keeps the glyphs it has rasterised, so a
// glyph is drawn by FreeType once per size. Families: "DejaVuSans" (the default; unknown names
// fall back to it), "DejaVuSansCondensed", "DejaVuSerif", "DejaVuSansMono" and "CardFace", the
// card-face font: DejaVu Sans Bold in which '$', '#', '!' and '"' draw spade, diamond, heart and
// club. Faces are shared: a layout keeps the faces it uses alive even after the library lets go
// of them. The faces of one font file share one opened font, set to a face's size before that face
// asks it anything, so FreeType holds a file's tables and caches once, not once for every size.
// Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace Engine::Text {

struct Glyph {
  // Coverage rows, trimmed to the inked box; empty for blank glyphs.
  std::vector<uint8_t> coverage;
  int width = 0;
  int height = 0;
  // Offset of the coverage's top-left corner from the pen position on the baseline (y down).
  int offsetX = 0;
  int offsetY = 0;
  float advance = 0;
  bool provided = true;
};

// One opened font file and the size it is set to.
struct OpenFontFile;

class FontFace {
 public:
  FontFace(std::shared_ptr<OpenFontFile> file, int pixelSize, std::map<char32_t, char32_t> remap);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const Glyph& GetGlyph(char32_t codepoint);
  float Ascent() const { return _ascent; }
  float Descent() const { return _descent; }  // negative: below the baseline
  float LineHeight() const { return _lineHeight; }
  int PixelSize() const { return _pixelSize; }
  size_t GlyphCount() const { return _glyphs.size(); }

 private:
  friend class FontLibrary;
  // The shared font, set to this face's size.
  _TTF_Font* Sized() const;
  std::shared_ptr<OpenFontFile> _file;
  std::map<char32_t, char32_t> _remap;
  std::unordered_map<char32_t, Glyph> _glyphs;
  float _ascent = 0;
  float _descent = 0;
  float _lineHeight = 0;
  int _pixelSize = 0;
};

class FontLibrary {
 public:
  static FontLibrary& Instance();

  // Null only when no font file can be opened at all.
  std::shared_ptr<FontFace> GetFace(std::string_view family, bool bold, int pixelSize);
  std::string FontDirectory() const;
  // Faces opened so far and still held by the library.
  size_t FaceCount() const { return _faces.size(); }

 private:
  FontLibrary();
  using Key = std::tuple<std::string, bool, int>;
  struct Held {
    std::shared_ptr<FontFace> face;
    uint64_t lastUsed = 0;
  };
  std::map<Key, Held> _faces;
  // The opened files, by path, while a face uses them.
  std::map<std::string, std::weak_ptr<OpenFontFile>> _files;
  uint64_t _clock = 0;
  bool _ready = false;
};

}  // namespace Engine::Text
