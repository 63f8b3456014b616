/*
 * Routes bus events to mission codes. Some events advance a code at once; others leave a flag
 * about the current game, and the win reads these flags to choose which codes advance and which
 * fall back to 0. A game start judges the game before it by the same flags and then clears them.
 * Nothing counts until the first list update has fetched a list.
 */
#include "customization/missions/DailyMissionTracker.h"

#include "core/bus/SolitaireMessengerEvents.h"
#include "customization/missions/DailyMissionPersistentStore.h"

#include <utility>

using Events = SolitaireMessengerEvents;

DailyMissionTracker::DailyMissionTracker(std::function<std::vector<DailyMissionData>*()> currentList)
    : _currentList(std::move(currentList)) {
  using Self = DailyMissionTracker;
  // The callbacks hold this object's address, so it must stay in place while they are registered.
  // New game and replay share a handler, as either one leaves the game before it behind.
  _listeners.Add(Events::DailyMissionCurrentMissionsUpdated, Callback<>(this, &Self::OnMissionsUpdated));
  _listeners.Add(Events::NewGameClicked, Callback<>(this, &Self::OnGameStarted));
  _listeners.Add(Events::ReplayGameClicked, Callback<>(this, &Self::OnGameStarted));
  _listeners.Add(Events::FirstMoveSubmitted, Callback<>(this, &Self::OnFirstMove));
  _listeners.Add(Events::GameWon, Callback<>(this, &Self::OnGameWon));
  _listeners.Add(Events::DailyMissionShuffleUsed, Callback<>(this, &Self::OnShuffleUsed));
  _listeners.Add(Events::DailyMissionHintUsed, Callback<>(this, &Self::OnHintUsed));
  _listeners.Add(Events::DailyMissionUndoUsed, Callback<>(this, &Self::OnUndoUsed));
  _listeners.Add(Events::DailyMissionExclusiveOfferEarned, Callback<>(this, &Self::OnExclusiveOfferEarned));
  _listeners.Add(Events::DailyMissionDeckDurabilityIncreased, Callback<>(this, &Self::OnDeckDurabilityIncreased));
  _listeners.Add(Events::DailyMissionBackgroundDurabilityIncreased,
                 Callback<>(this, &Self::OnBackgroundDurabilityIncreased));
  _listeners.Add(Events::DailyMissionEasyToWinGameStarted, Callback<>(this, &Self::OnEasyToWinStarted));
  _listeners.Add(Events::DailyMissionDailyChallengeGameStarted, Callback<>(this, &Self::OnDailyChallengeStarted));
  _listeners.Add(Events::DailyMissionPanelOpened, Callback<>(this, &Self::OnPanelOpened));
  _listeners.Add(Events::DailyMissionMissionCompleted, Callback<>(this, &Self::OnMissionCompleted));
}

void DailyMissionTracker::OnMissionsUpdated() {
  // The tracker does not own this list. The pointer holds only while the owner keeps that vector
  // in place, so a list that moves or goes away has to be announced by this event. Null stops all
  // counting.
  _missionList = _currentList ? _currentList() : nullptr;
}

// Moves every unfinished mission with this code on by one. At 2 of 3 an event stores and posts
// step 3; the next event finds the target reached and neither stores nor posts.
void DailyMissionTracker::AdvanceProgress(std::string_view code) {
  if (!_missionList) { return; }
  // By index: the posts below redraw screens and may hand the list back in between.
  for (std::size_t i = 0; _missionList && i < _missionList->size(); ++i) {
    DailyMissionData& mission = (*_missionList)[i];
    if (mission.code != code || mission.dailyMissionProgress.currentStep >= mission.dailyMissionProgress.targetStep) {
      continue;
    }
    mission.dailyMissionProgress.currentStep += 1;
    // Stored before the post, so a listener that reads the store, or whose own events lead back
    // here, finds this step already counted.
    DailyMissionPersistentStore::SetCurrentMissionList(*_missionList);
    // A copy, because a listener may get the list replaced during the post, and the reference into
    // it would then dangle.
    const DailyMissionData changed = mission;
    SolitaireMessenger::Broadcast<DailyMissionData>(Events::DailyMissionProgressIncreased, changed);
  }
}

void DailyMissionTracker::ResetProgress(std::string_view code) {
  if (!_missionList) { return; }
  for (std::size_t i = 0; _missionList && i < _missionList->size(); ++i) {
    DailyMissionData& mission = (*_missionList)[i];
    // A mission already at 0 is passed over, so repeated starts without a win cause no further
    // stores or posts.
    if (mission.code != code || mission.dailyMissionProgress.currentStep == 0) { continue; }
    mission.dailyMissionProgress.currentStep = 0;
    DailyMissionPersistentStore::SetCurrentMissionList(*_missionList);
    const DailyMissionData changed = mission;
    SolitaireMessenger::Broadcast<DailyMissionData>(Events::DailyMissionProgressResetted, changed);
  }
}

void DailyMissionTracker::OnGameStarted() {
  // Has to come before the flags are cleared, since _isGameWon is one of them. With a row at 2,
  // starting again without a win takes it to 0; after a win it stays.
  if (!_isGameWon) {
    ResetProgress(DailyMissionCode::WinGameInRow);
    ResetProgress(DailyMissionCode::WinGameInRowWithoutShuffle);
    ResetProgress(DailyMissionCode::WinGameInRowWithoutHint);
  }
  // Mode events must follow the start event: a mode flag set before this line is wiped, and the
  // win would not count for that mode.
  _shuffleUsed = _hintUsed = _undoUsed = _isGameWon = _isModeEasyToWin = _isModeDailyChallenge = false;
}

void DailyMissionTracker::OnGameWon() {
  _isGameWon = true;
  AdvanceProgress(DailyMissionCode::WinGame);
  AdvanceProgress(DailyMissionCode::WinGameInRow);
  // A win with a shuffle breaks only the row that forbids it: with both rows at 2 of 5, the plain
  // one goes to 3 and this one to 0. Hints work the same way below.
  if (_shuffleUsed) {
    ResetProgress(DailyMissionCode::WinGameInRowWithoutShuffle);
  } else {
    AdvanceProgress(DailyMissionCode::WinGameWithoutShuffle);
    AdvanceProgress(DailyMissionCode::WinGameInRowWithoutShuffle);
  }
  if (_hintUsed) {
    ResetProgress(DailyMissionCode::WinGameInRowWithoutHint);
  } else {
    AdvanceProgress(DailyMissionCode::WinGameWithoutHint);
    AdvanceProgress(DailyMissionCode::WinGameInRowWithoutHint);
  }
  if (!_undoUsed) { AdvanceProgress(DailyMissionCode::WinGameWithoutUndo); }
  if (_isModeEasyToWin) { AdvanceProgress(DailyMissionCode::WinEasyToWin); }
  if (_isModeDailyChallenge) {
    AdvanceProgress(DailyMissionCode::WinDailyChallenge);
    AdvanceProgress(DailyMissionCode::WinDailyChallengeAll);
  }
}

void DailyMissionTracker::OnShuffleUsed() {
  _shuffleUsed = true;
  AdvanceProgress(DailyMissionCode::UseShuffle);
}

void DailyMissionTracker::OnHintUsed() {
  _hintUsed = true;
  AdvanceProgress(DailyMissionCode::UseHint);
}

void DailyMissionTracker::OnEasyToWinStarted() {
  // The start counts as played at once; the flag carries the mode over to the win.
  _isModeEasyToWin = true;
  AdvanceProgress(DailyMissionCode::PlayEasyToWin);
}
