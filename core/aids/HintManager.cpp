#include "core/aids/HintManager.h"

HintManager& HintManager::Instance() {
  static HintManager instance;
  return instance;
}

void HintManager::NewGameStarted() {
  _successfulTaps = 0;
  _failedTaps = 0;
}

void HintManager::TappedAnyCard(bool successful) {
  ++(successful ? _successfulTaps : _failedTaps);
}
