/*
 * Turns content keys into shared sprite atlases by way of a parsed catalogue, a disk cache checked
 * by size and CRC-32, and HTTP downloads. A catalogue must be accepted before keys other than the
 * built-in ones resolve. LoadAtlas passes through DownloadDependencies and Download to Fetch,
 * whose network completions are queued under _mutex and run by Pump; the cache is then checked
 * again before decoding. Only the completion queue is locked, so the remaining state belongs to
 * the thread that calls Pump. _downloading, _damaged and _failures remember per bundle id what is
 * on its way, what not to request again and why something failed.
 */
#include "engine/platform/ContentSystem.h"

#include "engine/runtime/Application.h"

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpService.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolders.h"
#include "engine/platform/PrivateFiles.h"

#include <zlib.h>

#include <cctype>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>
#include <variant>

namespace Engine {

namespace {

// Just enough JSON for the catalogue: objects, arrays, strings (without escapes beyond the simple
// ones), whole numbers, true/false/null. Anything else fails the document.
struct Value;
using Object = std::map<std::string, Value, std::less<>>;
// One parsed JSON value. A null is the monostate, and the As functions return a null pointer when
// the value holds another type, so a missing field and a wrongly typed one can be refused by the
// same test.
struct Value {
  std::variant<std::monostate, bool, std::int64_t, std::string, std::vector<Value>, Object> v;
  const Object* AsObject() const { return std::get_if<Object>(&v); }
  const std::string* AsString() const { return std::get_if<std::string>(&v); }
  const std::int64_t* AsInt() const { return std::get_if<std::int64_t>(&v); }
};

// Recursive-descent parser over a text it holds by reference, so the text must outlive the Reader.
// After a failure the position is left where it stopped, and the document is given up as a whole.
class Reader {
 public:
  explicit Reader(const std::string& s) : _s(s) {}
  std::optional<Value> Document() {
    Value value;
    if (!Read(value, 0)) { return std::nullopt; }
    Space();
    // Only white space may follow the value, so "{} x" is refused.
    if (_i != _s.size()) { return std::nullopt; }
    return value;
  }

 private:
  void Space() {
    while (_i < _s.size() && std::isspace(static_cast<unsigned char>(_s[_i]))) { ++_i; }
  }
  bool Accept(char c) {
    Space();
    if (_i < _s.size() && _s[_i] == c) {
      ++_i;
      return true;
    }
    return false;
  }
  bool Word(const char* word) {
    const std::size_t n = std::char_traits<char>::length(word);
    // compare cuts the range at the end of the text, so a shortened word such as "tru" at the end
    // does not match and nothing is read past it.
    if (_s.compare(_i, n, word) != 0) { return false; }
    _i += n;
    return true;
  }
  bool String(std::string& out) {
    if (!Accept('"')) { return false; }
    while (_i < _s.size()) {
      const char c = _s[_i++];
      if (c == '"') { return true; }
      // The cast matters where char is signed: without it the bytes of UTF-8 text would be
      // negative and be refused as control characters.
      if (static_cast<unsigned char>(c) < 0x20) { return false; }
      if (c == '\\') {
        if (_i >= _s.size()) { return false; }
        const char e = _s[_i++];
        if (e == '"' || e == '\\' || e == '/') {
          out += e;
        } else {
          return false;
        }
      } else {
        out += c;
      }
    }
    return false;
  }
  bool Read(Value& out, int depth) {
    // Bounds the recursion so that deeply nested input cannot exhaust the stack. A catalogue needs
    // little of it: the root is depth 0, "bundles" 1, a bundle 2, its "png" 3 and the "size"
    // number 4.
    if (depth > 16) { return false; }
    Space();
    if (_i >= _s.size()) { return false; }
    const char c = _s[_i];
    if (c == '{') {
      ++_i;
      Object object;
      if (!Accept('}')) {
        do {
          std::string key;
          Value item;
          if (!String(key) || !Accept(':') || !Read(item, depth + 1)) { return false; }
          // For a key given twice the last value wins.
          object.insert_or_assign(std::move(key), std::move(item));
        } while (Accept(','));
        if (!Accept('}')) { return false; }
      }
      out.v = std::move(object);
      return true;
    }
    if (c == '[') {
      ++_i;
      std::vector<Value> list;
      if (!Accept(']')) {
        do {
          Value item;
          // A trailing comma fails here: in "[1,]" the next value would have to start at the
          // closing bracket.
          if (!Read(item, depth + 1)) { return false; }
          list.push_back(std::move(item));
        } while (Accept(','));
        if (!Accept(']')) { return false; }
      }
      out.v = std::move(list);
      return true;
    }
    if (c == '"') {
      std::string text;
      if (!String(text)) { return false; }
      out.v = std::move(text);
      return true;
    }
    if (Word("true")) { return out.v = true, true; }
    if (Word("false")) { return out.v = false, true; }
    // Nothing is assigned because `out` arrives fresh and already holds the monostate.
    if (Word("null")) { return true; }
    std::int64_t number = 0;
    // Reads whole numbers only. For 1.5 it takes the 1 and stops at the point, and the caller then
    // fails because it finds neither a comma nor a closing bracket. A number too large for 64 bits
    // sets ec and fails here.
    auto [end, ec] = std::from_chars(_s.data() + _i, _s.data() + _s.size(), number);
    if (ec != std::errc()) { return false; }
    _i = static_cast<std::size_t>(end - _s.data());
    out.v = number;
    return true;
  }

  const std::string& _s;
  std::size_t _i = 0;
};

const Value* Field(const Object& object, std::string_view key) {
  auto it = object.find(key);
  return it == object.end() ? nullptr : &it->second;
}

// The length is narrowed to zlib's uInt. Callers compare the size with the catalogue's first,
// which is at most MaxBundleBytes, so the length fits.
std::uint32_t Crc(std::string_view bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
  return static_cast<std::uint32_t>(crc);
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) { return std::nullopt; }
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool IsPng(std::string_view bytes) {
  static constexpr unsigned char Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The size test comes first because std::equal reads eight bytes without checking. A signature
  // with nothing after it is not accepted.
  return bytes.size() > 8 && std::equal(std::begin(Signature), std::end(Signature), bytes.begin(),
                                        [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); });
}

}  // namespace

ContentSystem::ContentSystem(Net::HttpService* http) : _http(http) {}

ContentSystem::~ContentSystem() {
  *_alive = false;
  _requests.clear();  // aborts: their completions never run
}

ContentSystem& ContentSystem::Shared() {
  // Allocated and not deleted, so no destructor runs during process exit, when other static
  // objects may already be gone.
  static ContentSystem* shared = new ContentSystem();
  return *shared;
}

// BundlePath joins the id into a file name, so it must not hold a separator or climb out of the
// folder: "hero-1.2" passes, "a/b" and "a..b" do not.
bool ContentSystem::IsSafeBundleId(const std::string& id) {
  if (id.empty() || id.size() > 64 || id.find("..") != std::string::npos) { return false; }
  return std::all_of(id.begin(), id.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-';
  });
}

void ContentSystem::RegisterBuiltIn(const std::string& key, std::function<Render::SpriteAtlas()> build) {
  _builtIns[key] = std::move(build);
}

bool ContentSystem::IsUsableCatalogue(const std::string& text, std::string& error) {
  return ParseCatalogue(text, error).has_value();
}

// Checks everything before returning, so callers get a complete catalogue or none. Bundles are
// read before keys because each key must name a bundle already accepted; BundleOf relies on this
// when it looks the bundle up with at().
std::optional<ContentSystem::Catalogue> ContentSystem::ParseCatalogue(const std::string& text, std::string& error) {
  auto document = Reader(text).Document();
  const Object* root = document ? document->AsObject() : nullptr;
  if (!root) {
    error = "catalogue is not a JSON object";
    return std::nullopt;
  }
  Catalogue catalogue;
  // The hash is optional. Without one it stays empty, and CheckForCatalogUpdates then reports an
  // update for any non-empty remote hash.
  const Value* hash = Field(*root, "hash");
  if (hash && hash->AsString()) { catalogue.hash = *hash->AsString(); }
  const Value* bundles = Field(*root, "bundles");
  const Value* keys = Field(*root, "keys");
  if (!bundles || !bundles->AsObject() || !keys || !keys->AsObject()) {
    error = "catalogue needs \"bundles\" and \"keys\" objects";
    return std::nullopt;
  }
  auto readFile = [](const Object& bundle, const char* name, FileSpec& spec) {
    const Value* file = Field(bundle, name);
    const Object* o = file ? file->AsObject() : nullptr;
    const Value* size = o ? Field(*o, "size") : nullptr;
    const Value* crc = o ? Field(*o, "crc32") : nullptr;
    if (!size || !size->AsInt() || !crc || !crc->AsString() || crc->AsString()->size() != 8) { return false; }
    spec.size = *size->AsInt();
    const std::string& hex = *crc->AsString();
    // Eight hex digits exactly fill the 32 bits. Checking `end` refuses text that is only partly
    // hex: "12345xyz" would otherwise pass as 0x12345.
    auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), spec.crc, 16);
    return ec == std::errc() && end == hex.data() + hex.size() && spec.size > 0 && spec.size <= MaxBundleBytes;
  };
  for (const auto& [id, value] : *bundles->AsObject()) {
    const Object* bundle = value.AsObject();
    const Value* url = bundle ? Field(*bundle, "url") : nullptr;
    Bundle b;
    if (!IsSafeBundleId(id) || !url || !url->AsString() || !readFile(*bundle, "png", b.png) ||
        !readFile(*bundle, "json", b.json)) {
      error = "catalogue bundle \"" + id + "\" is refused";
      return std::nullopt;
    }
    b.url = *url->AsString();
    catalogue.bundles.emplace(id, std::move(b));
  }
  for (const auto& [key, value] : *keys->AsObject()) {
    const Object* entry = value.AsObject();
    const Value* bundle = entry ? Field(*entry, "bundle") : nullptr;
    const Value* type = entry ? Field(*entry, "type") : nullptr;
    if (!bundle || !bundle->AsString() || !catalogue.bundles.count(*bundle->AsString()) || !type || !type->AsString() ||
        *type->AsString() != "SpriteAtlas") {
      error = "catalogue key \"" + key + "\" is refused";
      return std::nullopt;
    }
    catalogue.keys.emplace(key, *bundle->AsString());
  }
  return catalogue;
}

std::string ContentSystem::Resolve(const std::string& id, ContentResourceType type) const {
  return _transform ? _transform({id, type}) : id;
}

std::filesystem::path ContentSystem::BundlePath(const std::string& id, const char* extension) const {
  const std::filesystem::path root = _cacheFolder ? *_cacheFolder : DataFolders::Current().cache;
  return root / "content" / (id + extension);
}

// Reads and checksums both files on each call, so it costs disk time. One bad or missing file
// makes the whole bundle count as not cached.
bool ContentSystem::IsCached(const std::string& id, const Bundle& bundle) const {
  for (auto [extension, spec] : {std::pair{".png", bundle.png}, std::pair{".json", bundle.json}}) {
    auto bytes = ReadFile(BundlePath(id, extension));
    if (!bytes || static_cast<std::int64_t>(bytes->size()) != spec.size || Crc(*bytes) != spec.crc) { return false; }
  }
  return true;
}

// The pointer leads into _catalogue and dangles once a new catalogue replaces it. Code that waits
// for the network copies the Bundle or looks it up again.
const ContentSystem::Bundle* ContentSystem::BundleOf(const std::string& key, std::string* id) const {
  if (!_catalogue) { return nullptr; }
  auto k = _catalogue->keys.find(key);
  if (k == _catalogue->keys.end()) { return nullptr; }
  if (id) { *id = k->second; }
  return &_catalogue->bundles.at(k->second);
}

bool ContentSystem::Locate(const std::string& key) const {
  return _builtIns.count(key) > 0 || BundleOf(key, nullptr) != nullptr;
}

// Anything but an error-free answer with status 200 reaches `done` as false with an empty body.
// The request is kept in _requests until its completion has run in Pump.
void ContentSystem::Fetch(const std::string& url, std::function<void(bool, std::string)> done) {
  auto request = std::make_unique<Net::HttpRequest>(url, "GET", _http);
  request->SetTimeoutSeconds(TimeoutSeconds);
  Net::HttpRequest* raw = request.get();
  std::weak_ptr<bool> alive = _alive;
  raw->SetOnComplete([this, raw, alive, done = std::move(done)]() mutable {
    // _alive is owned by this object alone, so the weak pointer has expired once the object is
    // gone, and `this` must not be touched then.
    if (alive.expired()) { return; }
    {
      std::lock_guard lock(_mutex);
      _completions.push_back([this, raw, done = std::move(done)] {
        const bool ok = raw->Error().empty() && raw->ResponseCode() == 200;
        std::string body = ok ? raw->DownloadedText() : std::string();
        // Destroys the request, so `raw` must not be used after this line; the result and body are
        // taken out above. It happens before `done`, which may start another fetch and add to
        // _requests.
        std::erase_if(_requests, [raw](const auto& r) { return r.get() == raw; });
        done(ok, std::move(body));
      });
    }
    // The next Pump runs it; a loop waiting between frames is woken for it.
    Application::WakeLoop();
  });
  _requests.push_back(std::move(request));
  raw->Send();
}

void ContentSystem::FetchCatalogue(std::function<void(std::optional<Catalogue>)> done) {
  Fetch(Resolve(_catalogueLocation, ContentResourceType::Text), [done = std::move(done)](bool ok, std::string body) {
    std::string error;
    // An oversized body is dropped before it is parsed.
    if (!ok || static_cast<std::int64_t>(body.size()) > MaxCatalogueBytes) { return done(std::nullopt); }
    done(ParseCatalogue(body, error));
  });
}

// A failed fetch or a refused catalogue leaves the one already in use untouched.
void ContentSystem::Initialize(BoolCallback done) {
  FetchCatalogue([this, done = std::move(done)](std::optional<Catalogue> catalogue) {
    if (catalogue) {
      _catalogue = std::move(catalogue);
      // The marks were made against the old catalogue's sizes and checksums; the new one may
      // describe what the server sends.
      _damaged.clear();
    }
    // Still true after the move above: a moved-from optional stays engaged, only its contents are
    // gone.
    done(catalogue.has_value());
  });
}

void ContentSystem::GetDownloadSize(const std::string& key, std::function<void(std::optional<std::int64_t>)> done) {
  if (_builtIns.count(key)) { return done(0); }
  std::string id;
  const Bundle* bundle = BundleOf(key, &id);
  if (!bundle) { return done(std::nullopt); }
  // The sum covers both files even if just one is missing, because Download fetches the pair
  // again.
  done(IsCached(id, *bundle) ? 0 : bundle->png.size + bundle->json.size);
}

// An entry in _downloading marks the bundle as on its way; later callers only join its list. Each
// path must end in `finish`, which removes the entry and answers the list, or the waiting callers
// get no answer and the bundle can't be requested again.
void ContentSystem::Download(const std::string& id, const Bundle& bundle, BoolCallback done) {
  auto [waiting, first] = _downloading.try_emplace(id);
  waiting->second.push_back(std::move(done));
  if (!first) { return; }
  // `damaged`: the server sent bytes this catalogue does not describe; asking again gets the same.
  auto finish = [this, id](bool ok, std::string failure, bool damaged = false) {
    if (ok) {
      _failures.erase(id);
    } else {
      _failures[id] = std::move(failure);
      if (damaged) { _damaged.insert(id); }
    }
    // The list is moved out and the entry erased before the callbacks run, since a callback may
    // ask for the same bundle and must then start a new download.
    std::vector<BoolCallback> callbacks;
    if (auto it = _downloading.find(id); it != _downloading.end()) {
      callbacks = std::move(it->second);
      _downloading.erase(it);
    }
    for (BoolCallback& callback : callbacks) { callback(ok); }
  };
  const std::string base = Resolve(bundle.url, ContentResourceType::AssetBundle);
  // A copy, because the catalogue that `bundle` points into may be replaced before the answers
  // arrive.
  const Bundle spec = bundle;
  Fetch(base + ".png", [this, id, base, spec, finish](bool ok, std::string png) mutable {
    const std::string file = id + ".png";
    if (!ok) { return finish(false, "bundle " + file + " could not be fetched"); }
    if (static_cast<std::int64_t>(png.size()) != spec.png.size) {
      return finish(
          false,
          "bundle " + file + " has " + std::to_string(png.size()) + " of " + std::to_string(spec.png.size) + " bytes",
          true);
    }
    if (Crc(png) != spec.png.crc) { return finish(false, "bundle " + file + " does not match its checksum", true); }
    if (!IsPng(png)) { return finish(false, "bundle " + file + " is not an image", true); }
    // The rectangles are requested only once the texture has passed its checks. Nothing is written
    // until both are good, so the texture waits in memory.
    Fetch(base + ".json", [this, id, spec, png = std::move(png), finish](bool ok2, std::string json) {
      const std::string file = id + ".json";
      // The last argument of `finish` is ok2: a file that arrived but is wrong marks the bundle as
      // damaged, while a failed exchange leaves it free to be tried again.
      if (!ok2 || static_cast<std::int64_t>(json.size()) != spec.json.size || Crc(json) != spec.json.crc ||
          !Render::SpriteAtlas::ParseEntries(json)) {
        return finish(false, "bundle " + file + " is missing, damaged or not sprite rectangles", ok2);
      }
      std::error_code ec;
      PrivateFiles::CreateFolders(BundlePath(id, ".png").parent_path(), ec);
      std::string error;
      // The two writes are separate. If the second fails, the new texture may sit beside an old or
      // missing JSON file, which IsCached detects because it checks both.
      const bool written = AtomicFile::Write(BundlePath(id, ".png"), png, 0600, error) &&
                           AtomicFile::Write(BundlePath(id, ".json"), json, 0600, error);
      finish(written, "bundle " + id + " could not be cached: " + error);
    });
  });
}

// The cache is asked before _damaged, so a good copy on disk is still used when the server's copy
// was marked as damaged.
void ContentSystem::DownloadDependencies(const std::string& key, BoolCallback done) {
  if (_builtIns.count(key)) { return done(true); }
  std::string id;
  const Bundle* bundle = BundleOf(key, &id);
  if (!bundle) { return done(false); }
  if (IsCached(id, *bundle)) { return done(true); }
  if (_damaged.count(id)) { return done(false); }
  Download(id, *bundle, std::move(done));
}

void ContentSystem::CheckForCatalogUpdates(std::function<void(bool, bool)> done) {
  if (!_catalogue) { return done(false, false); }
  std::string location = _catalogueLocation;
  // Swaps the last ".json" and keeps what follows it: "a/catalog.json?v=1" becomes
  // "a/catalog.hash?v=1". A location without ".json" is fetched unchanged.
  if (auto dot = location.rfind(".json"); dot != std::string::npos) { location.replace(dot, 5, ".hash"); }
  Fetch(Resolve(location, ContentResourceType::Text), [this, done = std::move(done)](bool ok, std::string hash) {
    // A hash file often ends in a newline, which would make equal hashes look different.
    while (!hash.empty() && std::isspace(static_cast<unsigned char>(hash.back()))) { hash.pop_back(); }
    if (!ok || !_catalogue) { return done(false, false); }
    done(true, hash != _catalogue->hash);
  });
}

void ContentSystem::UpdateCatalogs(BoolCallback done) {
  FetchCatalogue([this, done = std::move(done)](std::optional<Catalogue> catalogue) {
    if (!catalogue) { return done(false); }
    _catalogue = std::move(catalogue);
    _damaged.clear();
    done(true);
  });
}

// Counts one reference for each answer. The first atlas stored for a key stays, so later callers
// get that same one and Release can find it by pointer.
ContentAtlas ContentSystem::Answer(const std::string& key, ContentAtlas atlas) {
  if (atlas) {
    Loaded& loaded = _loaded[key];
    if (!loaded.atlas) { loaded.atlas = atlas; }
    ++loaded.references;
    return loaded.atlas;
  }
  return nullptr;
}

// Tries loaded atlases, then built-ins, then the catalogue. A loaded atlas is returned even after
// a catalogue update, until its last reference is released.
void ContentSystem::LoadAtlas(const std::string& key, std::function<void(ContentAtlas)> done) {
  if (auto it = _loaded.find(key); it != _loaded.end()) { return done(Answer(key, it->second.atlas)); }
  if (auto built = _builtIns.find(key); built != _builtIns.end()) {
    return done(Answer(key, std::make_shared<const Render::SpriteAtlas>(built->second())));
  }
  std::string id;
  if (!BundleOf(key, &id)) { return done(nullptr); }
  DownloadDependencies(key, [this, key, id, done = std::move(done)](bool ok) {
    if (!ok) { return done(nullptr); }
    // Several loads of one key may have waited on the same download. The first to run decodes the
    // atlas and the others share it here.
    if (auto it = _loaded.find(key); it != _loaded.end()) { return done(Answer(key, it->second.atlas)); }
    // Looked up again because the catalogue may have changed during the download. The files stored
    // under `id` are used only if they match what the key's bundle is now said to be.
    const Bundle* bundle = BundleOf(key, nullptr);
    if (!bundle || !IsCached(id, *bundle)) { return done(nullptr); }
    auto png = ReadFile(BundlePath(id, ".png"));
    if (!png || !IsPng(*png)) {
      _failures[id] = "bundle " + id + ".png is not an image";
      return done(nullptr);
    }
    auto atlas = Render::SpriteAtlas::Load(BundlePath(id, ".png").string(), BundlePath(id, ".json").string());
    if (!atlas) {
      _failures[id] = "bundle " + id + ".png does not decode as an image";
      return done(nullptr);
    }
    done(Answer(key, std::make_shared<const Render::SpriteAtlas>(std::move(*atlas))));
  });
}

// Finds the entry by pointer, so a null or unknown atlas changes nothing. After two loads the
// first Release leaves one reference and the second erases the entry; the atlas itself lives on
// while someone still holds the shared pointer.
void ContentSystem::Release(const ContentAtlas& atlas) {
  for (auto it = _loaded.begin(); it != _loaded.end(); ++it) {
    if (it->second.atlas == atlas) {
      if (--it->second.references <= 0) { _loaded.erase(it); }
      return;
    }
  }
}

// Reasons are stored per bundle, so keys of the same bundle report the same one. A key that
// neither the catalogue nor the built-ins hold gets its own message.
std::string ContentSystem::FailureOf(const std::string& key) const {
  std::string id;
  if (!BundleOf(key, &id)) { return _builtIns.count(key) ? "" : "no bundle holds " + key; }
  auto it = _failures.find(id);
  return it == _failures.end() ? "" : it->second;
}

int ContentSystem::ReferenceCount(const std::string& key) const {
  auto it = _loaded.find(key);
  return it == _loaded.end() ? 0 : it->second.references;
}

void ContentSystem::Pump() {
  std::vector<std::function<void()>> ready;
  {
    std::lock_guard lock(_mutex);
    // Taking the whole list keeps the lock short and lets completions run without it. What is
    // queued while they run waits for the next Pump.
    ready.swap(_completions);
  }
  for (auto& completion : ready) { completion(); }
}

std::size_t ContentSystem::PendingRequests() const {
  return _requests.size();
}

}  // namespace Engine
