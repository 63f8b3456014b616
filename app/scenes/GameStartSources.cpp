/*
 * Listens for new-game and replay clicks from Awake until OnDestroy and answers each by passing
 * MissingSourceCount empty trophy-popup tasks to the main queue. With the count at 0 the loop
 * passes none.
 */
#include "app/scenes/GameStartSources.h"

#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTask.h"
#include "core/bus/SolitaireTaskQueue.h"

void GameStartSources::Awake() {
  _listeners.Add(SolitaireMessengerEvents::NewGameClicked, Callback<>(this, &GameStartSources::PassDeclines));
  _listeners.Add(SolitaireMessengerEvents::ReplayGameClicked, Callback<>(this, &GameStartSources::PassDeclines));
}

void GameStartSources::OnDestroy() {
  _listeners.RemoveAll();
}

void GameStartSources::PassDeclines() {
  SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue();
  if (!queue) { return; }
  for (int i = 0; i < MissingSourceCount; ++i) {
    queue->PassTask(SolitaireTask{SolitaireTaskType::TrophyPopup, nullptr});
  }
}
