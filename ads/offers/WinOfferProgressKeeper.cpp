/*
 * Holds the current prize in memory and mirrors it as JSON text in the preferences. Reading
 * replaces the prize in memory and repairs what it can, while UpdateProgress replaces it and
 * stores it at once. Changes made through the mutable Item() are stored only when SaveProgress is
 * called.
 */
#include "ads/offers/WinOfferProgressKeeper.h"

#include "core/log/Logger.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/prefs/DamagedStoredValue.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/StoredRangeFaults.h"

#include <string>

using Keys = SolitairePlayerPrefsKeys;

void WinOfferProgressKeeper::ReadProgress() {
  const std::string text = Engine::Preferences::GetString(Keys::WinOfferProgress);
  Logger::Info("WinOffer: Progress Read " + text);
  _item = text.empty() ? std::nullopt : WinOfferJson::ReadState(text);
  if (!text.empty() && !_item) {
    Engine::DamagedStoredValue::ReportAndRemove(Keys::WinOfferProgress, text, "is not a readable win offer progress",
                                                "the offer starts over");
    return;
  }
  if (!_item) { return; }
  // Progress only grows from 0 and a prize grants no negative uses: a value outside that is read as 0, the
  // prize itself is kept.
  Engine::StoredRangeFaults faults;
  const auto check = [&faults](auto& value, const char* name) {
    // Phrased as "not at least 0" so that a NaN progress is caught too; -0.2 becomes 0, while
    // values above 1 pass unchanged.
    if (value >= 0) { return; }
    faults.Add(std::string(name) + " " + std::to_string(value) + " (read as 0)");
    value = 0;
  };
  check(_item->Progress, "Progress");
  check(_item->PreviousProgress, "PreviousProgress");
  check(_item->Durability, "Durability");
  if (faults.Report(Keys::WinOfferProgress, text, "the rest of the prize is kept")) { SaveProgress(); }
}

void WinOfferProgressKeeper::SaveProgress() {
  // Without a prize nothing is written, and the stored record stays as it is.
  if (!_item) { return; }
  const std::string text = WinOfferJson::WriteState(*_item);
  Engine::Preferences::SetString(Keys::WinOfferProgress, text);
  Logger::Info("WinOffer: Progress Save " + text);
}

void WinOfferProgressKeeper::UpdateProgress(const WinOfferItemState& item) {
  _item = item;
  SaveProgress();
}
