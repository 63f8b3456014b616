#include "operations/ICustomizationOperations.h"

#include "engine/runtime/ReferenceAudit.h"
#include "engine/runtime/References.h"

namespace {
std::shared_ptr<ICustomizationOperations>& Slot() {
  static std::shared_ptr<ICustomizationOperations> installed;
  return installed;
}

// The running game installs one; the scene audit names it when it is missing.
const Engine::ReferenceAudit::Table table("ICustomizationOperations",
                                          [](Engine::References& refs) { refs.Required("installed", Slot()); });
}  // namespace

ICustomizationOperations& ICustomizationOperations::Current() {
  static ICustomizationOperations none;
  return Slot() ? *Slot() : none;
}

void ICustomizationOperations::Install(std::shared_ptr<ICustomizationOperations> operations) {
  Slot() = std::move(operations);
}
