#pragma once

// Chooses the soak's next step as a player's fingers and keyboard would, knowing nothing of the screens:
// the only thing it reads from the game is where things a finger can hit lie on the screen now (objects
// with an interactable control or a collider, active and on screen). A step is one or more harness script
// lines (see ScriptRunner.h), or the single line `restart`, which the soak carries out itself.
//
// Every choice comes from the planner's own generator, seeded once; it never draws from the engine's random
// source, so the game's draws cannot shift the soak's. The same seed on the same scenes gives the same steps.
//
// The mix, out of 1000: taps on a target 270, taps anywhere 60, drags between targets and points 180, quick
// hands (two to six taps, short drags and keys a few frames apart, so input meets what still moves) 130,
// the game's keys and the back key 120, short and long waits 130, `until idle` 25, resizes between the
// desktop sizes in both orientations 30, pause and resume 15, focus lost and back 10, the network off or
// on 20, a restart on the same data folder 10. Targets that share one spot on the screen (a pile's
// cards) count as one, so each spot is as likely as any other.

#include "engine/math/Rect.h"

#include <cstdint>
#include <string>
#include <vector>

class SoakPlanner {
 public:
  // Window sizes a desktop player picks, portrait and landscape of each shape, the smallest allowed
  // window included.
  struct Size {
    int width;
    int height;
  };
  static const std::vector<Size>& DesktopSizes();

  // A spot a finger can hit: its object path (for the record) and its screen rectangle from the top-left.
  struct Target {
    std::string path;
    Engine::Rect rect;
  };

  explicit SoakPlanner(std::uint64_t seed);

  // The step that follows, chosen among the targets of the current scene.
  std::vector<std::string> Next();
  // The targets of the loaded scenes as they stand, in hierarchy order.
  static std::vector<Target> Targets();

  // What a later process needs to go on with the same choices: the generator's state and the network.
  std::uint64_t State() const { return _state; }
  bool Online() const { return _online; }
  void Restore(std::uint64_t state, bool online) {
    _state = state;
    _online = online;
  }

  // The next number of the planner's generator (splitmix64, the same on every platform).
  std::uint64_t Draw();
  // Uniform in [0, n).
  std::uint64_t Below(std::uint64_t n);

 private:
  std::string Point(const std::vector<Target>& targets, bool onTarget);
  std::vector<std::string> Drag(const std::vector<Target>& targets, double maxSeconds);
  std::string Seconds(double min, double max);

  std::uint64_t _state;
  bool _online = true;
};
