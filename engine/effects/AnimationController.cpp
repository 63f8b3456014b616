/*
 * Plays keyframed states and moves between them. Each Advance starts the default state if nothing
 * has played yet, moves the clock, writes the tracks through their setters, and then lets at most
 * one transition fire. Transitions go through Play, the one place that changes the current state
 * and sets its starting time. States are looked up by name each time, so the first of two with the
 * same name wins.
 */
#include "engine/effects/AnimationController.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Engine::Effects {

float AnimationTrack::Evaluate(float time) const {
  if (keys.empty()) { return 0; }
  if (time <= keys.front().time) { return keys.front().value; }
  for (size_t k = 1; k < keys.size(); ++k) {
    // The first key at or after the time closes the segment. Keys (0, 0) and (2, 10) at time 0.5
    // give t = 0.25 and the value 2.5.
    if (time <= keys[k].time) {
      const Keyframe& a = keys[k - 1];
      const Keyframe& b = keys[k];
      float span = b.time - a.time;
      float t = span > 0 ? (time - a.time) / span : 1.0f;
      return a.value + (b.value - a.value) * t;
    }
  }
  return keys.back().value;
}

void AnimationController::AddState(AnimationState state) {
  for (AnimationTrack& t : state.tracks) {
    // Evaluate walks the keys forward and depends on this order.
    std::sort(t.keys.begin(), t.keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  }
  if (_default.empty()) { _default = state.name; }
  _states.push_back(std::move(state));
}

void AnimationController::AddTransition(AnimationTransition transition) {
  _transitions.push_back(std::move(transition));
}

void AnimationController::SetDefaultState(const std::string& name) {
  _default = name;
}

const AnimationState* AnimationController::Find(const std::string& name) const {
  for (const AnimationState& s : _states) {
    if (s.name == name) { return &s; }
  }
  return nullptr;
}

int AnimationController::StringToHash(const std::string& name) {
  // Clearing the top bit keeps the id non-negative. std::hash may differ between library builds or
  // runs, so ids should not be saved.
  return static_cast<int>(std::hash<std::string>{}(name)&0x7FFFFFFF);
}

void AnimationController::Play(int stateHash, float normalizedTime) {
  for (const AnimationState& s : _states) {
    if (StringToHash(s.name) == stateHash) {
      Play(s.name, normalizedTime);
      return;
    }
  }
}

void AnimationController::Play(const std::string& state, float normalizedTime) {
  const AnimationState* s = Find(state);
  // An unknown name leaves the current state and its time untouched.
  if (s == nullptr) { return; }
  _current = state;
  _started = true;
  _time = std::clamp(normalizedTime, 0.0f, 1.0f) * s->length;
  Apply();
}

void AnimationController::SetTrigger(const std::string& name) {
  // A trigger is held once however often it is set, and waits until a transition uses it or
  // ResetTrigger drops it.
  if (std::find(_triggers.begin(), _triggers.end(), name) == _triggers.end()) { _triggers.push_back(name); }
}

void AnimationController::ResetTrigger(const std::string& name) {
  _triggers.erase(std::remove(_triggers.begin(), _triggers.end(), name), _triggers.end());
}

void AnimationController::SetBool(const std::string& name, bool value) {
  _bools[name] = value;
}

bool AnimationController::GetBool(const std::string& name) const {
  auto it = _bools.find(name);
  return it != _bools.end() && it->second;
}

float AnimationController::NormalizedTime() const {
  const AnimationState* s = Find(_current);
  return s != nullptr && s->length > 0 ? _time / s->length : 0.0f;
}

void AnimationController::Apply() {
  const AnimationState* s = Find(_current);
  if (s == nullptr) { return; }
  for (const AnimationTrack& t : s->tracks) {
    if (t.setter) { t.setter(t.Evaluate(_time)); }
  }
  Application::RequestRedraw();
}

void AnimationController::Evaluate() {
  const AnimationState* s = Find(_current);
  bool ended = s != nullptr && !s->loop && _time >= s->length;
  // The order of adding is the priority. A transition with a trigger ignores its bool and onEnd,
  // and one with a bool ignores onEnd.
  for (const AnimationTransition& tr : _transitions) {
    if (!tr.from.empty() && tr.from != _current) { continue; }
    if (tr.to == _current && tr.from.empty() && tr.trigger.empty() && !tr.boolName.empty()) {
      continue;  // an any-state bool transition does not restart the state it leads to
    }
    bool fire = false;
    if (!tr.trigger.empty()) {
      auto it = std::find(_triggers.begin(), _triggers.end(), tr.trigger);
      if (it != _triggers.end()) {
        // Used up only by a transition that may leave the current state; otherwise the trigger
        // stays pending.
        _triggers.erase(it);
        fire = true;
      }
    } else if (!tr.boolName.empty()) {
      fire = GetBool(tr.boolName) == tr.boolValue;
    } else if (tr.onEnd) {
      fire = ended;
    }
    if (fire) {
      Play(tr.to, 0);
      return;
    }
  }
}

void AnimationController::Advance(float dt) {
  if (!_started) {
    if (_default.empty()) { return; }
    Play(_default, 0);
  }
  const AnimationState* s = Find(_current);
  if (s == nullptr) { return; }
  // Taken before the clock moves, so the step that reaches the end still applies the final values.
  // Later steps write nothing, but Evaluate still runs and can leave the finished state.
  bool wasRunning = s->loop || _time < s->length;
  _time += dt;
  if (s->loop && s->length > 0) {
    // Keeps the remainder: 1.9 plus 0.3 in a 2 second loop becomes 0.2.
    _time = std::fmod(_time, s->length);
  } else {
    _time = std::min(_time, s->length);
  }
  if (wasRunning) {
    Apply();
    Application::RequestFrame();
  }
  Evaluate();
}

void AnimationController::OnEnable() {
  if (!_started && !_default.empty()) { Play(_default, 0); }
}

void AnimationController::Update() {
  Advance(Time::DeltaTime());
}

}  // namespace Engine::Effects
