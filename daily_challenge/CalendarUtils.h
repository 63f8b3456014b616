#pragma once

#include "daily_challenge/MonthlyProgress.h"
#include "sdk/foundation/util/DateTime.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Countdown and duration texts, and calendar dates mapped onto the kept month records.
//
// Two kinds of formatter: string formatters for texts built now and then, and character-array
// writers for countdowns redrawn every frame. A writer fills the given positions of a buffer that
// its caller prepared once from a template (the positions of the placeholders), so nothing is
// formatted into a new string per frame. A template whose placeholder count does not fit the writer,
// or that names a position outside the buffer, gets its buffer replaced by the padded long text.
//
// The unit initials are looked up once per run, the first time a localized formatter runs: a
// language change later in the run keeps the first language's initials.
class CalendarUtils {
 public:
  using Seconds = std::chrono::seconds;
  using DateTime = Qavix::Core::Util::DateTime;

  static std::string TimeSpanToLocalizedString(Seconds span, bool usePadding, bool useLongFormat,
                                               std::string_view format);
  static std::string TimeStampToFormattedLocalizedString(std::int64_t seconds, bool usePadding, bool useLongFormat,
                                                         std::string_view format);
  static std::string TimeStampToLocalizedString(std::int64_t seconds, bool usePadding, bool useLongFormat);
  // Whole seconds after the current one until the short text of a countdown now at `span` next reads
  // differently: days and hours change on the hour, hours and minutes on the minute, the last hour
  // every second. 0 once nothing is left.
  static std::int64_t SecondsUntilShortTextChanges(Seconds span);

  // DDHHMM from a day on, else HHMMSS; "000000" for no time left. 6 positions.
  static void TimeStampToLongFormatCharArray(std::int64_t seconds, std::vector<char>& chars,
                                             const std::vector<int>& indexes);
  // HHMM when the hours component is above 0 (whole days are dropped), else MMSS. 4 positions.
  static void TimeStampToShortFormatCharArray(std::int64_t seconds, std::vector<char>& chars,
                                              const std::vector<int>& indexes);
  // DDdHHhMMm from a day on, else HHhMMmSSs. 9 positions.
  static void TimeStampToLongFormatLocalizedCharArray(std::int64_t seconds, std::vector<char>& chars,
                                                      const std::vector<int>& indexes);
  // DDdHHh, HHhMMm or MMmSSs. 6 positions.
  static void TimeStampToShortFormatLocalizedCharArray(std::int64_t seconds, std::vector<char>& chars,
                                                       const std::vector<int>& indexes);
  // The two largest units without leading zeros ("5d 3h", "12d 10h", "9m 5s"), blanks after. 7 positions.
  static void TimeStampToShortFormatUnpaddedLocalizedCharArray(std::int64_t seconds, std::vector<char>& chars,
                                                               const std::vector<int>& indexes);

  static int GetMonthDifference(const DateTime& from, const DateTime& to);
  // 0: the current month, -1: the previous, -2: the pre-previous; null for any other offset.
  static const MonthlyProgress* CalendarOffsetToProgress(int offset);
  static const MonthlyProgress* MonthDifferenceToProgress(const DateTime& from, const DateTime& to);

  // Splits after '.', '!' or '?' at the white-space character that follows, which is dropped.
  static std::vector<std::string> GetSentences(std::string_view text);
  // One sentence per line, no line break after the last.
  static std::string GetSentenceDividedString(std::string_view text);

 private:
  static void CheckLocalization();
};
