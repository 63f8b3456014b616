/*
 * Creates an alert from a template and fills it from an AlertModel. Show copies the template,
 * activates the copy, stores the callback and applies the model, which sets texts, visibility and
 * click listeners. The cancel button, the close button and a submit with CloseOnSubmit all end in
 * OnCancel, which hands the closing to the PopupDisplayHandler on the same object.
 */
#include "shell/popups/AlertPopup.h"

#include "core/platform/BackButtonHandler.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shell/popups/PopupDisplayHandler.h"

// The listener tokens are not copied: they stand for registrations made by the source, and
// OnApplyAlertModel stores the copy's own.
AlertPopup::AlertPopup(const AlertPopup& other)
    : Engine::Component(other),
      _titleText(other._titleText),
      _descriptionText(other._descriptionText),
      _submitButtonText(other._submitButtonText),
      _cancelButtonText(other._cancelButtonText),
      _submitButton(other._submitButton),
      _cancelButton(other._cancelButton),
      _closeButton(other._closeButton),
      CloseOnSubmit(other.CloseOnSubmit),
      OnSubmitEvent(other.OnSubmitEvent) {}

void AlertPopup::DescribeReferences(Engine::References& refs) {
  refs.Required("_titleText", _titleText);
  refs.Required("_descriptionText", _descriptionText);
  refs.Required("_submitButtonText", _submitButtonText);
  refs.Required("_cancelButtonText", _cancelButtonText);
  refs.Required("_submitButton", _submitButton);
  refs.Required("_cancelButton", _cancelButton);
  refs.Required("_closeButton", _closeButton);
  refs.Optional("OnSubmitEvent", OnSubmitEvent);
}

// Returns null when there is no template or no copy could be made. An empty onSubmit leaves the
// OnSubmitEvent copied from the template in place.
AlertPopup* AlertPopup::Show(const AlertPopup* alertTemplate, Engine::GameObject* parent, const AlertModel& model,
                             std::function<void()> onSubmit) {
  if (!alertTemplate) { return nullptr; }
  AlertPopup* alert = Engine::GameObject::Instantiate(alertTemplate, parent);
  if (!alert) { return nullptr; }
  alert->GetGameObject()->SetActive(true);
  if (onSubmit) { alert->OnSubmitEvent = std::move(onSubmit); }
  alert->OnApplyAlertModel(model);
  return alert;
}

void AlertPopup::Awake() {
  // The close button is the template's own: it answers this copy, not the template.
  if (_closeButton) {
    _closeButton->OnClick().AddListener([this] { OnCancel(); });
  }
}

namespace {

void SetText(Engine::UI::Label* label, const std::string& text) {
  if (label) { label->SetText(text); }
}

void SetShown(Engine::UI::Button* button, bool shown) {
  if (button) { button->GetGameObject()->SetActive(shown); }
}

}  // namespace

void AlertPopup::OnApplyAlertModel(AlertModel model) {
  SetText(_titleText, model.Title);
  SetText(_descriptionText, model.Description);
  SetText(_submitButtonText, model.SubmitButton.Title);
  SetShown(_submitButton, model.SubmitButton.enabled);
  SetText(_cancelButtonText, model.CancelButton.Title);
  SetShown(_cancelButton, model.CancelButton.enabled);
  // Applying a model again re-arms the buttons instead of adding a second listener.
  if (_submitButton) {
    _submitButton->OnClick().RemoveListener(_submitListener);
    _submitListener = _submitButton->OnClick().AddListener([this] { OnSubmit(); });
  }
  if (_cancelButton) {
    _cancelButton->OnClick().RemoveListener(_cancelListener);
    _cancelListener = _cancelButton->OnClick().AddListener([this] { OnCancel(); });
  }
  // An action-required alert loses the close button and the back key together. If its cancel
  // button is also disabled and CloseOnSubmit is false, no button closes it and the closing is
  // left to the submit callback.
  SetShown(_closeButton, !model.ActionRequired);
  if (auto* back = GetComponent<BackButtonHandler>()) { back->SetEnabled(!model.ActionRequired); }
  CloseOnSubmit = model.CloseOnSubmit;
}

void AlertPopup::OnSubmit() {
  if (OnSubmitEvent) {
    // Runs a local copy, so a callback that assigns a new OnSubmitEvent does not destroy the
    // function being executed. CloseOnSubmit is read afterwards, so a model applied inside the
    // callback decides whether the alert closes.
    auto submit = OnSubmitEvent;
    submit();
  }
  if (CloseOnSubmit) { OnCancel(); }
}

void AlertPopup::OnCancel() {
  // Without a PopupDisplayHandler beside it, a cancel does nothing.
  if (auto* display = GetComponent<PopupDisplayHandler>()) { display->OnClose(); }
}
