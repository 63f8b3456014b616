/*
 * Hands both scene names to SolitaireScenes, the boot scene first.
 */
#include "app/AppScenes.h"

#include "app/scenes/SolitaireScenes.h"

void AppScenes::Register() {
  SolitaireScenes::Register(BootScene, GameScene);
}
