#pragma once

#include "engine/net/HttpService.h"
#include "engine/platform/ContentSystem.h"
#include "engine/runtime/Application.h"
#include "operations/ICustomizationOperations.h"
#include "tests/support/PostedCompletions.h"
#include "tools/loopback/ServicesServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

class BackgroundCustomizationCoordinator;
class DeckCustomizationCoordinator;

// The operations side as customization sees it: experiments the test sets, and a record of the
// events and of the loading cover.
class TestCustomizationOperations final : public ICustomizationOperations {
 public:
  bool IsExperimentsAvailable() override { return experimentsAvailable; }
  std::optional<std::string> GetVariableValueForExperiment(const std::string& experiment,
                                                           const std::string& variable) override;
  void SendEvent(const std::string& name, const std::vector<std::string>& arguments) override;
  void ActivateLoadingScreen(bool waitForDeck, bool waitForBackground) override;
  void HideLoadingScreen() override { log.push_back("cover hidden"); }

  bool experimentsAvailable = false;
  std::map<std::string, std::map<std::string, std::string>> experiments;
  std::vector<std::string> log;
};

// A real content server on 127.0.0.1, a content system of the test's own whose network completions
// wait until the test runs them, fresh preferences and an empty bus. The scene has the task queue
// and, once built, the objects tagged "MainBoard" and "BackgroundCanvas" with the coordinators.
class CustomizationTest : public ::testing::Test {
 protected:
  CustomizationTest();
  ~CustomizationTest() override;

  // The two experiments with the server's catalogues and address.
  void SetExperiments(int durabilityLimit = 3, int unlockLimit = 1);
  // "ExperimentsAvailable" as the operations layer posts it.
  void ExperimentsArrive();
  DeckCustomizationCoordinator& BuildDeck();
  BackgroundCustomizationCoordinator& BuildBackground();
  // Runs network completions and the content system's queue until `done` holds (waiting on posts,
  // never sleeping); false when it did not come.
  template <typename Predicate>
  bool Settle(Predicate done) {
    return completions.Settle([this] { content.Pump(); }, done);
  }
  // A game start: the coordinators pass their between-games tasks and the test the other sources'
  // empty turns, so the queue runs the cycle.
  void NewGame();
  // Runs what the network has finished so far, until nothing is left in flight.
  void SettleAll();
  std::string Address() const { return server.BaseUrl().substr(0, server.BaseUrl().size() - 1); }

  Engine::Application app;
  Loopback::ServicesServer server;
  PostedCompletions completions;  // outlives the HTTP engine that posts into it
  Engine::Net::HttpService http;
  Engine::ContentSystem content{&http};
  std::filesystem::path cache;
  std::shared_ptr<TestCustomizationOperations> operations = std::make_shared<TestCustomizationOperations>();
  DeckCustomizationCoordinator* deck = nullptr;
  BackgroundCustomizationCoordinator* background = nullptr;
};
