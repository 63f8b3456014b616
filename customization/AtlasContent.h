#pragma once

// One shared atlas of the content system: loaded once and held; requests that come while it loads
// wait for that load and are answered in the order they came, before the request that started it.
// A failed load keeps nothing, so the next request loads again. Marked for update, the held atlas
// is released at the next request and loaded anew.

#include "engine/platform/ContentSystem.h"

#include <functional>
#include <string>
#include <vector>

struct AtlasContent {
  using Callback = std::function<void(Engine::ContentAtlas)>;

  std::vector<Callback> Requests;
  bool InProgress = false;
  Engine::ContentAtlas Cache;
  bool UpdateRequired = false;

  void Get(const std::string& key, Callback callback);
};

// Joins two answers: `callback` runs once both have come, with whether both were true.
std::function<void(bool)> BothAnswers(std::function<void(bool)> callback);
// Downloads the key's content unless it is cached; true when it is there afterwards.
void CacheContent(const std::string& key, std::function<void(bool)> done);
