/*
 * Copies the arguments of each logging call into one RecordedCall and hands it to Add, which
 * stores it and may run the success action. As all kinds share one record type, the main text of a
 * call goes into Counter whatever its meaning, further texts go into Texts and amounts into
 * Amounts. Tests read the outcome from Calls directly or through Counters and Kinds, so the Kind
 * strings set here are the ones they compare with.
 */
#include "tests/sdk/services/analytics/RecordingTrackService.h"

namespace Qavix::Metrics::Analytics::Testing {

// Returns copies in logging order, so a later Clear does not touch them. The test of Kind is
// needed because other kinds keep their own text in Counter: a visit on channel x must not pass
// for a counter named x.
std::vector<RecordedCall> RecordingTrackService::Counters(const std::string& counter) const {
  std::vector<RecordedCall> out;
  for (const auto& c : Calls) {
    if (c.Kind == "count" && c.Counter == counter) out.push_back(c);
  }
  return out;
}

// Counters carry their name and other kinds do not: a count of x followed by an install gives
// count:x, install.
std::vector<std::string> RecordingTrackService::Kinds() const {
  std::vector<std::string> out;
  for (const auto& c : Calls) out.push_back(c.Kind == "count" ? "count:" + c.Counter : c.Kind);
  return out;
}

// The record is stored before the action runs, so an action that logs again adds its own record
// after this one. A refused record is stored too; with Accept false just the action is left out.
// The action may be empty, so it is tested before the call.
void RecordingTrackService::Add(RecordedCall call, const OnSuccess& onSuccess) {
  Calls.push_back(std::move(call));
  if (Accept && onSuccess) onSuccess();
}

void RecordingTrackService::LogCount(const std::string& counter, std::int64_t value, const OptTaxonomy& taxonomy,
                                     const OptText& attribute, OnSuccess onSuccess) {
  // The std::nullopt in fourth place selects the other overload and leaves Time empty.
  LogCount(counter, value, taxonomy, std::nullopt, attribute, std::move(onSuccess));
}

void RecordingTrackService::LogCount(const std::string& counter, std::int64_t value, const OptTaxonomy& taxonomy,
                                     const OptDateTime& overrideFromTime, const OptText& attribute,
                                     OnSuccess onSuccess) {
  RecordedCall c;
  c.Kind = "count";
  c.Counter = counter;
  c.Value = value;
  c.Taxonomy = taxonomy;
  c.Attribute = attribute;
  c.Time = overrideFromTime;
  Add(std::move(c), onSuccess);
}

// The level is kept as the caller's text, with no conversion to a number.
void RecordingTrackService::LogLevel(const std::string& level, OnSuccess onSuccess, const OptDateTime& ts) {
  RecordedCall c;
  c.Kind = "level";
  c.Counter = level;
  c.Time = ts;
  Add(std::move(c), onSuccess);
}

void RecordingTrackService::LogMessage(const std::string& channel, const std::string& status, const OptDateTime& ts,
                                       const OptTaxonomy& taxonomy, OnSuccess onSuccess) {
  RecordedCall c;
  c.Kind = "message";
  c.Counter = channel;
  c.Texts = {status};
  c.Time = ts;
  c.Taxonomy = taxonomy;
  Add(std::move(c), onSuccess);
}

void RecordingTrackService::LogMessageClick(const std::string& channel, const std::string& clickType,
                                            const OptTaxonomy& taxonomy, OnSuccess onSuccess, const OptDateTime& ts) {
  RecordedCall c;
  c.Kind = "messageClick";
  c.Counter = channel;
  c.Texts = {clickType};
  c.Taxonomy = taxonomy;
  c.Time = ts;
  Add(std::move(c), onSuccess);
}

// The send key takes the place that the channel has in a messageClick. Taxonomy stays empty
// because this call has none.
void RecordingTrackService::LogMessageClickSendKey(const std::string& sendKey, const std::string& clickType,
                                                   OnSuccess onSuccess, const OptDateTime& ts) {
  RecordedCall c;
  c.Kind = "messageClickSendKey";
  c.Counter = sendKey;
  c.Texts = {clickType};
  c.Time = ts;
  Add(std::move(c), onSuccess);
}

void RecordingTrackService::LogInstall(const std::string& channel, const OptDateTime& overrideFromTime,
                                       OnSuccess onSuccess) {
  RecordedCall c;
  c.Kind = "install";
  c.Counter = channel;
  // Time holds the override time here, while for a visit it holds the client time.
  c.Time = overrideFromTime;
  Add(std::move(c), onSuccess);
}

void RecordingTrackService::LogLanguage(const std::string& language, bool isChanged, const OptTaxonomy& taxonomy,
                                        OnSuccess onSuccess, const OptDateTime& ts) {
  RecordedCall c;
  c.Kind = "language";
  c.Counter = language;
  // IsActive doubles as the changed flag for this kind.
  c.IsActive = isChanged;
  c.Taxonomy = taxonomy;
  c.Time = ts;
  Add(std::move(c), onSuccess);
}

void RecordingTrackService::LogVisit(const std::string& channel, bool isActive, OnSuccess onSuccess,
                                     const OptDateTime& ts) {
  RecordedCall c;
  c.Kind = "visit";
  c.Counter = channel;
  c.IsActive = isActive;
  c.Time = ts;
  Add(std::move(c), onSuccess);
}

// Counter stays empty, as a session comes without a name or channel. Active is one of the
// session's own times and is kept apart from Time, the client time given for the record.
void RecordingTrackService::LogSession(const DateTime& start, const DateTime& end, const OptDateTime& active,
                                       const OptTaxonomy& taxonomy, const OptText& attribute1, OnSuccess onSuccess,
                                       const OptDateTime& ts) {
  RecordedCall c;
  c.Kind = "session";
  c.Start = start;
  c.End = end;
  c.Active = active;
  c.Taxonomy = taxonomy;
  c.Attribute = attribute1;
  c.Time = ts;
  Add(std::move(c), onSuccess);
}

void RecordingTrackService::LogAssociate(const std::string& attribute, const std::string& value,
                                         const OptTaxonomy& taxonomy, OnSuccess onSuccess, const OptDateTime& ts) {
  RecordedCall c;
  c.Kind = "associate";
  c.Counter = attribute;
  c.Texts = {value};
  c.Taxonomy = taxonomy;
  c.Time = ts;
  Add(std::move(c), onSuccess);
}

void RecordingTrackService::LogEconomy(double amount1, const std::string& currency1, const std::string& currencyFlow,
                                       double totalAmount, double amount2, double amount3, const OptTaxonomy& taxonomy,
                                       OnSuccess onSuccess, const OptDateTime& ts) {
  RecordedCall c;
  c.Kind = "economy";
  c.Counter = currency1;
  c.Texts = {currencyFlow};
  // Kept in argument order, so the total is at index 1: a call with amount1 5, total 20, amount2 1
  // and amount3 0 gives {5, 20, 1, 0}.
  c.Amounts = {amount1, totalAmount, amount2, amount3};
  c.Taxonomy = taxonomy;
  c.Time = ts;
  Add(std::move(c), onSuccess);
}

void RecordingTrackService::LogPayment(const std::string& transactionId, const std::string& currency1, double amount1,
                                       const std::string& currency2, double amount2, OnSuccess onSuccess,
                                       const OptDateTime& ts) {
  RecordedCall c;
  c.Kind = "payment";
  c.Counter = transactionId;
  // Texts and Amounts run in parallel: index 0 is the first currency and its amount, index 1 the
  // second.
  c.Texts = {currency1, currency2};
  c.Amounts = {amount1, amount2};
  c.Time = ts;
  Add(std::move(c), onSuccess);
}

void RecordingTrackService::LogDemographic(const Demographic& demographic, OnSuccess onSuccess, const OptDateTime& ts) {
  RecordedCall c;
  c.Kind = "demographic";
  // Of the whole demographic just the locale is kept, so a test cannot check its other fields
  // here. A missing locale looks the same as an empty one.
  c.Counter = demographic.Locale.value_or("");
  c.Time = ts;
  Add(std::move(c), onSuccess);
}

}  // namespace Qavix::Metrics::Analytics::Testing
