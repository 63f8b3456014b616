#pragma once

#include <memory>
#include <string>

// What the missions take from the themed decks and backgrounds: a random themed key for a
// durability reward, and the payment of one. The customization coordinators install their side
// once they exist; until then there is no themed item, so a "Deck" or "Background" reward carries
// no key and paying it grants nothing. Main thread only.
class IDailyMissionCustomization {
 public:
  virtual ~IDailyMissionCustomization() = default;

  // A themed item's key drawn at random from the catalogue; empty when there is none.
  virtual std::string GetRandomDeckKey() = 0;
  virtual std::string GetRandomBackgroundKey() = 0;
  // Adds uses of durability to the item; the coordinators post "DailyMissionDeckDurabilityIncreased"
  // or "DailyMissionBackgroundDurabilityIncreased" as they do for every grant.
  virtual void AddDeckAmount(const std::string& key, int amount) = 0;
  virtual void AddBackgroundAmount(const std::string& key, int amount) = 0;

  // The installed side, or null.
  static IDailyMissionCustomization* Installed();
  static void Install(std::shared_ptr<IDailyMissionCustomization> customization);
};
