/*
 * Keeps the deck in use and loads its art. SelectDeck stores the choice; a normal deck takes
 * effect at once, while a themed one goes through SetThemedDeck and GetDeckAtlas and becomes the
 * deck type only when UpdateSprites accepts the atlas. If it does not, the built-in deck is shown
 * and the stored choice is kept. Asset updates only raise flags for the atlases, and the next
 * request acts on them. Results arrive through callbacks, which may run before the requesting call
 * returns.
 */
#include "customization/DeckCustomizationManager.h"

#include "core/board/DeviceMeasurements.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/game/Setting.h"
#include "core/game/SettingsManager.h"
#include "core/log/Logger.h"
#include "customization/AtlasContent.h"
#include "customization/ContentManager.h"
#include "customization/DeckCustomizationCoordinator.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/Preferences.h"

#include <algorithm>
#include <memory>

DeckCustomizationManager& DeckCustomizationManager::Instance() {
  static DeckCustomizationManager instance;
  return instance;
}

DeckType DeckCustomizationManager::NormalDeckOfSetting() {
  return SettingsManager::Instance().GetSetting(Setting::SmallCards) ? DeckType::NormalSmall : DeckType::NormalBig;
}

void DeckCustomizationManager::Initialize() {
  // Initializing again replaces the earlier subscription, so one update is not handled twice. Zero
  // means not subscribed.
  if (_subscription) { ContentManager::UnsubscribeAssetsUpdated(_subscription); }
  _subscription = ContentManager::SubscribeAssetsUpdated([this] {
    // The cached atlases stay until GetDeckAtlas is next called; dropping them is left to that
    // request.
    _deckUpdateRequired = true;
    _deckPreviewsUpdateRequired = true;
    // New art may mend the chosen deck whose art failed.
    if (!_standInFor.empty() && deckType != DeckType::Themed) { SelectDeck(DeckType::Themed, _standInFor); }
  });
}

void DeckCustomizationManager::SelectDeck(DeckType type, const std::string& key, bool useRawDeckKey) {
  _standInFor.clear();
  if (type == DeckType::Themed) {
    // The bare key is stored, without the graphics variant, so the saved choice does not depend on
    // the device. With the variant "Mid", key "Ocean" is saved as "Ocean" and its atlas is
    // requested as "OceanMid".
    Engine::Preferences::SetString(CurrentDeckKeyPref, key);
    DeckKey = key;
    SetThemedDeck(useRawDeckKey ? key : key + VariantName());
    Logger::Info("Deck: Selected Deck Themed with Key " + key);
    return;
  }
  // Keeps the card-size setting in step with the choice, so NormalDeckOfSetting later returns this
  // same type.
  SettingsManager::Instance().UpdateSetting(Setting::SmallCards, type == DeckType::NormalSmall);
  Engine::Preferences::SetString(CurrentDeckKeyPref, "");
  UpdateDeckType(type);
  DeckKey.clear();
  Logger::Info(std::string("Deck: Selected Deck ") + (type == DeckType::NormalSmall ? "Small" : "Big"));
}

void DeckCustomizationManager::UpdateDeckType(DeckType type) {
  deckType = type;
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::DeckCustomizationUpdateDeckType);
}

void DeckCustomizationManager::SetThemedDeck(const std::string& atlasKey) {
  GetDeckAtlas(atlasKey, [this, atlasKey](Engine::ContentAtlas atlas) {
    // The deck type is announced only after the sprites are replaced, so listeners that redraw on
    // the message read the new art.
    if (atlas && UpdateSprites(*atlas)) {
      UpdateDeckType(DeckType::Themed);
      return;
    }
    // The player's choice stays stored: the built-in deck of the card-size setting is drawn until
    // good art arrives (a catalogue update, or the next launch).
    const std::string failure = atlas ? "it has no back or stock sprite" : ContentManager::FailureOf(atlasKey);
    Logger::Error("Deck: the art of " + DeckKey + " cannot be used (" + failure +
                  "); the built-in deck stands in until it arrives");
    // Must come before the clear below, which empties DeckKey so that no themed key is reported
    // while the built-in deck is drawn.
    _standInFor = DeckKey;
    DeckKey.clear();
    UpdateDeckType(NormalDeckOfSetting());
  });
}

void DeckCustomizationManager::GetDeckAtlas(const std::string& key, AtlasCallback callback) {
  if (_deckUpdateRequired) {
    for (auto& [k, atlas] : _cache) { ContentManager::ReleaseAsset(atlas); }
    _cache.clear();
    _deckUpdateRequired = false;
  }
  // On a hit the callback runs before this function returns, so callers must have their state
  // ready before they ask.
  if (auto it = _cache.find(key); it != _cache.end()) { return callback(it->second); }
  ContentManager::GetAsset(key, [this, key, callback = std::move(callback)](Engine::ContentAtlas atlas) {
    // A failed load is passed on as a null atlas but not cached, so a later request for the key
    // tries again.
    if (atlas) {
      if (auto it = _cache.find(key); it != _cache.end()) {
        // The cache keeps one loaded reference per key. The second one is given back, and both
        // callers end up with the same atlas.
        ContentManager::ReleaseAsset(atlas);  // a load of the same key finished first
        atlas = it->second;
      } else {
        _cache[key] = atlas;
      }
    }
    callback(atlas);
  });
}

bool DeckCustomizationManager::UpdateSprites(const Engine::Render::SpriteAtlas& atlas) {
  // Checked before any field is written, so a refused atlas leaves the previous sprites in place.
  if (!atlas.GetSprite(std::to_string(BackFaceIndex)) || !atlas.GetSprite(std::to_string(StockFaceIndex))) {
    return false;
  }
  const int n = atlas.SpriteCount();
  FaceSprites.assign(static_cast<std::size_t>(n), nullptr);
  LargeOpenedSprites.assign(static_cast<std::size_t>(n), nullptr);
  SmallOpenedSprites.assign(static_cast<std::size_t>(n), nullptr);
  // The count covers every sprite in the atlas, opened variants included, so the lists can be
  // longer than the deck and hold null where no sprite has that number.
  for (int i = 0; i < n; ++i) {
    const auto at = static_cast<std::size_t>(i);
    FaceSprites[at] = atlas.GetSprite(std::to_string(i));
    LargeOpenedSprites[at] = atlas.GetSprite("LargeOpened" + std::to_string(i));
    SmallOpenedSprites[at] = atlas.GetSprite("SmallOpened" + std::to_string(i));
  }
  BackFaceSprite = FaceSprites[BackFaceIndex];
  StockSprite = FaceSprites[StockFaceIndex];
  TabletClosed = atlas.GetSprite("TabletClosed");
  PhoneClosed = atlas.GetSprite("PhoneClosed");
  return true;
}

std::string DeckCustomizationManager::ResolveVariantName(const std::vector<GraphicTier>& tiers, int smallerSide,
                                                         bool tablet) {
  if (tiers.empty()) { return ""; }
  const GraphicTier* best = nullptr;
  for (const GraphicTier& tier : tiers) {
    // Tiers that need a wider screen are passed over, as are tablet tiers on a phone. Given tiers
    // with MinWidth 0 and 1000 and ReferenceWidth 720 and 1440, a smaller side of 1080 picks the
    // second and 800 the first. On equal ReferenceWidth the later tier wins.
    if (tier.MinWidth > smallerSide || (!tablet && tier.IsTabletOnly)) { continue; }
    if (!best || tier.ReferenceWidth >= best->ReferenceWidth) { best = &tier; }
  }
  // If no tier fits, the first in the list is used, so only an empty list gives an empty name.
  return best ? best->VariantName : tiers.front().VariantName;
}

const std::string& DeckCustomizationManager::VariantName() {
  // Resolved on first use and then kept. The smaller screen side is used so that portrait and
  // landscape give the same answer.
  if (_variantName.empty()) {
    _variantName = ResolveVariantName(DeckTiers, std::min(Engine::Screen::Width(), Engine::Screen::Height()),
                                      DeviceMeasurements::IsTablet());
    Logger::Info("Resolved variant name: " + _variantName);
  }
  return _variantName;
}

void DeckCustomizationManager::GetDeckPreviewAtlas(bool isLocal, AtlasCallback callback) {
  // Only a request for the downloaded previews uses up the flag; a request for the built-in ones
  // leaves it set.
  if (!isLocal && _deckPreviewsUpdateRequired) {
    _remote.UpdateRequired = true;
    _deckPreviewsUpdateRequired = false;
  }
  (isLocal ? _local : _remote).Get(isLocal ? DeckPreviewLocalKey : DeckPreviewRemoteKey, std::move(callback));
}

void DeckCustomizationManager::GetDeckPreviewSprite(const std::string& key, SpriteCallback callback) {
  // Tests for a prefix, not for the text anywhere: "NormalBigBox" goes to the built-in atlas,
  // "OceanBox" to the downloaded one.
  const bool local = key.rfind(DeckPreviewLocalPrefix, 0) == 0;
  GetDeckPreviewAtlas(local, [key, callback = std::move(callback)](Engine::ContentAtlas atlas) {
    callback(atlas ? atlas->GetSprite(key) : nullptr);
  });
}

void DeckCustomizationManager::IsDeckReadyToUse(const std::string& key, std::function<void(bool)> callback) {
  // Two separate checks report to the one callback: for "Ocean" with variant "Mid", whether the
  // asset "OceanMid" is cached and whether the preview sprite "OceanBox" exists.
  auto both = BothAnswers(std::move(callback));
  ContentManager::CheckIsAssetCached(key + VariantName(), both);
  GetDeckPreviewSprite(key + "Box", [both](Engine::Render::SpritePtr sprite) { both(sprite != nullptr); });
}

void DeckCustomizationManager::CacheRemoteContent(std::function<void(bool)> callback) {
  DeckCustomizationCoordinator* coordinator = DeckCustomizationCoordinator::MainCoordinator();
  const auto decks = coordinator ? coordinator->GetDeckDataFromExperiment() : std::nullopt;
  // With no coordinator, no experiment reply or an empty catalogue there is nothing to fetch, and
  // the callback gets false at once. Otherwise only the catalogue's first deck and the downloaded
  // previews are fetched.
  if (!decks || decks->empty()) { return callback(false); }
  auto both = BothAnswers(std::move(callback));
  CacheContent(decks->front().key + VariantName(), both);
  CacheContent(DeckPreviewRemoteKey, both);
}

void DeckCustomizationManager::Reset() {
  // Must precede the assignment, which sets _subscription to zero and would lose the number needed
  // to unsubscribe.
  if (_subscription) { ContentManager::UnsubscribeAssetsUpdated(_subscription); }
  *this = DeckCustomizationManager();
}
