/*
 * Carries a push id to the gateway, or keeps it in the preferences until that can work.
 * TrackQidWithPushSdkId either stores the id or starts a request held in _requests; Poll takes
 * finished requests out, and Finished settles the preference by the response code. SendPending
 * starts the same path again from the stored id.
 */
#include "shell/boot/PushIdRegistration.h"

#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/net/HttpRequest.h"
#include "engine/platform/Settings.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Application.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// Empty text is refused, as are signs and points: "42" passes, "-42" and "4.2" do not.
bool IsDecimal(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An empty id clears the preference, since PendingPushId reads empty as nothing pending.
void KeepPending(const std::string& pushId) {
  Engine::Preferences::SetString(SolitairePlayerPrefsKeys::PushSdkPlayerId, pushId);
}

}  // namespace

PushIdRegistration::PushIdRegistration() = default;

PushIdRegistration::~PushIdRegistration() = default;

std::string PushIdRegistration::MyDictionaryToJson(const std::vector<std::pair<std::string, std::string>>& members) {
  std::string body = "{";
  for (size_t i = 0; i < members.size(); ++i) {
    if (i > 0) { body += ","; }
    const auto& [key, value] = members[i];
    body += nlohmann::json(key).dump() + ": ";
    // The account id is a number on the wire; everything else is text.
    body += key == "qid" && IsDecimal(value) ? value : nlohmann::json(value).dump();
  }
  return body + "}";
}

std::string PushIdRegistration::Body(const std::string& playerId, const std::string& pushId) {
  return MyDictionaryToJson({{"qid", playerId}, {"pushsdk_id", pushId}});
}

std::string PushIdRegistration::PendingPushId() {
  return Engine::Preferences::GetString(SolitairePlayerPrefsKeys::PushSdkPlayerId, "");
}

void PushIdRegistration::TrackQidWithPushSdkId(const std::string& playerId, const std::string& pushId) {
  std::string gateway = Engine::Settings::Get(GatewaySetting);
  if (playerId == "0" || !IsDecimal(playerId) || gateway.empty()) {
    KeepPending(pushId);
    return;
  }
  std::string body = Body(playerId, pushId);
  auto request = std::make_unique<Engine::Net::HttpRequest>(gateway + Path, "POST");
  request->SetRequestHeader("content-type", "application/json");
  request->SetRequestHeader("x-api-key", Engine::Settings::Get(ApiKeySetting));
  request->SetUploadBytes(std::vector<std::uint8_t>(body.begin(), body.end()));
  request->SetTimeoutSeconds(10);
  request->Send();
  // The id travels with its request, so Finished knows which one the reply is about.
  _requests.push_back({std::move(request), pushId});
}

void PushIdRegistration::Poll() {
  // A registration in flight is looked at every frame, as a web request's routine is.
  if (!_requests.empty()) { Engine::Application::RequestFrame(); }
  for (size_t i = 0; i < _requests.size();) {
    if (!_requests[i].request->IsDone()) {
      ++i;
      continue;
    }
    Pending done = std::move(_requests[i]);
    // Erasing moves the next request into slot i, so i stays put: with two finished requests, both
    // are taken at index 0.
    _requests.erase(_requests.begin() + static_cast<std::ptrdiff_t>(i));
    Finished(done.request->ResponseCode(), done.pushId);
  }
}

void PushIdRegistration::SendPending(const std::string& playerId) {
  std::string pending = PendingPushId();
  if (!pending.empty()) { TrackQidWithPushSdkId(playerId, pending); }
}

// A newer id may have been stored during the request. If A is answered while B is pending, success
// does not clear B and failure does not overwrite it.
void PushIdRegistration::Finished(long code, const std::string& pushId) {
  std::string pending = PendingPushId();
  if (code >= 200 && code < 300) {
    if (pending == pushId) { KeepPending(""); }
  } else if (pending.empty()) {
    // A failed registration stays pending and goes again after the next login.
    KeepPending(pushId);
  }
}
