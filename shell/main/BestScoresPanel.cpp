/*
 * Fills the panel of best results: Start puts the same translated word on the three markers, and
 * UpdatePanel shows or hides each marker by its own flag and writes the values.
 */
#include "shell/main/BestScoresPanel.h"

#include "engine/resources/Localization.h"
#include "engine/ui/Label.h"

#include <cstdio>
#include <string>

void BestScoresPanel::Start() {
  const std::string best = Engine::Localization::Translate("Best");
  // The list holds addresses of the handles, hence the double dereference; an unset label is
  // passed over.
  for (auto* label : {&_bestTimeIndicatorText, &_bestScoreIndicatorText, &_bestMovesIndicatorText}) {
    if (*label) { (*label)->SetText(best); }
  }
}

void BestScoresPanel::UpdatePanel(const GameEndStats& stats, const CurrentGameScore& score) {
  if (_bestTime) { _bestTime->SetActive(stats.IsBestDuration); }
  if (_bestScore) { _bestScore->SetActive(stats.IsBestScore); }
  if (_bestMoves) { _bestMoves->SetActive(stats.IsBestMoveCount); }
  // The values are written whether or not their marker shows, so they follow the given score even
  // without a best.
  if (_bestTimeText) {
    // Minutes are not cut at an hour: 3725 s reads 62:05.
    char clock[32];
    std::snprintf(clock, sizeof clock, "%02d:%02d", score.Duration / 60, score.Duration % 60);
    _bestTimeText->SetText(Engine::Localization::Translate("Time") + ": " + clock);
  }
  if (_bestScoreText) {
    _bestScoreText->SetText(Engine::Localization::Translate("Score") + ": " + std::to_string(score.Score));
  }
  if (_bestMovesText) {
    _bestMovesText->SetText(Engine::Localization::Translate("Moves") + ": " + std::to_string(score.MoveCount));
  }
}
