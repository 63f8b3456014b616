#pragma once

// The game's time server on the loopback services: GET "/time.php" answers the server clock in
// Unix seconds and the special-event window,
//   {"timestamp":N,"special_event":{"id":I,"start":S,"end":E,"next_event_start":X}}
// without "special_event" while no event is set. No service headers are needed. The clock is the
// owner's (settable by the test), so no test sleeps.
//
// The daily-challenge lists experiment ("Ruzaruvi_DailyChallenge_Lists") is built here too: twelve
// month variables with one deal line per day.

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "daily_challenge/TimeStampResult.h"
#include "tools/loopback/ScriptedHttpServer.h"

namespace Loopback {

struct ExperimentConfig;

// The game's own record of the window: {id, start, end, next_event_start}.
using SpecialEventWindow = SpecialEventData;

class TimeService {
 public:
  static constexpr const char* Path = "/time.php";
  static constexpr const char* ListsExperiment = "Ruzaruvi_DailyChallenge_Lists";

  explicit TimeService(std::function<std::int64_t()> clock);

  void SetSpecialEvent(SpecialEventWindow window);
  void ClearSpecialEvent();
  bool HasSpecialEvent() const;
  // The harness's switch: an event of that id that began an hour before `now` and ends `hours`
  // later than `now`, the next one a week after its end.
  static SpecialEventWindow RunningEvent(std::int64_t now, int id, int hours);
  // Parses the switch "ID[:HOURS]" (hours left, 48 when left out); none for anything else.
  static std::optional<SpecialEventWindow> ParseRunningEvent(const std::string& spec, std::int64_t now);
  // The reply to GET "/time.php".
  ScriptedReply Answer() const;

  // The deal line of a day: a fixed rotation of 1..52 by the day, so every day has its own deck.
  static std::string DealLine(int month, int day);
  // A deal won by taps alone, for the harness: the stock holds the spades and hearts from the ace to
  // the queen in drawing order, and the piles, taken top card first from the first pile to the
  // last, give the clubs and diamonds from the ace up and then the two remaining kings.
  static std::string EasyDealLine();
  // Day lines for a month: 29 for February, else the month's most days; with easyDeals every day
  // deals EasyDealLine.
  static std::string MonthLines(int month, bool easyDeals = false);
  // The lists experiment with every month present.
  static ExperimentConfig ListsExperimentConfig(bool easyDeals = false);

 private:
  std::function<std::int64_t()> _clock;
  mutable std::mutex _mutex;
  std::optional<SpecialEventWindow> _event;
};

}  // namespace Loopback
