/*
 * Counts playing time and ticks subscribers when the whole second changes. Update hands the
 * frame's delta to Advance, which adds it to _time only while the run flag is set and no blocker
 * is held. The timer calls control the flag; blockers come in through the messenger listeners that
 * Awake adds and OnDestroy takes off, or by direct call.
 */
#include "core/bus/SolitaireStopwatch.h"

#include "engine/runtime/Application.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <cmath>

Engine::Handle<SolitaireStopwatch>& SolitaireStopwatch::Cached() {
  static Engine::Handle<SolitaireStopwatch> cached;
  return cached;
}

SolitaireStopwatch* SolitaireStopwatch::MainStopwatch() {
  Engine::Handle<SolitaireStopwatch>& cached = Cached();
  // An empty handle starts a new search, so a failed lookup is tried again on the next call. The
  // result is null when no object carries the tag or the tagged one lacks this component.
  if (!cached) {
    Engine::GameObject* object = Engine::GameObject::FindWithTag(Tag);
    cached = object ? object->GetComponent<SolitaireStopwatch>() : nullptr;
  }
  return cached.Get();
}

void SolitaireStopwatch::Awake() {
  SolitaireMessenger::AddListener(SolitaireMessengerEvents::StopwatchAddBlocker,
                                  Callback(this, &SolitaireStopwatch::AddBlocker));
  SolitaireMessenger::AddListener(SolitaireMessengerEvents::StopwatchRemoveBlocker,
                                  Callback(this, &SolitaireStopwatch::RemoveBlocker));
  _listening = true;
}

void SolitaireStopwatch::OnDestroy() {
  // A destroyed scene object must not stay on the bus, which outlives the scene.
  if (_listening) {
    SolitaireMessenger::RemoveListener(SolitaireMessengerEvents::StopwatchAddBlocker,
                                       Callback(this, &SolitaireStopwatch::AddBlocker));
    SolitaireMessenger::RemoveListener(SolitaireMessengerEvents::StopwatchRemoveBlocker,
                                       Callback(this, &SolitaireStopwatch::RemoveBlocker));
    _listening = false;
  }
}

// Also drops every blocker, so an overlay that is still open no longer holds the clock.
// ResumeTimer, by contrast, leaves both the time and the blockers as they are.
void SolitaireStopwatch::StartTimer() {
  _time = 0.0f;
  _blockers.clear();
  _shouldRun = true;
}

void SolitaireStopwatch::StopTimer() {
  _time = 0.0f;
  _shouldRun = false;
}

void SolitaireStopwatch::PauseTimer() {
  _shouldRun = false;
}

void SolitaireStopwatch::ResumeTimer() {
  _shouldRun = true;
}

// The set holds each kind once, so two adds of Settings are undone by a single remove.
void SolitaireStopwatch::AddBlocker(StopwatchBlocker blocker) {
  _blockers.insert(blocker);
}

void SolitaireStopwatch::RemoveBlocker(StopwatchBlocker blocker) {
  _blockers.erase(blocker);
}

void SolitaireStopwatch::AddSubscriber(ISolitaireStopwatchSubscriber* subscriber) {
  _subscribers.push_back(subscriber);
}

void SolitaireStopwatch::RemoveSubscriber(ISolitaireStopwatchSubscriber* subscriber) {
  auto found = std::find(_subscribers.begin(), _subscribers.end(), subscriber);
  if (found != _subscribers.end()) { _subscribers.erase(found); }
}

void SolitaireStopwatch::Update() {
  Advance(Engine::Time::DeltaTime());
  // A window that waits between frames wakes for the next whole second, when the subscribers tick.
  if (IsRunning() && Engine::Time::TimeScale() > 0) {
    // At 3.4 counted seconds 0.6 remain, which at time scale 2 pass in 0.3 seconds. On an exact
    // 4.0 the result is a full 1.0 rather than zero.
    const float toNext = std::floor(_time) + 1.0f - _time;
    Engine::Application::WakeIn(static_cast<double>(toNext) / Engine::Time::TimeScale());
  }
}

void SolitaireStopwatch::Advance(float frameTime) {
  if (!_shouldRun || !_blockers.empty()) { return; }
  const int before = static_cast<int>(std::floor(_time));
  _time += frameTime;
  const int after = static_cast<int>(std::floor(_time));
  // From 3.9 a frame of 2.3 seconds leads to 6.2: one tick with 6, and none for 4 or 5.
  if (before != after) {
    // The count is read afresh on each step: a subscriber may subscribe another.
    for (std::size_t k = 0; k < _subscribers.size(); ++k) { _subscribers[k]->Tick(after); }
  }
}
