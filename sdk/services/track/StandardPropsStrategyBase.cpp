/*
 * Adds the sender's standard properties to a track request, in two wire forms. Each Write fetches
 * the current session from the service client, makes its checks, and only then puts properties, so
 * a refused request is left untouched. Both forms share the rules for choosing the player text and
 * the client id.
 */
#include "sdk/services/track/StandardPropsStrategyBase.h"

#include <string>

#include "sdk/foundation/platform/DeviceInfo.h"
#include "sdk/services/track/TrackPreconditions.h"

namespace Qavix::Qdk::Services::Track {

namespace {

// A player id of 0 counts as none: player 0 with account 7 gives the account's text, player 42
// gives the player's.
std::string QidText(const Common::ServiceSession& session) {
  return session.HasPlayerId() && session.PlayerId().Value() != 0 ? session.PlayerId().ToString()
                                                                  : session.Qid().ToString();
}

}  // namespace

std::int32_t StandardPropsStrategyBase::DeviceClientId() {
  return static_cast<std::int32_t>(Qavix::Core::Platform::DeviceInfo::ClientId());
}

Draft5StandardPropsStrategy::Draft5StandardPropsStrategy(std::shared_ptr<Common::IServiceClient> serviceClient,
                                                         ClientIdSource clientId)
    : _serviceClient(std::move(serviceClient)), _clientId(std::move(clientId)) {}

// The session is read anew on every call, so a changed account shows up in the next request.
bool Draft5StandardPropsStrategy::Write(TrackJsonFragment& request, bool writeOverrideSnid, bool writeQid) const {
  auto session = _serviceClient ? _serviceClient->Session() : nullptr;
  if (!TrackPreconditions::Check(session != nullptr, "serviceClient.Session")) return false;
  // The account id goes out as a number; an unset account (0) is no account.
  if (session->Qid().Value() <= 0) return false;
  if (writeOverrideSnid) request.Put("overrideSnid", "18");
  if (writeQid) request.Put("qid", QidText(*session));
  // The network and account go out as numbers, while "clientId" below is sent as text.
  request.Put("primarySn", static_cast<std::int64_t>(session->Snid()));
  request.Put("primaryQid", session->Qid().Value());
  // A source given to the constructor replaces the device's id and is asked on every write.
  request.Put("clientId", std::to_string(_clientId ? _clientId() : DeviceClientId()));
  return true;
}

Draft4StandardPropsStrategy::Draft4StandardPropsStrategy(std::shared_ptr<Common::IServiceClient> serviceClient,
                                                         ClientIdSource clientId)
    : _serviceClient(std::move(serviceClient)), _clientId(std::move(clientId)) {}

bool Draft4StandardPropsStrategy::Write(TrackJsonFragment& request, bool writeOverrideSnid, bool writeQid) const {
  auto session = _serviceClient ? _serviceClient->Session() : nullptr;
  if (!TrackPreconditions::Check(session != nullptr, "serviceClient.Session")) return false;
  if (writeOverrideSnid) request.Put("overrideSnid", std::to_string(static_cast<std::int32_t>(session->Snid())));
  if (writeQid) request.Put("qid", QidText(*session));
  request.Put("clientId", std::to_string(_clientId ? _clientId() : DeviceClientId()));
  return true;
}

}  // namespace Qavix::Qdk::Services::Track
