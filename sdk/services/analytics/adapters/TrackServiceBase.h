/*
 * Defines an abstract interface whose Log methods each take one kind of record, plus a request to
 * send at once and access to an app load id. Optional fields use the aliases declared here, so an
 * absent taxonomy, text or time travels as none and needs no reserved value. Callers can depend on
 * this class alone and leave the form a service wants to the concrete adapter.
 */
#pragma once

// The facade through which the metrics pipeline sends its records. Every call returns at once and
// queues the record; `onSuccess` runs only once the record was accepted, which is what the
// pipeline's rate-limit keys rely on.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "sdk/foundation/util/DateTime.h"
#include "sdk/services/analytics/Demographic.h"
#include "sdk/services/analytics/adapters/Taxonomy.h"

namespace Qavix::Metrics::Analytics::Adapters {

using OnSuccess = std::function<void()>;
using OptText = std::optional<std::string>;
using OptTaxonomy = std::optional<Taxonomy>;
using OptDateTime = std::optional<Qavix::Core::Util::DateTime>;
using Qavix::Core::Util::DateTime;

class TrackServiceBase {
 public:
  virtual ~TrackServiceBase() = default;

  // A call with five arguments whose last two are {} matches both LogCount overloads equally and
  // does not compile. Pass the fourth as a typed OptText or OptDateTime to choose one.
  virtual void LogCount(const std::string& counter, std::int64_t value, const OptTaxonomy& taxonomy,
                        const OptText& attribute, OnSuccess onSuccess = {}) = 0;
  virtual void LogCount(const std::string& counter, std::int64_t value, const OptTaxonomy& taxonomy,
                        const OptDateTime& overrideFromTime, const OptText& attribute, OnSuccess onSuccess = {}) = 0;
  // The time follows the action, so a caller who has a time but no action must still pass {} in
  // the action's place.
  virtual void LogLevel(const std::string& level, OnSuccess onSuccess = {}, const OptDateTime& clientDeviceTs = {}) = 0;
  // Here the device time is required and stands before the taxonomy, whereas the click and
  // language calls put it last with a default of none.
  virtual void LogMessage(const std::string& channel, const std::string& status, const OptDateTime& clientDeviceTs,
                          const OptTaxonomy& taxonomy, OnSuccess onSuccess = {}) = 0;
  virtual void LogMessageClick(const std::string& channel, const std::string& clickType, const OptTaxonomy& taxonomy,
                               OnSuccess onSuccess = {}, const OptDateTime& clientDeviceTs = {}) = 0;
  virtual void LogMessageClickSendKey(const std::string& sendKey, const std::string& clickType,
                                      OnSuccess onSuccess = {}, const OptDateTime& clientDeviceTs = {}) = 0;
  virtual void LogInstall(const std::string& channel, const OptDateTime& overrideFromTime,
                          OnSuccess onSuccess = {}) = 0;
  virtual void LogLanguage(const std::string& language, bool isChanged, const OptTaxonomy& taxonomy,
                           OnSuccess onSuccess = {}, const OptDateTime& clientDeviceTs = {}) = 0;
  virtual void LogVisit(const std::string& channel, bool isActive, OnSuccess onSuccess = {},
                        const OptDateTime& clientDeviceTs = {}) = 0;
  // `activeTime` none is sent as no active time.
  virtual void LogSession(const DateTime& startSession, const DateTime& endSession, const OptDateTime& activeTime,
                          const OptTaxonomy& taxonomy, const OptText& attribute1, OnSuccess onSuccess = {},
                          const OptDateTime& clientDeviceTs = {}) = 0;
  virtual void LogAssociate(const std::string& attribute, const std::string& value, const OptTaxonomy& taxonomy,
                            OnSuccess onSuccess = {}, const OptDateTime& clientDeviceTs = {}) = 0;
  // The last three amounts are neighbouring doubles with the total ahead of amount2 and amount3,
  // so a swapped pair still compiles.
  virtual void LogEconomy(double amount1, const std::string& currency1, const std::string& currencyFlow,
                          double totalAmount, double amount2, double amount3, const OptTaxonomy& taxonomy,
                          OnSuccess onSuccess = {}, const OptDateTime& clientDeviceTs = {}) = 0;
  // Each currency comes before its amount here, the reverse of LogEconomy, where amount1 comes
  // before currency1.
  virtual void LogPayment(const std::string& transactionId, const std::string& currency1, double amount1,
                          const std::string& currency2, double amount2, OnSuccess onSuccess = {},
                          const OptDateTime& clientDeviceTs = {}) = 0;
  virtual void LogDemographic(const Demographic& demographic, OnSuccess onSuccess = {},
                              const OptDateTime& clientDeviceTs = {}) = 0;
  virtual void SendImmediately() = 0;

  // None stays distinct from an id of 0, so callers must test for presence and not for a zero
  // value.
  virtual std::optional<std::int64_t> AppLoadId() = 0;
  virtual std::optional<std::int64_t> InitializeAppLoadId() = 0;
  virtual std::optional<std::int64_t> RefreshAppLoadId() = 0;
};

}  // namespace Qavix::Metrics::Analytics::Adapters
