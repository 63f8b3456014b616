#pragma once

#include "ads/offers/ExclusiveOfferManager.h"
#include "daily_challenge/DailyChallengeCoordinator.h"
#include "tests/ads/AdsTestSupport.h"

#include <cstdint>
#include <string>

// The ads scene with the object tagged "MainBoard" carrying the daily challenge's server clock and
// the offers' coordinators. Time moves only by the frames the test steps.
class OffersTest : public AdsTest {
 protected:
  OffersTest();
  ~OffersTest() override;

  // The board object with the clock and the exclusive offers' coordinator; frames run their start.
  void BuildBoard();
  // The server time reply.
  void ServerTime(std::int64_t timestamp);
  // The exclusive offers' experiment with these offers (a JSON list) and counts.
  void ConfigureOffers(const std::string& offers, int intervalCount = 1, int sessionMaxShowCount = 7);
  void ExperimentsArrive();
  ExclusiveOfferManager& Manager() { return ExclusiveOfferManager::Instance(); }
  OfferProgressPtr Slot(int index) { return Manager().ProgressData()->Progresses[static_cast<std::size_t>(index)]; }

  Engine::GameObject* board = nullptr;
  DailyChallengeCoordinator* daily = nullptr;
};

// One offer as the experiment writes it.
std::string OfferJson(const std::string& id, int type, int required, int duration, const std::string& items);
