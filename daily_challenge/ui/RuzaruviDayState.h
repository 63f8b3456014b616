#pragma once

// The state of one day cell of the calendar.
enum class RuzaruviDayState : int {
  NotAvailable = 0,
  Unplayable = 1,
  Playable = 2,
  CompletedEventPlayable = 3,
  CompletedPlayable = 4,
  Completed = 5,
  EventPlayable = 6,
  CompletedUnlocked = 7,
  Unlocked = 8
};
