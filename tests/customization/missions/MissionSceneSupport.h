#pragma once

#include "core/bus/SolitaireTaskQueue.h"
#include "customization/DailyMissionCoordinator.h"
#include "customization/missions/DailyMissionCompletedNotification.h"
#include "customization/missions/DailyMissionProgressNotification.h"
#include "daily_challenge/DailyChallengeCoordinator.h"
#include "operations/IDailyChallengeOperations.h"
#include "tests/customization/missions/MissionTestSupport.h"

#include <memory>
#include <string>

// The daily challenge's operations as the missions need them: a web client for the server time
// (none: replies are handed over by the test) and nothing else.
class ClockOperations final : public IDailyChallengeOperations {
 public:
  std::shared_ptr<Qavix::Core::Net::IWebClient> WebClient() override { return client; }
  int RetryIntervalSeconds() override { return 5; }
  std::optional<std::string> GetVariableValueForExperiment(const std::string&, const std::string&) override {
    return std::nullopt;
  }
  void RequestDailyChallengeListsExperiments() override {}
  void SendDailyChallengeGameStartEvent(int, bool, bool, bool, int) override {}
  void SendAdWatchClicked(const std::string&, const std::string&, const std::optional<std::string>&) override {}
  void SendAdStarted(const std::string&, const std::string&, const std::optional<std::string>&) override {}
  void SendAdNotStarted(const std::string&, const std::string&, const std::string&) override {}

  std::shared_ptr<Qavix::Core::Net::IWebClient> client;
};

// The game scene as far as the missions reach: the object tagged "MainBoard" with the missions'
// and the daily challenge's coordinators, the task queue, and the game screen's two notifications.
class MissionSceneTest : public MissionTest {
 protected:
  MissionSceneTest();
  ~MissionSceneTest() override;

  void Build();
  // The daily challenge takes a server time reply without the network.
  void Reply(std::int64_t timestamp);
  void ExperimentsArrive();
  void Step(float seconds = 1.0f / 60.0f) { app.Step(seconds); }
  // Frames of 1/60 s for that much game time.
  void Wait(float seconds) { app.StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
  const std::vector<DailyMissionData>& Missions() const { return *missions->CurrentDailyMissions(); }
  void Post(std::string_view name);

  std::shared_ptr<ClockOperations> operations = std::make_shared<ClockOperations>();
  DailyMissionCoordinator* missions = nullptr;
  DailyChallengeCoordinator* daily = nullptr;
  SolitaireTaskQueue* queue = nullptr;
  DailyMissionProgressNotification* toast = nullptr;
  DailyMissionCompletedNotification* banner = nullptr;
};
