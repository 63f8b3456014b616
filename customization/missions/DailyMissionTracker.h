#pragma once

#include "core/board/BusListeners.h"
#include "customization/missions/DailyMissionData.h"

#include <functional>
#include <string_view>
#include <vector>

// Counts game events into the missions of the coordinator's current list: it listens to the bus
// from when it is made, changes the list in place, stores the whole list after each change and
// posts "DailyMissionProgressIncreased" or "DailyMissionProgressResetted" with the mission.
// Progress never passes the target nor goes below 0. The flags about the game in progress live in
// memory only, so the first start of a run counts as following a game that was not won.
class DailyMissionTracker {
 public:
  // `currentList` answers the coordinator's list, or null while it has none; it is asked again on
  // every "DailyMissionCurrentMissionsUpdated".
  explicit DailyMissionTracker(std::function<std::vector<DailyMissionData>*()> currentList);
  DailyMissionTracker(const DailyMissionTracker&) = delete;
  DailyMissionTracker& operator=(const DailyMissionTracker&) = delete;

 private:
  void AdvanceProgress(std::string_view code);
  void ResetProgress(std::string_view code);
  void OnMissionsUpdated();
  void OnGameStarted();
  void OnFirstMove() { AdvanceProgress(DailyMissionCode::PlayGame); }
  void OnGameWon();
  void OnShuffleUsed();
  void OnHintUsed();
  void OnUndoUsed() { _undoUsed = true; }
  void OnExclusiveOfferEarned() { AdvanceProgress(DailyMissionCode::EarnExclusiveOffer); }
  void OnDeckDurabilityIncreased() { AdvanceProgress(DailyMissionCode::IncreaseDeckDurability); }
  void OnBackgroundDurabilityIncreased() { AdvanceProgress(DailyMissionCode::IncreaseBackgroundDurability); }
  void OnEasyToWinStarted();
  void OnDailyChallengeStarted() { _isModeDailyChallenge = true; }
  void OnPanelOpened() { AdvanceProgress(DailyMissionCode::OpenDailyMissions); }
  void OnMissionCompleted() { AdvanceProgress(DailyMissionCode::CompleteAllMissions); }

  std::function<std::vector<DailyMissionData>*()> _currentList;
  std::vector<DailyMissionData>* _missionList = nullptr;
  bool _shuffleUsed = false;
  bool _hintUsed = false;
  bool _undoUsed = false;
  bool _isGameWon = false;
  bool _isModeEasyToWin = false;
  bool _isModeDailyChallenge = false;
  BusListeners _listeners;
};
