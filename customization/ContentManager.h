#pragma once

// The game's wrapper over the content system: the content server's address, initialisation, loads
// and releases by key with callbacks, key and cache look-ups, downloads and catalogue updates. Every
// callback runs exactly once on the main thread, possibly before the call returns. Catalogue
// locations carry "Custom.Server.Address" in place of the server address; the transform installed
// here puts `ServerEndPoint` in its place.

#include "engine/platform/ContentSystem.h"

#include <functional>
#include <string>

class ContentManager {
 public:
  static constexpr const char* ServerPlaceHolder = "Custom.Server.Address";
  using Action = std::function<void()>;
  using BoolCallback = std::function<void(bool)>;

  static std::string ServerEndPoint;

  // The content system in use: the shared one unless a test hands over its own (null: shared).
  static void UseSystem(Engine::ContentSystem* system);
  static Engine::ContentSystem& System();

  static void SetInternalIdTransform();
  static std::string CustomTransform(const Engine::ContentLocation& location);
  static void Initialize(BoolCallback callback);
  static void GetAsset(const std::string& key, std::function<void(Engine::ContentAtlas)> callback);
  static void ReleaseAsset(const Engine::ContentAtlas& asset);
  static bool CheckAssetKeyExists(const std::string& key);
  // Why the last load of the key failed, naming its bundle; "" when it did not.
  static std::string FailureOf(const std::string& key);
  static void CheckIsAssetCached(const std::string& key, BoolCallback callback);
  static void DownloadDependencies(const std::string& key, BoolCallback callback);
  static void CheckUpdate(BoolCallback callback);

  // Subscriptions; the returned id takes the action out again.
  static int SubscribeAssetsUpdated(Action action);
  static void UnsubscribeAssetsUpdated(int id);
  static int SubscribeOnInitialized(Action action);
  static void UnsubscribeOnInitialized(int id);
  // Forgets every subscription and the address; for tests.
  static void Reset();
};
