// The offers' configurations (the exclusive offer's list, the win offer's data and items) and their
// stored progress, each read from any text.

#include <cstddef>
#include <cstdint>
#include <string>

#include "ads/offers/ExclusiveOfferData.h"
#include "ads/offers/WinOfferData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  (void)ExclusiveOfferJson::ReadOffers(text);
  if (auto progress = ExclusiveOfferJson::ReadProgressData(text)) {
    (void)ExclusiveOfferJson::WriteProgressData(*progress);
  }
  (void)WinOfferJson::ReadData(text);
  (void)WinOfferJson::ReadItems(text);
  (void)WinOfferJson::ReadState(text);
  return 0;
}
