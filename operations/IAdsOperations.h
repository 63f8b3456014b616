#pragma once

#include "engine/platform/AdImpressionData.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the ads take from the operations layer: the CCPA status stored by the previous run, the
// remote configuration, the player id, the terms acceptance, the install-day count, and the
// analytics and attribution events they send. The operations root installs its implementation at
// start-up; until then `AdsOperations()` answers as the state before anything has arrived: the
// SDKs may start (no stored opt-out), no experiment reply, player "0", terms not accepted, the
// installation day, and events go nowhere. Main thread only.
class IAdsOperations {
 public:
  using Arguments = std::vector<std::optional<std::string>>;

  virtual ~IAdsOperations() = default;

  // CCPAHelper::AllowsSdkInit of the status the previous run stored: false only when opted out.
  virtual bool AllowsSdkInit() = 0;
  // An experiment reply has arrived in this run.
  virtual bool AreExperimentsAvailable() = 0;
  virtual bool IsExperimentEnabled(const std::string& experiment) = 0;
  virtual std::string GetVariantForExperiment(const std::string& experiment) = 0;
  virtual std::optional<std::string> GetVariableValueForExperiment(const std::string& experiment,
                                                                   const std::string& variable) = 0;
  // IdentityManager::PlayerId: decimal text, "0" before the first login.
  virtual std::string PlayerId() = 0;
  // TosPpManager::AcceptedTosPp.
  virtual bool AcceptedTosPp() = 0;
  // AnalyticsPersistentStore::GetDistinctDaysSinceInstall.
  virtual int GetDistinctDaysSinceInstall() = 0;

  // One analytics event of the catalogue: `operation` is its QTrackEvents operation name (such
  // as "SendBannerRequested"), the arguments in the operation's order, none where it takes none.
  virtual void SendEvent(std::string_view operation, const Arguments& arguments) = 0;
  // The impression events ("SendImpressionDataEvent", "SendBannerImpressionDataEvent", ...).
  virtual void SendImpressionEvent(std::string_view operation, const Engine::AdImpressionData& impression) = 0;
  // One AttributionHelper call without arguments ("BannerRequested", "BannerViewed",
  // "InterstitialRequested").
  virtual void SendAttribution(std::string_view operation) = 0;

  // The installed implementation, or the one that answers as before anything arrived.
  static IAdsOperations& AdsOperations();
  // Replaces the installed implementation (null restores the default).
  static void Install(std::shared_ptr<IAdsOperations> operations);
};
