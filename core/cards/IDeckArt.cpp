#include "core/cards/IDeckArt.h"

#include "engine/runtime/ReferenceAudit.h"
#include "engine/runtime/References.h"

#include <utility>

namespace {

std::shared_ptr<IDeckArt>& Slot() {
  static std::shared_ptr<IDeckArt> installed;
  return installed;
}

// The running game installs one; the scene audit names it when it is missing.
const Engine::ReferenceAudit::Table table("IDeckArt",
                                          [](Engine::References& refs) { refs.Required("installed", Slot()); });

}  // namespace

IDeckArt* IDeckArt::Installed() {
  return Slot().get();
}

void IDeckArt::Install(std::shared_ptr<IDeckArt> art) {
  Slot() = std::move(art);
}
