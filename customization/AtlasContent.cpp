/*
 * Shares one atlas load among its requesters and provides small helpers for chaining asynchronous
 * yes/no answers.
 */
#include "customization/AtlasContent.h"

#include "customization/ContentManager.h"

#include <memory>
#include <utility>

void AtlasContent::Get(const std::string& key, Callback callback) {
  if (UpdateRequired) {
    ContentManager::ReleaseAsset(Cache);
    Cache = nullptr;
    UpdateRequired = false;
  }
  // A held atlas is answered before Get returns, whatever key is passed.
  if (Cache) { return callback(Cache); }
  if (InProgress) {
    Requests.push_back(std::move(callback));
    return;
  }
  InProgress = true;
  // The callback keeps a plain this, so the AtlasContent must outlive the load.
  ContentManager::GetAsset(key, [this, callback = std::move(callback)](Engine::ContentAtlas atlas) {
    InProgress = false;
    if (atlas) { Cache = atlas; }
    // The queue is emptied before anyone is answered, so a request that calls Get again cannot
    // disturb this loop.
    auto waiting = std::move(Requests);
    Requests.clear();
    for (auto& request : waiting) { request(atlas); }
    callback(atlas);
  });
}

std::function<void(bool)> BothAnswers(std::function<void(bool)> callback) {
  // Shared, so that copies of the returned function count together.
  auto state = std::make_shared<std::pair<int, bool>>(0, true);
  return [state, callback = std::move(callback)](bool ok) {
    state->second = state->second && ok;
    if (++state->first == 2) { callback(state->second); }
  };
}

void CacheContent(const std::string& key, std::function<void(bool)> done) {
  ContentManager::CheckIsAssetCached(key, [key, done = std::move(done)](bool cached) {
    if (cached) { return done(true); }
    ContentManager::DownloadDependencies(key, done);
  });
}
