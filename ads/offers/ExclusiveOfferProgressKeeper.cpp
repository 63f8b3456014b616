/*
 * Keeps the offer progresses in memory, one slot per offer type, and writes the whole record back
 * to the preferences after each slot update.
 */
#include "ads/offers/ExclusiveOfferProgressKeeper.h"

#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/prefs/DamagedStoredValue.h"
#include "engine/prefs/Preferences.h"

using Prefs = Engine::Preferences;
using Keys = SolitairePlayerPrefsKeys;

void ExclusiveOfferProgressKeeper::LoadProgress() {
  const std::string text = Prefs::GetString(Keys::ExclusiveOfferItemProgress);
  // Reset first, so an empty or unreadable value leaves a new record and not the previous one.
  _progressData = ::ProgressData{};
  if (text.empty()) { return; }
  std::optional<::ProgressData> stored = ExclusiveOfferJson::ReadProgressData(text);
  if (!stored) {
    Engine::DamagedStoredValue::ReportAndRemove(Keys::ExclusiveOfferItemProgress, text,
                                                "is not a readable offer progress", "a new record is started");
    return;
  }
  _progressData = std::move(*stored);
}

void ExclusiveOfferProgressKeeper::UpdateProgress(const OfferProgressPtr& progress) {
  if (!progress) { return; }
  // The type's numeric value is the slot index, so renumbering the types would change which slot
  // each one uses. A value outside the slots is dropped without saving.
  const auto slot = static_cast<std::size_t>(progress->Offer.Type);
  if (slot >= _progressData.Progresses.size()) { return; }
  _progressData.Progresses[slot] = progress;
  SaveProgress();
}

void ExclusiveOfferProgressKeeper::SaveProgress() {
  Prefs::SetString(Keys::ExclusiveOfferItemProgress, ExclusiveOfferJson::WriteProgressData(_progressData));
}
