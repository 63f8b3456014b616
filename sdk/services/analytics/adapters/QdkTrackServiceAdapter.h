/*
 * Implements the analytics track facade on top of the track services. A Log call comes in with the
 * pipeline's own optional taxonomy and time types, the static ToTrack conversions give the
 * service's types for them, and Chain ties a TrackTask to the caller's success action. The client
 * and services are held through shared pointers, so they live at least as long as the adapter
 * holds them.
 */
#pragma once

// The track facade the game uses: every analytics record becomes one call of the batched track
// service. A success action runs only when the call's task ran to completion with a successful
// result.

#include <memory>

#include "sdk/services/analytics/adapters/TrackServiceBase.h"
#include "sdk/services/common/ServiceClientBase.h"
#include "sdk/services/track/BatchedTrackServiceBase.h"

namespace Qavix::Metrics::Analytics::Adapters {

// The default arguments repeat those of the base because a default on a virtual method is taken
// from the static type of the call. If the two drifted apart, the same call would send different
// values through a base pointer and through the adapter.
class QdkTrackServiceAdapter : public TrackServiceBase {
 public:
  QdkTrackServiceAdapter(std::shared_ptr<Qavix::Qdk::Services::Common::IServiceClient> serviceClient,
                         std::shared_ptr<Qavix::Qdk::Services::Track::BatchedTrackServiceBase> batchedTrackService);

  void LogCount(const std::string& counter, std::int64_t value, const OptTaxonomy& taxonomy, const OptText& attribute,
                OnSuccess onSuccess = {}) override;
  void LogCount(const std::string& counter, std::int64_t value, const OptTaxonomy& taxonomy,
                const OptDateTime& overrideFromTime, const OptText& attribute, OnSuccess onSuccess = {}) override;
  // The level comes in as text while ParseLevel gives an int: "12" becomes 12 and "boss" becomes
  // -1.
  void LogLevel(const std::string& level, OnSuccess onSuccess = {}, const OptDateTime& clientDeviceTs = {}) override;
  void LogMessage(const std::string& channel, const std::string& status, const OptDateTime& clientDeviceTs,
                  const OptTaxonomy& taxonomy, OnSuccess onSuccess = {}) override;
  void LogMessageClick(const std::string& channel, const std::string& clickType, const OptTaxonomy& taxonomy,
                       OnSuccess onSuccess = {}, const OptDateTime& clientDeviceTs = {}) override;
  void LogMessageClickSendKey(const std::string& sendKey, const std::string& clickType, OnSuccess onSuccess = {},
                              const OptDateTime& clientDeviceTs = {}) override;
  void LogInstall(const std::string& channel, const OptDateTime& overrideFromTime, OnSuccess onSuccess = {}) override;
  void LogLanguage(const std::string& language, bool isChanged, const OptTaxonomy& taxonomy, OnSuccess onSuccess = {},
                   const OptDateTime& clientDeviceTs = {}) override;
  void LogVisit(const std::string& channel, bool isActive, OnSuccess onSuccess = {},
                const OptDateTime& clientDeviceTs = {}) override;
  void LogSession(const DateTime& startSession, const DateTime& endSession, const OptDateTime& activeTime,
                  const OptTaxonomy& taxonomy, const OptText& attribute1, OnSuccess onSuccess = {},
                  const OptDateTime& clientDeviceTs = {}) override;
  void LogAssociate(const std::string& attribute, const std::string& value, const OptTaxonomy& taxonomy,
                    OnSuccess onSuccess = {}, const OptDateTime& clientDeviceTs = {}) override;
  void LogEconomy(double amount1, const std::string& currency1, const std::string& currencyFlow, double totalAmount,
                  double amount2, double amount3, const OptTaxonomy& taxonomy, OnSuccess onSuccess = {},
                  const OptDateTime& clientDeviceTs = {}) override;
  void LogPayment(const std::string& transactionId, const std::string& currency1, double amount1,
                  const std::string& currency2, double amount2, OnSuccess onSuccess = {},
                  const OptDateTime& clientDeviceTs = {}) override;
  void LogDemographic(const Demographic& demographic, OnSuccess onSuccess = {},
                      const OptDateTime& clientDeviceTs = {}) override;
  void SendImmediately() override;
  std::optional<std::int64_t> AppLoadId() override;
  std::optional<std::int64_t> InitializeAppLoadId() override;
  std::optional<std::int64_t> RefreshAppLoadId() override;

  // Conversions the adapter applies, public for tests.
  static std::optional<Qavix::Qdk::Services::Track::Taxonomy> ToTrackTaxonomy(const OptTaxonomy& taxonomy);
  static Qavix::Qdk::Services::Track::OptTime ToTrackTime(const OptDateTime& time);
  // A plain DateTime also converts to OptDateTime, but this exact match wins, so a known time
  // gives a TrackTimePoint and an optional one gives an OptTime.
  static Qavix::Qdk::Services::Track::TrackTimePoint ToTrackTime(const DateTime& time);
  // Truncation toward zero, saturating at the 32-bit range.
  static std::int64_t ToInt32Amount(double amount);
  // A decimal 32-bit level, or -1 when the text is not one.
  static int ParseLevel(const std::string& level);

 private:
  // Takes the action by value since the Log call may return before the task ends; a reference to
  // the caller's function could dangle by then.
  void Chain(const Qavix::Qdk::Services::Track::TrackTask& task, OnSuccess onSuccess);

  std::shared_ptr<Qavix::Qdk::Services::Common::IServiceClient> mQdkServiceClient;
  // This is the service's TrackServiceBase, not the class of the same name that the adapter
  // derives from, so the namespace must stay spelled out. The constructor has no separate
  // parameter for it.
  std::shared_ptr<Qavix::Qdk::Services::Track::TrackServiceBase> mQdkTrackService;
  std::shared_ptr<Qavix::Qdk::Services::Track::BatchedTrackServiceBase> mQdkBatchedTrackService;
};

}  // namespace Qavix::Metrics::Analytics::Adapters
