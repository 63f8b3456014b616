/*
 * Stores the experiment's answer in a preference when the experiments arrive and lets the menu
 * read it back.
 */
#include "ads/BrindlowCrossPromoCoordinator.h"

#include "ads/TaggedComponent.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/GameObject.h"
#include "operations/IAdsOperations.h"

BrindlowCrossPromoCoordinator* BrindlowCrossPromoCoordinator::MainCoordinator() {
  static Engine::Handle<BrindlowCrossPromoCoordinator> cached;
  return TaggedComponent(cached, Tag);
}

bool BrindlowCrossPromoCoordinator::IsActive() {
  // Reads the preference without needing a live coordinator, so it can be asked before Awake has
  // run.
  return Engine::Preferences::GetInt(SolitairePlayerPrefsKeys::BrindlowCrossPromoActive) == 1;
}

void BrindlowCrossPromoCoordinator::Awake() {
  _listeners.Add(SolitaireMessengerEvents::ExperimentsAvailable,
                 Callback<>(this, &BrindlowCrossPromoCoordinator::OnExperimentsAvailable));
}

void BrindlowCrossPromoCoordinator::OnDestroy() {
  // The callback holds this object, so it must leave the bus before the object goes.
  _listeners.RemoveAll();
}

void BrindlowCrossPromoCoordinator::OnExperimentsAvailable() {
  const bool enabled = IAdsOperations::AdsOperations().IsExperimentEnabled(Experiment);
  // Both outcomes are written: an experiment that has ended replaces a stored 1 with 0.
  Engine::Preferences::SetInt(SolitairePlayerPrefsKeys::BrindlowCrossPromoActive, enabled ? 1 : 0);
}
