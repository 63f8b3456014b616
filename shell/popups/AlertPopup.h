#pragma once

// A generic alert: title, text, up to two buttons, optionally action-required. An alert is made for
// each use from the alert template (stored active, so it fades in the moment it is created) under a
// parent rectangle; its object also carries a PopupDisplayHandler and a BackButtonHandler.

#include "engine/runtime/Component.h"
#include "shell/popups/AlertModel.h"

#include <functional>

namespace Engine {
class GameObject;
namespace UI {
class Button;
class Label;
}  // namespace UI
}  // namespace Engine

class AlertPopup : public Engine::Component {
 public:
  // Scene data.
  Engine::UI::Label* _titleText = nullptr;
  Engine::UI::Label* _descriptionText = nullptr;
  Engine::UI::Label* _submitButtonText = nullptr;
  Engine::UI::Label* _cancelButtonText = nullptr;
  Engine::UI::Button* _submitButton = nullptr;
  Engine::UI::Button* _cancelButton = nullptr;
  Engine::UI::Button* _closeButton = nullptr;
  // Run by the submit button; set before the model is applied.
  bool CloseOnSubmit = false;

  AlertPopup() = default;
  AlertPopup(const AlertPopup& other);

  // A new alert from `alertTemplate` under `parent`, filled from `model`; null without a template.
  static AlertPopup* Show(const AlertPopup* alertTemplate, Engine::GameObject* parent, const AlertModel& model,
                          std::function<void()> onSubmit = {});

  void OnApplyAlertModel(AlertModel model);
  void OnSubmit();
  void OnCancel();

  void Awake() override;
  void DescribeReferences(Engine::References& refs) override;

 private:
  int _submitListener = 0;
  int _cancelListener = 0;
  std::function<void()> OnSubmitEvent;
};
