/*
 * Serves background and preview sprites by picking an atlas for the key and handing the request on
 * to it. The sprite getters end in GetSprite, which fetches the atlas through GetAtlas and looks
 * the name up in it. Initialize links the atlases to catalogue updates, which do no more than set
 * a flag on the downloaded ones.
 */
#include "customization/BackgroundCustomizationManager.h"

#include "customization/ContentManager.h"

BackgroundCustomizationManager& BackgroundCustomizationManager::Instance() {
  static BackgroundCustomizationManager instance;
  return instance;
}

void BackgroundCustomizationManager::Initialize() {
  // Dropping the earlier subscription keeps a repeated call from registering the action twice. Ids
  // start at 1, so 0 can mean none.
  if (_subscription) { ContentManager::UnsubscribeAssetsUpdated(_subscription); }
  _subscription = ContentManager::SubscribeAssetsUpdated([this] {
    for (auto& [key, content] : _content) {
      // The built-in atlas does not come from the catalogue, so an update leaves it alone.
      if (key != PreviewsLocalKey) { content.UpdateRequired = true; }
    }
  });
}

void BackgroundCustomizationManager::GetAtlas(const std::string& atlasKey, AtlasContent::Callback callback) {
  auto it = _content.find(atlasKey);
  // An unknown atlas key is answered with null at once and gets no entry in the map.
  if (it == _content.end()) { return callback(nullptr); }
  it->second.Get(atlasKey, std::move(callback));
}

void BackgroundCustomizationManager::GetSprite(const std::string& spriteKey, const std::string& atlasKey,
                                               SpriteCallback callback) {
  GetAtlas(atlasKey, [spriteKey, callback = std::move(callback)](Engine::ContentAtlas atlas) {
    callback(atlas ? atlas->GetSprite(spriteKey) : nullptr);
  });
}

void BackgroundCustomizationManager::GetBackgroundSprite(const std::string& key, SpriteCallback callback) {
  GetSprite(key, BackgroundsRemoteKey, std::move(callback));
}

void BackgroundCustomizationManager::GetPreviewSprite(const std::string& key, SpriteCallback callback) {
  GetSprite(key, key == DefaultBackgroundKey ? PreviewsLocalKey : PreviewsRemoteKey, std::move(callback));
}

void BackgroundCustomizationManager::GetPreviewPerspectiveSprite(const std::string& key, SpriteCallback callback) {
  // The default table has no perspective picture, so no atlas is asked for.
  if (key == DefaultBackgroundKey) { return callback(nullptr); }
  GetSprite(key + " Perspective", PreviewsRemoteKey, std::move(callback));
}

void BackgroundCustomizationManager::IsBackgroundReadyToUse(const std::string& key,
                                                            std::function<void(bool)> callback) {
  auto both = BothAnswers(std::move(callback));
  GetBackgroundSprite(key, [both](Engine::Render::SpritePtr sprite) { both(sprite != nullptr); });
  GetPreviewSprite(key, [both](Engine::Render::SpritePtr sprite) { both(sprite != nullptr); });
}

void BackgroundCustomizationManager::CacheRemoteContent(std::function<void(bool)> callback) {
  auto both = BothAnswers(std::move(callback));
  CacheContent(BackgroundsRemoteKey, both);
  CacheContent(PreviewsRemoteKey, both);
}

void BackgroundCustomizationManager::Reset() {
  if (_subscription) { ContentManager::UnsubscribeAssetsUpdated(_subscription); }
  _subscription = 0;
  // Entries are replaced, not erased, since GetAtlas answers null for a key that has left the map.
  for (auto& [key, content] : _content) { content = AtlasContent(); }
}
