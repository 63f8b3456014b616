/*
 * Start hands the wait to a routine that looks again after each yield, so the load and the splash
 * countdown run side by side and the slower one decides.
 */
#include "app/demo/DemoEntry.h"

#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Time.h"

void DemoEntry::Start() { StartRoutine(LoadGame()); }

Engine::Routine DemoEntry::LoadGame()
{
    auto load = Engine::SceneManager::LoadSceneAsync(_gameScene);
    load->SetAllowSceneActivation(false);
    while (load->Progress() <= 0.89f || _splashSeconds > 0.0f)
    {
        _splashSeconds -= Engine::Time::DeltaTime();
        co_yield nullptr;
    }
    load->SetAllowSceneActivation(true);
}
