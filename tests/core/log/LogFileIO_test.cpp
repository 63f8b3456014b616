/*
 * Exercises LogFileIO on a real temporary folder, with a clock that moves when a test moves it, so
 * file ages and names are exact to the millisecond. A test seeds the folder with files whose names
 * carry a chosen time, opens the log on it, and compares the folder listing, the file text or
 * standard error with what it expects. Opening already creates the new log file and applies the
 * archive rules, so files to be pruned must be in place before Open. Rotation is checked on writes
 * instead, by advancing the clock between them.
 */
#include "core/log/LogFileIO.h"

#include "LogTestSupport.h"
#include "core/log/LogTime.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A LogFileIO opened in a test body is a local there, so it is destroyed before the fixture and
// the folder outlives the log file opened in it.
class LogFileIOTest : public ::testing::Test {
 protected:
  LogFileIOTest() : _time(std::make_shared<FakeTimeProvider>(UtcTime(2026, 12, 26, 10, 0, 0, 0))) {}

  // Returned by value, so a test can set one thing differently; a later call of the same setter
  // replaces the value given here. Seven days and a hundred files are wide enough to leave a few
  // recent files alone.
  LoggerConfig::Builder Builder() {
    LoggerConfig::Builder builder;
    builder.Path(_folder.Path()).Prefix("ruzaruvi-").RotationDays(7).MaxArchiveFiles(100).TimeProvider(_time);
    return builder;
  }

  std::unique_ptr<LogFileIO> Open(LoggerConfig::Builder builder) {
    return std::make_unique<LogFileIO>(builder.Build(), std::make_shared<EmptyFileSystemSyncer>());
  }

  // The name has millisecond resolution, so two logs opened at the same clock reading would share
  // one file. Its fields run from year to millisecond with leading zeros, so sorting names as text
  // also sorts them by time, which the expected listings below rely on.
  static std::string Name(std::chrono::system_clock::time_point time) {
    return "ruzaruvi-" + LogTime::FormatFileNameTime(time) + ".log";
  }

  // Takes the result of the write before returning, so a test may read the file or move the clock
  // right after it. False means the line was not written.
  bool Write(LogFileIO& io, const std::string& line) { return io.WriteToFile(line).Result(); }

  TemporaryFolder _folder;
  std::shared_ptr<FakeTimeProvider> _time;
};

TEST_F(LogFileIOTest, NamesTheFileAfterItsUtcStartAndAppendsLines) {
  // Set before Open, because the file name is taken from the clock when the log opens. The
  // single-digit hour, minute and second and the 42 ms show the padding: 09.05.07.042.
  _time->Set(UtcTime(2026, 12, 26, 9, 5, 7, 42));
  auto io = Open(Builder());
  EXPECT_EQ(io->CurrentLogFile(), _folder.Path() + "ruzaruvi-20261226-09.05.07.042.log");
  EXPECT_TRUE(Write(*io, "first"));
  EXPECT_TRUE(Write(*io, "second\nline"));
  // An empty line is refused and leaves no bare line break in the file, as the text compared next
  // shows.
  EXPECT_FALSE(Write(*io, ""));
  EXPECT_EQ(_folder.Read("ruzaruvi-20261226-09.05.07.042.log"), "first\nsecond\nline\n");
}

TEST_F(LogFileIOTest, CreatesMissingFoldersPrivately) {
  LoggerConfig::Builder builder = Builder();
  // Two folder levels are missing here and the path has no closing slash; the log has to create
  // both levels and add the separator itself.
  builder.Path(_folder.Path() + "state/ruzaruvi");
  auto io = Open(builder);
  EXPECT_TRUE(Write(*io, "x"));
  for (const char* folder : {"state", "state/ruzaruvi"}) {
    SCOPED_TRACE(folder);
    struct stat info;
    ASSERT_EQ(::stat((_folder.Path() + folder).c_str(), &info), 0);
    // The mask drops the file type bits of st_mode, leaving the permissions: full access for the
    // owner and none for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
  }
  struct stat file;
  ASSERT_EQ(::stat(io->CurrentLogFile().c_str(), &file), 0);
  // Only the bits of group and others are checked, so the owner's bits may change without breaking
  // this.
  EXPECT_EQ(file.st_mode & 0077, 0u);
}

TEST_F(LogFileIOTest, RotatesWhenFullOrADayOld) {
  LoggerConfig::Builder builder = Builder();
  // The size is looked at before a line is written, so a file may pass the limit by its last line:
  // 11 bytes is under 20, the second line makes it 22, and the third line goes to a new file.
  builder.MaxFileSize(20);
  const auto start = _time->GetTime();
  auto io = Open(builder);
  EXPECT_TRUE(Write(*io, "0123456789"));  // 11 bytes
  // Moves the clock so that a rotation at this write would show up as a different file name.
  _time->Advance(std::chrono::milliseconds(1));
  EXPECT_TRUE(Write(*io, "0123456789"));  // 22 bytes: full from now on
  EXPECT_EQ(io->CurrentLogFile(), _folder.Path() + Name(start));
  _time->Advance(std::chrono::milliseconds(1));
  EXPECT_TRUE(Write(*io, "next"));
  const auto second = start + std::chrono::milliseconds(2);
  EXPECT_EQ(io->CurrentLogFile(), _folder.Path() + Name(second));
  EXPECT_EQ(_folder.Read(Name(second)), "next\n");

  // The second file started at start + 2 ms, which is the present reading, so this puts its age
  // one millisecond short of a day. It holds 5 bytes and then 14, below the limit of 20, so only
  // age can cause the rotation that follows.
  _time->Advance(std::chrono::hours(24) - std::chrono::milliseconds(1));
  EXPECT_TRUE(Write(*io, "same day"));
  EXPECT_EQ(io->CurrentLogFile(), _folder.Path() + Name(second));
  _time->Advance(std::chrono::milliseconds(1));
  EXPECT_TRUE(Write(*io, "a day later"));
  EXPECT_EQ(io->CurrentLogFile(), _folder.Path() + Name(second + std::chrono::hours(24)));
  EXPECT_EQ(_folder.FileNames().size(), 3u);
}

TEST_F(LogFileIOTest, ThresholdZeroNeverRotatesNorPrunesByAge) {
  _folder.Write(Name(UtcTime(2020, 1, 1)), "ancient\n");
  LoggerConfig::Builder builder = Builder();
  // Zero days switches off the size rule too: "long line" alone passes the limit of 4 bytes, yet
  // the next line still goes to the same file.
  builder.RotationDays(0).MaxFileSize(4);
  auto io = Open(builder);
  const std::string file = io->CurrentLogFile();
  _time->Advance(std::chrono::hours(24 * 3));
  EXPECT_TRUE(Write(*io, "long line"));
  EXPECT_TRUE(Write(*io, "another"));
  EXPECT_EQ(io->CurrentLogFile(), file);
  // The file from 2020 and the current one.
  EXPECT_EQ(_folder.FileNames().size(), 2u);
  EXPECT_EQ(_folder.Read(Name(UtcTime(2020, 1, 1))), "ancient\n");
}

TEST_F(LogFileIOTest, KeepsAtMostTheNewestArchiveFiles) {
  // 101 older files, a minute apart, all recent.
  std::vector<std::string> older;
  // The names run from 08:00 to 09:40 on the 25th, about a day before the clock's 10:00 on the
  // 26th, so the seven-day rule leaves them alone and only the count decides.
  for (int k = 0; k < 101; ++k) {
    older.push_back(Name(UtcTime(2026, 12, 25, 8, 0, 0) + std::chrono::minutes(k)));
    _folder.Write(older.back(), "x\n");
  }
  auto io = Open(Builder());
  const std::vector<std::string> names = _folder.FileNames();
  ASSERT_EQ(names.size(), 100u);
  // The new file and the 99 newest older files remain; the two oldest are gone.
  EXPECT_EQ(names.front(), older[2]);
  EXPECT_EQ(names.back(), Name(_time->GetTime()));
}

TEST_F(LogFileIOTest, DeletesFilesSevenOrMoreWholeDaysOld) {
  const auto now = _time->GetTime();
  // Ages are cut down to whole days: one millisecond less than seven days counts as six and stays,
  // while exactly seven days goes.
  const std::string sixDays = Name(now - std::chrono::hours(24 * 7) + std::chrono::milliseconds(1));
  const std::string sevenDays = Name(now - std::chrono::hours(24 * 7));
  const std::string tenDays = Name(now - std::chrono::hours(24 * 10));
  for (const std::string& name : {sixDays, sevenDays, tenDays}) { _folder.Write(name, "x\n"); }
  auto io = Open(Builder());
  EXPECT_EQ(_folder.FileNames(), (std::vector<std::string>{sixDays, Name(now)}));
}

TEST_F(LogFileIOTest, KeepsTheNewestFilesUpToTheTotalSize) {
  const auto now = _time->GetTime();
  std::vector<std::string> names;
  for (int k = 1; k <= 5; ++k) {
    // Filled from newest to oldest, so names[0] is one hour old. The listing is sorted oldest
    // first, hence names[1] before names[0] in the expected value.
    names.push_back(Name(now - std::chrono::hours(k)));
    _folder.Write(names.back(), std::string(100, 'x'));
  }
  LoggerConfig::Builder builder = Builder();
  builder.MaxTotalLogSize(300);
  auto io = Open(builder);
  // Newest first: the new empty file (0), then 100, 200, and the third reaches 300: it and
  // everything older go.
  EXPECT_EQ(_folder.FileNames(), (std::vector<std::string>{names[1], names[0], Name(now)}));
}

TEST_F(LogFileIOTest, ForeignFilesAreReportedNotCountedButStillPruned) {
  const auto now = _time->GetTime();
  // Sorts below every dated name, so it counts as the oldest file.
  _folder.Write("ruzaruvi-0-notes.log", std::string(500, 'x'));
  // Lacks the prefix, so the log leaves it alone in both openings below, even when the count rule
  // is at its tightest.
  _folder.Write("other.log", "not ours\n");
  const std::string recent = Name(now - std::chrono::hours(1));
  _folder.Write(recent, std::string(100, 'x'));
  LoggerConfig::Builder builder = Builder();
  builder.MaxTotalLogSize(300);
  // Capture must begin before Open, since the report is written while the log opens.
  testing::internal::CaptureStderr();
  auto io = Open(builder);
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("Error occured while checking a log file: "), std::string::npos) << errors;
  // The foreign file's 500 bytes were not counted, so the recent file stays.
  EXPECT_EQ(_folder.FileNames(), (std::vector<std::string>{"other.log", "ruzaruvi-0-notes.log", recent, Name(now)}));

  // The count rule deletes it like any other file.
  LoggerConfig::Builder few = Builder();
  // Four files carry the prefix once the second log has opened: the notes, the recent one and the
  // two started here. Keeping two removes the notes and the recent file.
  few.MaxArchiveFiles(2);
  // Gives the second log a file name of its own.
  _time->Advance(std::chrono::seconds(1));
  testing::internal::CaptureStderr();
  auto second = Open(few);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(_folder.FileNames(),
            (std::vector<std::string>{"other.log", Name(now), Name(now + std::chrono::seconds(1))}));
}

TEST_F(LogFileIOTest, ReadsAllFilesOldestFirst) {
  _folder.Write(Name(UtcTime(2026, 12, 25, 10, 0, 0)), "older\n");
  _folder.Write(Name(UtcTime(2026, 12, 26, 9, 0, 0)), "newer\n");
  auto io = Open(Builder());
  EXPECT_TRUE(Write(*io, "current"));
  EXPECT_EQ(io->ReadLogs().Result(), "older\nnewer\ncurrent\n");
}

TEST_F(LogFileIOTest, ReadsNothingFromAnEmptyFolder) {
  LoggerConfig::Builder builder = Builder();
  builder.Prefix("nothing-here-");
  auto io = Open(builder);
  // Opening has already created the current file, so it is removed to leave nothing with this
  // prefix to read.
  std::remove(io->CurrentLogFile().c_str());
  EXPECT_EQ(io->ReadLogs().Result(), "");
}

TEST_F(LogFileIOTest, FailuresStayInsideAndGoToStandardError) {
  // A regular file stands where a folder is needed, so creating "blocker/logs" fails whatever the
  // user's rights are.
  _folder.Write("blocker", "a file where the folder should be");
  LoggerConfig::Builder builder = Builder();
  builder.Path(_folder.Path() + "blocker/logs");
  testing::internal::CaptureStderr();
  auto io = Open(builder);
  EXPECT_FALSE(Write(*io, "lost"));
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("Cannot create streamWriter: "), std::string::npos) << errors;
  // The failure is said once: the line that could not be written after it says nothing more.
  EXPECT_EQ(errors.find("Cannot flush streamWriter: "), std::string::npos) << errors;
}

// A full disk: the log says so once however many lines it drops, a start on it leaves no new empty file behind,
// and the log says once more when a line is written again. The log file's name is taken by a link to /dev/full,
// on which every write fails as on a full disk.
TEST_F(LogFileIOTest, AFullDiskIsSaidOnceAndOnceMoreWhenWritingWorksAgain) {
  // The link must exist before the log opens that name, so this is called after the clock is moved
  // and before Open or Write. A failed ASSERT leaves only this lambda, not the test.
  const auto fullAt = [this](std::chrono::system_clock::time_point time) {
    ASSERT_EQ(::symlink("/dev/full", (_folder.Path() + Name(time)).c_str()), 0);
  };
  testing::internal::CaptureStderr();
  for (int start = 0; start < 3; ++start) {
    SCOPED_TRACE(start);
    _time->Advance(std::chrono::minutes(1));
    fullAt(_time->GetTime());
    auto io = Open(Builder());
    for (int i = 0; i < 50; ++i) { EXPECT_FALSE(Write(*io, "lost " + std::to_string(i))); }
    // FileNames lists regular files and follows links, so a link to the device would not appear
    // here; an ordinary file made under another name would.
    EXPECT_TRUE(_folder.FileNames().empty());
    // A second later the next line tries a new file, and finds the disk still full.
    _time->Advance(std::chrono::seconds(1));
    fullAt(_time->GetTime());
    EXPECT_FALSE(Write(*io, "lost again"));
    EXPECT_TRUE(_folder.FileNames().empty());
  }
  EXPECT_TRUE(_folder.FileNames().empty());
  std::string errors = testing::internal::GetCapturedStderr();
  // Once per start: each start is a run of its own.
  int said = 0;
  for (std::size_t at = errors.find("Cannot flush streamWriter: "); at != std::string::npos;
       at = errors.find("Cannot flush streamWriter: ", at + 1)) {
    ++said;
  }
  EXPECT_EQ(said, 3) << errors;
  EXPECT_NE(errors.find("No space left on device"), std::string::npos) << errors;

  // Space again.
  testing::internal::CaptureStderr();
  // The clock has not moved since the last pass, so this links the same name again. symlink fails
  // when the name exists, so the call also needs the log to have removed the earlier link.
  fullAt(_time->GetTime());
  auto io = Open(Builder());
  EXPECT_FALSE(Write(*io, "lost"));
  EXPECT_FALSE(Write(*io, "lost too"));
  // No link is made for this later time, so the next line opens an ordinary file and succeeds.
  _time->Advance(std::chrono::seconds(2));
  EXPECT_TRUE(Write(*io, "kept"));
  EXPECT_TRUE(Write(*io, "kept too"));
  errors = testing::internal::GetCapturedStderr();
  // Position 0 means the failure is the first thing said; the search from 1 then shows it is not
  // said a second time.
  EXPECT_EQ(errors.find("Cannot flush streamWriter: "), 0u) << errors;
  EXPECT_EQ(errors.find("Cannot flush streamWriter: ", 1), std::string::npos) << errors;
  EXPECT_NE(errors.find("Writing the log works again: " + _folder.Path() + Name(_time->GetTime())), std::string::npos)
      << errors;
  EXPECT_EQ(_folder.FileNames(), std::vector<std::string>{Name(_time->GetTime())});
  EXPECT_EQ(_folder.Read(Name(_time->GetTime())), "kept\nkept too\n");
}

}  // namespace
