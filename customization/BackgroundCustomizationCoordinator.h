#pragma once

// The themed-background feature on the object tagged "BackgroundCanvas": the twin of the deck
// coordinator for the experiment "Ruzaruvi_BackgroundCustomization", which also shows the table
// (the default table or the themed sprite), sends the scoreboard and toolbar colours of the
// background in use and decides when the customization first-time popup is due.

#include "customization/BackgroundType.h"
#include "customization/CustomizationCoordinator.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Handle.h"

namespace Engine {
class SpriteRenderer;
}

class BackgroundCustomizationCoordinator : public CustomizationCoordinator {
 public:
  static constexpr const char* Tag = "BackgroundCanvas";
  static constexpr const char* Experiment = "Ruzaruvi_BackgroundCustomization";
  static constexpr const char* CurrentKeyPref = "BackgroundCustomizationCurrentBackgroundKey";
  static constexpr const char* ConsecutiveNotUsedCountKey = "CustomizationConsecutiveNotUsedCount";
  static constexpr const char* ConsecutiveTooltipTypeKey = "CustomizationConsecutiveTooltipType";

  BackgroundCustomizationCoordinator();

  static BackgroundCustomizationCoordinator* MainCoordinator();

  // Scene data: the table's renderer and the default table's sprite.
  Engine::SpriteRenderer* _table = nullptr;
  Engine::Render::SpritePtr _defaultSprite;

  void Awake() override;
  void Start() override;
  void DescribeReferences(Engine::References& refs) override;

  BackgroundType SelectedBackgroundType = BackgroundType::Default;
  std::string SelectedBackgroundKey;
  BackgroundType WaitingBgTypeSelection = BackgroundType::Default;
  bool FirstTimeShouldShow = false;
  // The fit of the themed sprite: how many times its width repeats across the screen (at least 1).
  float PixelsPerUnitMultiplier = 1.0f;

  void SelectBackground(BackgroundType type, const std::string& key);
  void FirstTimePopupShown() { _firstTimeShownInCurrentSession = true; }
  bool IsCustomizationFirstTimePopUpShowed() const;
  void BackgroundViewShown() { ViewShown(); }
  void SendPreviewTappedEvent(const std::string& key);

  // Repeats of a sprite `spriteWidth` pixels wide (at `pixelsPerUnit`) across the screen: rounded up
  // on tablets, to the nearest integer (halves to even) elsewhere, and never below 1.
  static float FitFactor(float spriteWidth, float pixelsPerUnit, float scaleFactor, float screenWidth, bool tablet);

  bool InUseThemed() const override { return SelectedBackgroundType == BackgroundType::Themed; }
  std::string InUseKey() const override { return SelectedBackgroundKey; }

 protected:
  void SelectThemed(const std::string& key) override { SelectBackground(BackgroundType::Themed, key); }
  void SelectNormal() override { SelectBackground(BackgroundType::Default, ""); }
  std::string DefaultAnalyticsKey() const override { return "Default"; }
  void OnExperimentVariables() override;
  void AfterGameStart() override;
  bool ApplyNormalChoice() override;
  void SwitchAwayBeforeRemoval() override;

 private:
  void OnBackgroundUseTapped(BackgroundType type, std::string key);
  void Fit(const Engine::Render::SpritePtr& sprite);
  // The default table and colours, without touching the stored choice.
  void ShowDefault();
  void CheckFirstTimePopUp();
  // The rotation of the customization tooltip: games in a row without a themed item once both
  // kinds were used, or games counted while one kind was never used.
  void CheckCustomizationTooltip();
  static Engine::Handle<BackgroundCustomizationCoordinator>& Cached();

  int _neverUsedTooltipCount = -1;
  int _consecutiveNotUsedTooltipCount = -1;
  int _ftuPopUpShowAfter = -1;
  int _ftuMaxLaterCount = -1;
  bool _firstTimeShownInCurrentSession = false;
  int _neverUsedGameCount = 0;
  bool _isBackgroundTooltipTurn = false;
  int _selection = 0;  // counts selections, so a late sprite of an older one is dropped
};
