/*
 * Holds the single installed set of customization operations. Until Install supplies one, or after
 * it is given null, Current returns a default object.
 */
#include "customization/ICustomizationOperations.h"

namespace {
std::shared_ptr<ICustomizationOperations>& Slot() {
  static std::shared_ptr<ICustomizationOperations> installed;
  return installed;
}
}  // namespace

ICustomizationOperations& ICustomizationOperations::Current() {
  static ICustomizationOperations none;
  return Slot() ? *Slot() : none;
}

void ICustomizationOperations::Install(std::shared_ptr<ICustomizationOperations> operations) {
  Slot() = std::move(operations);
}
