#pragma once

// Pointer, touch and key input of an Application.
//
// Platform events (PlatformEvent) queue up between frames. At the start of a frame BeginFrame turns them
// into this frame's state: each pointer changes its pressed state at most once per frame (a release that
// arrives in the frame of its press waits for the next frame, so a press is always seen), moves coalesce,
// keys may go down and up in one frame. With multi-touch off only the first finger counts.
//
// Dispatch (after the Start step): for each pointer change, the top-most registered IPointerTarget under the
// pointer is hit and the events of PointerEventHandlers.h go to it as described there. A press needs to move
// DragThreshold pixels (10) before a drag begins.

#include "engine/input/IPointerTarget.h"
#include "engine/input/ITextInputTarget.h"
#include "engine/input/KeyCode.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/Touch.h"
#include "engine/platform/PlatformEvent.h"

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace Engine {

class InputSystem {
 public:
  InputSystem();

  void Post(const PlatformEvent& e);
  bool HasQueuedEvents() const { return !_queue.empty(); }
  void BeginFrame(float unscaledDelta);
  void DispatchPointers();

  // Touch poll.
  int TouchCount() const { return static_cast<int>(_touches.size()); }
  Touch GetTouch(int index) const;
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vector2 MousePosition() const { return _mousePosition; }
  bool TouchBeganThisFrame() const;

  // Keys.
  bool GetKey(KeyCode key) const { return _held[Index(key)]; }
  bool GetKeyDown(KeyCode key) const { return _down[Index(key)]; }
  bool GetKeyUp(KeyCode key) const { return _up[Index(key)]; }
  bool AnyKeyDown() const;
  const std::string& InputString() const { return _typed; }

  bool MultiTouchEnabled() const { return _multiTouch; }
  void SetMultiTouchEnabled(bool on) { _multiTouch = on; }
  float DragThreshold() const { return _dragThreshold; }
  void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

  // Hit testing.
  void RegisterTarget(IPointerTarget* target);
  void UnregisterTarget(IPointerTarget* target);
  IPointerTarget* Raycast(Vector2 screenPoint) const;
  GameObject* ObjectAt(Vector2 screenPoint) const;
  // The gesture state of a pointer (for tests and for code that polls the drag state).
  const PointerEventData* Pointer(int pointerId) const;

  // A focused component that is destroyed loses the focus by itself.
  void SetTextFocus(ITextInputTarget* target);
  ITextInputTarget* TextFocus() const;

 private:
  struct Change {
    PlatformEvent::Type type;
    int pointerId;
    Vector2 position;
  };
  struct PointerState {
    bool pressed = false;
    bool changedThisFrame = false;
    Vector2 position{};
    Vector2 previous{};
    TouchPhase phase = TouchPhase::Ended;
    bool endedLastFrame = false;
  };

  static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
  void Press(PointerEventData& ed, Vector2 position);
  void Move(PointerEventData& ed, Vector2 position);
  void Release(PointerEventData& ed, Vector2 position, bool cancelled);
  void UpdateHover(PointerEventData& ed, GameObject* hit);
  int FirstFinger() const;

  std::deque<PlatformEvent> _queue;
  std::map<int, PointerState> _pointers;
  std::map<int, PointerEventData> _gestures;
  std::vector<Change> _changes;
  std::vector<Touch> _touches;
  std::vector<IPointerTarget*> _targets;
  static constexpr size_t KeyCount = static_cast<size_t>(KeyCode::Count);
  std::array<bool, KeyCount> _held{};
  std::array<bool, KeyCount> _down{};
  std::array<bool, KeyCount> _up{};
  std::string _typed;
  Vector2 _mousePosition{};
  bool _multiTouch = true;
  float _dragThreshold = 10.0f;
  float _frameDelta = 0.0f;
  ITextInputTarget* _textFocus = nullptr;
  Handle<Component> _textFocusOwner;
  bool _textFocusIsComponent = false;
};

}  // namespace Engine
