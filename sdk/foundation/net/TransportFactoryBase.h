#pragma once

#include <memory>

#include "sdk/foundation/net/TransportBase.h"

namespace Qavix::Core::Net {

class TransportFactoryBase {
 public:
  virtual ~TransportFactoryBase() = default;
  virtual std::unique_ptr<TransportBase> CreateTransport() = 0;
};

}  // namespace Qavix::Core::Net
