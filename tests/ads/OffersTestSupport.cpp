/*
 * Prepares the board, the server clock and the experiment data shared by the offer tests.
 * ConfigureOffers only fills in variables and ExperimentsArrive announces them, so tests call them
 * in that order. BuildBoard must run before ServerTime, which goes through the daily coordinator
 * created there.
 */
#include "tests/ads/OffersTestSupport.h"

#include "ads/offers/ExclusiveOfferCoordinator.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/runtime/GameObject.h"

#include <cstdlib>
#include <ctime>

OffersTest::OffersTest() {
  // Fixes local time to UTC, so time conversions do not depend on the machine; tzset makes the new
  // value take effect.
  setenv("TZ", "UTC", 1);
  tzset();
}

OffersTest::~OffersTest() = default;

void OffersTest::BuildBoard() {
  board = Engine::GameObject::Create("Board");
  board->SetTag(ExclusiveOfferCoordinator::Tag);
  daily = board->AddComponent<DailyChallengeCoordinator>();
  board->AddComponent<ExclusiveOfferCoordinator>();
  app.Step();
}

void OffersTest::ServerTime(std::int64_t timestamp) {
  daily->TimeStampReceived("{\"timestamp\":" + std::to_string(timestamp) + "}");
}

void OffersTest::ConfigureOffers(const std::string& offers, int intervalCount, int sessionMaxShowCount) {
  auto& variables = operations->variables[ExclusiveOfferManager::Experiment];
  variables["OfferData"] = offers;
  variables["IntervalCount"] = std::to_string(intervalCount);
  variables["SessionMaxShowCount"] = std::to_string(sessionMaxShowCount);
  variables["CloseButtonDelay"] = "1.5";
}

void OffersTest::ExperimentsArrive() {
  operations->experimentsAvailable = true;
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::ExperimentsAvailable);
}

std::string OfferJson(const std::string& id, int type, int required, int duration, const std::string& items) {
  // The id is not escaped and the items are inserted as they are, so callers pass a complete JSON
  // list.
  return "{\"Id\":\"" + id + "\",\"RequiredAdCount\":" + std::to_string(required) +
         ",\"Duration\":" + std::to_string(duration) + ",\"Type\":" + std::to_string(type) + ",\"Items\":" + items +
         "}";
}
