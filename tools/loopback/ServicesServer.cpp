#include "tools/loopback/ServicesServer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <random>

#include "tools/loopback/HeaderNames.h"

namespace Loopback {

namespace {

using nlohmann::json;

using _detail::EqualsNoCase;

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : path) {
    if (c == '/') {
      if (!current.empty()) parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) parts.push_back(current);
  return parts;
}

ServicesReply JsonReply(int status, const json& body) {
  ServicesReply reply;
  reply.status = status;
  reply.body = body.dump();
  reply.contentType = "application/json";
  return reply;
}

json Envelope(const json& data) {
  return json{{"success", true}, {"http_code", 200}, {"status_code", 0}, {"data", data}};
}

ServicesReply EnvelopeError(int httpCode, int code, const std::string& category, const std::string& message) {
  json body{{"success", false},
            {"http_code", httpCode},
            {"status_code", code},
            {"error_data", {{"code", code}, {"category", category}, {"message", message}}}};
  ServicesReply reply = JsonReply(httpCode, body);
  reply.headers.emplace_back("ERROR-CATEGORY", category);
  reply.headers.emplace_back("ERROR-MESSAGE", message);
  return reply;
}

ServicesReply AuthError(const std::string& category, const std::string& message) {
  ServicesReply reply = JsonReply(403, json{{"error", {{"code", 403}, {"message", message}}}});
  reply.headers.emplace_back("ERROR-CATEGORY", category);
  reply.headers.emplace_back("ERROR-MESSAGE", message);
  return reply;
}

ServicesReply BadRequest(const std::string& message) {
  ServicesReply reply = JsonReply(400, json{{"error", {{"code", 400}, {"message", message}}}});
  reply.headers.emplace_back("ERROR-CATEGORY", "zuz.request.malformed");
  reply.headers.emplace_back("ERROR-MESSAGE", message);
  return reply;
}

std::optional<json> ParseBody(const std::string& body) {
  json parsed = json::parse(body, nullptr, false);
  if (parsed.is_discarded()) return std::nullopt;
  return parsed;
}

std::optional<std::int64_t> ParseDecimal(const json& value) {
  try {
    if (value.is_string()) {
      const std::string& text = value.get_ref<const std::string&>();
      std::size_t used = 0;
      long long n = std::stoll(text, &used);
      if (used != text.size()) return std::nullopt;
      return n;
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
  } catch (const std::exception&) {}
  return std::nullopt;
}

}  // namespace

ServicesServer::ServicesServer() : ServicesServer(Options{}) {}

ServicesServer::ServicesServer(Options options) : _options(std::move(options)), _nextQid(_options.firstQid) {
  _http.SetFallback([this](const ServicesRequest& request) { return DefaultAnswer(request); });
}

ServicesServer::~ServicesServer() {
  Stop();
}

bool ServicesServer::Start() {
  return _http.Start();
}

void ServicesServer::Stop() {
  _http.Stop();
}

std::string ServicesServer::BaseUrl() const {
  return _http.BaseUrl() + "/";
}

void ServicesServer::Script(const std::string& method, const std::string& path, ServicesReply reply) {
  _http.Route(method, path, std::move(reply));
}

void ServicesServer::ScriptOnce(const std::string& method, const std::string& path, ServicesReply reply) {
  _http.RouteOnce(method, path, std::move(reply));
}

void ServicesServer::ClearScripts() {
  // Clearing the routes also clears the fallback underneath: the services' own answers come back.
  _http.ClearRoutes();
  _http.SetFallback([this](const ServicesRequest& request) { return DefaultAnswer(request); });
}

void ServicesServer::SetFault(std::optional<ServicesReply> reply, bool processed) {
  if (!reply) {
    _http.SetOverride(nullptr);
    return;
  }
  _http.SetOverride([this, processed, reply = *reply](const ServicesRequest& request) {
    if (request.path == "/track/logBatch") {
      NoteTrackBatch(request, processed ? 200 : reply.hang || reply.closeWithoutReply ? 0 : reply.status);
    }
    return reply;
  });
}

void ServicesServer::NoteTrackBatch(const ServicesRequest& request, int answeredStatus) {
  auto body = ParseBody(request.body);
  std::vector<TrackRecordSeen> seen;
  if (body && body->is_object() && body->contains("batches") && (*body)["batches"].is_array()) {
    for (const auto& group : (*body)["batches"]) {
      if (!group.is_object() || !group.contains("records") || !group["records"].is_array()) continue;
      const std::string uuid = group.value("batchUuid", std::string());
      for (const auto& record : group["records"]) {
        TrackRecordSeen item;
        item.batchUuid = uuid;
        item.index = record.is_object() ? record.value("index", std::int64_t{-1}) : -1;
        item.record = record.dump();
        item.answeredStatus = answeredStatus;
        seen.push_back(std::move(item));
      }
    }
  }
  std::lock_guard lock(_mutex);
  for (auto& item : seen) _trackRecords.push_back(std::move(item));
}

std::vector<TrackRecordSeen> ServicesServer::TrackRecords() const {
  std::lock_guard lock(_mutex);
  return _trackRecords;
}

void ServicesServer::ReleaseHangs() {
  _http.ReleaseHangs();
}

std::vector<ServicesRequest> ServicesServer::Requests() const {
  return _http.Requests();
}

std::vector<ServicesRequest> ServicesServer::RequestsTo(const std::string& path) const {
  return _http.RequestsTo(path);
}

std::optional<ServicesRequest> ServicesServer::LastRequest() const {
  return _http.LastRequest();
}

void ServicesServer::ClearRequests() {
  _http.ClearRequests();
}

void ServicesServer::SetExperiment(const std::string& name, ExperimentConfig config) {
  std::lock_guard lock(_mutex);
  _experiments[name] = std::move(config);
}

void ServicesServer::ClearExperiments() {
  std::lock_guard lock(_mutex);
  _experiments.clear();
}

void ServicesServer::SetUserAttribute(std::int64_t qid, const std::string& appId, const std::string& name,
                                      const std::string& value) {
  std::lock_guard lock(_mutex);
  _attributes[qid][appId][name] = value;
}

void ServicesServer::SetPin(const std::string& pin) {
  std::lock_guard lock(_mutex);
  _pin = pin;
}

void ServicesServer::SetNow(std::int64_t unixSeconds) {
  std::lock_guard lock(_mutex);
  _now = unixSeconds;
}

std::int64_t ServicesServer::Now() const {
  std::lock_guard lock(_mutex);
  if (_now) return *_now;
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string ServicesServer::IssueToken(std::int64_t qid, std::int64_t expiresAtUnixSeconds) {
  std::int64_t now = Now();
  std::lock_guard lock(_mutex);
  if (!_accounts.count(qid)) _accounts[qid] = Account{qid, "secret-" + std::to_string(qid)};
  std::string token = "tok-" + std::to_string(qid) + "-" + std::to_string(++_tokenCounter);
  _tokens[token] = Token{qid, now, expiresAtUnixSeconds};
  return token;
}

std::size_t ServicesServer::AccountCount() const {
  std::lock_guard lock(_mutex);
  return _accounts.size();
}

std::optional<ServicesReply> ServicesServer::CheckAuth(const ServicesRequest& request, std::int64_t* qid) {
  auto auth = request.Header("Authorization");
  const std::string prefix = "token ";
  if (!auth || !StartsWith(*auth, prefix)) return AuthError("zuz.auth.NetworkTokenInvalid", "Missing service token.");
  std::string token = auth->substr(prefix.size());
  std::int64_t now = Now();
  std::lock_guard lock(_mutex);
  auto it = _tokens.find(token);
  if (it == _tokens.end()) return AuthError("zuz.auth.NetworkTokenInvalid", "Unknown token.");
  if (it->second.expiresAt < now) return AuthError("zuz.auth.Expired", "Token expired.");
  if (qid) *qid = it->second.qid;
  return std::nullopt;
}

ServicesReply ServicesServer::DefaultAnswer(const ServicesRequest& request) {
  if (request.path == TimeService::Path && request.method == "GET") return _time.Answer();
  if (request.path == FeedbackService::Path && request.method == "POST") return _feedback.Answer(request);
  if (auto content = _content.Answer(request)) return *content;
  const std::vector<std::string> parts = Split(request.path);
  // qis/v2/app/{app}/account/create and qis/v2/app/{app}/token/refresh take no service headers.
  if (parts.size() == 6 && parts[0] == "qis" && parts[1] == "v2" && parts[2] == "app") {
    const bool create = parts[4] == "account" && parts[5] == "create";
    const bool refresh = parts[4] == "token" && parts[5] == "refresh";
    if (create || refresh) {
      if (request.method != "POST") return BadRequest("Method not allowed.");
      if (request.HasHeader("app-id") || request.HasHeader("Authorization") || request.HasHeader("network-id"))
        return EnvelopeError(400, 13, "qis.request.malformed", "Identity calls take no service headers.");
      if (parts[3] != _options.appId) return EnvelopeError(400, 2, "qis.request.invalidAppId", "Unknown app id.");
      return create ? Create(request) : Refresh(request);
    }
    // The other identity calls that go without a session. The server keeps no logins, so a login
    // is never found; the replies still have the service's shapes.
    const std::string call = parts[4] + "/" + parts[5];
    if (call == "account/recover" && request.method == "POST")
      return EnvelopeError(404, 8, "qis.account.accountNotFound", "No account for this login.");
    if (call == "account/info" && request.method == "PUT")
      return EnvelopeError(404, 8, "qis.account.accountNotFound", "No account for this login.");
    if (call == "user_account/exists" && request.method == "PUT")
      return JsonReply(200, Envelope(json{{"user_account_exists", false}}));
    if (call == "auth_code/request" && request.method == "POST") return JsonReply(200, Envelope(nullptr));
  }

  std::int64_t callerQid = 0;
  if (auto denied = CheckAuth(request, &callerQid)) return *denied;

  if (request.path == "/_batch" && request.method == "POST") return Batch(request);
  if (request.path == "/optimize/v3/assignments" && request.method == "POST") return Assignments(request);
  if (request.path == "/optimize/v3/events" && request.method == "POST") return Events(request);
  if (request.path == "/userdata/getUserAttributesV2" && request.method == "POST") return UserAttributes(request);
  if (StartsWith(request.path, "/userdata/") && request.method == "POST") {
    if (!ParseBody(request.body)) return BadRequest("Body is not JSON.");
    return JsonReply(200, json::object());
  }
  if (request.path == "/track/logBatch" && request.method == "POST") {
    auto body = ParseBody(request.body);
    if (!body || !body->is_object() || !body->contains("batches") || !(*body)["batches"].is_array()) {
      NoteTrackBatch(request, 400);
      return BadRequest("Body is not a track batch.");
    }
    NoteTrackBatch(request, 200);
    return JsonReply(200, json{{"batches", (*body)["batches"].size()}});
  }
  if (StartsWith(request.path, "/compliance/v1/apps/") && EndsWith(request.path, "/pin") && request.method == "POST") {
    if (parts.size() != 7 || parts[5] != std::to_string(callerQid))
      return AuthError("zuz.auth.NetworkTokenInvalid", "Token does not belong to this player.");
    std::lock_guard lock(_mutex);
    return JsonReply(200, json{{"data", {{"pin", _pin}}}});
  }
  if (parts.size() == 6 && parts[0] == "qis" && parts[4] == "account" && parts[5] == "attach" &&
      request.method == "PUT") {
    std::lock_guard lock(_mutex);
    std::string token = NewTokenLocked(callerQid);
    json data{{"game_account", json::parse(GameAccountJsonLocked(callerQid))},
              {"qis_token", json::parse(TokenJsonLocked(token))}};
    return JsonReply(200, Envelope(data));
  }
  if (request.path == "/qis/v1/token/impersonate" && request.method == "POST") {
    auto body = ParseBody(request.body);
    auto qid = body && body->is_object() && body->contains("qid") ? ParseDecimal((*body)["qid"]) : std::nullopt;
    if (!qid) return EnvelopeError(400, 13, "qis.request.malformed", "Impersonation needs a qid.");
    std::lock_guard lock(_mutex);
    std::string token = NewTokenLocked(*qid);
    json data{{"account", {{"app_id", _options.numericAppId}, {"id", std::to_string(*qid)}}},
              {"token", {{"token", token}, {"expires_at", _tokens.at(token).expiresAt}}}};
    return JsonReply(200, Envelope(data));
  }
  if (parts.size() == 7 && parts[0] == "qis" && parts[4] == "facebook_users" && parts[6] == "game_account" &&
      request.method == "GET")
    return FacebookGameAccount(parts[5]);

  ServicesReply missing = JsonReply(404, json{{"error", {{"code", 404}, {"message", "Not found."}}}});
  missing.headers.emplace_back("ERROR-CATEGORY", "zuz.request.pathNotFound");
  missing.headers.emplace_back("ERROR-MESSAGE", "PATH_NOT_FOUND");
  return missing;
}

std::string ServicesServer::NewTokenLocked(std::int64_t qid) {
  std::int64_t now =
      _now ? *_now
           : std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                 .count();
  std::string token = "tok-" + std::to_string(qid) + "-" + std::to_string(++_tokenCounter);
  _tokens[token] = Token{qid, now, now + _options.tokenLifetimeSeconds};
  return token;
}

std::string ServicesServer::TokenJsonLocked(const std::string& token) const {
  const Token& t = _tokens.at(token);
  return json{{"token", token},
              {"issued_at", std::to_string(t.issuedAt)},
              {"expires_at", std::to_string(t.expiresAt)},
              {"auth_context", json::array({"SSO"})}}
      .dump();
}

std::string ServicesServer::GameAccountJsonLocked(std::int64_t qid) const {
  return json{{"app_id", _options.numericAppId},
              {"player_id", std::to_string(qid)},
              {"active", true},
              {"logins", json::array({{{"sn_id", 47}, {"qid", std::to_string(qid)}}})}}
      .dump();
}

ServicesReply ServicesServer::Create(const ServicesRequest& request) {
  auto body = ParseBody(request.body);
  if (!body || !body->is_object()) return EnvelopeError(400, 14, "qis.request.malformed", "Body is not a JSON object.");
  std::lock_guard lock(_mutex);
  std::int64_t qid = _nextQid++;
  static std::mt19937_64 random{std::random_device{}()};
  std::string secret = "s" + std::to_string(random());
  _accounts[qid] = Account{qid, secret};
  std::string token = NewTokenLocked(qid);
  json data{{"install_credentials", {{"id", std::to_string(qid)}, {"secret", secret}}},
            {"game_account", json::parse(GameAccountJsonLocked(qid))},
            {"qis_token", json::parse(TokenJsonLocked(token))}};
  return JsonReply(200, Envelope(data));
}

ServicesReply ServicesServer::Refresh(const ServicesRequest& request) {
  auto body = ParseBody(request.body);
  if (!body || !body->is_object() || !body->contains("token") || !(*body)["token"].is_string())
    return EnvelopeError(400, 13, "qis.request.malformed", "Refresh needs a token.");
  const json* credentials = body->contains("install_credentials") ? &(*body)["install_credentials"] : nullptr;
  if (!credentials || !credentials->is_object() || !credentials->contains("id") || !credentials->contains("secret") ||
      !(*credentials)["secret"].is_string())
    return EnvelopeError(401, 3, "qis.auth.malformed", "Install credentials missing.");
  auto id = ParseDecimal((*credentials)["id"]);
  std::lock_guard lock(_mutex);
  auto account = id ? _accounts.find(*id) : _accounts.end();
  if (account == _accounts.end()) return EnvelopeError(404, 8, "qis.account.accountNotFound", "No such account.");
  if (account->second.secret != (*credentials)["secret"].get<std::string>())
    return EnvelopeError(401, 3, "qis.auth.malformed", "Install credentials do not match.");
  std::string token = NewTokenLocked(account->first);
  json data{{"game_account", json::parse(GameAccountJsonLocked(account->first))},
            {"qis_token", json::parse(TokenJsonLocked(token))}};
  return JsonReply(200, Envelope(data));
}

ServicesReply ServicesServer::Batch(const ServicesRequest& request) {
  auto body = ParseBody(request.body);
  if (!body || !body->is_object() || !body->contains("requests") || !(*body)["requests"].is_array())
    return BadRequest("Body is not a batch.");
  json responses = json::array();
  for (const json& inner : (*body)["requests"]) {
    if (!inner.is_object() || !inner.contains("method") || !inner.contains("url") || !inner["method"].is_string() ||
        !inner["url"].is_string()) {
      responses.push_back(json{{"status", 400}, {"payload", nullptr}});
      continue;
    }
    ServicesRequest sub;
    sub.method = inner["method"].get<std::string>();
    sub.path = inner["url"].get<std::string>();
    if (!StartsWith(sub.path, "/")) sub.path = "/" + sub.path;
    // Inner calls run under the outer call's authentication.
    for (const auto& h : request.headers) {
      if (EqualsNoCase(h.first, "Authorization") || EqualsNoCase(h.first, "app-id") ||
          EqualsNoCase(h.first, "network-id"))
        sub.headers.push_back(h);
    }
    if (inner.contains("headers") && inner["headers"].is_object()) {
      for (const auto& [key, value] : inner["headers"].items()) {
        if (value.is_string()) sub.headers.emplace_back(key, value.get<std::string>());
      }
    }
    if (inner.contains("payload")) sub.body = inner["payload"].dump();
    ServicesReply answer = DefaultAnswer(sub);
    json payload = json::parse(answer.body, nullptr, false);
    json entry{{"status", answer.status}};
    entry["payload"] = payload.is_discarded() ? json(answer.body) : payload;
    responses.push_back(entry);
  }
  return JsonReply(200, json{{"responses", responses}});
}

ServicesReply ServicesServer::FacebookGameAccount(const std::string& facebookQid) {
  std::int64_t qid = 0;
  try {
    qid = std::stoll(facebookQid);
  } catch (const std::exception&) { return EnvelopeError(400, 13, "qis.request.malformed", "Bad id."); }
  std::lock_guard lock(_mutex);
  // Facebook users the server knows are the accounts it created, under the same number.
  if (!_accounts.count(qid)) return EnvelopeError(404, 8, "qis.account.accountNotFound", "No game account.");
  return JsonReply(200, Envelope(json::parse(GameAccountJsonLocked(qid))));
}

ServicesReply ServicesServer::Assignments(const ServicesRequest& request) {
  auto body = ParseBody(request.body);
  if (!body || !body->is_object() || !body->contains("assignments") || !(*body)["assignments"].is_array())
    return BadRequest("INVALID_PAYLOAD_ASSIGN");
  json data = json::array();
  std::lock_guard lock(_mutex);
  for (const json& wanted : (*body)["assignments"]) {
    if (!wanted.is_object() || !wanted.contains("experiment") || !wanted["experiment"].is_string()) continue;
    const std::string name = wanted["experiment"].get<std::string>();
    auto it = _experiments.find(name);
    if (it == _experiments.end()) {
      data.push_back(json{
          {"experiment", name},
          {"error", {{"code", "EXPERIMENT_DOES_NOT_EXIST"}, {"message", "Experiment " + name + " does not exist."}}}});
      continue;
    }
    json variables = json::object();
    for (const auto& [key, value] : it->second.variables) variables[key] = value;
    json entry{{"experiment", name}, {"variant", it->second.variant}, {"variables", variables}};
    // An empty payload would make the client drop the whole assignment, so none is sent then.
    if (!it->second.eventPayload.empty()) entry["eventPayload"] = it->second.eventPayload;
    data.push_back(entry);
  }
  return JsonReply(200, json{{"success", true}, {"data", data}});
}

ServicesReply ServicesServer::Events(const ServicesRequest& request) {
  auto body = ParseBody(request.body);
  if (!body || !body->is_object() || !body->contains("events") || !(*body)["events"].is_array())
    return BadRequest("INVALID_PAYLOAD_EVENTS");
  json data = json::array();
  std::lock_guard lock(_mutex);
  for (const json& event : (*body)["events"]) {
    if (!event.is_object() || !event.contains("experiment") || !event["experiment"].is_string()) continue;
    const std::string name = event["experiment"].get<std::string>();
    if (_experiments.count(name)) {
      data.push_back(json{{"experiment", name}, {"success", true}});
    } else {
      data.push_back(json{{"experiment", name}, {"success", false}, {"error", "EXPERIMENT_DOES_NOT_EXIST"}});
    }
  }
  return JsonReply(200, json{{"data", data}});
}

ServicesReply ServicesServer::UserAttributes(const ServicesRequest& request) {
  auto body = ParseBody(request.body);
  if (!body || !body->is_object()) return BadRequest("Body is not JSON.");
  const json& apps = (*body)["appIds"];
  const json& attrs = (*body)["userAttrs"];
  const json& qids = (*body)["qids"];
  if (!apps.is_array() || !attrs.is_array() || !qids.is_array())
    return BadRequest("appIds, userAttrs and qids must be arrays.");
  json result = json::object();
  std::lock_guard lock(_mutex);
  for (const json& q : qids) {
    auto qid = ParseDecimal(q);
    if (!qid) continue;
    json perApp = json::object();
    for (const json& a : apps) {
      if (!a.is_string()) continue;
      json values = json::object();
      auto user = _attributes.find(*qid);
      if (user != _attributes.end()) {
        auto app = user->second.find(a.get<std::string>());
        if (app != user->second.end()) {
          for (const json& name : attrs) {
            if (!name.is_string()) continue;
            auto v = app->second.find(name.get<std::string>());
            if (v != app->second.end()) values[v->first] = v->second;
          }
        }
      }
      perApp[a.get<std::string>()] = values;
    }
    result[std::to_string(*qid)] = perApp;
  }
  return JsonReply(200, result);
}

}  // namespace Loopback
