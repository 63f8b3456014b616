/*
 * Pins the JSON text of the stored daily challenge records and the reading of time server replies.
 * Records are written, compared with the exact text and read back to equal values. The readers are
 * then given incomplete and malformed text: an absent field is tolerated, but a value of the wrong
 * kind makes a record unreadable as a whole. Time server replies are treated more gently, since a
 * bad event is dropped while the time beside it is kept.
 */
#include "daily_challenge/DailyChallengeRecordJson.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DailyChallengeRecordJsonTest, MonthlyProgressIsWrittenExactly) {
  // The lists hold three, two and one days, in step with totalDays but not with the calendar. This
  // layer writes and reads them as they are, without padding them to the length of the month.
  MonthlyProgress march{202103, 10, 20, 1, 3, {true, false, false}, {{312, 1450, 118}, {0, 0, 0}, {0, 0, 0}}};
  MonthlyProgress february{202102, 10, 20, 0, 2, {false, false}, {{0, 0, 0}, {0, 0, 0}}};
  MonthlyProgress january{202101, 5, 15, 0, 1, {false}, {{0, 0, 0}}};
  const std::string json = DailyChallengeRecordJson::WriteMonthlyProgresses({march, february, january});
  // The whole text is compared, so the order of the fields, their spelling and the absence of
  // spaces all count. Renaming a field would break more than this test: records already stored
  // would lose that value, as an unknown name leaves the expected field absent.
  EXPECT_EQ(json,
            "{\"monthlyProgresses\":["
            "{\"monthId\":202103,\"bronzeTrophyLimit\":10,\"silverTrophyLimit\":20,\"totalWin\":1,\"totalDays\":3,"
            "\"dailyProgress\":[true,false,false],\"dailyStats\":[{\"Duration\":312,\"Score\":1450,\"MoveCount\":118},"
            "{\"Duration\":0,\"Score\":0,\"MoveCount\":0},{\"Duration\":0,\"Score\":0,\"MoveCount\":0}]},"
            "{\"monthId\":202102,\"bronzeTrophyLimit\":10,\"silverTrophyLimit\":20,\"totalWin\":0,\"totalDays\":2,"
            "\"dailyProgress\":[false,false],\"dailyStats\":[{\"Duration\":0,\"Score\":0,\"MoveCount\":0},"
            "{\"Duration\":0,\"Score\":0,\"MoveCount\":0}]},"
            "{\"monthId\":202101,\"bronzeTrophyLimit\":5,\"silverTrophyLimit\":15,\"totalWin\":0,\"totalDays\":1,"
            "\"dailyProgress\":[false],\"dailyStats\":[{\"Duration\":0,\"Score\":0,\"MoveCount\":0}]}]}");
  const auto read = DailyChallengeRecordJson::ReadMonthlyProgresses(json);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, (std::vector<MonthlyProgress>{march, february, january}));
}

TEST(DailyChallengeRecordJsonTest, TrophyMonthsAndRewardedAdsAreWrittenExactly) {
  const std::vector<TrophyMonth> trophies = {{202101, 10, 20, 3, 31}, {202102, 12, 22, 28, 28}};
  const std::string trophyJson = DailyChallengeRecordJson::WriteTrophyMonths(trophies);
  EXPECT_EQ(trophyJson,
            "{\"trophyMonths\":[{\"monthId\":202101,\"bronzeTrophyLimit\":10,\"silverTrophyLimit\":20,\"totalWin\":3,"
            "\"totalDays\":31},{\"monthId\":202102,\"bronzeTrophyLimit\":12,\"silverTrophyLimit\":22,\"totalWin\":28,"
            "\"totalDays\":28}]}");
  // The reader returns an optional. Comparing it directly with the plain value also fails when it
  // is empty, so no separate check is needed.
  EXPECT_EQ(DailyChallengeRecordJson::ReadTrophyMonths(trophyJson), trophies);

  const RewardedAdInfo info{20210310, 1, {{20210302, 2, true}, {20210305, 1, false}}};
  const std::string infoJson = DailyChallengeRecordJson::WriteRewardedAdInfo(info);
  EXPECT_EQ(infoJson,
            "{\"CurrentDayId\":20210310,\"UnlockedGameCount\":1,\"Days\":[{\"DayId\":20210302,\"WatchCount\":2,"
            "\"IsUnlocked\":true},{\"DayId\":20210305,\"WatchCount\":1,\"IsUnlocked\":false}]}");
  EXPECT_EQ(DailyChallengeRecordJson::ReadRewardedAdInfo(infoJson), info);
}

TEST(DailyChallengeRecordJsonTest, AbsentFieldsReadEmptyAndWrongKindsAreUnreadable) {
  const auto sparse = DailyChallengeRecordJson::ReadMonthlyProgresses("{\"monthlyProgresses\":[{\"monthId\":202103}]}");
  ASSERT_TRUE(sparse);
  ASSERT_EQ(sparse->size(), 1u);
  EXPECT_EQ((*sparse)[0].monthId, 202103);
  // The list is left empty and not filled up to the days of March, so code that uses such a record
  // must look at the size before indexing by day.
  EXPECT_TRUE((*sparse)[0].dailyStats.empty());

  // One bad value anywhere makes the whole text unreadable. Numbers are not converted from
  // strings, 9999999999 does not fit a 32-bit int whose maximum is 2147483647, and 1.5 is refused,
  // not rounded.
  const char* unreadable[] = {
      "",
      "not json",
      "[1,2]",
      "{\"monthlyProgresses\":{}}",
      "{\"monthlyProgresses\":[{\"monthId\":\"202103\"}]}",
      "{\"monthlyProgresses\":[{\"dailyProgress\":[1]}]}",
      "{\"monthlyProgresses\":[{\"monthId\":9999999999}]}",
      "{\"monthlyProgresses\":[{\"dailyStats\":[{\"Score\":1.5}]}]}",
  };
  for (const char* text : unreadable) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(DailyChallengeRecordJson::ReadMonthlyProgresses(text));
  }
  // A flag has to be a JSON boolean; the number 1 is not taken for true.
  EXPECT_FALSE(DailyChallengeRecordJson::ReadRewardedAdInfo("{\"Days\":[{\"IsUnlocked\":1}]}"));
}

TEST(DailyChallengeRecordJsonTest, TimeServerReplies) {
  // What one reply should give. When readable is false there is no reply to look at, and the
  // remaining values are not compared.
  struct Case {
    const char* text;
    bool readable;
    std::int64_t timestamp;
    int id;
    std::int64_t start;
    std::int64_t end;
    std::int64_t next;
    bool eventRejected;
  };
  // The event is taken whole or not at all: with an end of 99999999999 the valid id 4 and start
  // are lost too and all four event values read 0. A null event counts as absent and is not marked
  // rejected. An empty object is readable with a time of 0, so a caller has to refuse a zero time
  // itself.
  const Case cases[] = {
      {"{\"timestamp\":1615370000,\"special_event\":{\"id\":4,\"start\":1615000000,\"end\":1615600000,"
       "\"next_event_start\":1617000000}}",
       true, 1615370000, 4, 1615000000, 1615600000, 1617000000, false},
      {"{\"timestamp\":1615370000}", true, 1615370000, 0, 0, 0, 0, false},
      // Read as sent; the coordinator refuses a time past the records' 32-bit seconds.
      {"{\"timestamp\":4102444800}", true, 4102444800, 0, 0, 0, 0, false},
      {"{}", true, 0, 0, 0, 0, 0, false},
      {"{\"timestamp\":\"1615370000\"}", false, 0, 0, 0, 0, 0, false},
      // A bad event is dropped and the time kept.
      {"{\"timestamp\":1615370000,\"special_event\":5}", true, 1615370000, 0, 0, 0, 0, true},
      {"{\"timestamp\":1615370000,\"special_event\":{\"id\":4,\"start\":1615000000,\"end\":99999999999}}", true,
       1615370000, 0, 0, 0, 0, true},
      {"{\"timestamp\":1615370000,\"special_event\":{\"id\":4,\"start\":1615000000,\"next_event_start\":\"q\"}}", true,
       1615370000, 0, 0, 0, 0, true},
      {"{\"timestamp\":1615370000,\"special_event\":{\"id\":2.5}}", true, 1615370000, 0, 0, 0, 0, true},
      {"{\"timestamp\":1615370000,\"special_event\":null}", true, 1615370000, 0, 0, 0, 0, false},
      {"<html>502</html>", false, 0, 0, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto reply = DailyChallengeRecordJson::ReadTimeStampResult(c.text);
    ASSERT_EQ(reply.has_value(), c.readable);
    if (!reply) { continue; }
    EXPECT_EQ(reply->timestamp, c.timestamp);
    EXPECT_EQ(reply->special_event.id, c.id);
    EXPECT_EQ(reply->special_event.start, c.start);
    EXPECT_EQ(reply->special_event.end, c.end);
    EXPECT_EQ(reply->special_event.next_event_start, c.next);
    EXPECT_EQ(reply->specialEventRejected, c.eventRejected);
  }
}

}  // namespace
