/*
 * Checks an attribution SDK that stands on files in a folder: events are appended as JSON lines,
 * an identifier is kept between runs, and an attribution record is read from a file at the start.
 * The usual path is Start, then TrackEvent, then a frame step and Pump, which delivers the
 * callbacks into the fixture's lists. The SDK is static, so the folder is set before a test and
 * the state is reset on both sides of it.
 */
#include "engine/platform/AttributionSdk.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/runtime/Application.h"

namespace {

namespace fs = std::filesystem;

// The folder name carries the process id, so test processes running side by side do not share
// files. Tests in one process reuse the name, and SetUp empties it first.
class AttributionSdkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("attribution_sdk_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    Engine::AttributionSdk::SetFolder(folder);
    Engine::AttributionSdk::Reset();
  }
  // The SDK is reset and its folder unset before the files are deleted, so it no longer points at
  // a folder that is gone. The reset also comes while the lists the callbacks write to still
  // exist.
  void TearDown() override {
    Engine::AttributionSdk::Reset();
    Engine::AttributionSdk::SetFolder({});
    fs::remove_all(folder);
  }

  // The callbacks capture the fixture and keep just the event token or tracker name, which is
  // enough to check what was reported and how often.
  Engine::AttributionConfig Config() {
    Engine::AttributionConfig config;
    config.appToken = "apptoken1234";
    config.eventSuccess = [this](const Engine::AttributionEventSuccess& s) { successes.push_back(s.eventToken); };
    config.attributionChanged = [this](const Engine::AttributionRecord& r) { trackers.push_back(r.trackerName); };
    return config;
  }

  fs::path folder;
  Engine::Application app;
  std::vector<std::string> successes;
  std::vector<std::string> trackers;
};

TEST_F(AttributionSdkTest, EventsAreWrittenAsJsonLinesAndConfirmedOnALaterFrame) {
  Engine::AttributionEvent early{"early1", {}};
  Engine::AttributionSdk::TrackEvent(early);
  Engine::AttributionSdk::Start(Config());
  Engine::AttributionEvent event{"abc123", {}};
  event.AddCallbackParameter("event_name", "GameWon");
  event.AddCallbackParameter("QID", "42");
  Engine::AttributionSdk::TrackEvent(event);
  // Pumping in the same frame must deliver nothing; the confirmation needs a step of the
  // application in between.
  Engine::AttributionSdk::Pump();
  EXPECT_TRUE(successes.empty()) << "not in the frame the event was handed over";
  app.Step();
  Engine::AttributionSdk::Pump();
  EXPECT_EQ(successes, (std::vector<std::string>{"abc123"}));

  std::ifstream in(folder / Engine::AttributionSdk::EventsFile);
  std::vector<nlohmann::json> lines;
  // Each line is parsed as its own JSON document, and a line cut short would throw and fail the
  // test.
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 1u) << "an event before the start is dropped";
  EXPECT_EQ(lines[0]["token"], "abc123");
  EXPECT_EQ(lines[0]["callbackParameters"], (nlohmann::json{{"event_name", "GameWon"}, {"QID", "42"}}));
  EXPECT_EQ(Engine::AttributionSdk::Config().appToken, "apptoken1234");
}

// Reset stands in for a new run: it forgets what is in memory, while the folder stays, so the
// second start must find the same 32 characters there. Without a reset, a second Start is ignored
// and the first configuration stays.
TEST_F(AttributionSdkTest, TheAdidIsKeptAcrossRunsAndAStartIsTakenOnce) {
  Engine::AttributionSdk::Start(Config());
  const std::string adid = Engine::AttributionSdk::Adid();
  EXPECT_EQ(adid.size(), 32u);
  Engine::AttributionConfig second;
  second.appToken = "other";
  Engine::AttributionSdk::Start(second);
  EXPECT_EQ(Engine::AttributionSdk::Config().appToken, "apptoken1234");
  Engine::AttributionSdk::Reset();
  Engine::AttributionSdk::Start(Config());
  EXPECT_EQ(Engine::AttributionSdk::Adid(), adid);
}

TEST_F(AttributionSdkTest, AnAttributionFileIsReportedAfterTheStartAndABrokenOneIsIgnored) {
  // The temporary stream is closed at the end of this statement, so the text is on disk before
  // Start looks for it.
  std::ofstream(folder / Engine::AttributionSdk::AttributionFile) << R"({"trackerName":"Organic","network":"n"})";
  Engine::AttributionSdk::Start(Config());
  app.Step();
  Engine::AttributionSdk::Pump();
  EXPECT_EQ(trackers, (std::vector<std::string>{"Organic"}));
  Engine::AttributionSdk::Reset();
  std::ofstream(folder / Engine::AttributionSdk::AttributionFile) << "{broken";
  Engine::AttributionSdk::Start(Config());
  app.Step();
  Engine::AttributionSdk::Pump();
  // The list is not cleared between the two starts, so a size still at 1 means the broken file
  // reported nothing.
  EXPECT_EQ(trackers.size(), 1u);
}

TEST_F(AttributionSdkTest, AnEmptyFolderWritesNothingInTheWorkingDirectory) {
  const fs::path work = folder / "work";
  fs::create_directories(work);
  const fs::path before = fs::current_path();
  // A file name joined to an empty folder is a relative path, so a stray write would land in the
  // working directory. Moving into an empty folder makes such a write visible.
  fs::current_path(work);
  Engine::AttributionSdk::SetFolder({});
  Engine::AttributionSdk::Reset();
  Engine::AttributionSdk::Start(Config());
  Engine::AttributionSdk::TrackEvent(Engine::AttributionEvent{"abc123", {}});
  // Restored before the checks, so the process is not left inside a folder that TearDown deletes.
  fs::current_path(before);
  EXPECT_EQ(Engine::AttributionSdk::Adid().size(), 32u);
  EXPECT_FALSE(fs::exists(work / Engine::AttributionSdk::AdidFile));
  EXPECT_FALSE(fs::exists(work / Engine::AttributionSdk::EventsFile));
}

}  // namespace
