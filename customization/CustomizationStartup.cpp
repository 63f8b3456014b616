/*
 * Sends the deck's update event and then the background's from Start, and keeps no state of its
 * own.
 */
#include "customization/CustomizationStartup.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"

void CustomizationStartup::Start() {
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::DeckCustomizationUpdateDeckType);
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::BackgroundCustomizationUpdateBackgroundType);
}
