#pragma once

#include "tests/support/UnixTime.h"

#include "customization/missions/DailyMissionData.h"
#include "customization/missions/DailyMissionFactory.h"
#include "customization/missions/IDailyMissionCustomization.h"
#include "engine/runtime/Application.h"
#include "operations/IDailyMissionConfiguration.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Experiment variables the test sets.
class TestConfiguration final : public IDailyMissionConfiguration {
 public:
  std::optional<std::string> GetVariableValueForExperiment(const std::string& experiment,
                                                           const std::string& variable) override;
  std::map<std::string, std::map<std::string, std::string>> variables;
};

// A themed catalogue of the test: keys drawn in turn, grants recorded as "Deck k 2" and posted as the
// coordinators post them.
class TestCustomization final : public IDailyMissionCustomization {
 public:
  std::string GetRandomDeckKey() override;
  std::string GetRandomBackgroundKey() override;
  void AddDeckAmount(const std::string& key, int amount) override;
  void AddBackgroundAmount(const std::string& key, int amount) override;

  std::vector<std::string> deckKeys{"deckA", "deckB"};
  std::vector<std::string> backgroundKeys{"bgA"};
  std::vector<std::string> grants;

 private:
  std::size_t _nextDeck = 0;
  std::size_t _nextBackground = 0;
};

// Draws scripted values while any are left, then a seeded xorshift, always inside [min, max).
class ScriptedRandom {
 public:
  explicit ScriptedRandom(std::uint32_t seed = 1) : _state(seed ? seed : 1) {}
  DailyMissionFactory::RandomRange Source();
  std::deque<int> script;

 private:
  int Draw(int min, int max);
  std::uint32_t _state;
};

// Template and bundle texts in the remote shapes.
std::string TypeListJson(const std::vector<DailyMissionType>& types);
DailyMissionType Template(const std::string& code, std::vector<DailyMissionTypeParameter> parameters);
// Every grade with `bundles` bundles: bundle i of grade g is one reward of `type` and amount i+1.
DailyMissionTypeRewardList Bundles(int bundles, const std::string& type = "Hint");
DailyMissionDifficultyDistribution Letters();

// The device in UTC, fresh preferences, an empty bus, the test's configuration and catalogue.
class MissionTest : public ::testing::Test {
 protected:
  MissionTest();
  ~MissionTest() override;

  // Writes a complete usable configuration into `configuration`.
  void UsableConfiguration(int amount = 3, int resetHour = 5, int daysToUpdate = 2);

  Engine::Application app;
  std::shared_ptr<TestConfiguration> configuration = std::make_shared<TestConfiguration>();
  std::shared_ptr<TestCustomization> customization = std::make_shared<TestCustomization>();
};
