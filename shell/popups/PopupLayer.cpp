/*
 * Creates alerts from one template under this object and installs a global hook through which
 * ForceUpdateManager asks for its alert. The hook converts the manager's model and finds the layer
 * anew on each call, so it holds no pointer to one.
 */
#include "shell/popups/PopupLayer.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "operations/ForceUpdateManager.h"
#include "shell/popups/AlertPopup.h"

#include <memory>

namespace {

AlertModel FromOperations(const ForceUpdateManager::AlertModel& m) {
  // The values are positional, so their order must follow the fields of AlertModel.
  return {m.title,          m.description,  {m.submitTitle, m.submitEnabled}, {m.cancelTitle, m.cancelEnabled},
          m.actionRequired, m.closeOnSubmit};
}

}  // namespace

PopupLayer* PopupLayer::Main() {
  return Engine::GameObject::FindObjectOfType<PopupLayer>();
}

AlertPopup* PopupLayer::ShowAlert(const AlertModel& model, std::function<void()> onSubmit) {
  return AlertPopup::Show(_alertTemplate, GetGameObject(), model, std::move(onSubmit));
}

AlertPopup* PopupLayer::ShowForceUpdateAlert(const AlertModel& model) {
  // Shared ownership lets copies of the callback see one flag: the first tap calls OnUpdate, later
  // taps only open the store page.
  auto completed = std::make_shared<bool>(false);
  return ShowAlert(model, [completed] {
    if (*completed) {
      ForceUpdateManager::OpenStorePage();
      return;
    }
    *completed = true;
    ForceUpdateManager::OnUpdate();
  });
}

void PopupLayer::DescribeReferences(Engine::References& refs) {
  refs.Required("_alertTemplate", _alertTemplate);
}

void PopupLayer::Awake() {
  ForceUpdateManager::ShowAlertHook() = [](const ForceUpdateManager::AlertModel& model) {
    if (PopupLayer* layer = Main()) { layer->ShowForceUpdateAlert(FromOperations(model)); }
  };
  _hookInstalled = true;
}

void PopupLayer::OnDestroy() {
  if (_hookInstalled) { ForceUpdateManager::ShowAlertHook() = nullptr; }
}
