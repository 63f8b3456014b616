#pragma once

#include "ads/AdSdkHelper.h"
#include "engine/platform/AdsScenario.h"
#include "engine/runtime/Application.h"
#include "operations/IAdsOperations.h"
#include "tests/support/PostCounter.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SolitaireTaskQueue;

// The operations side as the ads see it: the stored CCPA status, experiments and the other facts
// the test sets, and a record of every analytics and attribution event ("Operation arg arg ...",
// none written as "-").
class TestAdsOperations final : public IAdsOperations {
 public:
  bool AllowsSdkInit() override { return allowsSdkInit; }
  bool AreExperimentsAvailable() override { return experimentsAvailable; }
  bool IsExperimentEnabled(const std::string& experiment) override { return enabled.count(experiment) > 0; }
  std::string GetVariantForExperiment(const std::string& experiment) override;
  std::optional<std::string> GetVariableValueForExperiment(const std::string& experiment,
                                                           const std::string& variable) override;
  std::string PlayerId() override { return playerId; }
  bool AcceptedTosPp() override { return acceptedTosPp; }
  int GetDistinctDaysSinceInstall() override { return daysSinceInstall; }
  void SendEvent(std::string_view operation, const Arguments& arguments) override;
  void SendImpressionEvent(std::string_view operation, const Engine::AdImpressionData& impression) override;
  void SendAttribution(std::string_view operation) override {
    events.push_back("Attribution." + std::string(operation));
  }

  int Count(std::string_view prefix) const;

  bool allowsSdkInit = true;
  bool experimentsAvailable = false;
  std::map<std::string, bool> enabled;
  std::map<std::string, std::string> variants;
  std::map<std::string, std::map<std::string, std::string>> variables;
  std::string playerId = "0";
  bool acceptedTosPp = false;
  int daysSinceInstall = 0;
  std::vector<std::string> events;
};

// Fresh preferences, an empty bus, every ads stand-in reset, and the operations installed. `Build`
// makes the scene: the task queue, and the object tagged "MainAdSdkHelper" (named "AdSdkHelper")
// with the network, menu-banner and pacing helpers and the ad service; frames then run its start.
class AdsTest : public ::testing::Test {
 protected:
  explicit AdsTest(Engine::ApplicationOptions options = {});
  ~AdsTest() override;

  AdSdkHelper& Build();
  // Builds and runs frames until the ads SDK has initialised and the first loads are in.
  AdSdkHelper& Ready();
  void Seconds(float seconds);
  // A game start as the board posts it, with every other task source passing empty so the queue
  // runs the interstitial task.
  void GameStart();

  Engine::Application app;
  Engine::AdsScenario scenario;
  std::shared_ptr<TestAdsOperations> operations = std::make_shared<TestAdsOperations>();
  AdSdkHelper* ads = nullptr;
  SolitaireTaskQueue* queue = nullptr;
};
