#pragma once

#include "daily_challenge/MonthlyProgressKeeper.h"
#include "daily_challenge/TrophyKeeper.h"

#include <memory>
#include <string>

// The single owner of the daily challenge's lasting state: the three playable months, the trophy
// months, the flow flag and the one-time flags. Made on first use (main thread), which loads both
// keepers' records.
//
// Preference keys written here:
//   "DailyChallengeDidShowTutorial"                     int 1 once the how-to-play pop-up was shown
//   "DailyChallengeDidShowFirstTimePopup"               int 1 once the first-time notice was acknowledged
//   "DailyChallengeIsDailyButtonNotificationAvailable"  int 1 or 0
//   "DailyChallengeButtonStyle"                         int, the home button's style
//   "DailyChallengeButtonVariant"                       string, the button experiment's last variant
class DailyChallengeManager {
 public:
  static DailyChallengeManager& Instance();

  // The current or next game is a daily-challenge game. Not stored: every launch starts with it off.
  // Reads as a bool; assigning a different value posts "DailyChallengeFlowUpdated".
  class FlowFlag {
   public:
    operator bool() const { return _value; }  // NOLINT(google-explicit-constructor)
    FlowFlag& operator=(bool value);

   private:
    bool _value = false;
  };
  FlowFlag IsDailyChallengeFlowActive;

  // Set while the daily-missions tutorial runs; it suppresses the how-to-play pop-up.
  bool MissionsTutorialActive = false;

  ::MonthlyProgressKeeper& MonthlyProgressKeeper() { return *_monthlyProgressKeeper; }
  ::TrophyKeeper& TrophyKeeper() { return *_trophyKeeper; }

  // Books a won day: a newly solved day counts for its trophy month; the day's stats are replaced
  // only by a strictly higher score. False, changing nothing, when the month is no longer kept.
  bool GameWon(int monthId, int dayOfMonth, int duration, int score, int moveCount);
  void RecordNewMonthId(int monthId);
  void SaveProgress();
  // Both keepers read their stored records again (after the stored data was replaced).
  void ReadStoredRecords();

  bool ShouldShowTutorialPopup() const;
  void DidShowTutorialPopup();
  bool ShouldShowFirstTimePopup() const;
  void DidShowFirstTimePopup();
  bool IsDailyButtonNotificationAvailable() const;
  void SetIsDailyButtonNotificationAvailable(bool available);
  int GetDailyChallengeButtonStyle() const;
  void SetDailyChallengeButtonStyle(int style);
  std::string GetDailyChallengeButtonVariant() const;
  void SetDailyChallengeButtonVariant(const std::string& variant);

 private:
  DailyChallengeManager();

  std::unique_ptr<::MonthlyProgressKeeper> _monthlyProgressKeeper;
  std::unique_ptr<::TrophyKeeper> _trophyKeeper;
};
