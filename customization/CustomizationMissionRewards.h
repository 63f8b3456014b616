#pragma once

#include "customization/missions/IDailyMissionCustomization.h"

// The missions' durability rewards served by the scene's deck and background coordinators, looked
// up at every call so that it holds no scene object; without a coordinator there is no themed key
// and a grant does nothing.
class CustomizationMissionRewards final : public IDailyMissionCustomization {
 public:
  std::string GetRandomDeckKey() override;
  std::string GetRandomBackgroundKey() override;
  void AddDeckAmount(const std::string& key, int amount) override;
  void AddBackgroundAmount(const std::string& key, int amount) override;

  // Installs one for the running game.
  static void Install();
};
