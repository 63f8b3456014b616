/*
 * Passes look-ups, loads, downloads and catalogue updates on to the content system in use, and
 * keeps two lists of subscribers. Calls reach the system through System(), so a replacement counts
 * from the next call on. A successful Initialize raises one list, and an applied catalogue update
 * raises the other.
 */
#include "customization/ContentManager.h"

#include "core/log/Logger.h"

#include <map>

std::string ContentManager::ServerEndPoint;

namespace {

// Null stands for the shared system. The pointer is not owned here, so the system must outlive its
// use.
Engine::ContentSystem* g_system = nullptr;

struct Subscribers {
  std::map<int, ContentManager::Action> actions;
  int next = 1;
  // Ids count up from 1 and are not reused, not even after Reset, so holders can keep 0 for "not
  // subscribed".
  int Add(ContentManager::Action action) {
    actions.emplace(next, std::move(action));
    return next++;
  }
  // A copy: an action may unsubscribe itself or others.
  void Raise() const {
    // An action taken out during the round still runs in it, because the loop walks the copy.
    const auto copy = actions;
    for (const auto& [id, action] : copy) {
      if (action) { action(); }
    }
  }
};

Subscribers& AssetsUpdated() {
  static Subscribers s;
  return s;
}
Subscribers& Initialized() {
  static Subscribers s;
  return s;
}

}  // namespace

void ContentManager::UseSystem(Engine::ContentSystem* system) {
  g_system = system;
}

Engine::ContentSystem& ContentManager::System() {
  return g_system ? *g_system : Engine::ContentSystem::Shared();
}

void ContentManager::SetInternalIdTransform() {
  System().SetInternalIdTransform(&ContentManager::CustomTransform);
}

std::string ContentManager::CustomTransform(const Engine::ContentLocation& location) {
  // Bundles count as remote whatever their id; a text does so only when it names the placeholder.
  // Other locations keep their id, and so do remote ones while no address is set.
  const bool remote =
      location.type == Engine::ContentResourceType::AssetBundle ||
      (location.type == Engine::ContentResourceType::Text && location.id.find(ServerPlaceHolder) != std::string::npos);
  if (!remote || ServerEndPoint.empty()) { return location.id; }
  std::string id = location.id;
  const std::string token = ServerPlaceHolder;
  // The search goes on behind the inserted address: with the token at 0 and an address of 20
  // characters it resumes at 20. An address that contained the token itself would otherwise be
  // replaced forever.
  for (std::size_t at = id.find(token); at != std::string::npos; at = id.find(token, at + ServerEndPoint.size())) {
    id.replace(at, token.size(), ServerEndPoint);
  }
  return id;
}

void ContentManager::Initialize(BoolCallback callback) {
  System().Initialize([callback = std::move(callback)](bool ok) {
    // The caller hears first, so state it sets on success is in place when the subscribers run. A
    // failure raises nothing and leaves them subscribed.
    if (callback) { callback(ok); }
    if (ok) { Initialized().Raise(); }
  });
}

void ContentManager::GetAsset(const std::string& key, std::function<void(Engine::ContentAtlas)> callback) {
  if (!CheckAssetKeyExists(key)) { return callback(nullptr); }
  System().LoadAtlas(key, std::move(callback));
}

void ContentManager::ReleaseAsset(const Engine::ContentAtlas& asset) {
  if (asset) { System().Release(asset); }
}

std::string ContentManager::FailureOf(const std::string& key) {
  const std::string failure = System().FailureOf(key);
  return failure.empty() ? "the content system has no " + key : failure;
}

bool ContentManager::CheckAssetKeyExists(const std::string& key) {
  return System().Locate(key);
}

void ContentManager::CheckIsAssetCached(const std::string& key, BoolCallback callback) {
  if (!CheckAssetKeyExists(key)) { return callback(false); }
  // Cached means that nothing is left to download. An unknown size counts as not cached.
  System().GetDownloadSize(
      key, [callback = std::move(callback)](std::optional<std::int64_t> size) { callback(size && *size == 0); });
}

void ContentManager::DownloadDependencies(const std::string& key, BoolCallback callback) {
  System().DownloadDependencies(key, std::move(callback));
}

void ContentManager::CheckUpdate(BoolCallback callback) {
  auto finish = [callback = std::move(callback)](bool ok) {
    if (callback) { callback(ok); }
    Logger::Info(std::string("Catalog Update Check ") + (ok ? "Completed" : " Failed"));
  };
  // The handler is mutable so that finish can be moved on into the second step. One path runs:
  // false when the check fails, true when nothing is new, otherwise the result of the update.
  System().CheckForCatalogUpdates([finish = std::move(finish)](bool ok, bool updateAvailable) mutable {
    if (!ok) { return finish(false); }
    if (!updateAvailable) {
      Logger::Info("There is no update available for catalogs");
      return finish(true);
    }
    System().UpdateCatalogs([finish = std::move(finish)](bool updated) {
      if (updated) {
        // Raised before finish, so atlas holders have set their update flags by the time the
        // caller starts fetching content.
        AssetsUpdated().Raise();
        Logger::Info("Catalog Updated and Cached");
      } else {
        Logger::Info("Catalog Update Failed To Cache");
      }
      finish(updated);
    });
  });
}

int ContentManager::SubscribeAssetsUpdated(Action action) {
  return AssetsUpdated().Add(std::move(action));
}
void ContentManager::UnsubscribeAssetsUpdated(int id) {
  AssetsUpdated().actions.erase(id);
}
int ContentManager::SubscribeOnInitialized(Action action) {
  return Initialized().Add(std::move(action));
}
void ContentManager::UnsubscribeOnInitialized(int id) {
  Initialized().actions.erase(id);
}

void ContentManager::Reset() {
  AssetsUpdated().actions.clear();
  Initialized().actions.clear();
  ServerEndPoint.clear();
}
