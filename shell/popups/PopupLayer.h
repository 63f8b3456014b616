#pragma once

// The game scene's layer for alerts, over every other screen: it keeps the alert template and makes
// each alert under its own rectangle. While it exists it shows the forced-update alert for the
// operations: action-required, its only button opens the store and leaves the alert in place. The
// popup action behind that alert is completed by the first tap alone, so a second tap cannot end
// the next popup action in the queue.

#include "engine/runtime/Component.h"
#include "shell/popups/AlertModel.h"

#include <functional>

class AlertPopup;

class PopupLayer : public Engine::Component {
 public:
  // Scene data.
  AlertPopup* _alertTemplate = nullptr;

  static PopupLayer* Main();

  // A new alert on this layer; null without a template.
  AlertPopup* ShowAlert(const AlertModel& model, std::function<void()> onSubmit = {});

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  AlertPopup* ShowForceUpdateAlert(const AlertModel& model);
  bool _hookInstalled = false;
};
