#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace Engine {

enum class AdFormat { Banner = 0, Interstitial = 1, RewardedVideo = 2 };

// One scripted answer to the next load request of a format; scripted answers are used up before
// the fill rates are drawn.
struct AdsScriptedLoad {
  AdFormat Format = AdFormat::Interstitial;
  bool Fill = true;
  // The failure text when the load does not fill.
  std::string Error = "No fill";
  // Overrides the scenario's load latency for this answer.
  std::optional<float> LatencySeconds;
};

// How the ads mediation SDK stand-in behaves: what fills, how fast, what fails and how a shown
// full-screen ad ends. Times are seconds of frame time; every answer comes on a later frame than
// the call that caused it, however short the latency.
struct AdsScenario {
  float InitializeLatencySeconds = 0.5f;
  float LoadLatencySeconds = 1.0f;
  float BannerFillRate = 1.0f;
  float InterstitialFillRate = 1.0f;
  float RewardedFillRate = 1.0f;
  std::string NoFillError = "No fill";
  // A loaded interstitial or rewarded video expires after this long unshown; 0: never.
  float ExpirySeconds = 0.0f;
  // A loaded banner loads its next ad by itself after this long.
  float BannerRefreshSeconds = 30.0f;
  // A full-screen test ad lasts this long: headless it then ends by itself, in a window its close
  // button appears.
  float AdDurationSeconds = 5.0f;
  // Whether a shown ad is drawn as the overlay that waits for its close button; none: in windowed
  // runs only.
  std::optional<bool> DrawOverlay;
  // A rewarded video watched to its end pays out; false plays it as skipped.
  bool RewardedGrantsReward = true;
  // A rewarded video fails to play instead of showing.
  bool RewardedFailsToPlay = false;
  std::string FailToPlayError = "Video player error";
  std::string RewardLabel = "Reward";
  int RewardAmount = 1;
  std::string NetworkName = "QavixTestNetwork";
  double PublisherRevenue = 0.0015;
  std::uint32_t Seed = 1;
  std::deque<AdsScriptedLoad> Script;
};

}  // namespace Engine
