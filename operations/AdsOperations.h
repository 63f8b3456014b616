#pragma once

#include "operations/IAdsOperations.h"

class OperationServices;

// The operations root's side of the ads and offers: the CCPA status the previous run stored, the
// experiments of the last reply, the player, the terms, the install days, and the catalogue's
// analytics and attribution events by name. Installed while the root's packages exist. An event
// name the catalogue does not know is logged and dropped.
class AdsOperations : public IAdsOperations {
 public:
  explicit AdsOperations(OperationServices& root);

  bool AllowsSdkInit() override { return _allowsSdkInit; }
  bool AreExperimentsAvailable() override;
  bool IsExperimentEnabled(const std::string& experiment) override;
  std::string GetVariantForExperiment(const std::string& experiment) override;
  std::optional<std::string> GetVariableValueForExperiment(const std::string& experiment,
                                                           const std::string& variable) override;
  std::string PlayerId() override;
  bool AcceptedTosPp() override;
  int GetDistinctDaysSinceInstall() override;
  void SendEvent(std::string_view operation, const Arguments& arguments) override;
  void SendImpressionEvent(std::string_view operation, const Engine::AdImpressionData& impression) override;
  void SendAttribution(std::string_view operation) override;

  // Whether the catalogue knows the event (for tests of the names the ads send).
  static bool KnowsEvent(std::string_view operation);
  static bool KnowsImpressionEvent(std::string_view operation);

 private:
  OperationServices& _root;
  bool _allowsSdkInit;
};
