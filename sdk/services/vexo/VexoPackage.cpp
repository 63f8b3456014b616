#include "sdk/services/vexo/VexoPackage.h"

#include "sdk/foundation/results/Preconditions.h"

namespace Qavix::Qdk::Services::Vexo {

std::shared_ptr<VexoServiceBase> VexoPackage::Service() const {
  if (!Qavix::Core::Preconditions::False(_disposed, "disposed")) return nullptr;
  return _service;
}

}  // namespace Qavix::Qdk::Services::Vexo
