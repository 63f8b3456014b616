#pragma once

// The first-time customization tutorial: from the game screen's settings button into the
// customization screen, where the player puts on the tutorial deck and the tutorial background,
// and back to the game. The player's choices are reset to the defaults at the start and both
// tutorial items are made usable. Each list is scrolled to its item before the item is highlighted;
// a rotation re-scrolls and re-targets. The back key does nothing from the deck step to the end.

#include "core/board/BusListeners.h"
#include "core/board/SolitaireOrientation.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "shell/tutorials/TutorialBase.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine {
class GameObject;
class RectTransform;
namespace UI {
class Button;
class ScrollRect;
}  // namespace UI
}  // namespace Engine
class BackButtonHandler;
class DeckCustomizationCanvas;
class IExclusiveOfferTutorialPanel;
class TKLSwipeDetector;

class CustomizationTutorial : public TutorialBase {
 public:
  static constexpr float ScrollDelay = 0.5f;
  static constexpr float ScrollSeconds = 0.75f;

  // Scene data.
  DeckCustomizationCanvas* _customizationCanvas = nullptr;
  // The customization screen's background tab and its back button.
  Engine::UI::Button* _segmentedRightButton = nullptr;
  Engine::UI::Button* _customizationBackButton = nullptr;
  Engine::UI::Button* _settingsButton = nullptr;
  IExclusiveOfferTutorialPanel* SettingsPanel = nullptr;
  BackButtonHandler* _customizationBackButtonHandler = nullptr;
  TKLSwipeDetector* _customizationSwipeDetector = nullptr;
  BackButtonHandler* _settingsBackButtonHandler = nullptr;
  TKLSwipeDetector* _settingsSwipeDetector = nullptr;
  Engine::Render::SpritePtr _segmentButtonMaskSprite;
  Engine::Render::SpritePtr _returnButtonMaskSprite;
  Engine::Render::SpritePtr _settingsButtonMaskSprite;

  TutorialType Type() const override { return TutorialType::Customization; }
  std::string Name() const override { return "Customization"; }
  void DescribeReferences(Engine::References& refs) override;
  void PreCheckConditions() override;
  std::vector<std::shared_ptr<TutorialStep>> BuildTutorial() override;
  void OnTutorialCompleted() override;

  // Row and column of a key's item: built-in items come first, two per row in portrait, three otherwise.
  static std::pair<int, int> GetCellIndex(const std::vector<std::string>& keys, const std::string& key,
                                          int defaultItemCount, SolitaireOrientation orientation);
  // The scroll position (1 top, 0 bottom) that brings a row's far edge, p units down a list of height
  // H, to CellViewOffset above the bottom of a viewport of height V.
  static float GetVerticalNormalizedPosition(float contentHeight, float viewportHeight, float farEdge);

 private:
  static constexpr float CellViewOffset = 6.0f;
  static constexpr int DeckDefaultItemCount = 2;
  static constexpr int BackgroundDefaultItemCount = 1;

  struct ListStep {
    bool isDeck = true;
    std::shared_ptr<TutorialStep> step;
    Engine::RectTransform* item = nullptr;
    Engine::UI::Button* use = nullptr;
    Engine::UI::Button* preview = nullptr;
    int useListener = 0;
    Engine::Tween scroll;
    BusListeners orientation;
  };

  void SetUpSettingsButton();
  void SetUpDeckEntry();
  void SetUpList(ListStep& list);
  void PrepareList(ListStep& list);
  void TargetFound(ListStep& list);
  void ClearTarget(ListStep& list);
  void TearDownList(ListStep& list);
  void SetUpSegmented();
  void SetUpBack();
  void TearDownBack();
  Engine::UI::ScrollRect* ListScroll() const;
  Engine::RectTransform* FindItem(const ListStep& list) const;

  std::string _tutorialDeckName = "Vigor";
  std::string _tutorialBackgroundName = "Blue Waves";
  bool _isExclusiveOfferMinimizedInitially = false;
  std::vector<std::string> _deckKeys;
  std::vector<std::string> _backgroundKeys;

  std::shared_ptr<TutorialStep> _settingsStep, _deckEntryStep, _segmentedStep, _backStep;
  ListStep _deckStep;
  ListStep _backgroundStep;
  int _settingsListener = 0;
  int _segmentedListener = 0;
  int _backListener = 0;
  Engine::RectTransform* _segmentedLabelRect = nullptr;
};
