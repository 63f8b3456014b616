/*
 * Loads, looks up and saves a texture together with the JSON list of named rectangles that cut it
 * into sprites. Load parses the list first, then decodes the image, checks each rectangle against
 * its size and hands both to the constructor, which makes one sprite per distinct name, all
 * sharing a single texture. Save goes the other way, writing the image and then the entries in the
 * form the reader accepts. The reader is a single forward pass: each method moves a shared offset
 * and returns false at the first problem, and nothing rewinds.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/render/PngFile.h"
#include "engine/render/RawImageFile.h"
#include "engine/text/Utf8Writer.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>

namespace Engine::Render {

namespace {

// Just enough JSON for the rectangle list: objects, arrays, strings, numbers, true/false/null.
class AtlasJsonReader {
 public:
  explicit AtlasJsonReader(const std::string& text) : _s(text) {}

  // Appends to `out` as entries complete, so after a failure it may hold part of the list;
  // ParseEntries drops it in that case. Top-level keys other than "sprites" are checked for form
  // and skipped, which lets a list carry extra data.
  bool Read(std::vector<SpriteAtlas::Entry>& out, std::string& error) {
    SkipSpace();
    if (!Expect('{')) { return Fail(error, "atlas must be a JSON object"); }
    bool sawSprites = false;
    // The empty object is handled apart because the loop demands a key on every turn. For the same
    // reason a trailing comma, as in {"a":1,}, fails with "bad key".
    if (!Peek('}')) {
      do {
        std::string key;
        if (!ReadString(key) || !Expect(':')) { return Fail(error, "bad key"); }
        if (key == "sprites") {
          sawSprites = true;
          if (!ReadSprites(out)) { return Fail(error, "bad sprite list"); }
        } else if (!SkipValue()) {
          return Fail(error, "bad value of " + key);
        }
      } while (Accept(','));
    }
    if (!Expect('}')) { return Fail(error, "unterminated object"); }
    SkipSpace();
    if (_i != _s.size()) { return Fail(error, "trailing characters"); }
    // An empty list passes; only the absence of the key is an error.
    if (!sawSprites) { return Fail(error, "no \"sprites\" list"); }
    return true;
  }

 private:
  bool Fail(std::string& error, const std::string& what) {
    // The offset is where reading stopped, which can be past the start of the offending token.
    error = "atlas JSON at offset " + std::to_string(_i) + ": " + what;
    return false;
  }
  void SkipSpace() {
    while (_i < _s.size() && std::isspace(static_cast<unsigned char>(_s[_i]))) { ++_i; }
  }
  // Skips white space even when the answer is false, so callers may test several characters in
  // turn without losing anything but blanks.
  bool Peek(char c) {
    SkipSpace();
    return _i < _s.size() && _s[_i] == c;
  }
  bool Accept(char c) {
    if (Peek(c)) {
      ++_i;
      return true;
    }
    return false;
  }
  bool Expect(char c) { return Accept(c); }

  // White space before the opening quote is skipped by Accept, but everything after it is taken
  // byte by byte, so blanks inside a name survive. Returns false when the text ends before the
  // closing quote.
  bool ReadString(std::string& out) {
    if (!Accept('"')) { return false; }
    out.clear();
    while (_i < _s.size()) {
      char c = _s[_i++];
      if (c == '"') { return true; }
      // The cast matters where char is signed: UTF-8 bytes from 0x80 up would otherwise compare as
      // negative and be refused as control characters.
      if (static_cast<unsigned char>(c) < 0x20) { return false; }
      if (c == '\\') {
        if (_i >= _s.size()) { return false; }
        char e = _s[_i++];
        switch (e) {
          case '"':
            out += '"';
            break;
          case '\\':
            out += '\\';
            break;
          case '/':
            out += '/';
            break;
          case 'n':
            out += '\n';
            break;
          case 't':
            out += '\t';
            break;
          case 'r':
            out += '\r';
            break;
          case 'b':
            out += '\b';
            break;
          case 'f':
            out += '\f';
            break;
          case 'u': {
            if (_i + 4 > _s.size()) { return false; }
            unsigned code = 0;
            auto res = std::from_chars(_s.data() + _i, _s.data() + _i + 4, code, 16);
            // All four characters must be hex digits: "00e9" gives 233, which is appended as two
            // UTF-8 bytes, while "00g9" stops at the third character and fails.
            if (res.ptr != _s.data() + _i + 4) { return false; }
            _i += 4;
            // Names are plain; anything beyond one byte is kept as UTF-8 of the BMP code.
            Text::AppendUtf8(out, static_cast<char32_t>(code));
            break;
          }
          default:
            return false;
        }
      } else {
        out += c;
      }
    }
    return false;
  }

  // Gathers every character that can occur in a number, then lets strtod judge the run. It must
  // consume the whole run, so "1.5e2" gives 150 while "1-2" stops after the 1 and is refused.
  bool ReadNumber(double& out) {
    SkipSpace();
    size_t start = _i;
    while (_i < _s.size() && (std::isdigit(static_cast<unsigned char>(_s[_i])) || _s[_i] == '-' || _s[_i] == '+' ||
                              _s[_i] == '.' || _s[_i] == 'e' || _s[_i] == 'E')) {
      ++_i;
    }
    if (start == _i) { return false; }
    std::string text = _s.substr(start, _i - start);
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size();
  }

  // Accepts exactly `count` numbers: a shorter array fails at the missing comma, a longer one at
  // the closing bracket.
  bool ReadNumbers(double* values, size_t count) {
    if (!Accept('[')) { return false; }
    for (size_t k = 0; k < count; ++k) {
      if (k > 0 && !Accept(',')) { return false; }
      if (!ReadNumber(values[k])) { return false; }
    }
    return Accept(']');
  }

  bool ReadSprites(std::vector<SpriteAtlas::Entry>& out) {
    if (!Accept('[')) { return false; }
    if (Accept(']')) { return true; }
    do {
      SpriteAtlas::Entry entry;
      // Name and rectangle are required, in whatever order the keys come; the other keys leave the
      // entry's defaults in place when absent.
      bool sawName = false, sawRect = false;
      if (!Accept('{')) { return false; }
      if (!Peek('}')) {
        do {
          std::string key;
          if (!ReadString(key) || !Expect(':')) { return false; }
          double v[4] = {0, 0, 0, 0};
          if (key == "name") {
            if (!ReadString(entry.name)) { return false; }
            sawName = true;
          } else if (key == "rect") {
            // Negative sizes are refused here, whereas a negative position passes and is caught by
            // Load, which knows the texture. Fractions are cut toward zero, so a width of 12.9
            // becomes 12.
            if (!ReadNumbers(v, 4) || v[2] < 0 || v[3] < 0) { return false; }
            entry.rect =
                RectI{static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3])};
            sawRect = true;
          } else if (key == "border") {
            // The order is left, bottom, right, top, the same as the fields of SpriteBorder and
            // the output of WriteEntries.
            if (!ReadNumbers(v, 4)) { return false; }
            entry.border = SpriteBorder{static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]),
                                        static_cast<float>(v[3])};
          } else if (key == "pivot") {
            if (!ReadNumbers(v, 2)) { return false; }
            entry.pivotX = static_cast<float>(v[0]);
            entry.pivotY = static_cast<float>(v[1]);
          } else if (key == "pixelsPerUnit") {
            // Zero is refused here, before the Sprite constructor could quietly replace it with
            // 100.
            if (!ReadNumber(v[0]) || !(v[0] > 0)) { return false; }
            entry.pixelsPerUnit = static_cast<float>(v[0]);
          } else if (!SkipValue()) {
            return false;
          }
        } while (Accept(','));
      }
      if (!Accept('}') || !sawName || !sawRect) { return false; }
      out.push_back(std::move(entry));
    } while (Accept(','));
    return Accept(']');
  }

  // Steps over one value of whatever kind, recursing into objects and arrays.
  bool SkipValue(int depth = 0) {
    // Bounds the recursion, so deeply nested input ends in a parse error instead of exhausting the
    // stack.
    if (depth > 64) { return false; }
    SkipSpace();
    if (_i >= _s.size()) { return false; }
    char c = _s[_i];
    if (c == '"') {
      std::string ignored;
      return ReadString(ignored);
    }
    if (c == '{' || c == '[') {
      char close = c == '{' ? '}' : ']';
      ++_i;
      if (Accept(close)) { return true; }
      do {
        if (c == '{') {
          std::string key;
          if (!ReadString(key) || !Expect(':')) { return false; }
        }
        if (!SkipValue(depth + 1)) { return false; }
      } while (Accept(','));
      return Accept(close);
    }
    for (const char* word : {"true", "false", "null"}) {
      std::string w(word);
      // Only the prefix is compared; in "trueX" the leftover X then fails at the caller's check
      // for a comma or closing bracket.
      if (_s.compare(_i, w.size(), w) == 0) {
        _i += w.size();
        return true;
      }
    }
    double ignored = 0;
    return ReadNumber(ignored);
  }

  // A reference, not a copy: the text must outlive the reader.
  const std::string& _s;
  size_t _i = 0;
};

// %g keeps six significant digits and drops trailing zeros, so 0.5 is written as 0.5 and 100 as
// 100.
std::string FormatNumber(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

// Only the last extension goes: "ui/cards.v2.png" gives "cards.v2".
std::string FileStem(const std::string& path) {
  size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

SpriteAtlas::SpriteAtlas(std::string name, Surface texture, const std::vector<Entry>& entries)
    : _name(std::move(name)), _texture(std::make_shared<const Surface>(std::move(texture))) {
  for (const Entry& e : entries) {
    // The first entry of a name wins. Later ones are left out of all three containers, so _entries
    // and _order stay parallel and Save writes each name once.
    if (_byName.find(e.name) != _byName.end()) { continue; }
    auto sprite =
        std::make_shared<const Sprite>(e.name, _texture, e.rect, e.border, e.pivotX, e.pivotY, e.pixelsPerUnit);
    _entries.push_back(e);
    _order.push_back(sprite);
    _byName.emplace(e.name, sprite);
  }
}

// `error` may be null and is written only on failure.
std::optional<std::vector<SpriteAtlas::Entry>> SpriteAtlas::ParseEntries(const std::string& json, std::string* error) {
  std::vector<Entry> entries;
  std::string message;
  AtlasJsonReader reader(json);
  if (!reader.Read(entries, message)) {
    if (error != nullptr) { *error = message; }
    return std::nullopt;
  }
  return entries;
}

namespace {

bool IsRaw(const std::string& path) {
  const std::string ext = RawImageFile::Extension;
  // The size test comes first because the subtraction would wrap around for a path shorter than
  // the extension. The comparison is case-sensitive.
  return path.size() >= ext.size() && path.compare(path.size() - ext.size(), ext.size(), ext) == 0;
}

}  // namespace

std::optional<SpriteAtlas> SpriteAtlas::Load(const std::string& pngPath, const std::string& jsonPath,
                                             std::string* error) {
  // Binary mode keeps line ends untranslated, so offsets in parse errors match bytes on disk.
  std::ifstream in(jsonPath, std::ios::binary);
  if (!in) {
    if (error != nullptr) { *error = "cannot read " + jsonPath; }
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  auto entries = ParseEntries(text.str(), error);
  if (!entries) { return std::nullopt; }
  auto texture = IsRaw(pngPath) ? RawImageFile::Load(pngPath, error) : PngFile::Load(pngPath, error);
  if (!texture) { return std::nullopt; }
  for (const Entry& e : *entries) {
    // The Sprite constructor would silently clip such a rectangle, so the mismatch between list
    // and image has to be reported before it runs. A rectangle ending exactly at the texture's
    // edge passes.
    if (e.rect.x < 0 || e.rect.y < 0 || e.rect.Right() > texture->Width() || e.rect.Bottom() > texture->Height()) {
      if (error != nullptr) { *error = "sprite " + e.name + " lies outside the texture " + pngPath; }
      return std::nullopt;
    }
  }
  // The name is taken from the image path, not from the JSON.
  return SpriteAtlas(FileStem(pngPath), std::move(*texture), *entries);
}

std::string SpriteAtlas::WriteEntries(const std::vector<Entry>& entries) {
  std::string out = "{\"sprites\":[";
  for (size_t k = 0; k < entries.size(); ++k) {
    const Entry& e = entries[k];
    if (k > 0) { out += ","; }
    out += "\n{\"name\":\"";
    for (char c : e.name) {
      // Quote and backslash would end or alter the string when read back, so each gets a backslash
      // in front.
      if (c == '"' || c == '\\') { out += '\\'; }
      out += c;
    }
    out += "\",\"rect\":[" + std::to_string(e.rect.x) + "," + std::to_string(e.rect.y) + "," +
           std::to_string(e.rect.w) + "," + std::to_string(e.rect.h) + "]";
    // An all-zero border is left out; pivot and pixels per unit are written every time.
    if (!e.border.IsZero()) {
      out += ",\"border\":[" + FormatNumber(e.border.left) + "," + FormatNumber(e.border.bottom) + "," +
             FormatNumber(e.border.right) + "," + FormatNumber(e.border.top) + "]";
    }
    out += ",\"pivot\":[" + FormatNumber(e.pivotX) + "," + FormatNumber(e.pivotY) + "]";
    out += ",\"pixelsPerUnit\":" + FormatNumber(e.pixelsPerUnit) + "}";
  }
  out += "\n]}\n";
  return out;
}

bool SpriteAtlas::Save(const std::string& pngPath, const std::string& jsonPath, std::string* error) const {
  if (!_texture) { return false; }
  // The image goes first, so if it fails the existing JSON is left untouched.
  if (!(IsRaw(pngPath) ? RawImageFile::Save(*_texture, pngPath, error) : PngFile::Save(*_texture, pngPath, error))) {
    return false;
  }
  std::ofstream out(jsonPath, std::ios::binary | std::ios::trunc);
  out << WriteEntries(_entries);
  if (!out) {
    if (error != nullptr) { *error = "cannot write " + jsonPath; }
    return false;
  }
  return true;
}

// An unknown name gives null, which callers must check before use.
SpritePtr SpriteAtlas::GetSprite(const std::string& name) const {
  auto it = _byName.find(name);
  return it == _byName.end() ? nullptr : it->second;
}

}  // namespace Engine::Render
