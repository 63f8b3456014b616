#include "sdk/services/vexo/VexoService.h"

#include "engine/platform/CryptoLibrary.h"

#include <algorithm>

#include "sdk/foundation/json/Json.h"
#include "sdk/foundation/platform/DeviceInfo.h"
#include "sdk/foundation/results/MultiPreconditions.h"
#include "sdk/foundation/results/Preconditions.h"
#include "sdk/foundation/util/SystemExceptions.h"
#include "sdk/foundation/util/TextOf.h"
#include "sdk/services/common/TaskForwarding.h"
#include "sdk/services/vexo/VexoResultLog.h"

namespace Qavix::Qdk::Services::Vexo {

using Common::JsonResult;
using Qavix::Core::MultiPreconditions;
using Qavix::Core::Preconditions;
using Qavix::Core::Json::JsonArray;
using Qavix::Core::Json::JsonObject;
using Qavix::Core::Json::JsonValue;

std::vector<std::uint8_t> VexoService::_previousHash;
bool VexoService::_hasPreviousHash = false;

namespace {

constexpr const char* kAssignmentsPath = "optimize/v3/assignments";
constexpr const char* kEventsPath = "optimize/v3/events";

std::vector<std::uint8_t> Md5(const std::string& bytes) {
  std::vector<std::uint8_t> digest(EVP_MAX_MD_SIZE);
  unsigned int length = 0;
  if (Engine::CryptoLibrary::Load()) {
    Engine::Crypto().Digest(bytes.data(), bytes.size(), digest.data(), &length, Engine::Crypto().Md5(), nullptr);
  }
  digest.resize(length);
  return digest;
}

// A reply of the wrong shape raises the same exception as a malformed number in its text does, and
// ExtractResponse turns either into the failed result "Unexpected response.".
[[noreturn]] void Malformed(const std::string& what) {
  throw Qavix::Core::FormatException(what);
}

const JsonValue& Required(const JsonObject& object, const char* key) {
  const JsonValue* value = object.Find(key);
  if (!value) Malformed(std::string("The reply lacks \"") + key + "\".");
  return *value;
}

std::string RequiredText(const JsonObject& object, const char* key) {
  const JsonValue& value = Required(object, key);
  if (!value.IsString()) Malformed(std::string("\"") + key + "\" is not a text.");
  return *value.AsString();
}

const JsonArray& RequiredList(const Common::JsonDictionaryPtr& reply, const char* key) {
  if (!reply) Malformed("The reply is empty.");
  const JsonValue& value = Required(*reply, key);
  if (!value.Array()) Malformed(std::string("\"") + key + "\" is not a list.");
  return *value.Array();
}

// Numbers and flags in their invariant text (flags as True/False); texts as they are.
std::optional<std::string> ScalarText(const JsonValue& value) {
  if (auto s = value.AsString()) return *s;
  if (auto b = value.AsBool()) return std::string(*b ? "True" : "False");
  if (auto l = value.AsLong()) return std::to_string(*l);
  if (auto d = value.AsDouble()) return Qavix::Core::Util::TextOf(*d);
  return std::nullopt;
}

std::int32_t CurrentClientId() {
  return static_cast<std::int32_t>(Qavix::Core::Platform::DeviceInfo::ClientId());
}

}  // namespace

VexoService::VexoService(std::shared_ptr<Common::ServiceClientBase> client, Common::SettingsPtr settings) {
  MultiPreconditions checks;
  checks.NotNull(client, "serviceClient");
  checks.NotNull(settings, "settings");
  if (!checks.IsSuccessful()) return;
  _serviceClient = std::move(client);
  _settings = std::move(settings);
  // Ascending by the unsigned bit pattern of the code: -117 first, -1 last.
  std::vector<std::pair<std::string, VexoServiceError>> names = VexoServiceErrorNames();
  std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) {
    return static_cast<std::uint32_t>(a.second) < static_cast<std::uint32_t>(b.second);
  });
  for (const auto& [name, value] : names) _serviceErrors.emplace_back(ToUpperSnakeCase(name), value);
}

VexoService::VexoService(const std::shared_ptr<Common::IServiceClient>& client, Common::SettingsPtr settings)
    : VexoService(std::dynamic_pointer_cast<Common::ServiceClientBase>(client), std::move(settings)) {
  Preconditions::True(!client || _serviceClient, "serviceClient is a ServiceClientBase");
}

std::optional<std::string> VexoService::VexoEnvironmentToString(VexoEnvironment environment) {
  switch (environment) {
    case VexoEnvironment::Production:
      return "production";
    case VexoEnvironment::Staging:
      return "staging";
    case VexoEnvironment::Development:
      return "development";
  }
  return std::nullopt;
}

void VexoService::ResetPreviousHash() {
  _previousHash.clear();
  _hasPreviousHash = false;
}

std::shared_ptr<Common::JsonDictionary> VexoService::BaseBody(std::optional<Common::Qid> user,
                                                              VexoEnvironment environment) const {
  auto body = std::make_shared<JsonObject>();
  body->Set("appId", _settings && _settings->QavixAppId() ? JsonValue(*_settings->QavixAppId()) : JsonValue());
  body->Set("clientId", CurrentClientId());
  body->Set("debug", false);
  const auto session = _serviceClient->Session();
  const Common::Qid qid = user ? *user : (session ? session->Qid() : Common::Qid());
  body->Set("qid", qid.ToString());
  (void)environment;
  return body;
}

Engine::Tasks::Task<AssignmentsResult> VexoService::Assignments(const ExperimentNames& experiments,
                                                                const Attributes& attributes,
                                                                std::optional<Common::Qid> user,
                                                                VexoEnvironment environment,
                                                                bool includeGamewideExperiments) {
  MultiPreconditions checks;
  checks.True(experiments.has_value(), "experiments");
  checks.CheckForFailure(Preconditions::HasUserOrInternalAuth(_serviceClient.get(), user));
  if (!checks.IsSuccessful() || !_serviceClient) {
    return Engine::Tasks::Task<AssignmentsResult>::FromResult(
        AssignmentsResult(std::make_shared<Qavix::Core::ErrorInfo<VexoServiceError>>(VexoServiceError::InternalError,
                                                                                     checks.ErrorMessage())));
  }
  auto list = std::make_shared<JsonArray>();
  for (const auto& name : *experiments) {
    if (!Preconditions::True(name && !name->empty(), "!string.IsNullOrEmpty(experiment)")) continue;
    auto entry = std::make_shared<JsonObject>();
    entry->Set("experiment", *name);
    list->push_back(entry);
  }
  auto body = BaseBody(user, environment);
  body->Set("assignments", list);
  auto env = VexoEnvironmentToString(environment);
  body->Set("environment", env ? JsonValue(*env) : JsonValue());
  body->Set("includeGamewideExperiments", includeGamewideExperiments);
  auto attrs = std::make_shared<JsonObject>();
  for (const auto& [key, value] : attributes) attrs->Set(key, value);
  body->Set("attributes", attrs);

  auto request = _serviceClient->RequestJson(std::string(kAssignmentsPath), Common::WebMethod::Post, body);
  return Common::ContinueOrForward(
      request, [errors = _serviceErrors](const JsonResult& result) { return ParseAssignments(result, errors); });
}

void VexoService::LogReply(const JsonResult& result) {
  if (!result.PeekSuccessful() || !result.Response()) return;
  const std::string text = result.Response()->Text();
  if (text.find(DailyChallengeListsExperiment) != std::string::npos) return;
  auto digest = Md5(text);
  if (_hasPreviousHash && digest == _previousHash) {
    VexoResultLog::Info("Vexo Results: Same as Previous Result");
    return;
  }
  _previousHash = std::move(digest);
  _hasPreviousHash = true;
  VexoResultLog::Info("Vexo Results: " + text);
}

AssignmentsResult VexoService::ParseAssignments(const JsonResult& result,
                                                const Common::ErrorTable<VexoServiceError>& errors) {
  using Info = Qavix::Core::ErrorInfo<VexoServiceError>;
  LogReply(result);
  return Common::ServiceUtils::ExtractResponse<AssignmentsResult>(
      result, errors, VexoServiceError::Unknown, VexoServiceError::ImplementationError,
      [](const Common::JsonDictionaryPtr& reply) {
        auto assignments = std::make_shared<AssignmentsResult::Map>();
        for (const JsonValue& element : RequiredList(reply, "data")) {
          const JsonObject* item = element.Object();
          if (!item) continue;
          const std::string experiment = RequiredText(*item, "experiment");
          std::optional<VexoAssignmentResult> assignment;
          if (const JsonValue* error = item->Find("error"); error && error->Object()) {
            const std::string code = RequiredText(*error->Object(), "code");
            const std::string message = RequiredText(*error->Object(), "message");
            assignment.emplace(GetError(AssignmentErrorNames(), code, message, AssignmentError::Unknown));
          } else {
            const std::string variant = RequiredText(*item, "variant");
            std::optional<std::string> payload;
            if (const JsonValue* p = item->Find("eventPayload")) payload = ScalarText(*p);
            auto variables = std::make_shared<VexoAssignmentResult::Variables>();
            if (const JsonValue* v = item->Find("variables"); v && v->Object()) {
              for (const auto& [name, value] : *v->Object()) {
                if (value.IsNull()) continue;
                if (auto text = ScalarText(value)) {
                  (*variables)[name] = *text;
                } else {
                  (*variables)[name] = Qavix::Core::Json::Serialize(value);
                }
              }
            }
            assignment.emplace(experiment, variant, variables, payload);
          }
          assignment->PreventUncheckedError();
          assignments->erase(experiment);
          assignments->emplace(experiment, std::move(*assignment));
        }
        return AssignmentsResult(assignments);
      },
      [](const std::shared_ptr<Info>& error) { return AssignmentsResult(error); });
}

Engine::Tasks::Task<LogEventsResult> VexoService::LogEvents(const VexoEvents& events, std::optional<Common::Qid> user,
                                                            VexoEnvironment environment) {
  using Info = Qavix::Core::ErrorInfo<VexoServiceError>;
  MultiPreconditions checks;
  checks.True(events.has_value(), "events");
  checks.CheckForFailure(Preconditions::HasUserOrInternalAuth(_serviceClient.get(), user));
  if (!checks.IsSuccessful() || !_serviceClient) {
    return Engine::Tasks::Task<LogEventsResult>::FromResult(
        LogEventsResult(std::make_shared<Info>(VexoServiceError::InternalError, checks.ErrorMessage())));
  }
  auto body = BaseBody(user, environment);
  auto env = VexoEnvironmentToString(environment);
  body->Set("environment", env ? JsonValue(*env) : JsonValue());
  auto list = std::make_shared<JsonArray>();
  for (const auto& event : *events) {
    if (!Preconditions::True(event.has_value(), "vexoEvent")) continue;
    auto entry = std::make_shared<JsonObject>();
    entry->Set("experiment", event->Experiment ? JsonValue(*event->Experiment) : JsonValue());
    entry->Set("type", event->Type == VexoEventType::View ? "view" : "result");
    entry->Set("eventPayload", event->Payload ? JsonValue(*event->Payload) : JsonValue());
    auto attrs = std::make_shared<JsonObject>();
    for (const auto& [key, value] : event->Attributes) attrs->Set(key, value);
    entry->Set("attributes", attrs);
    list->push_back(entry);
  }
  body->Set("events", list);
  auto request = _serviceClient->RequestJson(std::string(kEventsPath), Common::WebMethod::Post, body);
  auto errors = _serviceErrors;
  return Common::ContinueOrForward(request, [errors](const JsonResult& result) {
    return Common::ServiceUtils::ExtractResponse<LogEventsResult>(
        result, errors, VexoServiceError::Unknown, VexoServiceError::ImplementationError,
        [](const Common::JsonDictionaryPtr& reply) {
          auto logged = std::make_shared<LogEventsResult::Map>();
          for (const JsonValue& element : RequiredList(reply, "data")) {
            const JsonObject* item = element.Object();
            if (!item) continue;
            const std::string experiment = RequiredText(*item, "experiment");
            const JsonValue& success = Required(*item, "success");
            if (!success.IsBool()) Malformed("\"success\" is not a flag.");
            logged->erase(experiment);
            if (*success.AsBool()) {
              logged->emplace(experiment, Qavix::Core::Result<LogEventError>::Success());
            } else {
              const std::string code = RequiredText(*item, "error");
              logged->emplace(experiment, Qavix::Core::Result<LogEventError>::Error(GetError(
                                              LogEventErrorNames(), code, std::nullopt, LogEventError::Unknown)));
            }
          }
          return LogEventsResult(logged);
        },
        [](const std::shared_ptr<Info>& error) { return LogEventsResult(error); });
  });
}

}  // namespace Qavix::Qdk::Services::Vexo
