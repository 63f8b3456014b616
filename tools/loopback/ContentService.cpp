/*
 * Plays a content server for themed card decks and table backgrounds, painting the atlases itself.
 * Answer takes a request under /content/ and returns the catalogue, its hash, or the PNG or JSON
 * of a bundle. Bundles paints and encodes everything once, on first use, and Keys maps the names a
 * client asks for to bundle ids. Tests steer the service by bumping the version, removing keys or
 * damaging bundles; that state and the request counts are shared between threads under _mutex,
 * while the painted bundles do not change once made.
 */
#include "tools/loopback/ContentService.h"

#include "core/art/GameArt.h"
#include "engine/art/ArtPainter.h"
#include "engine/art/AtlasBuilder.h"
#include "engine/render/Pixel.h"

#include <zlib.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Loopback {

namespace {

namespace Art = Engine::Art;
namespace Render = Engine::Render;
namespace Pixel = Engine::Render::Pixel;

// One look for a deck or a table. The key ends up in sprite names, bundle ids and catalogue keys,
// so it has to match the strings in DeckKeys or BackgroundKeys.
struct Theme {
  const char* key;
  Render::Rgba8 tint;     // the card paper or the table colour
  Render::Rgba8 pattern;  // stripes of the back or the table
  int stripe;             // stripe period in pixels
};

const Theme DeckThemes[] = {{"Royals", {250, 236, 200, 255}, {120, 30, 60, 255}, 18},
                            {"Ocean", {214, 236, 250, 255}, {20, 80, 140, 255}, 12},
                            {"Ember", {252, 222, 200, 255}, {170, 60, 20, 255}, 24}};
// Keep this in the order of BackgroundKeys: Catalogue picks the toolbar colour by position, not by
// key.
const Theme BackgroundThemes[] = {{"Meadow", {40, 120, 60, 255}, {70, 160, 80, 255}, 48},
                                  {"Dusk", {60, 40, 100, 255}, {110, 70, 150, 255}, 36},
                                  {"Sand", {170, 140, 90, 255}, {200, 170, 120, 255}, 60}};

// Half size: themed cards are drawn at the card views' own size anyway.
Render::Surface Half(const Render::Surface& s) {
  Render::Surface out(s.Width() / 2, s.Height() / 2);
  for (int y = 0; y < out.Height(); ++y) {
    for (int x = 0; x < out.Width(); ++x) {
      uint32_t p[4] = {s.Pixel(2 * x, 2 * y), s.Pixel(2 * x + 1, 2 * y), s.Pixel(2 * x, 2 * y + 1),
                       s.Pixel(2 * x + 1, 2 * y + 1)};
      auto avg = [&p](uint32_t (*channel)(uint32_t)) {
        // Adding 2 before dividing by 4 rounds to nearest: 10, 10, 11 and 11 give 11 instead of
        // 10.
        return (channel(p[0]) + channel(p[1]) + channel(p[2]) + channel(p[3]) + 2) / 4;
      };
      out.SetPixel(x, y, Pixel::Pack(avg(Pixel::A), avg(Pixel::R), avg(Pixel::G), avg(Pixel::B)));
    }
  }
  out.Touch();
  return out;
}

// The paper of a face takes the theme's tint; ink (dark or saturated pixels) stays.
Render::Surface TintPaper(Render::Surface s, Render::Rgba8 tint) {
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) {
      const uint32_t p = s.Pixel(x, y);
      // All three channels must be above 200 to count as paper. A red of (220, 40, 40) fails on
      // green and blue and keeps its colour.
      if (Pixel::R(p) > 200 && Pixel::G(p) > 200 && Pixel::B(p) > 200) { s.SetPixel(x, y, Pixel::Tint(p, tint)); }
    }
  }
  s.Touch();
  return s;
}

Render::Surface StripedBack(const Theme& theme, int w, int h) {
  Render::Surface s(w, h, 0);
  Art::ArtPainter p(s);
  p.FillRoundedRect(0.5f, 0.5f, static_cast<float>(w) - 1, static_cast<float>(h) - 1, 10, theme.pattern);
  // Each stripe runs down at 45 degrees from (k, 0) to (k + h, h). Starting at -h brings in the
  // stripes that enter through the left edge; starting at 0 would leave the lower left corner
  // bare.
  for (int k = -h; k < w; k += theme.stripe) {
    p.Line(static_cast<float>(k), 0, static_cast<float>(k + h), static_cast<float>(h), 3, theme.tint);
  }
  p.StrokeRoundedRect(4, 4, static_cast<float>(w) - 8, static_cast<float>(h) - 8, 8, 3, theme.tint);
  return s;
}

// Copies the top rows, the part of a card that stays visible under another one. The row count must
// not exceed the source height, as the loop reads that many rows from it.
Render::Surface TopStrip(const Render::Surface& s, int rows) {
  Render::Surface out(s.Width(), rows);
  for (int y = 0; y < rows; ++y) { std::copy(s.Row(y), s.Row(y) + s.Width(), out.Row(y)); }
  out.Touch();
  return out;
}

Render::Surface Table(const Theme& theme, int w, int h) {
  Render::Surface s(w, h, Pixel::Premultiply(theme.tint));
  // Diagonal stripes 6 px wide on the lines x - y = k (k = -h mod stripe), covered by each pixel's
  // distance to the nearest line; one pass over the pixels, where painting each stripe as a line
  // would visit its whole bounding square and take seconds in a debug build.
  const int stripe = theme.stripe;
  for (int y = 0; y < h; ++y) {
    uint32_t* row = s.Row(y);
    for (int x = 0; x < w; ++x) {
      const int offset = (((x - y + h) % stripe) + stripe) % stripe;
      // The nearest line may lie on either side: with a period of 48, an offset of 47 is 1 pixel
      // from the next line.
      const float along = static_cast<float>(std::min(offset, stripe - offset));
      // Dividing by the root of 2 turns the distance along the row into the distance across the
      // stripe. Cover is full up to 2.5 pixels and gone at 3.5: 4 along the row is about 2.83
      // across and gives 0.67, while 5 gives nothing and is skipped.
      const float coverage = std::clamp(3.5f - along / std::sqrt(2.0f), 0.0f, 1.0f);
      if (coverage <= 0) continue;
      Render::Rgba8 c = theme.pattern;
      // Cover scales the alpha before premultiplying, so the stripe's edge blends into the table
      // colour.
      c.a = static_cast<uint8_t>(static_cast<float>(c.a) * coverage);
      row[x] = Pixel::Over(row[x], Pixel::Premultiply(c));
    }
  }
  s.Touch();
  Art::ArtPainter p(s);
  p.FillCircle(static_cast<float>(w) / 2, static_cast<float>(h) * 0.42f, static_cast<float>(w) * 0.3f,
               Render::Rgba8{255, 255, 255, 40});
  return s;
}

struct Files {
  std::string png;
  std::string json;
};

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The atlas saves itself to files, so the bytes take a detour through a temporary folder. The
// process id and atlas name in its path keep parallel runs and different atlases apart, and both
// files are read back before the folder is removed.
Files Encode(const Render::SpriteAtlas& atlas) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("ruzaruvi-content-" + std::to_string(::getpid()) + "-" + atlas.Name());
  std::filesystem::create_directories(dir);
  const std::string png = (dir / "a.png").string(), json = (dir / "a.json").string();
  atlas.Save(png, json);
  Files files{Slurp(png), Slurp(json)};
  std::filesystem::remove_all(dir);
  return files;
}

std::string Hex(uint32_t v) {
  // Eight digits and the terminator. Leading zeros are kept, so 255 becomes 000000ff.
  char text[9];
  std::snprintf(text, sizeof text, "%08x", v);
  return text;
}

// The inner call with Z_NULL returns zlib's starting value, which the outer call carries on from.
uint32_t Crc(const std::string& bytes) {
  return static_cast<uint32_t>(
      crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

// Writes the JSON by hand without escaping, so keys must not hold quotes or backslashes. The one
// limit serves as both the maximum and the initial durability, so items start out unworn.
std::string Catalogue(const std::vector<std::string>& keys, const char* listKey, int limit, int unlock, bool colours) {
  std::string out = std::string("{\"") + listKey + "\":[";
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i) { out += ","; }
    out += "{\"key\":\"" + keys[i] + "\",\"isActive\":true,\"durabilityLimit\":" + std::to_string(limit) +
           ",\"initialDurability\":" + std::to_string(limit) + ",\"unlockLimit\":" + std::to_string(unlock);
    if (colours) {
      const Theme& t = BackgroundThemes[i % 3];
      // The toolbar takes the stripe colour at half brightness: Meadow's (70, 160, 80) becomes
      // (35, 80, 40).
      out += ",\"scoreboardRGB\":[255,255,255],\"toolbarRGBA\":[" + std::to_string(t.pattern.r / 2) + "," +
             std::to_string(t.pattern.g / 2) + "," + std::to_string(t.pattern.b / 2) + ",220]";
    }
    out += "}";
  }
  return out + "]}";
}

}  // namespace

const std::vector<std::string>& ContentService::DeckKeys() {
  static const std::vector<std::string> keys = {"Royals", "Ocean", "Ember"};
  return keys;
}

const std::vector<std::string>& ContentService::BackgroundKeys() {
  static const std::vector<std::string> keys = {"Meadow", "Dusk", "Sand"};
  return keys;
}

std::string ContentService::DecksCatalogue(int durabilityLimit, int unlockLimit) {
  return Catalogue(DeckKeys(), "decks", durabilityLimit, unlockLimit, false);
}

std::string ContentService::BackgroundsCatalogue(int durabilityLimit, int unlockLimit) {
  return Catalogue(BackgroundKeys(), "backgrounds", durabilityLimit, unlockLimit, true);
}

// The map is a function-local static, so the first caller pays for all the painting, and threads
// arriving meanwhile wait until it is complete. Later calls return the same map, which is why
// callers can read it without _mutex.
const std::map<std::string, ContentService::Bundle>& ContentService::Bundles() {
  static const std::map<std::string, Bundle> bundles = [] {
    std::map<std::string, Bundle> made;
    // Painted here rather than taken from the art library: this runs on a server thread.
    const Render::SpriteAtlas cardFaces = ::GameArt::BuildCardFaces();
    const Render::SpriteAtlas* faces = &cardFaces;
    // The cards are halved in pixels, so the pixels per unit are halved too and a card keeps its
    // size in the world.
    const float ppu = ::GameArt::CardPixelsPerUnit / 2;
    Art::AtlasBuilder previews(2048);
    for (const Theme& theme : DeckThemes) {
      Art::AtlasBuilder b(4096);
      std::vector<Render::Surface> cards;
      for (int raw = 1; raw <= 52; ++raw) {
        // Faces are numbered from 1 in the source atlas but from 0 in the deck, so face_1 becomes
        // sprite 0 and face_52 becomes sprite 51.
        Render::SpritePtr face = faces ? faces->GetSprite("face_" + std::to_string(raw)) : nullptr;
        Render::Surface full(::GameArt::CardWidth, ::GameArt::CardHeight);
        if (face) {
          const auto& r = face->Rect();
          for (int y = 0; y < r.h; ++y) {
            // Cuts the face out of the shared atlas texture row by row. It relies on the face's
            // rectangle being no larger than a card.
            std::copy(face->Texture().Row(r.y + y) + r.x, face->Texture().Row(r.y + y) + r.x + r.w, full.Row(y));
          }
        }
        cards.push_back(Half(TintPaper(std::move(full), theme.tint)));
      }
      const Render::Surface back = StripedBack(theme, ::GameArt::CardWidth / 2, ::GameArt::CardHeight / 2);
      for (int i = 0; i < 52; ++i) { b.Add(std::to_string(i), cards[static_cast<std::size_t>(i)], {}, ppu); }
      // 52 and 53 continue the numbering after the faces, and both show the back.
      b.Add("52", back, {}, ppu);
      b.Add("53", back, {}, ppu);
      for (int i = 0; i < 52; ++i) {
        // Row counts here are in pixels of the halved cards.
        b.Add("LargeOpened" + std::to_string(i), TopStrip(cards[static_cast<std::size_t>(i)], 60), {}, ppu);
        b.Add("SmallOpened" + std::to_string(i), TopStrip(cards[static_cast<std::size_t>(i)], 42), {}, ppu);
      }
      b.Add("TabletClosed", TopStrip(back, 36), {}, ppu);
      b.Add("PhoneClosed", TopStrip(back, 45), {}, ppu);
      // Keys builds the same id from the same parts; a change in one place needs the other, or the
      // catalogue would point at a bundle that does not exist.
      const std::string id = std::string("deck_") + theme.key + "_" + Variant;
      Files f = Encode(b.Build(id));
      made[id] = {std::move(f.png), std::move(f.json)};
      // The box: the back with the ace of spades leaning on it.
      Render::Surface box(160, 160, 0);
      {
        Art::ArtPainter p(box);
        p.FillRoundedRect(0, 0, 160, 160, 18, Render::Rgba8{255, 255, 255, 60});
      }
      // The second condition in each loop clips the picture to the 160 pixel box after its shift
      // by 10.
      for (int y = 0; y < back.Height() && y + 10 < 160; ++y) {
        for (int x = 0; x < back.Width() && x + 10 < 160; ++x) {
          box.SetPixel(x + 10, y + 10, Pixel::Over(box.Pixel(x + 10, y + 10), back.Pixel(x, y)));
        }
      }
      // The first card is drawn after the back, 34 across and 30 down, so it covers part of it.
      const Render::Surface& ace = cards[0];
      for (int y = 0; y < ace.Height() && y + 30 < 160; ++y) {
        for (int x = 0; x < ace.Width() && x + 34 < 160; ++x) {
          box.SetPixel(x + 34, y + 30, Pixel::Over(box.Pixel(x + 34, y + 30), ace.Pixel(x, y)));
        }
      }
      box.Touch();
      previews.Add(std::string(theme.key) + "Box", std::move(box));
    }
    Files p = Encode(previews.Build("deck_previews"));
    made["deck_previews"] = {std::move(p.png), std::move(p.json)};
    Art::AtlasBuilder tables(4096), tablePreviews(2048);
    for (const Theme& theme : BackgroundThemes) {
      Render::Surface table = Table(theme, 540, 960);
      // Halved twice, 540 x 960 becomes 135 x 240. This has to come before the next line, which
      // moves the table away.
      tablePreviews.Add(theme.key, Half(Half(table)));
      tables.Add(theme.key, std::move(table));
      // The wide version is painted anew at 960 x 540 and halved three times, to 120 x 67.
      tablePreviews.Add(std::string(theme.key) + " Perspective", Half(Half(Half(Table(theme, 960, 540)))));
    }
    Files t = Encode(tables.Build("backgrounds"));
    made["backgrounds"] = {std::move(t.png), std::move(t.json)};
    Files tp = Encode(tablePreviews.Build("background_previews"));
    made["background_previews"] = {std::move(tp.png), std::move(tp.json)};
    return made;
  }();
  return bundles;
}

// Maps what a client asks for to the bundle that holds it. Each id on the right must be one that
// Bundles makes.
const std::map<std::string, std::string>& ContentService::Keys() {
  static const std::map<std::string, std::string> keys = [] {
    std::map<std::string, std::string> made;
    for (const Theme& theme : DeckThemes) {
      made[std::string(theme.key) + Variant] = std::string("deck_") + theme.key + "_" + Variant;
    }
    made["DeckPreviewsRemote"] = "deck_previews";
    made["Backgrounds"] = "backgrounds";
    made["BackgroundPreviewsRemote"] = "background_previews";
    return made;
  }();
  return keys;
}

// Joins the version and the number of removals, so version 2 with one removed key reads v2-1. Both
// BumpVersion and RemoveKey therefore change it, while DamageBundle does not.
std::string ContentService::Hash() {
  std::lock_guard lock(_mutex);
  std::string hash = std::to_string(_version);
  hash.insert(0, 1, 'v');
  return hash.append("-").append(std::to_string(_removed.size()));
}

std::string ContentService::CatalogueText() {
  // Hash takes _mutex itself, so it is called before the block below locks it.
  const std::string hash = Hash();
  std::vector<std::string> removed;
  {
    std::lock_guard lock(_mutex);
    // Works on a copy so that the lock is free again when Png takes it in the loop.
    removed = _removed;
  }
  std::string bundles, keys;
  for (const auto& [id, files] : Bundles()) {
    if (!bundles.empty()) { bundles += ","; }
    // Size and checksum are taken from the bytes as they would be served now, damage included. A
    // damaged bundle thus agrees with its catalogue entry, and the fault shows only when the image
    // is decoded.
    const std::string png = Png(id, files.png);
    bundles += "\"" + id + "\":{\"url\":\"Custom.Server.Address/content/bundles/" + id +
               "\",\"png\":{\"size\":" + std::to_string(png.size()) + ",\"crc32\":\"" + Hex(Crc(png)) +
               "\"},\"json\":{\"size\":" + std::to_string(files.json.size()) + ",\"crc32\":\"" + Hex(Crc(files.json)) +
               "\"}}";
  }
  for (const auto& [key, id] : Keys()) {
    // A removed key disappears from this list only; its bundle is still listed above and still
    // served.
    if (std::find(removed.begin(), removed.end(), key) != removed.end()) { continue; }
    if (!keys.empty()) { keys += ","; }
    keys += "\"" + key + "\":{\"bundle\":\"" + id + "\",\"type\":\"SpriteAtlas\"}";
  }
  return "{\"hash\":\"" + hash + "\",\"bundles\":{" + bundles + "},\"keys\":{" + keys + "}}";
}

void ContentService::BumpVersion() {
  std::lock_guard lock(_mutex);
  ++_version;
}

void ContentService::RemoveKey(const std::string& key) {
  std::lock_guard lock(_mutex);
  _removed.push_back(key);
}

// A second call for the same id replaces the first damage. Only the PNG is affected; the bundle's
// JSON is served intact.
void ContentService::DamageBundle(const std::string& id, Damage damage) {
  std::lock_guard lock(_mutex);
  _damaged[id] = damage;
}

// Counts by file name with its extension, such as deck_previews.png. A name never asked for gives
// 0.
int ContentService::Requests(const std::string& file) {
  std::lock_guard lock(_mutex);
  return _requests[file];
}

std::string ContentService::Png(const std::string& id, const std::string& png) {
  std::lock_guard lock(_mutex);
  auto it = _damaged.find(id);
  if (it == _damaged.end()) { return png; }
  // Truncated keeps the first half of the bytes, so the file still begins like a PNG; the other
  // kind does not even do that.
  return it->second == Damage::Truncated ? png.substr(0, png.size() / 2) : std::string("this is not an image\n");
}

// An empty result means the request is not a GET under /content/ and is left to the caller.
// Anything under that prefix gets a reply, if only a 404.
std::optional<ScriptedReply> ContentService::Answer(const RecordedRequest& request) {
  static const std::string prefix = "/content/";
  if (request.method != "GET" || request.path.rfind(prefix, 0) != 0) { return std::nullopt; }
  const std::string rest = request.path.substr(prefix.size());
  ScriptedReply reply;
  if (rest == "catalog.json") {
    reply.body = CatalogueText();
    reply.contentType = "application/json";
    return reply;
  }
  if (rest == "catalog.hash") {
    reply.body = Hash();
    return reply;
  }
  static const std::string bundles = "bundles/";
  if (rest.rfind(bundles, 0) == 0) {
    const std::string file = rest.substr(bundles.size());
    {
      std::lock_guard lock(_mutex);
      // Counted before the lookup, so names that end in a 404 count as well. The block ends here
      // because Png locks _mutex again below.
      ++_requests[file];
    }
    for (const auto& [id, files] : Bundles()) {
      if (file == id + ".png") {
        reply.body = Png(id, files.png);
        reply.contentType = "image/png";
        return reply;
      }
      if (file == id + ".json") {
        reply.body = files.json;
        reply.contentType = "application/json";
        return reply;
      }
    }
  }
  reply.status = 404;
  reply.body = "not found";
  return reply;
}

}  // namespace Loopback
