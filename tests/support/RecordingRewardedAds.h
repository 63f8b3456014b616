#pragma once

#include "ui/IRewardedAds.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The ads as the screens and features below them see them, writing each question and start into a
// log the test shares with its other fakes, so that a test holds the order of the steps across the
// seam: "ads ready forced" (or "ads ready cached"), "ads show TARGET" (the target's stored
// integer), "ads win offer". `onShow` runs inside a start, as a video that pays out at once would.
class RecordingRewardedAds final : public IRewardedAds {
 public:
  explicit RecordingRewardedAds(std::vector<std::string>& log) : log(log) {}

  bool IsRewardedAdReady(bool force) override {
    log.push_back(force ? "ads ready forced" : "ads ready cached");
    return ready;
  }
  bool ShouldShowRewardedAd(RewardedVideoTarget target) override {
    log.push_back("ads show " + std::to_string(static_cast<int>(target)));
    if (onShow) { onShow(); }
    return starts;
  }
  bool ShouldShowWinOffer() override {
    log.push_back("ads win offer");
    return winOffer;
  }

  std::vector<std::string>& log;
  bool ready = false;
  bool starts = true;
  bool winOffer = false;
  std::function<void()> onShow;
};

// Installs a recording side for the life of a test's scope, so that none outlives the log it writes to.
class InstalledRecordingAds {
 public:
  explicit InstalledRecordingAds(std::vector<std::string>& log) : _ads(std::make_shared<RecordingRewardedAds>(log)) {
    IRewardedAds::Install(_ads);
  }
  ~InstalledRecordingAds() { IRewardedAds::Install(nullptr); }
  InstalledRecordingAds(const InstalledRecordingAds&) = delete;
  InstalledRecordingAds& operator=(const InstalledRecordingAds&) = delete;

  RecordingRewardedAds* operator->() const { return _ads.get(); }

 private:
  std::shared_ptr<RecordingRewardedAds> _ads;
};
