#pragma once

#include "tests/support/UnixTime.h"

#include "core/bus/SolitaireMessenger.h"
#include "daily_challenge/DailyChallengeCoordinator.h"
#include "daily_challenge/MonthlyProgress.h"
#include "engine/runtime/Application.h"
#include "operations/IDailyChallengeOperations.h"
#include "tests/support/PostCounter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The operations side as the daily challenge sees it: variables the test sets, a web client the
// test may hand over, and a record of the lists requests and analytics events.
class TestOperations final : public IDailyChallengeOperations {
 public:
  std::shared_ptr<Qavix::Core::Net::IWebClient> WebClient() override { return client; }
  int RetryIntervalSeconds() override { return retryInterval; }
  std::optional<std::string> GetVariableValueForExperiment(const std::string& experiment,
                                                           const std::string& variable) override;
  void RequestDailyChallengeListsExperiments() override { ++listsRequests; }
  void SendDailyChallengeGameStartEvent(int seed, bool fromCalendar, bool solved, bool specialEventActive,
                                        int specialEventId) override;
  void SendAdWatchClicked(const std::string& type, const std::string& gameType,
                          const std::optional<std::string>& customizationProgress) override;
  void SendAdStarted(const std::string& type, const std::string& gameType,
                     const std::optional<std::string>& customizationProgress) override;
  void SendAdNotStarted(const std::string& type, const std::string& errorMessage, const std::string& gameType) override;

  std::shared_ptr<Qavix::Core::Net::IWebClient> client;
  int retryInterval = 5;
  std::map<std::string, std::map<std::string, std::string>> experiments;
  int listsRequests = 0;
  std::vector<std::string> events;
};

// A deal line that holds every card once, different for every seed of a day.
std::string DeckLine(int dayOfMonth);
// Deal lines for every day a month can have (29 for February).
std::string MonthLines(int month);
// A record of a month with the given days solved.
MonthlyProgress Month(int monthId, const std::vector<int>& solvedDays);

// The device in UTC, fresh preferences, an empty bus, the daily-challenge manager reloaded from
// them, and the flows off. The scene has the object tagged "MainBoard" with the coordinator (and
// the missions' coordinator); the test installs the operations it needs before `Build`.
class DailyChallengeTest : public ::testing::Test {
 protected:
  DailyChallengeTest();
  ~DailyChallengeTest() override;

  // Creates the coordinator (its creation asks for the server time).
  DailyChallengeCoordinator& Build();
  // Hands the coordinator a server time reply without the network.
  void Reply(std::int64_t timestamp, const std::string& specialEvent = "");
  // The lists experiment arrives with every month usable.
  void ListsArrive();
  // Server time and lists in, with the first-time notices acknowledged.
  DailyChallengeCoordinator& Ready(std::int64_t timestamp, const std::string& specialEvent = "");
  void Step(float seconds = 1.0f / 60.0f) { app.Step(seconds); }

  Engine::Application app;
  std::shared_ptr<TestOperations> operations = std::make_shared<TestOperations>();
  DailyChallengeCoordinator* coordinator = nullptr;
};
