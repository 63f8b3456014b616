#pragma once

#include "core/board/BusListeners.h"
#include "core/board/SolitaireOrientation.h"
#include "daily_challenge/MonthlyProgress.h"
#include "daily_challenge/ui/DailyChallengePanelType.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

#include <functional>
#include <map>
#include <vector>

namespace Engine {
class RectTransform;
}
class DailyChallengePanelBase;
class SafeAreaCanvas;
class TutorialRequests;
class EventPopUp;
enum class EventPopUpType : int;

// The host of every daily-challenge panel and pop-up. It finds them among its children when it is
// created (one per type), shows them by type, keeps the ad banner hidden and the game clock stopped
// while any is open, and holds the panels of a phone turned to landscape behind a warning.
class DailyChallengeCanvas : public Engine::Component {
 public:
  static constexpr const char* Tag = "DailyChallengeCanvas";
  static DailyChallengeCanvas* MainCanvas();

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void ShowPanel(DailyChallengePanelBase* panel);
  void HidePanel(DailyChallengePanelBase* panel);
  void HideAll();
  void ShowCalendar();
  void ShowTrophyRoom();
  void ShowTrophyPopUp();
  void SetTrophyPopUp(const MonthlyProgress& progress);
  void ShowHowToPlayPopUp(std::function<void()> callback);

  void ShowEventPopUp(EventPopUpType type);
  void ShowSpecialEventStartPopUp();
  void ShowSpecialEventEndPopUp();
  void ShowNoInternetPopUp();
  void ShowDailyChallengeFirstTimePopUp();
  void ShowCustomizationPopUp();
  void ShowMissionsPopUp();

  void HideMainCanvas();
  void ShowMainCanvas();
  void CheckBannerStatus() { isBannerStatusChanged = true; }
  void CheckLandscapeWarning(SolitaireOrientation orientation);
  std::vector<DailyChallengePanelBase*> GetActivePanels() const;
  void ShowLandscapeWarning();
  void QuickHide(bool hide);
  void UpdateSafeArea();
  void OnOrientationChanged(SolitaireOrientation orientation);

  // Testers' menu.
  void ShowTrophyPopUpDebug(const MonthlyProgress& progress);
  void DebugShowAllTrophiesInTrophyRoom();

  // The registered panel of a type; null when the screen has none.
  DailyChallengePanelBase* Panel(DailyChallengePanelType type) const;
  template <class T>
  T* Panel(DailyChallengePanelType type) const {
    return dynamic_cast<T*>(Panel(type));
  }

  std::vector<DailyChallengePanelBase*> landscapeWarningRelatedHidedPanels;
  bool isBannerStatusChanged = false;
  bool shouldShowCustomizationPopup = false;
  bool shouldShowMissionsPopup = false;
  SafeAreaCanvas* safeAreaCanvas = nullptr;
  // Where an accepted first-time popup hands over to its tutorial.
  Engine::Handle<TutorialRequests> tutorials;
  // Scene values: the panels' area and the trophy room's area, kept under the top inset.
  Engine::RectTransform* safeAreaRectTransform = nullptr;
  Engine::RectTransform* trophyRoomSafeAreaRectTransform = nullptr;

 private:
  static Engine::Handle<DailyChallengeCanvas>& Cached();
  void OnDataReceived();
  Engine::Routine DelayedCustomizationPopUp();
  Engine::Routine DelayedMissionsPopUp();
  Engine::Routine DelayedCustomizationPanelShow();
  Engine::Routine DelayedMissionsPanelShow();

  std::map<DailyChallengePanelType, DailyChallengePanelBase*> _panels;
  BusListeners _listeners;
  bool _termsAccepted = false;
  bool _firstTimeNoticePosted = false;
};
