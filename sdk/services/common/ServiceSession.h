#pragma once

// The authenticated identity under which the service client sends its requests. Built after each
// login or token refresh and installed in the shared client; only the constructor, SetToken and
// SetPlayerId change it, and only the last two raise events (synchronously, on the calling thread;
// a listener's exception reaches the caller). Listener registration is safe from any thread.

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/foundation/util/DateTime.h"
#include "sdk/foundation/util/Notification.h"
#include "sdk/services/common/Pid.h"
#include "sdk/services/common/Qid.h"
#include "sdk/services/common/Snid.h"
#include "sdk/services/common/Snuid.h"

namespace Qavix::Qdk::Services::Common {

class ServiceSession {
 public:
  using DateTime = Qavix::Core::Util::DateTime;

  ServiceSession(std::optional<std::string> password, Common::Qid qid, Qavix::Core::Util::Snid snid,
                 Common::Snuid snuid, std::optional<std::int64_t> deviceIdentifier = std::nullopt);

  // Sender and empty event data: listeners take the session.
  Qavix::Core::Util::Notification<const ServiceSession&> TokenSet;
  Qavix::Core::Util::Notification<const ServiceSession&> PidChanged;

  const std::optional<std::string>& Password() const { return _password; }
  const Common::Qid& Qid() const { return _qid; }
  const Common::Pid& PlayerId() const { return _playerId; }
  Qavix::Core::Util::Snid Snid() const { return _snid; }
  const Common::Snuid& Snuid() const { return _snuid; }
  const std::string& Token() const { return _token; }
  DateTime Expires() const { return _expires; }
  bool HasToken() const { return _hasToken; }
  bool HasPlayerId() const { return _hasPlayerId; }
  const std::optional<std::int64_t>& DeviceIdentifier() const { return _deviceIdentifier; }

  void SetToken(const std::optional<std::string>& token, DateTime expires);
  void SetPlayerId(const Common::Pid& pid);

  // A token is set and has not expired against the SDK's clock (TimeUtil::CurrentDateTime); the
  // two times compare by their tick counts as they are, so equal counts as not expired.
  bool Ready() const;

  // Never prints the token or the password.
  std::string ToString() const;

 private:
  std::optional<std::string> _password;
  Common::Qid _qid;
  Common::Pid _playerId;
  Qavix::Core::Util::Snid _snid{};
  Common::Snuid _snuid;
  std::string _token;
  DateTime _expires{};
  bool _hasToken = false;
  bool _hasPlayerId = false;
  std::optional<std::int64_t> _deviceIdentifier;
};

}  // namespace Qavix::Qdk::Services::Common
