#pragma once

#include "ads/offers/WinOfferData.h"

#include <optional>

// The only writer of "WinOfferProgress", the current win offer prize. An absent, empty or
// unreadable record means no current prize; reading always logs the stored text.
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
