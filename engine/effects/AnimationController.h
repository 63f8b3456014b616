#pragma once

// Named animation states, each a set of keyframed float timelines (a property written through a
// setter: an alpha, a scale, a position), played by a small state machine: transitions fire on a
// trigger, on a bool parameter's value, or when a state ends; Play jumps to a state at a normalised
// time. Time comes from the game clock, only while the controller is enabled and active; a disabled
// controller keeps its state and time.

#include "engine/runtime/Component.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine::Effects {

struct Keyframe {
  float time = 0;
  float value = 0;
};

struct AnimationTrack {
  std::function<void(float)> setter;
  std::vector<Keyframe> keys;  // by time
  // The value at a time: linear between keys, held before the first and after the last.
  float Evaluate(float time) const;
};

struct AnimationState {
  std::string name;
  float length = 1.0f;  // seconds
  bool loop = false;
  std::vector<AnimationTrack> tracks;
};

struct AnimationTransition {
  std::string from;  // empty: any state
  std::string to;
  std::string trigger;   // fires when this trigger is set
  std::string boolName;  // or when this bool has boolValue
  bool boolValue = true;
  bool onEnd = false;  // or when `from` has played to its end
};

class AnimationController : public Component {
 public:
  AnimationController() = default;
  AnimationController(const AnimationController& other) = default;

  void AddState(AnimationState state);
  void AddTransition(AnimationTransition transition);
  void SetDefaultState(const std::string& name);

  // Jumps to a state at a normalised time (0 start, 1 end) and applies it at once.
  void Play(const std::string& state, float normalizedTime = 0);
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  static int StringToHash(const std::string& name);
  void Play(int stateHash, float normalizedTime = 0);

  const std::string& CurrentState() const { return _current; }
  bool IsInState(const std::string& name) const { return _current == name; }
  float NormalizedTime() const;
  // Moves time on by dt (Update does so with the frame's delta).
  void Advance(float dt);

  void OnEnable() override;
  void Update() override;

 private:
  const AnimationState* Find(const std::string& name) const;
  void Apply();
  void Evaluate();

  std::vector<AnimationState> _states;
  std::vector<AnimationTransition> _transitions;
  std::map<std::string, bool> _bools;
  std::vector<std::string> _triggers;
  std::string _default;
  std::string _current;
  float _time = 0;
  bool _started = false;
};

}  // namespace Engine::Effects
