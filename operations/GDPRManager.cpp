/*
 * Keeps the state of a player's privacy request and a portal PIN in memory, and opens the web
 * pages that need them. A completed login records the app id and player id to ask about, and
 * CheckStatus does nothing until that has happened once. Replies arrive in continuations that
 * capture `this`, so each one first tests the shared `_alive` flag that the destructor clears.
 * Values are stored before the matching broadcast goes out, so listeners can read them through the
 * getters.
 */
#include "operations/GDPRManager.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/log/Logger.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "engine/prefs/Preferences.h"
#include "operations/IdentityManager.h"
#include "operations/OperationServiceUtils.h"
#include "operations/OperationServices.h"
#include "operations/OperationsPersistentStore.h"
#include "operations/QTrackEvents.h"
#include "sdk/foundation/json/JsonObject.h"
#include "sdk/services/common/ServiceSession.h"
#include "sdk/services/common/ServicesCommonPackage.h"
#include "sdk/services/common/ServicesSettings.h"
#include "sdk/services/userdata/UserDataPackage.h"

#include <cctype>

namespace {

namespace Json = Qavix::Core::Json;

// Null both without an operations root and while the root has no service address, so callers test
// the result before any request.
std::shared_ptr<Qavix::Qdk::Services::Common::ServicesCommonPackage> Common() {
  OperationServices* services = OperationServices::MainOperationServices();
  return services && services->HasServiceAddress() ? services->ServicesCommon() : nullptr;
}

// Accepts a null parent and returns null for a missing key, a value that is not an object or an
// empty object pointer, so lookups can be nested and tested once at the end. The result is
// borrowed from the parent.
const Json::JsonObject* ObjectAt(const Json::JsonObject* parent, const std::string& key) {
  if (!parent) { return nullptr; }
  const Json::JsonValue* value = parent->Find(key);
  const auto* object = value ? value->AsObject() : nullptr;
  return object && *object ? object->get() : nullptr;
}

const std::string* TextAt(const Json::JsonObject* parent, const std::string& key) {
  const Json::JsonValue* value = parent ? parent->Find(key) : nullptr;
  return value ? value->AsString() : nullptr;
}

}  // namespace

GDPRManager::GDPRManager() {
  _listeners.Add(SolitaireMessengerEvents::LoginCompleted, Callback<>(this, &GDPRManager::OnLoginCompleted));
}

// Continuations hold only a weak reference to the flag. One that runs later finds it expired or
// false and returns before touching a member.
GDPRManager::~GDPRManager() {
  *_alive = false;
}

std::string GDPRManager::GdprQid() {
  OperationServices* services = OperationServices::MainOperationServices();
  return services ? services->IdentityManager().PlayerId() : std::string("0");
}

// Without a service address Common() is null, and the settings are then read from the root's own
// package. The id is empty when neither source has one.
std::string GDPRManager::GdprAppId() {
  auto common = Common();
  OperationServices* services = OperationServices::MainOperationServices();
  auto settings = common                                   ? common->Client()->Settings()
                  : services && services->ServicesCommon() ? services->ServicesCommon()->Settings()
                                                           : nullptr;
  return settings && settings->QavixAppId() ? *settings->QavixAppId() : std::string();
}

// The match is exact and case-sensitive; unknown text, such as "Delete" with a capital, gives
// None.
GdprStatus GDPRManager::MapStatus(const std::string& text) {
  if (text == "pending_delete") { return GdprStatus::PendingDelete; }
  if (text == "delete") { return GdprStatus::Delete; }
  if (text == "suspend") { return GdprStatus::Suspend; }
  return GdprStatus::None;
}

std::string GDPRManager::PercentEncoded(const std::string& text) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string out;
  // The unsigned type matters: a negative char would be an invalid argument to isalnum and a wrong
  // index into Hex. For '/' (0x2F), c >> 4 is 2 and c & 15 is 15, which gives "%2F".
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += Hex[c >> 4];
      out += Hex[c & 15];
    }
  }
  return out;
}

void GDPRManager::OnLoginCompleted() {
  auto common = Common();
  if (!common || !common->Client()->Session()) { return; }
  _statusService = StatusService{GdprAppId(), common->Client()->Session()->Qid()};
  CheckStatus();
}

void GDPRManager::CheckStatus() {
  auto common = Common();
  if (!_statusService || !common) { return; }
  Qavix::Qdk::Services::UserData::UserDataPackage package(*common);
  // The continuation keeps its own copy, because a later login may replace `_statusService` while
  // the request is running. The reply is then still searched under the ids it was asked for.
  StatusService query = *_statusService;
  auto task =
      package.Service()->GetUserAttributesV2({query.appId}, {ComplianceTypeAttribute, StatusAttribute}, {query.qid});
  std::weak_ptr<bool> alive = _alive;
  task.ContinueWith([this, alive, query](const auto& done) {
    if (auto a = alive.lock(); !a || !*a) { return; }
    if (!done.IsCompletedSuccessfully() || !done.Result().IsSuccessful()) { return; }
    // Results are nested by player id, then app id. The attribute names below are single keys,
    // although they contain a dot.
    const Json::JsonObject* forApp =
        ObjectAt(ObjectAt(done.Result().Results().get(), query.qid.ToString()), query.appId);
    const std::string* status = TextAt(forApp, StatusAttribute);
    // A reply without a status text leaves the previous status and compliance type as they were
    // and broadcasts nothing.
    if (!status) { return; }
    const std::string* compliance = TextAt(forApp, ComplianceTypeAttribute);
    _status = MapStatus(*status);
    _complianceType = compliance ? *compliance : std::string();
    SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::GDPRStatusCompleted);
  });
}

// A PIN already held is announced again without a request. The callback handles success only,
// since RequestPin broadcasts the failure itself.
void GDPRManager::GeneratePin() {
  if (!_gdprPin.empty()) {
    SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::GDPRPinSuccess);
    return;
  }
  RequestPin([](bool success) {
    if (success) { SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::GDPRPinSuccess); }
  });
}

void GDPRManager::RequestPin(std::function<void(bool)> callback) {
  // Every failure path ends here: error event first, then the broadcast, then callback(false). The
  // lambda copies the callback because it may run after RequestPin has returned.
  auto fail = [callback](const std::string& message) {
    QTrackEvents::SendError(QTrackEvents::ERROR_GROUP_GDPR, "GetGdprPinOperation", "requestDidFailWithError", message,
                            0);
    SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::GDPRPinFail);
    if (callback) { callback(false); }
  };
  auto common = Common();
  if (!common || !common->Client()->Session()) {
    fail("no session");
    return;
  }
  std::string uri = "compliance/v1/apps/" + PercentEncoded(GdprAppId()) + "/players/" +
                    PercentEncoded(common->Client()->Session()->Qid().ToString()) + "/pin";
  auto body = std::make_shared<Json::JsonObject>();
  body->Set("send_current_if_exists", Json::JsonValue(true));
  auto task = common->Client()->RequestJson(uri, Qavix::Core::Net::WebMethod::Post, body);
  std::weak_ptr<bool> alive = _alive;
  task.ContinueWith([this, alive, callback, fail](const auto& done) {
    // If the manager is gone, the reply is dropped whole: no event, no broadcast and no callback.
    if (auto a = alive.lock(); !a || !*a) { return; }
    if (!done.IsCompletedSuccessfully()) {
      fail("request faulted");
      return;
    }
    const auto& result = done.Result();
    if (!result.IsSuccessful()) {
      // The response's own text form: its headers, status and body, with secret headers and bodies
      // redacted by the web layer; without a response, the failure's.
      const auto& response = result.Response();
      fail(response ? response->ToString() : result.ToString());
      return;
    }
    const std::string* pin = TextAt(ObjectAt(result.ResponseValue().get(), "data"), "pin");
    if (!pin) {
      fail("reply without data.pin");
      return;
    }
    // Stored before the callback, whose broadcast makes listeners read GdprPin().
    _gdprPin = *pin;
    if (callback) { callback(true); }
  });
}

void GDPRManager::OpenPortal(const std::string& pathFormat) {
  std::string portal = Engine::Settings::Get(PrivacyPortalKey, "https://privacy.qavix.com");
  std::string path = pathFormat;
  // Replaces only the first occurrence of a slot and leaves the path alone when there is none.
  // Values are encoded but the path is not, so its '#' and '?' keep their meaning. Braces in a
  // value become %7B and %7D, so an inserted value cannot be taken for a later slot. App "ab",
  // player "42" and PIN "77" give "/portal/#/app/ab/player/42?playerPin=77".
  auto fill = [&path](const std::string& slot, const std::string& value) {
    auto at = path.find(slot);
    if (at != std::string::npos) { path.replace(at, slot.size(), PercentEncoded(value)); }
  };
  fill("{0}", GdprAppId());
  fill("{1}", GdprQid());
  // Before a PIN has been fetched this inserts nothing and the address ends in "playerPin=".
  fill("{2}", _gdprPin);
  OperationServiceUtils::OpenHttpsAddress(portal + path);
}

void GDPRManager::OpenPersonalDataRequestUrl() {
  QTrackEvents::SendGdprOpenUrl("link");
  OpenPortal("/portal/#/app/{0}/player/{1}?playerPin={2}");
}

void GDPRManager::OpenCCPAUrl() {
  OpenPortal("/portal/#/app/{0}/player/{1}/ccpa?playerPin={2}");
}

void GDPRManager::OpenCustomerSupportUrl() {
  OperationServiceUtils::OpenHttpsAddress(
      Engine::Settings::Get(CustomerSupportUrlKey, "https://support.qavix.com/ruzaruvi"));
}

void GDPRManager::DeleteUserData() {
  Engine::Preferences::DeleteAll();
  OperationsPersistentStore::DeleteCredentials();
  // The login comes after both deletions, so it does not start from the old credentials. Without
  // an operations root the data is still erased, but no login follows.
  if (OperationServices* services = OperationServices::MainOperationServices()) {
    services->IdentityManager().ReLogin();
  }
}
