#include "app/scenes/BoardKeyboard.h"

#include "core/game/SettingsManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "shell/main/CanvasActions.h"
#include "shell/main/MainCanvas.h"

namespace {

// A shortcut acts exactly when its button would take a tap now.
bool Takes(const Engine::Handle<Engine::UI::Button>& button) {
  return button && button->IsInteractable();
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
  if (Input::GetKeyDown(KeyCode::D)) {
    SettingsManager& settings = SettingsManager::Instance();
    settings.UpdateSetting(Setting::Draw3Card, !settings.GetSetting(Setting::Draw3Card));
  }
}
