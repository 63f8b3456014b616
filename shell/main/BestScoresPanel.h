#pragma once

#include "core/game/CurrentGameScore.h"
#include "core/game/GameEndStats.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Handle.h"

namespace Engine::UI {
class Label;
}

// "Best" markers for a game's time, score and moves, with the values they mark. The main screen holds
// the panel as its scene sets it; UpdatePanel shows the markers a game's end earned.
class BestScoresPanel : public Engine::Component {
 public:
  // Scene data.
  Engine::Handle<Engine::GameObject> _bestTime, _bestScore, _bestMoves;
  Engine::Handle<Engine::UI::Label> _bestTimeText, _bestScoreText, _bestMovesText;
  Engine::Handle<Engine::UI::Label> _bestTimeIndicatorText, _bestScoreIndicatorText, _bestMovesIndicatorText;

  BestScoresPanel() = default;
  BestScoresPanel(const BestScoresPanel& other) = default;

  void Start() override;
  void UpdatePanel(const GameEndStats& stats, const CurrentGameScore& score);
};
