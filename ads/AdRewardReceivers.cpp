/*
 * Holds one reward receiver per rewarded-video target in a fixed table indexed by the enumeration
 * value. Registering replaces the earlier receiver; unregistering and clearing put back an empty
 * one, whose functions must be tested before a call. The table has no lock.
 */
#include "ads/AdRewardReceivers.h"

#include <array>
#include <utility>

namespace {
std::array<AdRewardReceiver, 10>& Table() {
  static std::array<AdRewardReceiver, 10> table;
  return table;
}
// A value outside the enumeration has no slot: it is never registered and grants nothing.
AdRewardReceiver* Slot(RewardedVideoTarget target) {
  // A negative value becomes a huge index here, so one comparison rejects both ends.
  const auto index = static_cast<std::size_t>(target);
  return index < Table().size() ? &Table()[index] : nullptr;
}
}  // namespace

void AdRewardReceivers::Register(RewardedVideoTarget target, AdRewardReceiver receiver) {
  if (AdRewardReceiver* slot = Slot(target)) { *slot = std::move(receiver); }
}

void AdRewardReceivers::Unregister(RewardedVideoTarget target) {
  if (AdRewardReceiver* slot = Slot(target)) { *slot = AdRewardReceiver{}; }
}

const AdRewardReceiver& AdRewardReceivers::Get(RewardedVideoTarget target) {
  static const AdRewardReceiver none;
  const AdRewardReceiver* slot = Slot(target);
  return slot ? *slot : none;
}

void AdRewardReceivers::Clear() {
  Table().fill(AdRewardReceiver{});
}
