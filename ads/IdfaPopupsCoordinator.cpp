/*
 * Queues the consent popup step between games and keeps the experiment's answer for readers. Awake
 * subscribes two separate sets: the experiment listener, which drops itself at its first event,
 * and the game start listeners, which stay until OnDestroy. Both paths share _noVariantAvailable,
 * which stays true throughout, so a game start does not depend on the experiments having arrived.
 */
#include "ads/IdfaPopupsCoordinator.h"

#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "core/log/Logger.h"
#include "engine/runtime/References.h"
#include "operations/IAdsOperations.h"

void IdfaPopupsCoordinator::DescribeReferences(Engine::References& refs) {
  refs.Required("_idfaPopupsVariant1Manager", _idfaPopupsVariant1Manager);
  refs.Required("_idfaPopupsVariant2Manager", _idfaPopupsVariant2Manager);
}

void IdfaPopupsCoordinator::Awake() {
  _noVariantAvailable = true;
  _experimentListener.Add(SolitaireMessengerEvents::ExperimentsAvailable,
                          Callback<>(this, &IdfaPopupsCoordinator::OnExperimentsAvailable));
  _listeners.Add(SolitaireMessengerEvents::NewGameClicked, Callback<>(this, &IdfaPopupsCoordinator::OnGameStart));
  _listeners.Add(SolitaireMessengerEvents::ReplayGameClicked, Callback<>(this, &IdfaPopupsCoordinator::OnGameStart));
}

void IdfaPopupsCoordinator::OnDestroy() {
  _listeners.RemoveAll();
  _experimentListener.RemoveAll();
}

void IdfaPopupsCoordinator::OnExperimentsAvailable() {
  // Dropped at the first event, so the variant and the new-user flag are read once and later
  // broadcasts leave them alone.
  _experimentListener.RemoveAll();
  Logger::Info("Popup Experiment Available");
  IAdsOperations& operations = IAdsOperations::AdsOperations();
  _activeExperimentName = Experiment;
  _vexoVariantName = operations.GetVariantForExperiment(_activeExperimentName);
  _noVariantAvailable = true;
  _isNewUser = operations.GetDistinctDaysSinceInstall() <= 0;
}

void IdfaPopupsCoordinator::OnGameStart() {
  if (!_noVariantAvailable) { return; }
  if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) {
    queue->PassTask({SolitaireTaskType::IdfaPopup, nullptr});
  }
}
