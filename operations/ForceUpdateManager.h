#pragma once

// Compares the build number with the minimum version that the market's experiment sets
// ("ForceUpdateTarnwell_Amazon", "_Android" or "_iOS"). An older build either gets the blocking
// update alert at once, as a popup action of the task queue, or is marked so the main screen shows
// the same alert later. The alert stays on screen after its button opened the store page, so the
// old build cannot be played. Every "ExperimentsAvailable" repeats the check.
//
// The alert belongs to the screens: they install the hook that shows it with the model below.

#include "core/board/BusListeners.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

#include <functional>
#include <string>

class ForceUpdateManager : public Engine::Component {
 public:
  struct AlertModel {
    std::string title;
    std::string description;
    std::string submitTitle;
    bool submitEnabled = true;
    std::string cancelTitle;
    bool cancelEnabled = false;
    bool actionRequired = true;
    bool closeOnSubmit = false;
  };

  static constexpr const char* IOSStoreUrlKey = "store.iosUrl";
  static constexpr const char* AndroidStoreUrlKey = "store.androidUrl";
  static constexpr const char* AmazonStoreUrlKey = "store.amazonUrl";

  static std::string iOSStoreURL();
  static std::string AndroidStoreURL();
  static std::string AmazonStoreURL();

  // Shows the alert; its button must call OnUpdate. Installed by the screens.
  static std::function<void(const AlertModel&)>& ShowAlertHook();

  static ForceUpdateManager* MainManager();
  // Whether a build number is below the minimum (a build number that is not decimal is never old).
  static bool NeedsUpdate(const std::string& buildNumber, int minVersion);

  void Awake() override;

  bool NonImmediateForceUpdateRequired() const { return _nonImmediateForceUpdateRequired; }
  void ShowForceUpdatePopup();
  // The alert's button: ends the popup action, then opens the store page.
  static void OnUpdate();
  static void OpenStorePage();

 private:
  // The experiment of this build's market.
  static const char* MarketExperiment();
  static Engine::Handle<ForceUpdateManager>& Cached();
  void OnExperimentsAvailable();

  bool _nonImmediateForceUpdateRequired = false;
  BusListeners _listeners;
};
