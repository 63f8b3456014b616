/*
 * Checks how remaining time becomes countdown text, how month offsets find their progress records,
 * and how text is split into sentences. The duration tests are tables of seconds and expected
 * text, covering both the functions that return a string and the writers that fill marked
 * positions of a character buffer. The fixture registers the unit initials before a test body
 * runs, since they have to be present at the first formatting call. The sentence test needs no
 * such setup and stands outside the fixture.
 */
#include "daily_challenge/CalendarUtils.h"

#include "daily_challenge/DailyChallengeManager.h"
#include "engine/resources/Localization.h"
#include "tests/daily_challenge/DailyChallengeTestSupport.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

// In seconds, so that a case such as 2 * Day + 3 * Hour reads like its expected text and equals
// 183600.
constexpr std::int64_t Minute = 60;
constexpr std::int64_t Hour = 3600;
constexpr std::int64_t Day = 86400;

// The initials are cached for the run on first use, so every test of this program sees d, h, m, s.
class CalendarUtilsTest : public DailyChallengeTest {
 protected:
  CalendarUtilsTest() {
    Engine::Localization::Current().AddTerms("en", {{"DailyChallengeCountDownDayInitial", "d"},
                                                    {"DailyChallengeCountDownHourInitial", "h"},
                                                    {"DailyChallengeCountDownMinuteInitial", "m"},
                                                    {"DailyChallengeCountDownSecondInitial", "s"}});
  }
};

// The largest non-zero unit picks where the text starts. The short form shows two neighbouring
// units: 3723 seconds is 1 hour, 2 minutes and 3 seconds and reads "1h 2m". The long form shows
// three, from hours down when there are no days, so 75 seconds gives "00h 01m 15s". Smaller units
// are cut off, not rounded.
TEST_F(CalendarUtilsTest, DurationTexts) {
  struct Case {
    std::int64_t seconds;
    bool padded;
    bool longFormat;
    const char* format;
    const char* text;
  };
  // With an empty format, zero or negative time gives an empty text, while a given format is still
  // filled with zeros. In a format the even placeholders take the numbers and the odd ones the
  // initials. Unpadded day counts get a thousands separator.
  const Case cases[] = {
      {2 * Day + 3 * Hour, true, false, "", "02d 03h"},
      {75, false, false, "", "1m 15s"},
      {75, true, true, "", "00h 01m 15s"},
      {0, true, true, "", ""},
      {-5, true, false, "", ""},
      {Day, true, false, "", "01d 00h"},
      {2 * Day + 3 * Hour + 4 * Minute, true, true, "", "02d 03h 04m"},
      {3723, true, true, "", "01h 02m 03s"},
      {3723, false, false, "", "1h 2m"},
      {1234 * Day, false, false, "", "1,234d 0h"},
      {2 * Day + 3 * Hour, true, false, "{0}{1}:{2}{3}", "02d:03h"},
      {3723, true, true, "{0}{1}|{2}{3}|{4}{5}", "01h|02m|03s"},
      {75, true, true, "{0}{1} {2}{3} {4}{5}", "00h 01m 15s"},
      {0, true, false, "{0}{1} {2}{3}", "00m 00s"},
      {0, false, true, "{0}{1} {2}{3} {4}{5}", "0h 0m 0s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.seconds) + " '" + c.format + "'");
    EXPECT_EQ(CalendarUtils::TimeStampToFormattedLocalizedString(c.seconds, c.padded, c.longFormat, c.format), c.text);
  }
}

// Runs a writer on a buffer of twice as many characters as slots, where even positions are
// placeholders and odd ones separators. It returns the placeholders joined together, or an error
// text if a separator changed. For 75 seconds and four slots the buffer becomes "0|1|1|5|" and the
// result is "0115".
std::string Written(void (*writer)(std::int64_t, std::vector<char>&, const std::vector<int>&), std::int64_t seconds,
                    std::size_t slots) {
  // A template with a separator between every placeholder: only the placeholders may change.
  std::vector<char> chars(slots * 2, '|');
  std::vector<int> indexes(slots);
  for (std::size_t i = 0; i < slots; ++i) { indexes[i] = static_cast<int>(i * 2); }
  writer(seconds, chars, indexes);
  std::string out;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    if (i % 2 == 0) {
      out += chars[i];
    } else if (chars[i] != '|') {
      return "separator overwritten";
    }
  }
  return out;
}

// The slot count must match the writer. Six plain slots are three two-digit numbers and four are
// two; the localized forms add one slot per initial, giving nine and six. The unpadded form has
// seven, the length of "12d 10h", and fills shorter texts with trailing spaces so that no old
// character remains.
TEST_F(CalendarUtilsTest, FixedSlotWriters) {
  using W = void (*)(std::int64_t, std::vector<char>&, const std::vector<int>&);
  struct Case {
    const char* name;
    W writer;
    std::size_t slots;
    std::int64_t seconds;
    const char* chars;
  };
  const Case cases[] = {
      {"long, days", CalendarUtils::TimeStampToLongFormatCharArray, 6, 2 * Day + 3 * Hour + 4 * Minute, "020304"},
      {"long, hours", CalendarUtils::TimeStampToLongFormatCharArray, 6, 3723, "010203"},
      {"long, none", CalendarUtils::TimeStampToLongFormatCharArray, 6, 0, "000000"},
      {"short, minutes", CalendarUtils::TimeStampToShortFormatCharArray, 4, 75, "0115"},
      {"short, hours", CalendarUtils::TimeStampToShortFormatCharArray, 4, 3723, "0102"},
      {"short, a day and an hour", CalendarUtils::TimeStampToShortFormatCharArray, 4, 90000, "0100"},
      {"short, none", CalendarUtils::TimeStampToShortFormatCharArray, 4, -3, "0000"},
      {"long localized, days", CalendarUtils::TimeStampToLongFormatLocalizedCharArray, 9,
       2 * Day + 3 * Hour + 4 * Minute, "02d03h04m"},
      {"long localized, hours", CalendarUtils::TimeStampToLongFormatLocalizedCharArray, 9, 3723, "01h02m03s"},
      {"long localized, none", CalendarUtils::TimeStampToLongFormatLocalizedCharArray, 9, 0, "00h00m00s"},
      {"short localized, days", CalendarUtils::TimeStampToShortFormatLocalizedCharArray, 6, Day + 5 * Hour, "01d05h"},
      {"short localized, hours", CalendarUtils::TimeStampToShortFormatLocalizedCharArray, 6, 3723, "01h02m"},
      {"short localized, minutes", CalendarUtils::TimeStampToShortFormatLocalizedCharArray, 6, 75, "01m15s"},
      {"short localized, none", CalendarUtils::TimeStampToShortFormatLocalizedCharArray, 6, 0, "00m00s"},
      {"unpadded, days", CalendarUtils::TimeStampToShortFormatUnpaddedLocalizedCharArray, 7, 5 * Day + 3 * Hour,
       "5d 3h  "},
      {"unpadded, two-digit days", CalendarUtils::TimeStampToShortFormatUnpaddedLocalizedCharArray, 7,
       12 * Day + 10 * Hour, "12d 10h"},
      {"unpadded, minutes", CalendarUtils::TimeStampToShortFormatUnpaddedLocalizedCharArray, 7, 9 * Minute + 5,
       "9m 5s  "},
      {"unpadded, ten minutes", CalendarUtils::TimeStampToShortFormatUnpaddedLocalizedCharArray, 7, 10 * Minute,
       "10m 0s "},
      {"unpadded, none", CalendarUtils::TimeStampToShortFormatUnpaddedLocalizedCharArray, 7, 0, "0m 0s  "},
      // Two digits cannot show 100 days; the count stands at 99 instead of writing a non-digit.
      {"long, past 99 days", CalendarUtils::TimeStampToLongFormatCharArray, 6, 120 * Day, "990000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Written(c.writer, c.seconds, c.slots), c.chars);
  }
}

// Three two-digit numbers need six positions and only five are given, so nothing is written into
// the template. The whole buffer is replaced, and it grows from 10 to the 11 characters of the
// padded long text.
TEST_F(CalendarUtilsTest, ATemplateThatDoesNotFitGetsThePaddedLongText) {
  std::vector<char> chars(10, '_');
  CalendarUtils::TimeStampToLongFormatCharArray(3723, chars, {0, 1, 2, 3, 4});
  EXPECT_EQ(std::string(chars.begin(), chars.end()), "01h 02m 03s");

  // A position outside the buffer is not written to: the template is replaced the same way.
  std::vector<char> small(4, '_');
  // The number of positions is right here, but 40 lies beyond the four characters. The short
  // writer also falls back to the long text, with hours.
  CalendarUtils::TimeStampToShortFormatCharArray(75, small, {0, 1, 2, 40});
  EXPECT_EQ(std::string(small.begin(), small.end()), "00h 01m 15s");
}

// An idle window wakes for the countdown only when its text is due to change, so the wait named for
// each remaining span must end exactly where the short text first reads differently.
TEST_F(CalendarUtilsTest, TheWaitForACountdownsNextTextEndsWhereItsTextChanges) {
  // The short, unpadded form without a format, which is the text that SecondsUntilShortTextChanges
  // makes its promise about.
  auto text = [](std::int64_t s) {
    return CalendarUtils::TimeSpanToLocalizedString(std::chrono::seconds(s), false, false, "");
  };
  // The values lie on both sides of the minute, hour and day boundaries, where the pair of units
  // on display switches.
  const std::int64_t starts[] = {1,
                                 59,
                                 61,
                                 Hour - 1,
                                 Hour,
                                 Hour + 1,
                                 Hour + 59 * Minute + 59,
                                 Day - 1,
                                 Day,
                                 Day + 1,
                                 Day + Hour,
                                 3 * Day + 7 * Hour + 12 * Minute + 5};
  for (std::int64_t remaining : starts) {
    // The wait counts the seconds through which the text still holds, so the change comes one
    // second after it. With 7199 seconds left the text is "1h 59m"; it holds for 59 seconds, down
    // to 7140, and 7139 reads "1h 58m". Below an hour the seconds are on display and the wait is
    // 0, so the loop does not run.
    const std::int64_t wait = CalendarUtils::SecondsUntilShortTextChanges(std::chrono::seconds(remaining));
    for (std::int64_t k = 1; k <= wait; ++k) {
      ASSERT_EQ(text(remaining - k), text(remaining)) << remaining << " s left, " << k << " s later";
    }
    EXPECT_NE(text(remaining - wait - 1), text(remaining)) << remaining << " s left";
  }
  // "2d 0h" holds for the 30 minutes down to exactly two days, and the next second reads "1d 23h".
  EXPECT_EQ(CalendarUtils::SecondsUntilShortTextChanges(std::chrono::seconds(2 * Day + 30 * Minute)), 30 * Minute);
  EXPECT_EQ(CalendarUtils::SecondsUntilShortTextChanges(std::chrono::seconds(0)), 0);
}

TEST_F(CalendarUtilsTest, MonthOffsetsMapOntoTheKeptMonths) {
  Build();
  // Recording March 2021 as the newest month makes it offset 0, with the two months before it kept
  // as well.
  DailyChallengeManager::Instance().RecordNewMonthId(202103);
  using DateTime = CalendarUtils::DateTime;
  // The result is the second month minus the first and ignores the day of the month. Across a year
  // end it counts on: November 2020 to February 2021 is 12 + 2 - 11 = 3.
  EXPECT_EQ(CalendarUtils::GetMonthDifference(DateTime::FromParts(2021, 3, 15), DateTime::FromParts(2021, 1, 2)), -2);
  EXPECT_EQ(CalendarUtils::GetMonthDifference(DateTime::FromParts(2020, 11, 1), DateTime::FromParts(2021, 2, 1)), 3);
  struct Case {
    int offset;
    int monthId;  // 0: none
  };
  // Offsets past the oldest kept month or into the future have no record and give null, which the
  // comparison below turns into 0.
  constexpr Case cases[] = {{0, 202103}, {-1, 202102}, {-2, 202101}, {-3, 0}, {1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    const MonthlyProgress* record = CalendarUtils::CalendarOffsetToProgress(c.offset);
    EXPECT_EQ(record ? record->monthId : 0, c.monthId);
  }
  // March to February is a difference of -1, which leads to the same record as offset -1, although
  // the two days are only nine days apart.
  const MonthlyProgress* previous =
      CalendarUtils::MonthDifferenceToProgress(DateTime::FromParts(2021, 3, 9), DateTime::FromParts(2021, 2, 28));
  ASSERT_NE(previous, nullptr);
  EXPECT_EQ(previous->monthId, 202102);
}

TEST(CalendarUtilsSentencesTest, SplitsAfterSentenceMarksOnly) {
  struct Case {
    const char* text;
    std::vector<std::string> sentences;
  };
  // A sentence ends at a mark followed by a space or line break, and exactly that one character is
  // dropped. This is why "a.b" stays whole, a second space leads the next sentence, and a trailing
  // space leaves an empty last one. Empty input gives one empty sentence, not an empty list.
  const Case cases[] = {
      {"Hi. You!", {"Hi.", "You!"}},
      {"a.b", {"a.b"}},
      {"Ready? Go.\nNow!", {"Ready?", "Go.", "Now!"}},
      {"Two  spaces. Then", {"Two  spaces.", "Then"}},
      {"Wait.  Two", {"Wait.", " Two"}},
      {"", {""}},
      {"End. ", {"End.", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CalendarUtils::GetSentences(c.text), c.sentences);
  }
  // The sentences are joined with line breaks in place of the dropped characters; the unfinished
  // rest at the end is kept.
  EXPECT_EQ(CalendarUtils::GetSentenceDividedString("Hi. You! a.b ok"), "Hi.\nYou!\na.b ok");
}

}  // namespace
