#include "shell/boot/Entry.h"

#include "core/board/SolitaireCamera.h"
#include "core/platform/ApplicationChrome.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Time.h"
#include "shell/boot/SplashScreen.h"

void Entry::DescribeReferences(Engine::References& refs) {
  refs.Required("_splashScreen", _splashScreen);
}

void Entry::Start() {
  if (_splashScreen) { _splashScreen->GetGameObject()->SetActive(true); }
  SolitaireCamera::SetOrientation();
  StartRoutine(LoadSceneAsync());
}

Engine::Routine Entry::LoadSceneAsync() {
  auto load = Engine::SceneManager::LoadSceneAsync(ScenePath);
  load->SetAllowSceneActivation(false);
  while (KeepsWaiting(load->Progress(), _splashScreenTimer)) {
    if (_splashScreen) { _splashScreen->SetImageSize(); }
    _splashScreenTimer -= Engine::Time::DeltaTime();
    co_yield nullptr;
  }
  Engine::Screen::SetFullScreen(false);
  bool portrait = Engine::Screen::Orientation() == Engine::ScreenOrientation::Portrait ||
                  Engine::Screen::Orientation() == Engine::ScreenOrientation::PortraitUpsideDown;
  ApplicationChrome::SetStatusBarState(portrait ? ApplicationChrome::States::Visible
                                                : ApplicationChrome::States::Hidden);
  load->SetAllowSceneActivation(true);
}
