/*
 * Turns queued platform events into per-frame touch, key and text state, then plays each pointer's
 * gesture against the registered targets. Post only queues; BeginFrame takes events off the queue,
 * updates the polled state and records pointer changes in _changes; DispatchPointers replays those
 * through Press, Move and Release. It leaves _changes in place, so it must run once per
 * BeginFrame. _pointers tracks the fingers and drops a lifted one a frame later, while _gestures
 * holds what handlers see and outlives the press. Handlers may destroy objects or cancel a drag,
 * so the gesture code goes back to its handles after calling them.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/PointerEventHandlers.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

#include <algorithm>

namespace Engine {

namespace {

// The nearest object from `start` up the parents with an active, enabled component implementing I.
template <class I>
GameObject* HandlerObject(GameObject* start) {
  for (GameObject* o = start; o != nullptr; o = o->Parent()) {
    for (int i = 0; i < o->ComponentCount(); ++i) {
      Component* c = o->ComponentAt(i);
      if (c->IsActiveAndEnabled() && dynamic_cast<I*>(c) != nullptr) { return o; }
    }
  }
  return nullptr;
}

// Calls `f` on every active, enabled component of `o` implementing I. False when none does.
template <class I, class F>
bool Execute(GameObject* o, F&& f) {
  if (o == nullptr) { return false; }
  // A handler may destroy the object. The handle then reads null and the loop stops before
  // touching it again. The component count is read anew each turn for the same reason: handlers
  // can change it.
  Handle<GameObject> keep(o);
  bool any = false;
  for (int i = 0; i < o->ComponentCount() && keep.Get() != nullptr; ++i) {
    Component* c = o->ComponentAt(i);
    if (!c->IsActiveAndEnabled()) { continue; }
    if (I* h = dynamic_cast<I*>(c)) {
      any = true;
      Runtime::GuardCall(c, "pointer event", [&] { f(*h); });
    }
  }
  return any;
}

template <class I, class F>
GameObject* ExecuteHierarchy(GameObject* start, F&& f) {
  GameObject* target = HandlerObject<I>(start);
  if (target != nullptr) { Execute<I>(target, f); }
  return target;
}

}  // namespace

InputSystem::InputSystem() {
  // Room for the usual load only; the lists still grow past these sizes.
  _targets.reserve(256);
  _changes.reserve(16);
  _touches.reserve(4);
}

// An event posted by a pointer handler waits for the next BeginFrame. One posted by a text handler
// during BeginFrame joins the loop that is running; push_back on a deque keeps references to its
// elements valid, so the event in hand stays readable.
void InputSystem::Post(const PlatformEvent& e) {
  _queue.push_back(e);
}

void InputSystem::SetTextFocus(ITextInputTarget* target) {
  _textFocus = target;
  // The handle lets TextFocus notice that a focused component is gone. A target that is not a
  // Component has no such check and must clear the focus itself before it dies. Null clears the
  // focus.
  auto* component = dynamic_cast<Component*>(target);
  _textFocusIsComponent = component != nullptr;
  _textFocusOwner = Handle<Component>(component);
}

ITextInputTarget* InputSystem::TextFocus() const {
  if (_textFocusIsComponent && _textFocusOwner.Get() == nullptr) { return nullptr; }
  return _textFocus;
}

int InputSystem::FirstFinger() const {
  for (const auto& [id, p] : _pointers) {
    // A finger lifted this frame still counts, so with multi-touch off a second finger landing in
    // the same frame is turned away.
    if (p.pressed || p.changedThisFrame) { return id; }
  }
  return -1;
}

void InputSystem::BeginFrame(float unscaledDelta) {
  _frameDelta = unscaledDelta;
  _down.fill(false);
  _up.fill(false);
  _typed.clear();
  _changes.clear();

  // Pointers that ended last frame are gone now.
  for (auto it = _pointers.begin(); it != _pointers.end();) {
    // This runs before the queue is read: clearing the flag lets a release held back last frame go
    // through now, and moving `previous` up makes the delta cover this frame's movement alone.
    it->second.changedThisFrame = false;
    it->second.previous = it->second.position;
    if (!it->second.pressed) {
      it = _pointers.erase(it);
    } else {
      ++it;
    }
  }

  while (!_queue.empty()) {
    const PlatformEvent& e = _queue.front();
    bool pointer = e.type == PlatformEvent::Type::PointerDown || e.type == PlatformEvent::Type::PointerUp ||
                   e.type == PlatformEvent::Type::PointerMove || e.type == PlatformEvent::Type::PointerCancel;
    if (pointer) {
      if (!_multiTouch && e.type == PlatformEvent::Type::PointerDown) {
        int first = FirstFinger();
        // The second finger's press is dropped for good, not delayed. It gets no entry in
        // _pointers, so the check below drops its later moves and its release as well.
        if (first != -1 && first != e.pointerId) {
          _queue.pop_front();
          continue;
        }
      }
      if (!_multiTouch && _pointers.find(e.pointerId) == _pointers.end() &&
          e.type != PlatformEvent::Type::PointerDown) {
        _queue.pop_front();
        continue;
      }
      PointerState& p = _pointers[e.pointerId];
      bool press = e.type == PlatformEvent::Type::PointerDown;
      bool release = e.type == PlatformEvent::Type::PointerUp || e.type == PlatformEvent::Type::PointerCancel;
      // Down, Up, Down of one pointer takes three frames: each frame applies one and stops at the
      // next. The break leaves the whole queue loop, so keys, text and other pointers behind the
      // held event wait too and the order of events is kept.
      if ((press || release) && p.changedThisFrame) {
        // One press-state change per pointer per frame: the rest waits for the next frame.
        break;
      }
      if (press && p.pressed) {
        _queue.pop_front();
        continue;
      }
      if (release && !p.pressed) {
        _queue.pop_front();
        if (!p.changedThisFrame && !p.pressed) { _pointers.erase(e.pointerId); }
        continue;
      }
      if (press) {
        p.pressed = true;
        p.changedThisFrame = true;
        // Both positions start at the press point, so the jump from wherever the pointer was
        // before doesn't show up as movement.
        p.previous = e.position;
        p.position = e.position;
        p.phase = TouchPhase::Began;
        _changes.push_back({e.type, e.pointerId, e.position});
      } else if (release) {
        p.pressed = false;
        p.changedThisFrame = true;
        p.position = e.position;
        p.phase = e.type == PlatformEvent::Type::PointerCancel ? TouchPhase::Canceled : TouchPhase::Ended;
        _changes.push_back({e.type, e.pointerId, e.position});
      } else if (p.pressed) {
        p.position = e.position;
        // Moves of one pointer in one frame coalesce into one.
        auto it = std::find_if(_changes.rbegin(), _changes.rend(),
                               [&](const Change& c) { return c.pointerId == e.pointerId; });
        if (it != _changes.rend() && it->type == PlatformEvent::Type::PointerMove) {
          it->position = e.position;
        } else {
          _changes.push_back({e.type, e.pointerId, e.position});
        }
      }
      _queue.pop_front();
      continue;
    }
    switch (e.type) {
      case PlatformEvent::Type::KeyDown:
        if (e.key != KeyCode::None) {
          _down[Index(e.key)] = !_held[Index(e.key)];
          _held[Index(e.key)] = true;
          // Sent for repeats of a held key too, so holding backspace can keep deleting.
          if (ITextInputTarget* focus = TextFocus()) { focus->OnTextKey(e.key); }
        }
        break;
      case PlatformEvent::Type::KeyUp:
        if (e.key != KeyCode::None) {
          _up[Index(e.key)] = _held[Index(e.key)];
          _held[Index(e.key)] = false;
        }
        break;
      case PlatformEvent::Type::Text:
        _typed += e.text;
        if (ITextInputTarget* focus = TextFocus()) { focus->OnTextInput(e.text); }
        break;
      default:
        break;
    }
    _queue.pop_front();
  }

  _touches.clear();
  for (auto& [id, p] : _pointers) {
    Touch t;
    t.fingerId = id;
    t.position = p.position;
    t.deltaPosition = p.position - p.previous;
    t.deltaTime = _frameDelta;
    t.tapCount = 1;
    if (p.changedThisFrame) {
      t.phase = p.phase;
      // A press reports no movement, even when moves followed it within the same frame.
      if (p.phase == TouchPhase::Began) { t.deltaPosition = Vector2::Zero(); }
    } else {
      t.phase = t.deltaPosition == Vector2::Zero() ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    _touches.push_back(t);
  }
  // _pointers is ordered by id, so the mouse follows the lowest finger id present. With no touches
  // the last position stays.
  if (!_touches.empty()) { _mousePosition = _touches.front().position; }
}

Touch InputSystem::GetTouch(int index) const {
  if (index < 0 || index >= TouchCount()) { return Touch{}; }
  return _touches[static_cast<size_t>(index)];
}

bool InputSystem::GetMouseButton(int button) const {
  // A finger lifted this frame is still in _touches, so its phase has to be checked: the button
  // already reads as up in that frame.
  return button == 0 && !_touches.empty() && _touches.front().phase != TouchPhase::Ended &&
         _touches.front().phase != TouchPhase::Canceled;
}

bool InputSystem::GetMouseButtonDown(int button) const {
  return button == 0 && !_touches.empty() && _touches.front().phase == TouchPhase::Began;
}

bool InputSystem::GetMouseButtonUp(int button) const {
  return button == 0 && !_touches.empty() &&
         (_touches.front().phase == TouchPhase::Ended || _touches.front().phase == TouchPhase::Canceled);
}

bool InputSystem::TouchBeganThisFrame() const {
  return std::any_of(_touches.begin(), _touches.end(), [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

bool InputSystem::AnyKeyDown() const {
  return std::any_of(_down.begin(), _down.end(), [](bool b) { return b; }) || TouchBeganThisFrame();
}

void InputSystem::RegisterTarget(IPointerTarget* target) {
  // Registering twice has no effect, so a single unregister is enough. The list holds bare
  // pointers: a target must unregister before it is destroyed, or the next Raycast reads freed
  // memory.
  if (target != nullptr && std::find(_targets.begin(), _targets.end(), target) == _targets.end()) {
    _targets.push_back(target);
  }
}

void InputSystem::UnregisterTarget(IPointerTarget* target) {
  auto it = std::find(_targets.begin(), _targets.end(), target);
  if (it != _targets.end()) { _targets.erase(it); }
}

IPointerTarget* InputSystem::Raycast(Vector2 screenPoint) const {
  IPointerTarget* best = nullptr;
  PointerSortKey bestKey{};
  for (IPointerTarget* t : _targets) {
    GameObject* o = t->EventObject();
    if (o == nullptr || !o->ActiveInHierarchy() || o->IsDestroyPending() || !t->HitTest(screenPoint)) { continue; }
    PointerSortKey key = t->SortKey(screenPoint);
    // IsAbove is strict, so on an equal key the target registered first keeps the hit.
    if (best == nullptr || key.IsAbove(bestKey)) {
      best = t;
      bestKey = key;
    }
  }
  return best;
}

GameObject* InputSystem::ObjectAt(Vector2 screenPoint) const {
  IPointerTarget* t = Raycast(screenPoint);
  return t ? t->EventObject() : nullptr;
}

// Null only for a pointer that has had no change dispatched yet; after a release the entry
// remains, with its press and drag cleared.
const PointerEventData* InputSystem::Pointer(int pointerId) const {
  auto it = _gestures.find(pointerId);
  return it == _gestures.end() ? nullptr : &it->second;
}

void InputSystem::UpdateHover(PointerEventData& ed, GameObject* hit) {
  GameObject* previous = ed._enter.Get();
  GameObject* now = hit ? HandlerObject<IPointerEnterHandler>(hit) : nullptr;
  // Compares handler objects, not raw hits: sliding between two children of one hover handler
  // sends neither exit nor enter.
  if (previous == now) { return; }
  if (previous != nullptr) {
    Execute<IPointerExitHandler>(previous, [&](IPointerExitHandler& h) { h.OnPointerExit(ed); });
  }
  ed._enter = Handle<GameObject>(now);
  if (now != nullptr) {
    Execute<IPointerEnterHandler>(now, [&](IPointerEnterHandler& h) { h.OnPointerEnter(ed); });
  }
}

void InputSystem::Press(PointerEventData& ed, Vector2 position) {
  ed.position = position;
  ed.delta = Vector2::Zero();
  ed.pressPosition = position;
  ed.eligibleForClick = true;
  ed.used = false;
  ed._dragging = false;
  ed._dragCancelled = false;
  ed._pressed = true;
  ed._drag.Reset();
  GameObject* hit = ObjectAt(position);
  ed._hit = Handle<GameObject>(hit);
  UpdateHover(ed, hit);

  GameObject* press = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(ed); });
  // With no down handler up the parents, the nearest click handler takes the press. Release
  // compares against it, so without this an object that handles only clicks would never get one.
  if (press == nullptr) { press = HandlerObject<IPointerClickHandler>(hit); }
  float now = Time::UnscaledTime();
  if (press != nullptr && press == ed._press.Get() && now - ed.clickTime < 0.3f) {
    ++ed.clickCount;
  } else {
    ed.clickCount = 1;
  }
  ed.clickTime = now;
  ed._press = Handle<GameObject>(press);
  ed._rawPress = Handle<GameObject>(hit);
  // OnPointerDown may have called CancelDrag; then no drag target is set and
  // OnInitializePotentialDrag is not sent.
  if (!ed._dragCancelled) {
    GameObject* drag = HandlerObject<IDragHandler>(hit);
    ed._drag = Handle<GameObject>(drag);
    if (drag != nullptr) {
      Execute<IInitializePotentialDragHandler>(
          drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(ed); });
    }
  }
}

void InputSystem::Move(PointerEventData& ed, Vector2 position) {
  ed.delta = position - ed.position;
  ed.position = position;
  GameObject* hit = ObjectAt(position);
  ed._hit = Handle<GameObject>(hit);
  // Hover is updated before the drag checks, so it follows the pointer even when nothing can be
  // dragged.
  UpdateHover(ed, hit);
  if (!ed._pressed || ed._dragCancelled || ed._drag.Get() == nullptr) { return; }
  if (!ed._dragging) {
    // With the default threshold of 10, a press at (100,100) starts dragging at (106,108), a
    // distance of exactly 10, but not at (106,107).
    bool past = !ed.useDragThreshold || Vector2::Distance(ed.pressPosition, position) >= _dragThreshold;
    if (!past) { return; }
    // Dragging() still reads false inside OnBeginDrag. If the handler cancels there, _dragging
    // stays false and no OnEndDrag follows.
    Execute<IBeginDragHandler>(ed._drag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(ed); });
    if (ed._dragCancelled || ed._drag.Get() == nullptr) { return; }
    ed._dragging = true;
    if (ed._press.Get() != ed._drag.Get()) {
      // Another object took the press: it is released now and gets no click.
      Execute<IPointerUpHandler>(ed._press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(ed); });
      ed.eligibleForClick = false;
      ed._press.Reset();
      ed._rawPress.Reset();
    }
  }
  // Read again because the OnPointerUp above may have cancelled the drag or destroyed its object.
  // The move that begins a drag also delivers the first OnDrag.
  if (GameObject* drag = ed._drag.Get()) {
    Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(ed); });
  }
}

void InputSystem::Release(PointerEventData& ed, Vector2 position, bool cancelled) {
  // The release point may differ from the last move. Running Move first lets a quick swipe with no
  // move events still begin its drag and send OnDrag before it ends.
  if (!cancelled && position != ed.position) { Move(ed, position); }
  ed.position = position;
  GameObject* hit = ObjectAt(position);
  ed._hit = Handle<GameObject>(hit);
  if (GameObject* press = ed._press.Get()) {
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(ed); });
  }
  // A cancelled pointer gives no click and no drop, but OnPointerUp and OnEndDrag are still sent
  // so that handlers can put their state back.
  if (!cancelled) {
    GameObject* clickTarget = HandlerObject<IPointerClickHandler>(hit);
    GameObject* press = ed._press.Get();
    // Pressing a button's icon and releasing on its label clicks, since both lead up to the same
    // button. If a child's down handler took the press and the click handler sits on its parent,
    // there is no click.
    if (press != nullptr && press == clickTarget && ed.eligibleForClick) {
      Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(ed); });
    }
    if (ed._drag.Get() != nullptr && ed._dragging && !ed._dragCancelled) {
      ExecuteHierarchy<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(ed); });
    }
  }
  ed.eligibleForClick = false;
  ed._press.Reset();
  ed._rawPress.Reset();
  if (GameObject* drag = ed._drag.Get(); drag != nullptr && ed._dragging && !ed._dragCancelled) {
    Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(ed); });
  }
  ed._drag.Reset();
  // Cleared only after OnClick, OnDrop and OnEndDrag have run, as they may ask Dragging().
  ed._dragging = false;
  ed._pressed = false;
  // Hover ends with the press: the hovered object gets its exit here.
  UpdateHover(ed, nullptr);
}

void InputSystem::DispatchPointers() {
  // Copy: handlers may post events, which only touch the queue.
  for (size_t i = 0; i < _changes.size(); ++i) {
    // A copy by index, so nothing points into _changes while handlers run. The gesture reference
    // below stays valid because a map does not move its entries when others are added.
    Change c = _changes[i];
    PointerEventData& ed = _gestures[c.pointerId];
    ed.pointerId = c.pointerId;
    switch (c.type) {
      case PlatformEvent::Type::PointerDown:
        Press(ed, c.position);
        break;
      case PlatformEvent::Type::PointerMove:
        Move(ed, c.position);
        break;
      case PlatformEvent::Type::PointerUp:
        Release(ed, c.position, false);
        break;
      case PlatformEvent::Type::PointerCancel:
        Release(ed, c.position, true);
        break;
      default:
        break;
    }
  }
}

}  // namespace Engine
