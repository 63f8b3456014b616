#pragma once

#include "core/board/BusListeners.h"
#include "engine/runtime/Component.h"

#include <string>

class IdfaPopupsVariant1Manager;
class IdfaPopupsVariant2Manager;

// Decides the ad-tracking consent popups by the experiment "Ruzaruvi_Idfa_Final". This platform
// has no tracking prompt, so no variant is ever available: the flow's only effect is the empty
// IdfaPopup task it passes to the between-games queue at every game start.
class IdfaPopupsCoordinator : public Engine::Component {
 public:
  static constexpr const char* Experiment = "Ruzaruvi_Idfa_Final";

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void OnDestroy() override;

  // Scene links.
  IdfaPopupsVariant1Manager* _idfaPopupsVariant1Manager = nullptr;
  IdfaPopupsVariant2Manager* _idfaPopupsVariant2Manager = nullptr;

  const std::string& VexoVariantName() const { return _vexoVariantName; }
  bool IsNewUser() const { return _isNewUser; }

 private:
  void OnExperimentsAvailable();
  void OnGameStart();

  BusListeners _listeners;
  BusListeners _experimentListener;
  std::string _activeExperimentName;
  std::string _vexoVariantName;
  bool _isNewUser = false;
  bool _noVariantAvailable = true;
};
