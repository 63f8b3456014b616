#include "app/scenes/BoardKeyboard.h"

#include "core/game/SettingsManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "shell/main/CanvasActions.h"
#include "shell/main/MainCanvas.h"

namespace {

// A shortcut acts exactly when its control would take a tap now: it is interactable and a tap at its
// centre reaches it, not a popup, a sheet or a full-screen ad lying over it.
bool Takes(const Engine::Component* control, bool interactable) {
  if (control == nullptr || !interactable || !control->IsActiveAndEnabled()) { return false; }
  std::optional<Engine::Rect> rect = control->ScreenRect();
  if (!rect) { return false; }
  for (Engine::GameObject* hit = Engine::Application::Current().Input().ObjectAt(rect->Center()); hit != nullptr;
       hit = hit->Parent()) {
    if (hit == control->GetGameObject()) { return true; }
  }
  return false;
}

bool Takes(const Engine::Handle<Engine::UI::Button>& button) {
  return button && Takes(button.Get(), button->IsInteractable());
}

}  // namespace

void BoardKeyboard::Update() {
  using Engine::Input;
  using Engine::KeyCode;
  MainCanvas* canvas = MainCanvas::ScreenCanvas();
  if (!canvas) { return; }
  if ((Input::GetKeyDown(KeyCode::U) || Input::GetKeyDown(KeyCode::Backspace)) && Takes(canvas->_undoButton)) {
    canvas->_undoButton->Click();
  }
  if (Input::GetKeyDown(KeyCode::N) && Takes(canvas->_playButton)) { CanvasActions::NewGame(); }
  if (Input::GetKeyDown(KeyCode::R) && Takes(canvas->_playButton)) { CanvasActions::ReplayGame(); }
  if (Input::GetKeyDown(KeyCode::A) && Takes(canvas->_autoWinButton)) { canvas->_autoWinButton->Click(); }
  // The draw mode is a switch of the settings sheet: D flips it from the game screen, where the settings
  // button would open the sheet.
  if (Input::GetKeyDown(KeyCode::D) && Takes(canvas->_settingsButton)) {
    SettingsManager& settings = SettingsManager::Instance();
    settings.UpdateSetting(Setting::Draw3Card, !settings.GetSetting(Setting::Draw3Card));
  }
}
