#pragma once
// The addressable-content platform the game loads its downloaded art through: a remote catalogue
// that maps content keys to bundles, a bundle cache in the content cache folder, downloads over the
// host's HTTP engine, and reference-counted loads by key.
//
// Catalogue (JSON, fetched from the catalogue location; its hash beside it, ".json" -> ".hash"):
//   {"hash":"H","bundles":{"ID":{"url":"U","png":{"size":N,"crc32":"8 hex"},"json":{"size":N,"crc32":"..."}}},
//    "keys":{"KEY":{"bundle":"ID","type":"SpriteAtlas"}}}
// A bundle is a PNG atlas texture (U + ".png") and its JSON of sprite rectangles (U + ".json").
//
// Policy, fixed here:
// - Bundle ids never become raw paths: only [A-Za-z0-9_.-], at most 64 characters, no "..". A
//   catalogue naming another id, a key of an unknown bundle, or a size outside (0, MaxBundleBytes]
//   is refused as a whole.
// - Downloaded files must have the catalogue's size and CRC-32, the texture must be a PNG (checked
//   by signature before it is decoded) and the rectangles JSON; nothing else is ever decoded.
// - The cache holds <cache>/content/<id>.png and .json, written atomically; a cached file is only
//   used while it still has the catalogue's size and CRC-32.
// - A bundle is downloaded once however many loads ask for it while it is on its way; one that came
//   damaged (wrong size, checksum or kind) is not asked for again until a new catalogue arrives.
// - Every callback runs exactly once, on the thread that calls Pump() (the main thread), either
//   inside the call that asked or from a later Pump(); network completions are queued for Pump().
// - Locations pass through the installed id transform before they are fetched.
// - Built-in atlases (registered with RegisterBuiltIn) are found and loaded without a catalogue.

#include "engine/render/SpriteAtlas.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Engine::Net {
class HttpService;
class HttpRequest;
}  // namespace Engine::Net

namespace Engine {

enum class ContentResourceType { AssetBundle, Text, Json, SpriteAtlas };

struct ContentLocation {
  std::string id;
  ContentResourceType type = ContentResourceType::Text;
};

using ContentAtlas = std::shared_ptr<const Render::SpriteAtlas>;

class ContentSystem {
 public:
  static constexpr std::int64_t MaxBundleBytes = 32 * 1024 * 1024;
  static constexpr std::int64_t MaxCatalogueBytes = 1024 * 1024;
  static constexpr int TimeoutSeconds = 30;

  using Transform = std::function<std::string(const ContentLocation&)>;
  using BoolCallback = std::function<void(bool)>;

  // `http` null means the shared HTTP engine.
  explicit ContentSystem(Net::HttpService* http = nullptr);
  ~ContentSystem();
  ContentSystem(const ContentSystem&) = delete;
  ContentSystem& operator=(const ContentSystem&) = delete;

  // The one the game uses; lives until the process exits.
  static ContentSystem& Shared();

  void SetInternalIdTransform(Transform transform) { _transform = std::move(transform); }
  // The catalogue's location as it stands in the runtime settings (the token still in it).
  void SetCatalogueLocation(std::string location) { _catalogueLocation = std::move(location); }
  // Default: DataFolders::Current().cache.
  void SetCacheFolder(std::filesystem::path folder) { _cacheFolder = std::move(folder); }
  void RegisterBuiltIn(const std::string& key, std::function<Render::SpriteAtlas()> build);

  // Fetches the catalogue; true when it was fetched and is sound.
  void Initialize(BoolCallback done);
  bool IsInitialized() const { return _catalogue.has_value(); }
  // True when the catalogue or the built-ins hold the key.
  bool Locate(const std::string& key) const;
  // Bytes still to download for the key (0: all cached); nullopt for an unknown key.
  void GetDownloadSize(const std::string& key, std::function<void(std::optional<std::int64_t>)> done);
  void DownloadDependencies(const std::string& key, BoolCallback done);
  // Answers (check succeeded, whether the remote catalogue differs from the loaded one).
  void CheckForCatalogUpdates(std::function<void(bool ok, bool updateAvailable)> done);
  void UpdateCatalogs(BoolCallback done);
  // Loads (downloading when needed) the atlas of the key; null when it cannot be had. Loads of one
  // key share one atlas; each answered atlas counts one reference until Release.
  void LoadAtlas(const std::string& key, std::function<void(ContentAtlas)> done);
  void Release(const ContentAtlas& atlas);
  int ReferenceCount(const std::string& key) const;
  // Why the last load or download of the key failed, naming the file ("" when it did not fail),
  // so the game can say which bundle let it down.
  std::string FailureOf(const std::string& key) const;

  // Runs the queued completions; call once per frame on the main thread.
  void Pump();
  // Network exchanges not yet completed; for tests.
  std::size_t PendingRequests() const;

  static bool IsSafeBundleId(const std::string& id);
  // Whether a downloaded catalogue text is one the system would use; `error` says why not.
  static bool IsUsableCatalogue(const std::string& text, std::string& error);

 private:
  struct FileSpec {
    std::int64_t size = 0;
    std::uint32_t crc = 0;
  };
  struct Bundle {
    std::string url;
    FileSpec png;
    FileSpec json;
  };
  struct Catalogue {
    std::string hash;
    std::map<std::string, Bundle> bundles;
    std::map<std::string, std::string> keys;  // key -> bundle id
  };
  struct Loaded {
    ContentAtlas atlas;
    int references = 0;
  };

  static std::optional<Catalogue> ParseCatalogue(const std::string& text, std::string& error);
  std::string Resolve(const std::string& id, ContentResourceType type) const;
  std::filesystem::path BundlePath(const std::string& id, const char* extension) const;
  bool IsCached(const std::string& id, const Bundle& bundle) const;
  const Bundle* BundleOf(const std::string& key, std::string* id) const;
  void Fetch(const std::string& url, std::function<void(bool ok, std::string body)> done);
  void FetchCatalogue(std::function<void(std::optional<Catalogue>)> done);
  void Download(const std::string& id, const Bundle& bundle, BoolCallback done);
  ContentAtlas Answer(const std::string& key, ContentAtlas atlas);

  Net::HttpService* _http;
  Transform _transform;
  std::string _catalogueLocation = "Custom.Server.Address/content/catalog.json";
  std::optional<std::filesystem::path> _cacheFolder;
  std::optional<Catalogue> _catalogue;
  std::map<std::string, std::function<Render::SpriteAtlas()>> _builtIns;
  std::map<std::string, Loaded> _loaded;
  std::vector<std::unique_ptr<Net::HttpRequest>> _requests;
  // Bundles being downloaded, with everyone waiting for each: a bundle asked for again while on
  // its way is fetched once.
  std::map<std::string, std::vector<BoolCallback>> _downloading;
  std::map<std::string, std::string> _failures;  // bundle id -> reason
  std::set<std::string> _damaged;                // bundles served damaged, not asked for again
                                                 // until a new catalogue arrives

  mutable std::mutex _mutex;
  std::vector<std::function<void()>> _completions;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Engine
