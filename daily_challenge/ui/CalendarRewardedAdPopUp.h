/*
 * Declares two cards built on CalendarPopUp: one offers videos for a past day and keeps the
 * numbers it reports, the other only shows a warning text.
 */
#pragma once

#include "daily_challenge/ui/CalendarPopUp.h"
#include "sdk/foundation/util/DateTime.h"

class RewardedAdButton;

// The offer to unlock a past day with rewarded videos.
class CalendarRewardedAdPopUp : public CalendarPopUp {
 public:
  RewardedAdButton* watchMultipleButton = nullptr;
  RewardedAdButton* watchSingleButton = nullptr;

  // Both counts are set by SetRewardedAdContent and read by Show, Watch and the dismissal hook, so
  // they must describe the day on display.
  int watchedAdCount = 0;
  int requiredAdCount = 0;

  void DescribeReferences(Engine::References& refs) override;
  void Create() override;
  void SetRewardedAdContent(int played, int maxGameCount, int watched, int required,
                            const Qavix::Core::Util::DateTime& date);
  void Show(int dayNumber, Engine::Vector2 position, bool showCrown) override;
  void OnDismissedOrNotInteracted() override;
  void Watch();

 private:
  int playedGameCount = 0;
  Qavix::Core::Util::DateTime selectedDate;
};

// The warning over a past day that cannot be unlocked now.
class CalendarWarningPopUp : public CalendarPopUp {
 public:
  // LimitOver is tested by name in SetContent; any other value gets the text about missing ads.
  enum class CalendarWarningType : int { LimitOver = 0, RewardedAdNotAvailable = 1 };

  void SetContent(CalendarWarningType type);
  void Show(int dayNumber, Engine::Vector2 position, bool showCrown) override;
};
