/*
 * Start launches a routine that yields until the load passes 0.89 and only then permits
 * activation, with no minimum waiting time.
 */
#include "app/scenes/BootEntry.h"

#include "engine/runtime/SceneManager.h"

void BootEntry::Start() {
  StartRoutine(LoadGame());
}

Engine::Routine BootEntry::LoadGame() {
  auto load = Engine::SceneManager::LoadSceneAsync(_gameScene);
  load->SetAllowSceneActivation(false);
  while (load->Progress() <= 0.89f) { co_yield nullptr; }
  load->SetAllowSceneActivation(true);
}
