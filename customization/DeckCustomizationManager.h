#pragma once

// The deck in use and its art: the themed deck atlases (deck key + graphics variant), the sprites
// the card views read, the two preview atlases (built-in and downloaded) and the pre-download of
// deck content. A themed atlas must hold the 54 face sprites "0".."53" (52 cards, back, stock);
// one with fewer is refused and the normal deck of the card-size setting is used instead.

#include "core/board/DeckType.h"
#include "customization/AtlasContent.h"
#include "engine/platform/ContentSystem.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

struct GraphicTier {
  std::string VariantName;
  int MinWidth = 0;
  int ReferenceWidth = 0;
  bool IsTabletOnly = false;
};

class DeckCustomizationManager {
 public:
  static constexpr int BackFaceIndex = 52;
  static constexpr int StockFaceIndex = 53;
  static constexpr const char* DeckPreviewLocalKey = "DeckPreviewsLocal";
  static constexpr const char* DeckPreviewRemoteKey = "DeckPreviewsRemote";
  static constexpr const char* DeckPreviewLocalPrefix = "Normal";
  static constexpr const char* CurrentDeckKeyPref = "DeckCustomizationCurrentDeckKey";

  using AtlasCallback = std::function<void(Engine::ContentAtlas)>;
  using SpriteCallback = std::function<void(Engine::Render::SpritePtr)>;

  static DeckCustomizationManager& Instance();

  DeckType deckType = DeckType::NormalBig;
  std::string DeckKey;
  std::vector<Engine::Render::SpritePtr> FaceSprites;
  std::vector<Engine::Render::SpritePtr> LargeOpenedSprites;
  std::vector<Engine::Render::SpritePtr> SmallOpenedSprites;
  Engine::Render::SpritePtr BackFaceSprite;
  Engine::Render::SpritePtr StockSprite;
  Engine::Render::SpritePtr TabletClosed;
  Engine::Render::SpritePtr PhoneClosed;

  void Initialize();
  void SelectDeck(DeckType type, const std::string& key, bool useRawDeckKey = false);
  void UpdateDeckType(DeckType type);
  void SetThemedDeck(const std::string& atlasKey);
  void GetDeckAtlas(const std::string& key, AtlasCallback callback);
  bool UpdateSprites(const Engine::Render::SpriteAtlas& atlas);
  const std::string& VariantName();
  static std::string ResolveVariantName(const std::vector<GraphicTier>& tiers, int smallerSide, bool tablet);
  void GetDeckPreviewSprite(const std::string& key, SpriteCallback callback);
  void GetDeckPreviewAtlas(bool isLocal, AtlasCallback callback);
  void IsDeckReadyToUse(const std::string& key, std::function<void(bool)> callback);
  void CacheRemoteContent(std::function<void(bool)> callback);

  // The normal deck of the card-size setting.
  static DeckType NormalDeckOfSetting();
  // Back to the state of a new run; for tests.
  void Reset();

 private:
  std::string _variantName;
  std::map<std::string, Engine::ContentAtlas> _cache;
  bool _deckUpdateRequired = false;
  bool _deckPreviewsUpdateRequired = false;
  AtlasContent _local;
  AtlasContent _remote;
  int _subscription = 0;
  std::string _standInFor;  // the chosen themed deck whose art failed, drawn as the built-in one
  // The graphics tiers of the themed art (the scene's list); the content server holds "Mid".
  std::vector<GraphicTier> DeckTiers{{"Mid", 0, 720, false}};
};
