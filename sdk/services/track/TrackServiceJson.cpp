#include "sdk/services/track/TrackServiceJson.h"

#include <cctype>
#include <map>
#include <stdexcept>

#include "sdk/foundation/json/Json.h"
#include "sdk/services/track/TrackPreconditions.h"
#include "sdk/services/track/TrackTime.h"
#include "sdk/services/track/TrackUtils.h"

namespace Qavix::Qdk::Services::Track {

namespace {

using Qavix::Core::Json::JsonObject;
using Qavix::Core::Json::JsonValue;

LogBatchOutcome BatchError(bool retryable, const std::string& message,
                           std::shared_ptr<Qavix::Core::ErrorInfo<>> inner = nullptr, int status = 0,
                           std::string reply = {}) {
  return LogBatchOutcome::Error(LogBatchError{retryable, status, std::move(reply)}, message, std::move(inner));
}

const JsonValue& Required(const JsonObject& object, std::string_view key, const char* what) {
  const JsonValue* v = object.Find(key);
  if (v == nullptr || v->IsNull()) throw std::runtime_error(what);
  return *v;
}

std::int64_t RequiredInt(const JsonObject& object, std::string_view key, const char* what) {
  const auto* n = Required(object, key, what).AsLong();
  if (n == nullptr) throw std::runtime_error(what);
  return *n;
}

std::int64_t OptionalInt(const JsonObject& object, std::string_view key, const char* what) {
  const JsonValue* v = object.Find(key);
  if (v == nullptr || v->IsNull()) return 0;
  if (v->AsLong() == nullptr) throw std::runtime_error(what);
  return *v->AsLong();
}

std::string OptionalText(const JsonObject& object, std::string_view key, const char* what) {
  const JsonValue* v = object.Find(key);
  if (v == nullptr || v->IsNull()) return std::string();
  if (v->AsString() == nullptr) throw std::runtime_error(what);
  return *v->AsString();
}

struct RecordReply {
  int errorCode = 0;
  std::string errorMsg;
};

struct BatchReply {
  int httpCode = 0;
  int errorCode = 0;
  std::string errorMsg;
  std::map<std::int64_t, RecordReply> records;
};

LogBatchCallResult CallError(int code, const std::string& message) {
  return LogBatchCallResult::Error(static_cast<LogBatchCallError>(code), message);
}

std::string SinglePath(const std::string& type) {
  std::string name = type;
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  std::string path = "/track/log";
  path.append(name);
  return path;
}

}  // namespace

TrackServiceJson::TrackServiceJson(std::shared_ptr<Common::IServiceClient> serviceClient,
                                   std::shared_ptr<const StandardPropsStrategyBase> standardPropsStrategy,
                                   std::shared_ptr<TrackAppLoadIdProviderBase> appLoadIdProvider,
                                   std::shared_ptr<TrackHooks> trackHooks)
    : _serviceClient(std::move(serviceClient)),
      _factory(std::make_shared<JsonTrackCallFactory>()),
      _standardPropsStrategy(std::move(standardPropsStrategy)),
      _appLoadIdProvider(std::move(appLoadIdProvider)),
      _trackHooks(std::move(trackHooks)) {
  TrackPreconditions::Check(_serviceClient != nullptr, "serviceClient");
  TrackPreconditions::Check(_appLoadIdProvider != nullptr, "appLoadIdProvider");
  TrackPreconditions::Check(_trackHooks != nullptr, "trackHooks");
  if (!_standardPropsStrategy) _standardPropsStrategy = std::make_shared<Draft5StandardPropsStrategy>(_serviceClient);
}

std::optional<std::int64_t> TrackServiceJson::AppLoadId() {
  return _appLoadIdProvider ? _appLoadIdProvider->CurrentAppLoadId(this) : std::nullopt;
}
std::optional<std::int64_t> TrackServiceJson::InitializeAppLoadId() {
  return _appLoadIdProvider ? _appLoadIdProvider->InitializeAppLoadId(this) : std::nullopt;
}
std::optional<std::int64_t> TrackServiceJson::RefreshAppLoadId() {
  return _appLoadIdProvider ? _appLoadIdProvider->RefreshAppLoadId(this) : std::nullopt;
}

void TrackServiceJson::WriteSessionAndLoadId(TrackJsonFragment& body) {
  auto session = _serviceClient ? _serviceClient->Session() : nullptr;
  if (session && session->HasPlayerId()) body.Put("playerId", session->PlayerId().ToString());
  if (_appLoadIdProvider) {
    if (auto id = _appLoadIdProvider->KnownAppLoadId()) body.Put("appLoadId", std::to_string(*id));
  }
}

std::optional<std::string> TrackServiceJson::BuildBatchBody(const std::vector<TrackCallPtr>& trackCalls) {
  const std::string uuid = TrackUtils::NewGuidText();
  int nextIndex = 0;
  // Groups keyed by uuid, in the order they were opened.
  std::vector<std::pair<std::string, std::string>> groups;
  std::map<std::string, std::size_t, std::less<>> groupByUuid;
  std::string heartbeatTime;
  for (const auto& call : trackCalls) {
    if (!call) continue;
    if (!HasTag(call->Tag(), TrackCallTag::ProcessedThroughBatchedTrackService) && _trackHooks)
      _trackHooks->RaiseTrackCallsGenerated(call->TrackType(), 1);
    if (!call->BatchUuid()) call->SetBatch(uuid, nextIndex++);
    const std::string& callUuid = *call->BatchUuid();
    auto it = groupByUuid.find(callUuid);
    if (it == groupByUuid.end()) {
      it = groupByUuid.emplace(callUuid, groups.size()).first;
      groups.emplace_back(callUuid, std::string());
    }
    std::string& records = groups[it->second].second;
    if (!records.empty()) records.push_back(',');
    records.push_back('{');
    TrackJsonFragment record(call->SerializeData());
    record.Put("qtrackEvent", call->TrackType());
    record.Put("index", static_cast<std::int64_t>(call->BatchIndex()));
    if (HasTag(call->Tag(), TrackCallTag::HeartbeatStat)) record.Put("phylum", TrackTime::NowUnixSeconds());
    records += record.ToString();
    records.push_back('}');
  }
  TrackJsonFragment body;
  body.Raw("{");
  body.Key("batches");
  body.Raw("[");
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (i > 0) body.Raw(",");
    body.Raw("{\"batchUuid\":");
    std::string quoted;
    TrackJsonFragment::AppendEscaped(quoted, groups[i].first);
    body.Raw(quoted);
    body.Raw(",\"records\":[");
    body.Raw(groups[i].second);
    body.Raw("]}");
  }
  body.Raw("]");
  if (!_standardPropsStrategy || !_standardPropsStrategy->Write(body, true, true)) return std::nullopt;
  WriteSessionAndLoadId(body);
  body.Raw("}");
  return body.TakeText();
}

LogBatchResult TrackServiceJson::ParseBatchReply(const std::string& body, const std::vector<TrackCallPtr>& trackCalls) {
  const JsonValue parsed = Qavix::Core::Json::Deserialize(body);
  const JsonObject* root = parsed.Object();
  if (root == nullptr) throw std::runtime_error("Unable to parse logBatch response json. Null content");
  (void)RequiredInt(*root, "batches", "Unable to parse logBatch response json. Null content");
  std::map<std::string, BatchReply, std::less<>> batches;
  bool anyBatchResults = false;
  if (const JsonValue* list = root->Find("batchResults"); list != nullptr && !list->IsNull()) {
    const auto* entries = list->Array();
    if (entries == nullptr) throw std::runtime_error("Unable to parse logBatch response json. Null content");
    anyBatchResults = true;
    for (const JsonValue& entry : *entries) {
      const JsonObject* b = entry.Object();
      constexpr const char* bad = "Unable to parse logBatch batch response json. Null content";
      if (b == nullptr) throw std::runtime_error(bad);
      const auto* uuid = Required(*b, "batchUuid", bad).AsString();
      if (uuid == nullptr) throw std::runtime_error(bad);
      BatchReply reply;
      reply.httpCode = static_cast<int>(OptionalInt(*b, "httpCode", bad));
      reply.errorCode = static_cast<int>(OptionalInt(*b, "errorCode", bad));
      reply.errorMsg = OptionalText(*b, "errorMsg", bad);
      if (reply.httpCode == 200) {
        constexpr const char* badRecord = "Unable to parse logBatch batch record response json. Null content";
        if (const JsonValue* recs = b->Find("records"); recs != nullptr && !recs->IsNull()) {
          const auto* items = recs->Array();
          if (items == nullptr) throw std::runtime_error(badRecord);
          for (const JsonValue& item : *items) {
            const JsonObject* r = item.Object();
            if (r == nullptr) throw std::runtime_error(badRecord);
            const auto index = RequiredInt(*r, "index", badRecord);
            reply.records[index] = RecordReply{static_cast<int>(OptionalInt(*r, "errorCode", badRecord)),
                                               OptionalText(*r, "errorMsg", badRecord)};
          }
        }
      }
      batches[*uuid] = std::move(reply);
    }
  }
  std::vector<LogBatchCallResult> results;
  results.reserve(trackCalls.size());
  for (const auto& call : trackCalls) {
    if (!anyBatchResults || !call || !call->BatchUuid()) {
      results.push_back(LogBatchCallResult::Success());
      continue;
    }
    auto it = batches.find(*call->BatchUuid());
    if (it == batches.end()) {
      results.push_back(LogBatchCallResult::Success());
    } else if (it->second.httpCode != 200) {
      results.push_back(CallError(it->second.errorCode, it->second.errorMsg));
    } else {
      auto rec = it->second.records.find(call->BatchIndex());
      if (rec == it->second.records.end()) {
        results.push_back(LogBatchCallResult::Success());
      } else {
        results.push_back(CallError(rec->second.errorCode, rec->second.errorMsg));
      }
    }
  }
  return LogBatchResult(std::move(results));
}

bool TrackServiceJson::IsRetryableFailure(const Common::StringResult& result) {
  if (result.IsRetryable()) return true;
  const auto& response = result.Response();
  if (!response) return true;  // a time-out, no network, a dropped connection
  const int status = response->Status();
  if (status == 0) return true;
  return status == 408 || status == 429 || status >= 500;
}

LogBatchTask TrackServiceJson::LogBatch(const std::vector<TrackCallPtr>& trackCalls) {
  if (!_serviceClient) return LogBatchTask::FromResult(BatchError(false, "Precondition failed"));
  auto body = BuildBatchBody(trackCalls);
  if (!body) {
    return LogBatchTask::FromResult(BatchError(false, "Failed to write standard properties to service request"));
  }
  auto calls = trackCalls;
  return _serviceClient->RequestString(std::string(LogBatchPath), Common::WebMethod::Post, Common::OptionalText(*body))
      .ContinueWith([calls](const Common::StringTask& task) -> LogBatchOutcome {
        const Common::StringResult& result = task.Result();  // a fault or cancellation passes on
        const auto& response = result.Response();
        const int status = response ? response->Status() : 0;
        if (!result.IsSuccessful()) {
          return BatchError(IsRetryableFailure(result), "Failed to extract response", result.ErrorInfo(), status,
                            response ? response->Text() : std::string());
        }
        try {
          return LogBatchOutcome::Success(ParseBatchReply(result.ResponseValue(), calls));
        } catch (...) {
          auto inner = std::make_shared<Qavix::Core::ErrorInfo<>>(
              Qavix::Core::Util::AnyValue(), std::string("Unexpected response."), nullptr, std::current_exception());
          return BatchError(false, "Failed to extract response", inner, status, result.ResponseValue());
        }
      });
}

TrackTask TrackServiceJson::SendSingle(const TrackCallPtr& call) {
  if (!call) return TrackTask::FromResult(TrackResult::Error(Qavix::Core::Util::AnyValue(), "Precondition failed"));
  if (_trackHooks) _trackHooks->RaiseTrackCallsGenerated(call->TrackType(), 1);
  TrackJsonFragment rest;
  if (!_standardPropsStrategy || !_standardPropsStrategy->Write(rest, true, true)) {
    return TrackTask::FromResult(
        TrackResult::Error(Qavix::Core::Util::AnyValue(), "serviceClient.Session.Qid cannot be parsed"));
  }
  WriteSessionAndLoadId(rest);
  std::string text;
  text.reserve(call->SerializeData().size() + rest.ToString().size() + 3);
  text.push_back('{');
  text.append(call->SerializeData());
  text.push_back(',');
  text.append(rest.ToString());
  text.push_back('}');
  return _serviceClient
      ->RequestString(SinglePath(call->TrackType()), Common::WebMethod::Post, Common::OptionalText(text))
      .ContinueWith([](const Common::StringTask& task) -> TrackResult {
        const Common::StringResult& result = task.Result();
        if (!result.IsSuccessful()) return TrackResult::Error(result.ErrorInfo(), true);
        if (result.ResponseValue() != "true")
          return TrackResult::Error(Qavix::Core::Util::AnyValue(), "Server returned unrecognized data for track call.");
        return TrackResult::Success();
      });
}

namespace {

constexpr const char* ExceptionMessage = "Exception has been thrown in TrackServiceJson.";
constexpr const char* UnrecognizedMessage = "Server returned unrecognized data for track call.";

// The envelope's "data" member when the reply is an object that has one; else the reply itself.
const JsonValue& Payload(const JsonValue& body) {
  if (const JsonObject* object = body.Object()) {
    if (const JsonValue* data = object->Find("data"); data != nullptr && !data->IsNull()) return *data;
  }
  return body;
}

std::string Braced(const TrackJsonFragment& pairs) {
  std::string text = "{";
  text += pairs.ToString();
  text += "}";
  return text;
}

}  // namespace

std::string TrackServiceJson::ParseSendKeyReply(const std::string& body) {
  const JsonValue parsed = Qavix::Core::Json::Deserialize(body);
  const JsonValue& payload = Payload(parsed);
  if (const auto* text = payload.AsString(); text != nullptr && !text->empty()) return *text;
  if (const JsonObject* object = payload.Object()) {
    if (const JsonValue* key = object->Find("sendKey"); key != nullptr && key->AsString() && !key->AsString()->empty())
      return *key->AsString();
  }
  throw std::runtime_error(UnrecognizedMessage);
}

AnalyticsFlowResponse TrackServiceJson::ParseAnalyticsFlowReply(const std::string& body) {
  const JsonValue parsed = Qavix::Core::Json::Deserialize(body);
  const JsonObject* object = Payload(parsed).Object();
  if (object == nullptr) throw std::runtime_error(UnrecognizedMessage);
  const JsonValue* flow = object->Find("analyticsFlow");
  if (flow == nullptr || flow->AsString() == nullptr) throw std::runtime_error(UnrecognizedMessage);
  AnalyticsFlowResponse response{*flow->AsString(), false};
  if (const JsonValue* sandbox = object->Find("isSandbox"); sandbox != nullptr && !sandbox->IsNull()) {
    if (sandbox->AsBool() == nullptr) throw std::runtime_error(UnrecognizedMessage);
    response.IsSandbox = *sandbox->AsBool();
  }
  return response;
}

std::vector<bool> TrackServiceJson::ParseMultiReply(const std::string& body, std::size_t calls) {
  const JsonValue parsed = Qavix::Core::Json::Deserialize(body);
  const JsonValue& payload = Payload(parsed);
  if (const bool* all = payload.AsBool(); all != nullptr && *all) return std::vector<bool>(calls, true);
  const auto* items = payload.Array();
  if (items == nullptr || items->size() != calls) throw std::runtime_error(UnrecognizedMessage);
  std::vector<bool> results;
  results.reserve(calls);
  for (const JsonValue& item : *items) {
    if (item.AsBool() == nullptr) throw std::runtime_error(UnrecognizedMessage);
    results.push_back(*item.AsBool());
  }
  return results;
}

SendKeyTask TrackServiceJson::RequestSendKey(const char* path, const char* failedCheck,
                                             const std::function<bool(TrackJsonFragment&)>& write) {
  try {
    TrackJsonFragment body;
    if (!_serviceClient || !write(body) || !Draft4StandardPropsStrategy(_serviceClient).Write(body, false, true)) {
      return SendKeyTask::FromResult(SendKeyResult::Failure(TrackResult::Error({}, std::string(failedCheck))));
    }
    return _serviceClient->RequestString(std::string(path), Common::WebMethod::Post, Common::OptionalText(Braced(body)))
        .ContinueWith([](const Common::StringTask& task) -> SendKeyResult {
          const Common::StringResult& result = task.Result();
          if (!result.IsSuccessful()) return SendKeyResult::Failure(TrackResult::Error(result.ErrorInfo(), true));
          try {
            return SendKeyResult::Success(ParseSendKeyReply(result.ResponseValue()));
          } catch (...) {
            return SendKeyResult::Failure(
                TrackResult::Error({}, std::string(UnrecognizedMessage), nullptr, std::current_exception()));
          }
        });
  } catch (...) {
    return SendKeyTask::FromResult(SendKeyResult::Failure(
        TrackResult::Error({}, std::string(ExceptionMessage), nullptr, std::current_exception())));
  }
}

SendKeyTask TrackServiceJson::BuildSendKey(const BuildSendKeyArgs& args) {
  return RequestSendKey("/track/buildSendKey", "Precondition failed when creating BuildSendKey",
                        [&](TrackJsonFragment& body) { return TrackUtils::WriteBuildSendKey(body, args); });
}

SendKeyTask TrackServiceJson::RebuildSendKey(const RebuildSendKeyArgs& args) {
  return RequestSendKey("/track/rebuildSendKey", "Precondition failed when creating RebuildSendKey",
                        [&](TrackJsonFragment& body) { return TrackUtils::WriteRebuildSendKey(body, args); });
}

AnalyticsFlowTask TrackServiceJson::RequestAnalyticsFlow(const char* path, const std::string& appId) {
  try {
    if (!_serviceClient) {
      return AnalyticsFlowTask::FromResult(
          AnalyticsFlowResult::Failure(TrackResult::Error({}, std::string("Precondition failed"))));
    }
    TrackJsonFragment body;
    body.Put("appId", appId);
    return _serviceClient->RequestString(std::string(path), Common::WebMethod::Post, Common::OptionalText(Braced(body)))
        .ContinueWith([](const Common::StringTask& task) -> AnalyticsFlowResult {
          const Common::StringResult& result = task.Result();
          if (!result.IsSuccessful()) return AnalyticsFlowResult::Failure(TrackResult::Error(result.ErrorInfo(), true));
          try {
            return AnalyticsFlowResult::Success(ParseAnalyticsFlowReply(result.ResponseValue()));
          } catch (...) {
            return AnalyticsFlowResult::Failure(
                TrackResult::Error({}, std::string(UnrecognizedMessage), nullptr, std::current_exception()));
          }
        });
  } catch (...) {
    return AnalyticsFlowTask::FromResult(AnalyticsFlowResult::Failure(
        TrackResult::Error({}, std::string(ExceptionMessage), nullptr, std::current_exception())));
  }
}

AnalyticsFlowTask TrackServiceJson::GetAnalyticsFlow(const std::string& appId) {
  return RequestAnalyticsFlow("/track/getAnalyticsFlow", appId);
}

AnalyticsFlowTask TrackServiceJson::GetSandboxAndAnalyticsFlow(const std::string& appId) {
  return RequestAnalyticsFlow("/track/getSandboxAndAnalyticsFlow", appId);
}

TrackMultiTask TrackServiceJson::SendMulti(const char* path, const char* member,
                                           const std::vector<TrackCallPtr>& calls) {
  try {
    std::string records;
    std::size_t count = 0;
    for (const auto& call : calls) {
      if (!call) continue;
      if (_trackHooks) _trackHooks->RaiseTrackCallsGenerated(call->TrackType(), 1);
      TrackJsonFragment record(call->SerializeData());
      record.Put("qtrackEvent", call->TrackType());
      if (HasTag(call->Tag(), TrackCallTag::HeartbeatStat)) record.Put("phylum", TrackTime::NowUnixSeconds());
      if (count++ > 0) records.push_back(',');
      records += Braced(record);
    }
    TrackJsonFragment body;
    body.Raw("{");
    body.Key(member);
    body.Raw("[");
    body.Raw(records);
    body.Raw("]");
    if (!_serviceClient || !_standardPropsStrategy || !_standardPropsStrategy->Write(body, true, true)) {
      return TrackMultiTask::FromResult(TrackMultiResult::Failure(
          TrackResult::Error({}, std::string("serviceClient.Session.Qid cannot be parsed")), false));
    }
    WriteSessionAndLoadId(body);
    body.Raw("}");
    return _serviceClient
        ->RequestString(std::string(path), Common::WebMethod::Post, Common::OptionalText(body.TakeText()))
        .ContinueWith([count](const Common::StringTask& task) -> TrackMultiResult {
          const Common::StringResult& result = task.Result();
          if (!result.IsSuccessful())
            return TrackMultiResult::Failure(TrackResult::Error(result.ErrorInfo(), true), IsRetryableFailure(result));
          try {
            return TrackMultiResult::Success(ParseMultiReply(result.ResponseValue(), count));
          } catch (...) {
            return TrackMultiResult::Failure(
                TrackResult::Error({}, std::string(UnrecognizedMessage), nullptr, std::current_exception()), false);
          }
        });
  } catch (...) {
    return TrackMultiTask::FromResult(TrackMultiResult::Failure(
        TrackResult::Error({}, std::string(ExceptionMessage), nullptr, std::current_exception()), false));
  }
}

TrackMultiTask TrackServiceJson::LogMulti(const std::vector<TrackCallPtr>& trackCalls) {
  return SendMulti("/track/logMulti", "data", trackCalls);
}

TrackMultiTask TrackServiceJson::LogMultiCount(const std::vector<TrackCallPtr>& countCalls) {
  return SendMulti("/track/logMultiCount", "logs", countCalls);
}

TrackTask TrackServiceJson::LogCount(const std::string& counter, std::optional<std::int64_t> value,
                                     const std::optional<Taxonomy>& taxonomy, const OptText& attribute,
                                     std::optional<bool> sampleByUser, std::optional<double> sampleRate,
                                     OptTime overrideFromTime, const OptText& overrideAppId) {
  return SendSingle(_factory->CreateCountTrack(counter, value, taxonomy, attribute, sampleByUser, sampleRate,
                                               overrideFromTime, overrideAppId));
}
TrackTask TrackServiceJson::LogCountDetail(const CountDetailArgs& a) {
  return SendSingle(_factory->CreateCountDetailTrack(a));
}
TrackTask TrackServiceJson::LogPerf(const PerfArgs& a) {
  return SendSingle(_factory->CreatePerfTrack(a));
}
TrackTask TrackServiceJson::LogLanguage(const LanguageArgs& a) {
  return SendSingle(_factory->CreateLanguageTrack(a));
}
TrackTask TrackServiceJson::LogDemographic(const DemographicArgs& a) {
  return SendSingle(_factory->CreateDemographicTrack(a));
}
TrackTask TrackServiceJson::LogVisit(const VisitArgs& a) {
  return SendSingle(_factory->CreateVisitTrack(a));
}
TrackTask TrackServiceJson::LogSession(const SessionArgs& a) {
  return SendSingle(_factory->CreateSessionTrack(a));
}
TrackTask TrackServiceJson::LogInstall(const InstallArgs& a) {
  return SendSingle(_factory->CreateInstallTrack(a));
}
TrackTask TrackServiceJson::LogUninstall(const UninstallArgs& a) {
  return SendSingle(_factory->CreateUninstallTrack(a));
}
TrackTask TrackServiceJson::LogAssociate(const AssociateArgs& a) {
  return SendSingle(_factory->CreateAssociateTrack(a));
}
TrackTask TrackServiceJson::LogMilestone(const MilestoneArgs& a) {
  return SendSingle(_factory->CreateMilestoneTrack(a));
}
TrackTask TrackServiceJson::LogLevel(const LevelArgs& a) {
  return SendSingle(_factory->CreateLevelTrack(a));
}
TrackTask TrackServiceJson::LogMessage(const MessageArgs& a) {
  return SendSingle(_factory->CreateMessageTrack(a));
}
TrackTask TrackServiceJson::LogMessageClickSendKey(const MessageClickSendKeyArgs& a) {
  return SendSingle(_factory->CreateMessageClickSendKeyTrack(a));
}
TrackTask TrackServiceJson::LogMessageClick(const MessageClickArgs& a) {
  return SendSingle(_factory->CreateMessageClickTrack(a));
}
TrackTask TrackServiceJson::LogEconomy(const EconomyArgs& a) {
  return SendSingle(_factory->CreateEconomyTrack(a));
}
TrackTask TrackServiceJson::LogPayment(const PaymentArgs& a) {
  return SendSingle(_factory->CreatePaymentTrack(a));
}
TrackTask TrackServiceJson::LogNumFriends(const NumFriendsArgs& a) {
  return SendSingle(_factory->CreateNumFriendsTrack(a));
}
TrackTask TrackServiceJson::LogEncryptAssociate(const EncryptAssociateArgs& a) {
  return SendSingle(_factory->CreateEncryptAssociateTrack(a));
}
TrackTask TrackServiceJson::LogSocialNetworkTransition(const SocialNetworkTransitionArgs& a) {
  return SendSingle(_factory->CreateSocialNetworkTransitionTrack(a));
}
TrackTask TrackServiceJson::LogVisitSendKey(const VisitSendKeyArgs& a) {
  return SendSingle(_factory->CreateVisitSendKeyTrack(a));
}
TrackTask TrackServiceJson::LogPreInstall(const PreInstallArgs& a) {
  return SendSingle(_factory->CreatePreInstallTrack(a));
}
TrackTask TrackServiceJson::LogInstallSendKey(const SendKeyInstallArgs& a) {
  return SendSingle(_factory->CreateInstallSendKeyTrack(a));
}
TrackTask TrackServiceJson::LogPreinstallSendkey(const SendKeyInstallArgs& a) {
  return SendSingle(_factory->CreatePreinstallSendkeyTrack(a));
}
TrackTask TrackServiceJson::LogAppFriend(const AppFriendArgs& a) {
  return SendSingle(_factory->CreateAppFriendTrack(a));
}
TrackTask TrackServiceJson::LogAuth(const AuthArgs& a) {
  return SendSingle(_factory->CreateAuthTrack(a));
}
TrackTask TrackServiceJson::LogMessageSendKey(const MessageSendKeyArgs& a) {
  return SendSingle(_factory->CreateMessageSendKeyTrack(a));
}
TrackTask TrackServiceJson::LogSocial(const SocialArgs& a) {
  return SendSingle(_factory->CreateSocialTrack(a));
}
TrackTask TrackServiceJson::LogGoodsPurchase(const GoodsArgs& a) {
  return SendSingle(_factory->CreateGoodsPurchaseTrack(a));
}
TrackTask TrackServiceJson::LogGoodsUse(const GoodsArgs& a) {
  return SendSingle(_factory->CreateGoodsUseTrack(a));
}
TrackTask TrackServiceJson::LogUserAgent(const UserAgentArgs& a) {
  return SendSingle(_factory->CreateUserAgentTrack(a));
}

}  // namespace Qavix::Qdk::Services::Track
