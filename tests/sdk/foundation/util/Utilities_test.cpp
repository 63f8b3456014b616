/*
 * Covers a set of small helpers: time and date formatting, enum flags, digests, culture names,
 * event delivery, change notification, file walking and starting programs. The tests are
 * independent of one another, but the time helpers and the precondition callback keep process-wide
 * state that has to be reset after use. File and program tests work on the real system, using a
 * temporary folder and child processes. A recurring rule is that failures are reported through a
 * result or a log where the caller should carry on, and thrown where it should not.
 */
#include "sdk/foundation/util/TimeUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "sdk/foundation/util/CommandLine.h"
#include "sdk/foundation/util/CryptoUtil.h"
#include "sdk/foundation/util/CultureUtil.h"
#include "sdk/foundation/util/EnumUtils.h"
#include "sdk/foundation/util/EventsUtil.h"
#include "sdk/foundation/util/FileUtil.h"
#include "sdk/foundation/util/KeyValueList.h"
#include "sdk/foundation/util/PropertyUpdatedNotifier.h"
#include "sdk/foundation/util/SystemExceptions.h"
#include "support/ResultMatchers.h"

namespace Qavix::Core::Util {
namespace {

// Writes the high four bits before the low four, so 0xa9 becomes "a9" and leading zeros are kept.
std::string Hex(const std::vector<uint8_t>& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (uint8_t b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

class TimeUtilTest : public ::testing::Test {
 protected:
  // The override and the start point are static, so without this a fixed date would leak into
  // later tests.
  void TearDown() override {
    TimeUtil::SetOverrideDateTimeUtc(std::nullopt);
    TimeUtil::ResetCurrentTime();
  }
};

TEST_F(TimeUtilTest, OverrideDrivesNow) {
  DateTime fixed = DateTime::FromParts(2024, 2, 29, 12, 30, 15, 250, DateTime::Kind::Utc);
  TimeUtil::SetOverrideDateTimeUtc(fixed);
  EXPECT_EQ(TimeUtil::CurrentDateTime(), fixed);
  EXPECT_EQ(TimeUtil::CurrentTimestamp(), 1709209815);
  // The 250 ms show up as .25 here, while the integer timestamp above drops them.
  EXPECT_DOUBLE_EQ(TimeUtil::CurrentTimestampDouble(), 1709209815.25);
  EXPECT_EQ(TimeUtil::DateTimeToMillisecondsTimestamp(fixed), 1709209815250);
  // The first reading is 0, and moving the override by 2.5 s makes the next one 2.5: the value is
  // time elapsed since a start point, so this call has to come before the move.
  EXPECT_FLOAT_EQ(TimeUtil::CurrentTime(), 0.0f);
  TimeUtil::SetOverrideDateTimeUtc(fixed.AddSeconds(2.5));
  EXPECT_FLOAT_EQ(TimeUtil::CurrentTime(), 2.5f);
}

TEST_F(TimeUtilTest, ConversionsAndLimits) {
  EXPECT_EQ(TimeUtil::TimestampToDateTime(int64_t{0}), TimeUtil::Epoch());
  EXPECT_EQ(TimeUtil::TimestampToDateTime(1709209815.25).ToString("yyyy-MM-dd HH:mm:ss.fff"),
            "2024-02-29 12:30:15.250");
  std::vector<std::string> texts;
  // Out-of-range timestamps are clamped to the nearest limit and also reported, and this collects
  // the reports.
  Preconditions::EnablePreconditionFailCallback([&](const std::string& t) { texts.push_back(t); });
  EXPECT_EQ(TimeUtil::MillisecondsTimestampToDateTime(1e300), DateTime::MaxValue());
  EXPECT_EQ(TimeUtil::MillisecondsTimestampToDateTime(-1e300), DateTime::MinValue());
  // The last representable moment fits, so it loses its fraction of a second but adds no third
  // report.
  EXPECT_EQ(TimeUtil::DateTimeToTimestamp(DateTime::MaxValue()), 253402300799);
  // The callback refers to the local list, so it is removed before the list goes out of scope, and
  // ahead of the assertion that could leave the test early.
  Preconditions::DisablePreconditionFailCallback();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "Precondition Failed! Statement is not true. timestamp max ms");
  EXPECT_EQ(texts[1], "Precondition Failed! Statement is not true. timestamp min ms");
}

TEST(DateTimeTest, FormatsAndCalendar) {
  DateTime t = DateTime::FromParts(1999, 12, 31, 23, 59, 58, 7, DateTime::Kind::Utc);
  EXPECT_EQ(t.ToString("yyyyMMdd HH:mm:ss.fff"), "19991231 23:59:58.007");
  EXPECT_EQ(t.ToString("yyyyMMdd-HH.mm.ss.fff"), "19991231-23.59.58.007");
  // Seven fraction digits are steps of 100 ns, so 7 ms appear as 0070000.
  EXPECT_EQ(t.ToString("yyyy-MM-dd HH:mm:ss.fffffffzzz"), "1999-12-31 23:59:58.0070000+00:00");
  EXPECT_EQ(t.ToString(), "12/31/1999 23:59:58");
  // The hour 23 becomes 11 with PM. Quoted text is copied as it stands, and the backslash keeps y
  // from being read as a year.
  EXPECT_EQ(t.ToString("h tt 'literal' \\y"), "11 PM literal y");
  EXPECT_EQ(DateTime::MaxValue().ToString("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
  EXPECT_EQ(DateTime::MinValue().ToString("yyyy-MM-dd"), "0001-01-01");
  // One millisecond before 1 March is 29 February, because 2000 is divisible by 400 and so a leap
  // year.
  EXPECT_EQ(DateTime::FromParts(2000, 3, 1).AddMilliseconds(-1).Day(), 29);
}

enum class Flags : int { None = 0, A = 1, B = 2, C = 4, All = 7 };

TEST(EnumUtilsTest, Flags) {
  // C++ can't list the members of an enum by itself, so the helpers are given them.
  const Flags members[] = {Flags::None, Flags::A, Flags::B, Flags::C, Flags::All};
  using V = std::vector<Flags>;
  // Keeps zero and single bits; All is left out because it combines three.
  EXPECT_EQ(EnumUtils::GetFlagsIndividual<Flags>(members), (V{Flags::None, Flags::A, Flags::B, Flags::C}));
  EXPECT_EQ(EnumUtils::GetFlags<Flags>(static_cast<Flags>(5), members, false, false), (V{Flags::A, Flags::C}));
  // The first switch lets the zero member in and the second lets combined members in. Even then
  // All needs its bits complete: 5 is A and C without B, so All appears for 7 but not for 5.
  EXPECT_EQ(EnumUtils::GetFlags<Flags>(static_cast<Flags>(5), members, true, false),
            (V{Flags::None, Flags::A, Flags::C}));
  EXPECT_EQ(EnumUtils::GetFlags<Flags>(static_cast<Flags>(5), members, false, true), (V{Flags::A, Flags::C}));
  EXPECT_EQ(EnumUtils::GetFlags<Flags>(Flags::All, members, false, true),
            (V{Flags::A, Flags::B, Flags::C, Flags::All}));
}

TEST(CryptoUtilTest, KnownDigests) {
  EXPECT_EQ(Hex(CryptoUtil::ComputeSHA1Hash("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(Hex(CryptoUtil::ComputeSHA1Hash("")), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  // The key comes first and the message second; swapping them gives a different digest.
  EXPECT_EQ(Hex(CryptoUtil::ComputeHMACSHA256Hash("key", "The quick brown fox jumps over the lazy dog")),
            "f7bc83f430538424b13298e6aa6fb143ef4d59a14946175997479dbc2d1a3cd8");
}

TEST(CultureUtilTest, Names) {
  // The language is lowercased and the region uppercased, an underscore becomes a hyphen, and an
  // encoding suffix is cut off.
  EXPECT_EQ(CultureUtil::GetCultureInfo("en_us").Name, "en-US");
  EXPECT_EQ(CultureUtil::GetCultureInfo("de_DE.UTF-8").Name, "de-DE");
  EXPECT_EQ(CultureUtil::GetCultureInfo("FR").Name, "fr");
}

TEST(EventsUtilTest, OneFailingSubscriberDoesNotStopTheOthers) {
  Notification<int> notification;
  std::vector<int> seen;
  notification.Subscribe([&](int v) { seen.push_back(v); });
  notification.Subscribe([](int) { throw std::runtime_error("x"); });
  notification.Subscribe([&](int v) { seen.push_back(v * 10); });
  QLogger::Logger log("test");
  EventsUtil::SafeInvoke(notification, &log, 3);
  // The value 30 comes from the subscriber after the throwing one, so delivery went on past the
  // exception.
  EXPECT_EQ(seen, (std::vector<int>{3, 30}));
  EventsUtil::SafeInvoke(notification, nullptr, 4);
  // Without a logger no subscriber is called; otherwise 4 and 40 would have made the size four.
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_NO_THROW(EventsUtil::SafeInvoke([] { throw std::runtime_error("y"); }, &log));
}

TEST(PropertyUpdatedNotifierTest, RaisesOnlyOnChange) {
  PropertyUpdatedNotifier<std::string> notifier;
  std::vector<std::string> changed;
  notifier.PropertyUpdated.Subscribe(
      [&](const PropertyUpdatedNotifier<std::string>&, const PropertyUpdatedEventArgs<std::string>& e) {
        changed.push_back(e.Property);
      });
  int field = 1;
  // An equal value leaves the field alone, returns false and raises no event, which is why the
  // list below holds a single entry.
  EXPECT_FALSE(notifier.TryNotifyPropertyUpdated(field, 1, std::string("Field")));
  EXPECT_TRUE(notifier.TryNotifyPropertyUpdated(field, 2, std::string("Field")));
  EXPECT_EQ(field, 2);
  EXPECT_EQ(changed, std::vector<std::string>{"Field"});
  KeyValueList<std::string, int> list;
  list.Add("a", 1);
  list.Add("a", 2);
  // Unlike a map, the list keeps both entries with the same key.
  EXPECT_EQ(list.size(), 2u);
}

TEST(FileUtilTest, RecursesFilesBeforeFolders) {
  namespace fs = std::filesystem;
  // The process id keeps parallel test runs out of each other's folder, and leftovers from an
  // earlier run are removed first.
  fs::path root = fs::temp_directory_path() / ("ruzaruvi_fileutil_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "sub");
  std::ofstream(root / "b.txt") << "b";
  std::ofstream(root / "a.log") << "a";
  std::ofstream(root / "sub" / "c.txt") << "c";
  std::vector<std::string> seen;
  auto result = FileUtil::RecurseFiles(root.string(), std::regex("\\.txt$"),
                                       [&](const std::string& p) { seen.push_back(fs::path(p).filename().string()); });
  EXPECT_THAT(result, IsSuccessful());
  // a.log is filtered out by the pattern, and the file directly in the folder comes before the one
  // in its subfolder.
  EXPECT_EQ(seen, (std::vector<std::string>{"b.txt", "c.txt"}));
  // A folder that doesn't exist gives a failed result instead of an exception.
  auto missing = FileUtil::RecurseFiles((root / "nope").string(), std::nullopt, [](const std::string&) {});
  ASSERT_THAT(missing, ::testing::Not(IsSuccessful()));
  EXPECT_EQ(missing.ErrorValue(), "Could not recurse files.");
  FileUtil::WriteAllBytes((root / "bytes").string(), {1, 2, 3});
  EXPECT_EQ(FileUtil::ReadAllBytes((root / "bytes").string()), (std::vector<uint8_t>{1, 2, 3}));
  fs::remove_all(root);
}

TEST(CommandLineTest, RunsWithoutAShell) {
  auto results = CommandLine::Run("sh", "-c \"echo out; echo '  err  ' 1>&2; echo; exit 3\"");
  ASSERT_FALSE(results.Exception);
  EXPECT_EQ(results.ExitCode, 3);
  // The shell also printed a blank line and put spaces around err, so blank lines are dropped and
  // lines are trimmed. Exit code 3 is an ordinary result and does not set Exception.
  EXPECT_EQ(results.StdOut, "out\n");
  EXPECT_EQ(results.StdErr, "err\n");
  EXPECT_NE(results.CombinedOutput.find("out\n"), std::string::npos);
  // A shell would expand this; a direct start passes it through as one word.
  auto literal = CommandLine::Run("echo", "\"$HOME;ls\"");
  EXPECT_EQ(literal.StdOut, "$HOME;ls\n");
  // Arguments of this length are refused before a program is started.
  EXPECT_THROW(CommandLine::Run("echo", std::string(1537, 'a')), ArgumentException);
  // Run records a failure to start in its result, whereas RunAndThrowOnError also turns a non-zero
  // exit code into an exception.
  EXPECT_TRUE(CommandLine::Run("/nonexistent/program", "").Exception);
  EXPECT_THROW(CommandLine::RunAndThrowOnError("false", ""), GeneralException);
  // After C++ escaping the input reads a "b c" d\"e: quotes hold words together and disappear,
  // while a quote after a backslash stays as a character.
  EXPECT_EQ(CommandLine::SplitArguments("a \"b c\" d\\\"e"), (std::vector<std::string>{"a", "b c", "d\"e"}));
}

}  // namespace
}  // namespace Qavix::Core::Util
