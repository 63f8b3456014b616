#pragma once

// The standard properties every track request carries: who sends (account, network, player) and
// from which kind of client. They fail, and the request is not sent, without a session or with an
// account id that is not a positive number.

#include <cstdint>
#include <functional>
#include <memory>

#include "sdk/services/common/ServiceClientBase.h"
#include "sdk/services/track/TrackJsonFragment.h"

namespace Qavix::Qdk::Services::Track {

class StandardPropsStrategyBase {
 public:
  using ClientIdSource = std::function<std::int32_t()>;

  virtual ~StandardPropsStrategyBase() = default;
  // Adds the properties to a request object; false (and nothing written) when they cannot be.
  virtual bool Write(TrackJsonFragment& request, bool writeOverrideSnid, bool writeQid) const = 0;

 protected:
  // The device's client id, as the device information reports it.
  static std::int32_t DeviceClientId();
};

// "overrideSnid" "18", "qid", "primarySn", "primaryQid", "clientId": the form the packages use.
class Draft5StandardPropsStrategy : public StandardPropsStrategyBase {
 public:
  explicit Draft5StandardPropsStrategy(std::shared_ptr<Common::IServiceClient> serviceClient,
                                       ClientIdSource clientId = nullptr);
  bool Write(TrackJsonFragment& request, bool writeOverrideSnid, bool writeQid) const override;

 private:
  std::shared_ptr<Common::IServiceClient> _serviceClient;
  ClientIdSource _clientId;
};

// The older form: the session's network as "overrideSnid", no "primarySn"/"primaryQid".
class Draft4StandardPropsStrategy : public StandardPropsStrategyBase {
 public:
  explicit Draft4StandardPropsStrategy(std::shared_ptr<Common::IServiceClient> serviceClient,
                                       ClientIdSource clientId = nullptr);
  bool Write(TrackJsonFragment& request, bool writeOverrideSnid, bool writeQid) const override;

 private:
  std::shared_ptr<Common::IServiceClient> _serviceClient;
  ClientIdSource _clientId;
};

}  // namespace Qavix::Qdk::Services::Track
