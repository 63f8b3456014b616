/*
 * Uses a list as a stack: Register appends, the back key goes to the last entry, and Update polls
 * the key.
 */
#include "core/platform/BackButtonManager.h"

#include "engine/input/Input.h"
#include "engine/runtime/Application.h"

#include <algorithm>

void BackButtonManager::Register(IBackButtonHandler* handler) {
  // Null is dropped, but duplicates are kept, so a handler registered twice takes two Unregister
  // calls to remove.
  if (handler) { _handlers.push_back(handler); }
}

void BackButtonManager::Unregister(IBackButtonHandler* handler) {
  auto found = std::find(_handlers.begin(), _handlers.end(), handler);
  if (found != _handlers.end()) { _handlers.erase(found); }
}

void BackButtonManager::OnBackKey() {
  if (_handlers.empty()) {
    Engine::Application::Quit();
    return;
  }
  _handlers.back()->HandleBackButton();
}

void BackButtonManager::Update() {
  if (Engine::Input::BackKeyPressed()) { OnBackKey(); }
}
