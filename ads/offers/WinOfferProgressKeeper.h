#pragma once

#include "ads/offers/WinOfferData.h"

#include <optional>

// The only writer of "WinOfferProgress", the current win offer prize. An absent, empty or
// unreadable record means no current prize; reading always logs the stored text. An unreadable one
// is reported once, kept aside and removed; a negative progress or durability is reported the same
// way, read as 0 and stored so, and the rest of the prize kept.
class WinOfferProgressKeeper {
 public:
  WinOfferProgressKeeper() { ReadProgress(); }

  void ReadProgress();
  void SaveProgress();
  void UpdateProgress(const WinOfferItemState& item);

  std::optional<WinOfferItemState>& Item() { return _item; }
  const std::optional<WinOfferItemState>& Item() const { return _item; }

 private:
  std::optional<WinOfferItemState> _item;
};
