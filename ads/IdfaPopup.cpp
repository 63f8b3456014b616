/*
 * Shows or hides the popup's object and announces showing, accepting and declining on the bus,
 * with _isPrimary choosing between the two sets of events.
 */
#include "ads/IdfaPopup.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/log/Logger.h"
#include "engine/runtime/GameObject.h"

using Events = SolitaireMessengerEvents;

void IdfaPopup::Show(std::function<void()> callback) {
  Logger::Info("Popup Show");
  GetGameObject()->SetActive(true);
  OnShow();
  // Runs last, when the popup is active and its shown event has been sent.
  if (callback) { callback(); }
}

void IdfaPopup::Hide(bool /*force*/) {
  Logger::Info("Popup Hide");
  GetGameObject()->SetActive(false);
}

// Both texts are ignored; the call only refreshes the labels.
void IdfaPopup::SetLocalization(const std::string& /*accept*/, const std::string& /*decline*/) {
  UpdateTexts();
}

void IdfaPopup::OnShow() {
  Logger::Info("Popup OnShow");
  SolitaireMessenger::Broadcast<>(_isPrimary ? Events::IdfaPrimaryPopupShown : Events::IdfaSecondaryPopupShown);
}

// Only announces the choice; the popup stays visible until Hide is called.
void IdfaPopup::OnAccept() {
  Logger::Info("Popup OnAccept");
  SolitaireMessenger::Broadcast<>(_isPrimary ? Events::IdfaPrimaryPopupAccepted : Events::IdfaSecondaryPopupAccepted);
}

void IdfaPopup::OnDecline() {
  Logger::Info("Popup OnDecline");
  SolitaireMessenger::Broadcast<>(_isPrimary ? Events::IdfaPrimaryPopupRejected : Events::IdfaSecondaryPopupRejected);
}
