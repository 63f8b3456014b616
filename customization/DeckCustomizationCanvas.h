#pragma once

// The customization screen: one full-screen canvas with a deck tab and a background tab. Each tab
// lists the built-in items first (the big and small normal decks; the default table), then every
// themed item of the coordinator's progress list, two cards per row in portrait and three in
// landscape. A card shows its preview (a loading face until the art arrives), its durability and
// either its use button, its in-use marker or, when drained, its rewarded-ad button with the
// videos watched over those needed. Using an item only records the
// choice in its coordinator; closing the screen applies it. A background card also opens the
// full-screen preview.
//
// The screen opens on "DeckCustomizationPanelShow" / "BackgroundCustomizationPanelShow" and from
// `Open(tab)` (for the toolbar); it closes with its back button, the back key and a swipe from the
// left edge. Portrait ends the list with a coming-soon row; landscape puts a more-coming card in
// the free slot of the last row (or a row of its own after a full one).

#include "core/board/BusListeners.h"
#include "core/board/DeckType.h"
#include "core/platform/IBackButtonHandler.h"
#include "customization/BackgroundType.h"
#include "customization/CustomizationShowSource.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class RectTransform;
namespace UI {
class Label;
class Image;
}  // namespace UI
}  // namespace Engine

class BackgroundPreviewPanel;
class TKLSwipeDetector;
class CustomizationCoordinator;
struct CustomizationItemState;

class DeckCustomizationCanvas : public Engine::Component, public IBackButtonHandler {
 public:
  static constexpr const char* Tag = "CustomizationCanvas";
  static constexpr float AnimationDuration = 0.3f;
  // A swipe that starts within this share of the screen width from the left edge closes the screen.
  static constexpr float EdgeSwipeFraction = 0.2f;
  static constexpr float ComingSoonHeight = 80.0f;
  // The open tab's colour and a resting tab's, which the use and preview buttons share.
  static constexpr Engine::Color UseColour = Engine::Color::FromBytes(40, 140, 80);
  static constexpr Engine::Color TabOffColour = Engine::Color::FromBytes(30, 80, 44);

  static DeckCustomizationCanvas* MainCanvas();
  // Opens the screen on tab 0 (decks) or 1 (backgrounds); the toolbar's entry.
  static void Open(int tabIndex);

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const Engine::ObjectRemap& map) override;

  void Show(int tabIndex);
  // Bound to the tab buttons after Show: the analytics of a tab seen from its tab.
  static void SendDeckCustomizationSeenFromTabEvent();
  static void SendBackgroundCustomizationSeenFromTabEvent();
  void Hide();
  void HandleBackButton() override { Hide(); }
  bool IsShown() const { return _shown; }
  void UpdateWaitingKeySelections();

  // Scene parts, set by the game scene's builder.
  Engine::GameObject* _panel = nullptr;
  Engine::RectTransform* _list = nullptr;
  Engine::UI::Label* _title = nullptr;
  Engine::UI::Image* _deckTabImage = nullptr;
  Engine::UI::Image* _backgroundTabImage = nullptr;
  BackgroundPreviewPanel* _preview = nullptr;
  // This screen's edge-swipe detector, and the settings sheet's, which rests while this screen is open.
  TKLSwipeDetector* _swipeDetector = nullptr;
  TKLSwipeDetector* _settingsSwipeDetector = nullptr;

 private:
  struct Card {
    DeckType deckType = DeckType::NormalBig;
    BackgroundType backgroundType = BackgroundType::Default;
    std::string key;
    const CustomizationItemState* state = nullptr;
  };
  void OnDeckPanelShow(CustomizationShowSource source);
  void OnBackgroundPanelShow(CustomizationShowSource source);
  void OnRewardedDeck(DeckType type, std::string key);
  void OnRewardedBackground(BackgroundType type, std::string key);
  void OnRewarded(int tab, CustomizationCoordinator* coordinator, Card card);
  void OnOrientationChanged();
  void Reload();
  std::vector<Card> Cards() const;
  void BuildCard(const Card& card, int position, int columns, float cardWidth, float cardHeight);
  void UseTapped(const Card& card);
  void WatchTapped(const Card& card);
  void OnSwipe(Engine::Vector2 start);

  BusListeners _listeners;
  CustomizationShowSource _showSource = CustomizationShowSource::Settings;
  bool _shown = false;
  // The window width the cards were last laid out for.
  int _laidOutWidth = 0;
  bool _deckPanelShown = false;
  bool _backgroundPanelShown = false;
  int _tab = 0;
  bool _registeredBack = false;
  std::uint64_t _swipeListener = 0;
  static Engine::Handle<DeckCustomizationCanvas>& Cached();
};
