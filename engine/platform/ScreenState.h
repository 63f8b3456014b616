#pragma once

// The screen of the current Application: its device profile, the requested orientation and rotation
// permissions, full-screen mode, and change notices.
//
// A change of the profile (a window resize, `resize` in the harness, a test) notifies the listeners at once
// with the old and the new profile; crossing the square changes Orientation(), which is how a device
// rotation looks to the game.

#include "engine/platform/DeviceProfile.h"

#include <functional>
#include <utility>
#include <vector>

namespace Engine {

class ScreenState {
 public:
  using Listener = std::function<void(const DeviceProfile& before, const DeviceProfile& after)>;

  explicit ScreenState(DeviceProfile profile = {}) : _profile(std::move(profile)) {}

  const DeviceProfile& Profile() const { return _profile; }
  void SetProfile(const DeviceProfile& profile);
  void Resize(int width, int height);

  ScreenOrientation RequestedOrientation() const { return _requested; }
  void SetRequestedOrientation(ScreenOrientation o) { _requested = o; }
  bool autorotateToPortrait = true;
  bool autorotateToPortraitUpsideDown = true;
  bool autorotateToLandscapeLeft = true;
  bool autorotateToLandscapeRight = true;
  bool FullScreen() const { return _fullScreen; }
  void SetFullScreen(bool on) { _fullScreen = on; }

  int AddListener(Listener listener);
  void RemoveListener(int id);

 private:
  DeviceProfile _profile;
  ScreenOrientation _requested = ScreenOrientation::AutoRotation;
  bool _fullScreen = false;
  std::vector<std::pair<int, Listener>> _listeners;
  int _nextId = 1;
};

}  // namespace Engine
