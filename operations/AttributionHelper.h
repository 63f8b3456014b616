#pragma once

// Starts the attribution SDK once per run and sends the game's attribution events: app opens with
// their day-window milestones, game starts, wins, 40-move games, shuffles, updates and some ad
// requests. The counters behind the milestones live in AnalyticsPersistentStore and are kept even
// while the CCPA status is opted out, when the SDK is not started and every event is dropped, so a
// milestone passed then is never sent later.

#include "engine/platform/AttributionSdk.h"

#include <string>
#include <utility>
#include <vector>

class AttributionHelper {
 public:
  using CallbackParameters = std::vector<std::pair<std::string, std::string>>;

  void StartAttribution();
  void ApplicationBecomeFocused() { AppOpen(); }
  void AttributionDeviceTrack();
  void TrackAttribution();
  void TrackAppInitialized() { CheckForUpdate(); }
  void LoginCompleted();

  void AttributionGameStarted();
  void AttributionGameWon();
  void AttributionGameEnded();
  void AttributionShuffle();
  void DidReach40MobeCount();
  void BannerRequested();
  void BannerViewed();
  void InterstitialRequested();

  void EventSuccessDelegate(const Engine::AttributionEventSuccess& success);
  void AttributionChangedDelegate(const Engine::AttributionRecord& attribution);

  void TrackEvent(const std::string& eventName, const std::string& eventToken,
                  const CallbackParameters* callbackParameters = nullptr);

  // True unless the stored CCPA status is opted out; read anew on every use.
  static bool isCcpaAllowed();

  // Installation counts of the milestones, and the games ended in this run.
  static int GamesThatReached40Moves();
  static int GamesStarted();
  static int GamesWon();
  int GamesEnded() const { return _gamesEnded; }

 private:
  void StartAttributionManually();
  void CheckForUpdate();
  void AppOpen();
  void GameWonDaily();
  void AttributionEasyToWin();
  void Shuffle5Daily();
  void Send(const char* eventName);

  bool _attributionStarted = false;
  int _gamesEnded = 0;
};
