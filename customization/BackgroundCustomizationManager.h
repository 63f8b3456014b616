#pragma once

// The table backgrounds' art: every full-size themed background in one downloaded atlas
// ("Backgrounds"), their previews in a second ("BackgroundPreviewsRemote"), and the default
// table's preview in a built-in one ("BackgroundPreviewsLocal"). Each atlas is loaded once and
// shared; a catalogue update releases the two downloaded ones at their next request.

#include "customization/AtlasContent.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <map>
#include <string>

class BackgroundCustomizationManager {
 public:
  static constexpr const char* DefaultBackgroundKey = "Default";
  static constexpr const char* BackgroundsRemoteKey = "Backgrounds";
  static constexpr const char* PreviewsLocalKey = "BackgroundPreviewsLocal";
  static constexpr const char* PreviewsRemoteKey = "BackgroundPreviewsRemote";
  using SpriteCallback = std::function<void(Engine::Render::SpritePtr)>;

  static BackgroundCustomizationManager& Instance();

  void Initialize();
  void GetBackgroundSprite(const std::string& key, SpriteCallback callback);
  void GetPreviewSprite(const std::string& key, SpriteCallback callback);
  void GetPreviewPerspectiveSprite(const std::string& key, SpriteCallback callback);
  void GetSprite(const std::string& spriteKey, const std::string& atlasKey, SpriteCallback callback);
  void GetAtlas(const std::string& atlasKey, AtlasContent::Callback callback);
  void IsBackgroundReadyToUse(const std::string& key, std::function<void(bool)> callback);
  void CacheRemoteContent(std::function<void(bool)> callback);
  // Back to the state of a new run; for tests.
  void Reset();

 private:
  std::map<std::string, AtlasContent> _content{
      {BackgroundsRemoteKey, {}}, {PreviewsLocalKey, {}}, {PreviewsRemoteKey, {}}};
  int _subscription = 0;
};
