#include "sdk/services/common/ServiceSession.h"

#include "sdk/foundation/results/Preconditions.h"
#include "sdk/foundation/util/TimeUtil.h"

namespace Qavix::Qdk::Services::Common {

using Qavix::Core::Preconditions;

ServiceSession::ServiceSession(std::optional<std::string> password, Common::Qid qid, Qavix::Core::Util::Snid snid,
                               Common::Snuid snuid, std::optional<std::int64_t> deviceIdentifier) {
  if (!Preconditions::True(qid.Value() != 0, "The Qid passed in cannot be a default Qid")) return;
  _password = std::move(password);
  _qid = qid;
  _snid = snid;
  _snuid = std::move(snuid);
  _deviceIdentifier = deviceIdentifier;
}

void ServiceSession::SetToken(const std::optional<std::string>& token, DateTime expires) {
  if (!Preconditions::CheckForFailure(token.has_value(), Preconditions::NotNullMessage, "token")) return;
  _token = *token;
  _hasToken = true;
  _expires = expires;
  TokenSet.Raise(*this);
}

void ServiceSession::SetPlayerId(const Common::Pid& pid) {
  const bool changed = pid != _playerId;
  _playerId = pid;
  _hasPlayerId = true;
  if (changed) PidChanged.Raise(*this);
}

bool ServiceSession::Ready() const {
  return _hasToken && _expires.Ticks() >= Qavix::Core::Util::TimeUtil::CurrentDateTime().Ticks();
}

std::string ServiceSession::ToString() const {
  return "[ServiceSession: Qid=" + _qid.ToString() + ", PlayerId=" + _playerId.ToString() +
         ", Snid=" + std::to_string(static_cast<std::int32_t>(_snid)) + ", Snuid=" + _snuid.ToString() +
         ", HasToken=" + (_hasToken ? "True" : "False") + ", Token=" + (_hasToken ? "[redacted]" : "") + "]";
}

}  // namespace Qavix::Qdk::Services::Common
