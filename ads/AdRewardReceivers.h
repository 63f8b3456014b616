#pragma once

#include "ui/RewardedVideoTarget.h"

#include <functional>
#include <optional>
#include <string>

// Who is paid when a rewarded video for a target has paid out. The feature behind each target
// registers its receiver when it starts (the hint, shuffle and easy-to-win managers, the deck and
// background coordinators, the offers, the missions); a target without one grants nothing and
// reports its type with amount 0. The daily challenge is reached directly and needs none.
struct AdRewardReceiver {
  // The grant itself (for the easy-to-win popup: the refill, then the winnable deal).
  std::function<void()> Grant;
  // The amount reported with the grant, read after it.
  std::function<int()> Amount;
  // The detail of the reported type, read after the grant: "offer_wall" or "pop_up" for the
  // exclusive offer, the deck or background key, the win offer's item key.
  std::function<std::string()> TypeDetail;
  // The deck or background unlock progress reported when the video closes, as in "2/3".
  std::function<std::optional<std::string>()> Progress;
};

class AdRewardReceivers {
 public:
  static void Register(RewardedVideoTarget target, AdRewardReceiver receiver);
  static void Unregister(RewardedVideoTarget target);
  // The registered receiver, or an empty one.
  static const AdRewardReceiver& Get(RewardedVideoTarget target);
  static void Clear();
};
