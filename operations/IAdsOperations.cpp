/*
 * Gives the ads one access point to the operations layer, whether or not an implementation has
 * been installed. Install fills a single shared slot, and AdsOperations reads it on every call,
 * falling back to a stateless default object. Callers therefore never need a null test.
 */
#include "operations/IAdsOperations.h"

#include "engine/runtime/ReferenceAudit.h"
#include "engine/runtime/References.h"

#include <utility>

namespace {

class NothingArrived final : public IAdsOperations {
 public:
  bool AllowsSdkInit() override { return true; }
  bool AreExperimentsAvailable() override { return false; }
  bool IsExperimentEnabled(const std::string&) override { return false; }
  std::string GetVariantForExperiment(const std::string&) override { return {}; }
  std::optional<std::string> GetVariableValueForExperiment(const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::string PlayerId() override { return "0"; }
  bool AcceptedTosPp() override { return false; }
  int GetDistinctDaysSinceInstall() override { return 0; }
  void SendEvent(std::string_view, const Arguments&) override {}
  void SendImpressionEvent(std::string_view, const Engine::AdImpressionData&) override {}
  void SendAttribution(std::string_view) override {}
};

// A local static is built on first use, so the slot exists even when another file's static
// initialisation calls Install first.
std::shared_ptr<IAdsOperations>& Slot() {
  static std::shared_ptr<IAdsOperations> installed;
  return installed;
}

// The running game installs one; the scene audit names it when it is missing.
const Engine::ReferenceAudit::Table table("IAdsOperations",
                                          [](Engine::References& refs) { refs.Required("installed", Slot()); });

}  // namespace

// The slot keeps ownership. Fetch the reference anew for each use, since a later Install may
// destroy the object behind it.
IAdsOperations& IAdsOperations::AdsOperations() {
  static NothingArrived nothing;
  return Slot() ? *Slot() : nothing;
}

void IAdsOperations::Install(std::shared_ptr<IAdsOperations> operations) {
  Slot() = std::move(operations);
}
