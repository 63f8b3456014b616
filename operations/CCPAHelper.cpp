/*
 * Restores the CCPA status from preferences at construction and keeps the copy in memory in step
 * with the stored one: Save maps a variant name to a status, writes both and then announces it.
 */
#include "operations/CCPAHelper.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/log/Logger.h"
#include "engine/prefs/DamagedStoredValue.h"
#include "engine/prefs/Preferences.h"

CCPAHelper::CCPAHelper() {
  // The range check guards the cast below, so a new status means widening it, the enum and
  // StatusName together.
  const int stored = Engine::DamagedStoredValue::ReadInt(
      ccpaKey, 0, [](int status) { return status >= 0 && status <= 3; }, "is not a CCPA status (0 to 3)");
  _currentStatus = static_cast<CCPAStatus>(stored);
}

const char* CCPAHelper::StatusName(CCPAStatus status) {
  switch (status) {
    case CCPAStatus::CCPAInCaNoStatus:
      return "CCPAInCaNoStatus";
    case CCPAStatus::CCPAOptedIn:
      return "CCPAOptedIn";
    case CCPAStatus::CCPAOptedOut:
      return "CCPAOptedOut";
    case CCPAStatus::CCPANone:
      break;
  }
  return "CCPANone";
}

void CCPAHelper::Save(const std::string& variant) {
  CCPAStatus status = CCPAStatus::CCPANone;
  if (variant == ccpaInCaNoStatus) {
    status = CCPAStatus::CCPAInCaNoStatus;
  } else if (variant == CcpaOptedIn) {
    status = CCPAStatus::CCPAOptedIn;
  } else if (variant == CcpaOptedOut) {
    status = CCPAStatus::CCPAOptedOut;
  }
  Engine::Preferences::SetInt(ccpaKey, static_cast<int>(status));
  _currentStatus = status;
  Logger::Debug(std::string("ccpa status: ") + StatusName(status));
  // Sent last, so a listener that asks CurrentStatus already gets the new value.
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::CCPAStatusChanged);
}
