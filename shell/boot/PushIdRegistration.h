#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Net {
class HttpRequest;
}

// Registers the device's push id against the player's account id: POST "/release/updatePushSdkID"
// on the push gateway (setting "pushGatewayAddress") with {"qid": ID,"pushsdk_id": "PUSH"} and the
// gateway's key in "x-api-key" (setting "pushGatewayApiKey", never committed, never logged).
//
// Pending id policy: a push id that cannot be registered yet (no player id, no gateway set, or a
// reply other than 2xx) is kept in the preference "PushSdkPlayerId", a later id overwriting an
// earlier one; the preference is cleared only once the gateway has answered 2xx for that id, so a
// failed registration is tried again after the next login.
class PushIdRegistration {
 public:
  static constexpr const char* Path = "/release/updatePushSdkID";
  static constexpr const char* GatewaySetting = "pushGatewayAddress";
  static constexpr const char* ApiKeySetting = "pushGatewayApiKey";

  PushIdRegistration();
  ~PushIdRegistration();
  PushIdRegistration(const PushIdRegistration&) = delete;
  PushIdRegistration& operator=(const PushIdRegistration&) = delete;

  // Sends pushId for playerId, or keeps it pending while the player id is "0".
  void TrackQidWithPushSdkId(const std::string& playerId, const std::string& pushId);
  // After a login: sends the pending id, if any.
  void SendPending(const std::string& playerId);
  static std::string PendingPushId();

  static std::string Body(const std::string& playerId, const std::string& pushId);

  // Takes the replies that have arrived; called every frame on the main thread, which owns the
  // preferences (the HTTP engine may finish a request on its own thread).
  void Poll();
  // Requests still waiting for their reply.
  size_t InFlight() const { return _requests.size(); }

 private:
  // {"qid": 42,"pushsdk_id": "abc"}: the player id as the number it is, the push id as a JSON string.
  static std::string MyDictionaryToJson(const std::vector<std::pair<std::string, std::string>>& members);
  struct Pending {
    std::unique_ptr<Engine::Net::HttpRequest> request;
    std::string pushId;
  };
  void Finished(long code, const std::string& pushId);

  std::vector<Pending> _requests;
};
