#pragma once

#include "engine/runtime/Component.h"

#include <string>

namespace Engine {
namespace UI {
class Label;
}
}  // namespace Engine

// The countdown to the free refill of easy-to-win hands, on the new-game menu's entry and on the win
// screen. While counting it rewrites its label only when the second changes, and at 0 it stops and
// posts "EasyToWinCountdownDidFinish".
//
// The label shows the translation of "Next", a space and _format, whose {0}, {1} and {2} take the
// hours, minutes and seconds left (two digits each).
class EasyToWinCountdownText : public Engine::Component {
 public:
  // Scene data.
  Engine::UI::Label* _countdownText = nullptr;
  bool _shouldCounting = false;

  EasyToWinCountdownText() = default;
  EasyToWinCountdownText(const EasyToWinCountdownText& other) = default;

  void Awake() override;
  void Update() override;
  void DescribeReferences(Engine::References& refs) override;

  void StartCounting() { _shouldCounting = true; }
  void StopCounting() { _shouldCounting = false; }
  // The label's text for r seconds left.
  std::string Render(int r) const;

 private:
  std::string _fullFormat;
  int _previousRemainingTime = 0;
  std::string _format = "{0}:{1}:{2}";
};
