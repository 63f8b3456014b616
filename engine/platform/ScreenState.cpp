/*
 * Stores the device profile and tells listeners when it changes. Resize edits a copy and goes
 * through SetProfile, so an unchanged size notifies no one.
 */
#include "engine/platform/ScreenState.h"

#include "engine/platform/Debug.h"

namespace Engine {

void ScreenState::SetProfile(const DeviceProfile& profile) {
  if (profile == _profile) { return; }
  DeviceProfile before = _profile;
  _profile = profile;
  // The copy keeps the loop valid when a listener adds or removes listeners; one removed meanwhile
  // still hears this change.
  auto listeners = _listeners;
  for (auto& [id, l] : listeners) {
    try {
      // A throwing listener is logged and the rest still run.
      l(before, _profile);
    } catch (...) { Debug::LogException(std::current_exception(), "screen change listener"); }
  }
}

void ScreenState::Resize(int width, int height) {
  DeviceProfile p = _profile;
  p.width = width;
  p.height = height;
  SetProfile(p);
}

int ScreenState::AddListener(Listener listener) {
  int id = _nextId++;
  _listeners.emplace_back(id, std::move(listener));
  return id;
}

void ScreenState::RemoveListener(int id) {
  std::erase_if(_listeners, [id](const auto& p) { return p.first == id; });
}

}  // namespace Engine
