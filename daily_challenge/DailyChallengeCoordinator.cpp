#include "daily_challenge/DailyChallengeCoordinator.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/GameObject.h"

#include <charconv>
#include <chrono>
#include <ctime>
#include <string>

Engine::Handle<DailyChallengeCoordinator>& DailyChallengeCoordinator::Cached() {
  static Engine::Handle<DailyChallengeCoordinator> cached;
  return cached;
}

DailyChallengeCoordinator* DailyChallengeCoordinator::MainCoordinator() {
  Engine::Handle<DailyChallengeCoordinator>& cached = Cached();
  if (!cached) {
    Engine::GameObject* object = Engine::GameObject::FindWithTag(Tag);
    cached = object ? object->GetComponent<DailyChallengeCoordinator>() : nullptr;
  }
  return cached.Get();
}

int DailyChallengeCoordinator::GetSeedForCurrentGame(bool askedByEngine) {
  if (askedByEngine) { SolitaireMessenger::Broadcast(SolitaireMessengerEvents::DailyMissionDailyChallengeGameStarted); }
  if (_activeDayId == 0) {
    // No server time has arrived: the device's own date is the active day.
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    _activeDayId = (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
  }
  return -_activeDayId;
}

std::vector<int> DailyChallengeCoordinator::GetDeckFromSeed(int) {
  const std::string text = Engine::Preferences::GetString(SolitairePlayerPrefsKeys::DailyChallengeBackupList, "");
  std::vector<int> deck;
  const char* at = text.data();
  const char* end = text.data() + text.size();
  while (at < end) {
    while (at < end && (*at == ' ' || *at == ',')) { ++at; }
    int value = 0;
    auto [next, error] = std::from_chars(at, end, value);
    if (error != std::errc() || next == at) { break; }
    deck.push_back(value);
    at = next;
  }
  return deck;
}
