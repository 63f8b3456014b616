#include "ads/offers/WinOfferProgressKeeper.h"

#include "core/log/Logger.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/prefs/DamagedStoredValue.h"
#include "engine/prefs/Preferences.h"

using Keys = SolitairePlayerPrefsKeys;

void WinOfferProgressKeeper::ReadProgress() {
  const std::string text = Engine::Preferences::GetString(Keys::WinOfferProgress);
  Logger::Info("WinOffer: Progress Read " + text);
  _item = text.empty() ? std::nullopt : WinOfferJson::ReadState(text);
  if (!text.empty() && !_item) {
    Engine::DamagedStoredValue::Report(
        Keys::WinOfferProgress, text,
        Engine::DamagedStoredValue::Problem(Keys::WinOfferProgress, "is not a readable win offer progress"),
        "the offer starts over");
    Engine::Preferences::DeleteKey(Keys::WinOfferProgress);
  }
}

void WinOfferProgressKeeper::SaveProgress() {
  if (!_item) { return; }
  const std::string text = WinOfferJson::WriteState(*_item);
  Engine::Preferences::SetString(Keys::WinOfferProgress, text);
  Logger::Info("WinOffer: Progress Save " + text);
}

void WinOfferProgressKeeper::UpdateProgress(const WinOfferItemState& item) {
  _item = item;
  SaveProgress();
}
