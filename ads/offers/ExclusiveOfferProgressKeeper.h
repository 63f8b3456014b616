#pragma once

#include "ads/offers/ExclusiveOfferData.h"

// Owner of the stored record of the exclusive offers, "ExclusiveOfferItemProgress" (the JSON of
// ProgressData). A record that is absent, empty or unreadable counts as a new one with four empty
// slots; a new record is written only with the first change, and an unreadable one is logged and
// kept as it is until then.
class ExclusiveOfferProgressKeeper {
 public:
  ExclusiveOfferProgressKeeper() { LoadProgress(); }

  ::ProgressData& ProgressData() { return _progressData; }

  void LoadProgress();
  // Puts the progress into the slot of its offer's type and saves.
  void UpdateProgress(const OfferProgressPtr& progress);
  void SaveProgress();

 private:
  ::ProgressData _progressData;
};
