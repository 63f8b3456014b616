/*
 * Lets tests check what analytics code logs without a track service behind it. The Log overrides
 * turn their arguments into a RecordedCall and pass it to the private Add, which appends it to
 * Calls and then looks at Accept. SendImmediately and the calls that initialize or refresh the
 * load id are counted in fields of their own instead. A test sets Accept before the code under
 * test runs and reads the public fields afterwards.
 */
#pragma once

// A track facade that records every record it is handed, in order, and accepts (runs the success
// action of) each one unless told to refuse.

#include <string>
#include <vector>

#include "sdk/services/analytics/adapters/TrackServiceBase.h"

namespace Qavix::Metrics::Analytics::Testing {

using namespace Qavix::Metrics::Analytics::Adapters;

// One flat type serves all kinds, so a field that a kind does not use keeps its default. A 0,
// false or empty value can therefore mean unused as well as logged.
struct RecordedCall {
  std::string Kind;     // "count", "session", "install", "visit", "language", "demographic", ...
  std::string Counter;  // counter, channel, attribute name, level, language ...
  std::int64_t Value = 0;
  OptTaxonomy Taxonomy;
  OptText Attribute;
  OptDateTime Time;  // client time or override time
  // In the order of the call's arguments: four for economy, two for payment, none for the other
  // kinds.
  std::vector<double> Amounts;
  // What comes with the main text: a status, click type, associated value or currency flow, or
  // both currencies of a payment.
  std::vector<std::string> Texts;
  // The active flag of a visit or the changed flag of a language.
  bool IsActive = false;
  // Set for sessions only, where Active can still be empty.
  OptDateTime Start, End, Active;
};

class RecordingTrackService : public TrackServiceBase {
 public:
  std::vector<RecordedCall> Calls;
  // Read as each record comes in, so a change affects later records and does not run an action
  // that was skipped earlier.
  bool Accept = true;
  // Not part of Calls, so Clear leaves this and the two counts below as they are.
  int SendImmediatelyCount = 0;
  int InitializeCount = 0;
  int RefreshCount = 0;

  // The calls of one kind, or counters with one name.
  std::vector<RecordedCall> Counters(const std::string& counter) const;
  // One text per call in logging order, which lets a test compare a whole sequence at once.
  std::vector<std::string> Kinds() const;
  void Clear() { Calls.clear(); }

  void LogCount(const std::string& counter, std::int64_t value, const OptTaxonomy& taxonomy, const OptText& attribute,
                OnSuccess onSuccess = {}) override;
  void LogCount(const std::string& counter, std::int64_t value, const OptTaxonomy& taxonomy,
                const OptDateTime& overrideFromTime, const OptText& attribute, OnSuccess onSuccess = {}) override;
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
  void SendImmediately() override { ++SendImmediatelyCount; }
  std::optional<std::int64_t> AppLoadId() override { return 7; }
  std::optional<std::int64_t> InitializeAppLoadId() override {
    ++InitializeCount;
    return 7;
  }
  // The id stays 7 after a refresh, so RefreshCount is the sign that one happened.
  std::optional<std::int64_t> RefreshAppLoadId() override {
    ++RefreshCount;
    return 7;
  }

 private:
  // The logging overrides all end here, so none of them has to look at Accept itself.
  void Add(RecordedCall call, const OnSuccess& onSuccess);
};

}  // namespace Qavix::Metrics::Analytics::Testing
