/*
 * Plays the part of an ad mediation SDK from a scenario: calls are recorded as text, and their
 * answers are queued as events that Advance delivers on a later frame. Everything but the event
 * objects lives in one State, and a component made by Initialize calls Advance every frame.
 * Requests for ads have no effect until the initialized event is due and delivered, and a
 * full-screen ad can be shown only after a load has filled. Loads and shows take numbers from one
 * counter, by which a delayed event recognises that it has been overtaken.
 */
#include "engine/platform/AdsMediationSdk.h"

#include "engine/platform/AdsTestOverlay.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>

namespace Engine {

namespace {

// Delivers the SDK's due events once per frame.
class AdsMediationSdkPump final : public Component {
 public:
  void Update() override { AdsMediationSdk::Advance(Time::UnscaledDeltaTime()); }
};

// `due` is on the clock of State::now. `frame` is the frame that queued the event, which must be
// past before delivery, and `order` settles events due at the same moment.
struct PendingEvent {
  double due = 0.0;
  long long frame = 0;
  long long order = 0;
  std::function<void()> deliver;
  // For an event that waits for the player: the input count last seen before `due`; the event comes with
  // the first frame from `due` on that has input posted after it.
  std::optional<std::uint64_t> afterInput;
};

// An empty `adUnit` means that no ad is showing.
struct FullScreenAd {
  std::string adUnit;
  AdFormat format = AdFormat::Interstitial;
  float secondsLeft = 0.0f;
  long long id = 0;
};

struct State {
  AdsScenario scenario;
  bool initializing = false;
  bool initialized = false;
  bool consentGranted = false;
  double now = 0.0;
  long long order = 0;
  // Shared by banner loads, full-screen loads and shows, so no two of them get the same number
  // between resets.
  long long generation = 0;
  std::uint32_t random = 1;
  std::vector<PendingEvent> pending;
  std::vector<std::string> calls;
  std::map<std::string, AdsMediationSdk::BannerState> banners;
  // Ready full-screen ads by unit, with the load that made them ready (so a stale expiry is ignored).
  std::map<std::string, long long> readyInterstitials;
  std::map<std::string, long long> readyRewarded;
  // The newest load of each banner; an answer or refresh that carries another number is dropped.
  std::map<std::string, long long> bannerLoads;
  FullScreenAd showing;
  long long impressions = 0;
  Handle<AdsMediationSdkPump> pump;
};

State& S() {
  static State state;
  return state;
}

void Record(std::string line) {
  S().calls.push_back(std::move(line));
}

// Answers come on a later frame than the call, however short the delay.
void Schedule(float delaySeconds, std::function<void()> deliver) {
  State& s = S();
  s.pending.push_back(
      {s.now + std::max(0.0f, delaySeconds), Time::FrameCount(), ++s.order, std::move(deliver), std::nullopt});
  // A window that waits between frames wakes for it.
  Application::WakeIn(std::max(0.0f, delaySeconds));
}

// Delivered in the first frame, `delaySeconds` from now or later, that has input posted after that time;
// no window wakes for it.
void ScheduleAfterInput(float delaySeconds, std::function<void()> deliver) {
  // The count stored here is a first value. Advance keeps it up to date until the event is due, so
  // input during the wait does not trigger it.
  State& s = S();
  s.pending.push_back({s.now + std::max(0.0f, delaySeconds), Time::FrameCount(), ++s.order, std::move(deliver),
                       Application::InputEventCount()});
}

// The object must outlive scene changes, or queued events would stop arriving after the next scene
// load.
void EnsurePump() {
  State& s = S();
  if (s.pump) { return; }
  GameObject* object = GameObject::Create("AdsMediationSdk");
  GameObject::DontDestroyOnLoad(object);
  s.pump = object->AddComponent<AdsMediationSdkPump>();
}

float Draw() {
  State& s = S();
  // xorshift32: reproducible per scenario seed, apart from the engine's random source.
  std::uint32_t x = s.random == 0 ? 0x9e3779b9u : s.random;
  // These shifts never turn a non-zero state into zero, so the result is above 0 and a fill rate
  // of 0 never fills. Seed 1 gives 270369, a draw of about 0.00006.
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  s.random = x;
  return static_cast<float>(x) / 4294967296.0f;
}

struct LoadOutcome {
  bool fill = true;
  std::string error;
  float latency = 0.0f;
};

// The first script entry of this format decides the load and is used up; entries of other formats
// keep their place. With a script of banner, interstitial A, interstitial B, the first
// interstitial load takes A and the next one B. Once no entry matches, the fill rate decides.
LoadOutcome NextLoad(AdFormat format, float fillRate) {
  State& s = S();
  auto scripted = std::find_if(s.scenario.Script.begin(), s.scenario.Script.end(),
                               [format](const AdsScriptedLoad& load) { return load.Format == format; });
  if (scripted != s.scenario.Script.end()) {
    LoadOutcome outcome{scripted->Fill, scripted->Error,
                        scripted->LatencySeconds.value_or(s.scenario.LoadLatencySeconds)};
    // The outcome is copied out beforehand, because erasing invalidates the iterator.
    s.scenario.Script.erase(scripted);
    return outcome;
  }
  // A rate of 1 or more skips the draw, so it leaves the random sequence where it was.
  bool fill = fillRate >= 1.0f || Draw() < fillRate;
  return {fill, s.scenario.NoFillError, s.scenario.LoadLatencySeconds};
}

std::string FormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return "Banner";
    case AdFormat::Interstitial:
      return "Fullscreen";
    case AdFormat::RewardedVideo:
      return "Rewarded Video";
  }
  return "Banner";
}

std::string JsonText(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      // The test below casts to unsigned because a plain char may be signed, and bytes from 0x80
      // up would then count as control characters.
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      // Six characters and the terminator need 7 bytes.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Each call uses up an impression number, so call it once per impression raised.
AdImpressionData Impression(const std::string& adUnit, AdFormat format) {
  State& s = S();
  AdImpressionData data;
  data.AppVersion = Application::Version();
  data.AdUnitId = adUnit;
  data.AdUnitFormat = FormatName(format);
  data.AdUnitName = "Test " + data.AdUnitFormat;
  data.ImpressionId = "test-impression-" + std::to_string(++s.impressions);
  data.Currency = "USD";
  data.PublisherRevenue = s.scenario.PublisherRevenue;
  data.AdGroupId = "test-group-" + std::to_string(static_cast<int>(format));
  data.AdGroupName = "Test group " + data.AdUnitFormat;
  data.AdGroupType = "network";
  // The JSON below spells this priority out as a literal 1; change both together.
  data.AdGroupPriority = 1;
  data.Country = "US";
  data.Precision = "estimated";
  data.NetworkName = s.scenario.NetworkName;
  data.NetworkPlacementId = "test-placement-" + adUnit;
  char revenue[32];
  // Six fixed decimals, so 0.0125 is written as 0.012500 and never with an exponent.
  std::snprintf(revenue, sizeof revenue, "%.6f", *data.PublisherRevenue);
  data.JsonRepresentation =
      "{\"app_version\":" + JsonText(data.AppVersion) + ",\"adunit_id\":" + JsonText(data.AdUnitId) +
      ",\"adunit_name\":" + JsonText(data.AdUnitName) + ",\"adunit_format\":" + JsonText(data.AdUnitFormat) +
      ",\"id\":" + JsonText(data.ImpressionId) + ",\"currency\":" + JsonText(data.Currency) +
      ",\"publisher_revenue\":" + revenue + ",\"adgroup_id\":" + JsonText(data.AdGroupId) +
      ",\"adgroup_name\":" + JsonText(data.AdGroupName) + ",\"adgroup_type\":" + JsonText(data.AdGroupType) +
      ",\"adgroup_priority\":1,\"country\":" + JsonText(data.Country) + ",\"precision\":" + JsonText(data.Precision) +
      ",\"network_name\":" + JsonText(data.NetworkName) +
      ",\"network_placement_id\":" + JsonText(data.NetworkPlacementId) + "}";
  return data;
}

// Declared ahead because a load schedules the refresh and the refresh starts the next load.
void ScheduleBannerLoad(const std::string& adUnit);

// A banner refreshes for a player who is there: once the refresh interval has passed, the next input brings
// the refresh. A player at the window gives input within moments; an idle window loads nothing, counts no
// impressions and writes no records of them, however long ago its last input was.
void ScheduleBannerRefresh(const std::string& adUnit, long long load) {
  // True while `load` is still the unit's newest. A new request, a manual refresh or DestroyBanner
  // makes it false, so a unit does not gather several refresh chains.
  auto current = [adUnit, load] {
    auto found = S().bannerLoads.find(adUnit);
    return found != S().bannerLoads.end() && found->second == load;
  };
  ScheduleAfterInput(S().scenario.BannerRefreshSeconds, [adUnit, current] {
    if (current()) { ScheduleBannerLoad(adUnit); }
  });
}

void ScheduleBannerLoad(const std::string& adUnit) {
  State& s = S();
  const long long load = ++s.generation;
  s.bannerLoads[adUnit] = load;
  // The outcome is settled when the load starts, so script entries are used in the order of the
  // requests, whatever their latencies.
  LoadOutcome outcome = NextLoad(AdFormat::Banner, s.scenario.BannerFillRate);
  Schedule(outcome.latency, [adUnit, load, outcome] {
    State& state = S();
    auto banner = state.banners.find(adUnit);
    // Drops the answer for a banner destroyed or loaded again meanwhile. The banner is looked up
    // first, so the indexing does not add an entry for a destroyed one.
    if (banner == state.banners.end() || state.bannerLoads[adUnit] != load) { return; }
    // The SDK keeps refreshing a banner whether its last load filled or not.
    ScheduleBannerRefresh(adUnit, load);
    if (!outcome.fill) {
      AdsMediationSdk::OnAdFailedEvent().Raise(adUnit, outcome.error);
      return;
    }
    // A later load without fill leaves this true, as the earlier ad is still there.
    banner->second.Loaded = true;
    AdsMediationSdk::OnAdLoadedEvent().Raise(adUnit, static_cast<float>(banner->second.Size.Height));
    // Looked up again, since a handler of the loaded event may have destroyed or hidden the banner
    // and left `banner` dangling. A hidden banner loads but counts no impression.
    if (state.banners.count(adUnit) && state.banners[adUnit].Visible) {
      AdsMediationSdk::OnImpressionTrackedEvent().Raise(adUnit, Impression(adUnit, AdFormat::Banner));
    }
  });
}

// Interstitials and rewarded videos share this path and differ in their fill rate, ready map and
// events. The answer either marks the unit ready or raises the failure with the outcome's error.
void ScheduleFullScreenLoad(const std::string& adUnit, AdFormat format) {
  State& s = S();
  const bool rewarded = format == AdFormat::RewardedVideo;
  const long long load = ++s.generation;
  LoadOutcome outcome = NextLoad(format, rewarded ? s.scenario.RewardedFillRate : s.scenario.InterstitialFillRate);
  Schedule(outcome.latency, [adUnit, load, outcome, rewarded] {
    State& state = S();
    auto& ready = rewarded ? state.readyRewarded : state.readyInterstitials;
    if (!outcome.fill) {
      if (rewarded) {
        AdsMediationSdk::OnRewardedVideoFailedEvent().Raise(adUnit, outcome.error);
      } else {
        AdsMediationSdk::OnInterstitialFailedEvent().Raise(adUnit, outcome.error);
      }
      return;
    }
    // A second load of the same unit overwrites the number. If load 4 is followed by load 7, the
    // expiry of 4 finds 7 and does nothing.
    ready[adUnit] = load;
    // Zero or less means that a ready ad never expires.
    if (state.scenario.ExpirySeconds > 0.0f) {
      Schedule(state.scenario.ExpirySeconds, [adUnit, load, rewarded] {
        auto& readyNow = rewarded ? S().readyRewarded : S().readyInterstitials;
        auto found = readyNow.find(adUnit);
        // Showing the ad removes its entry, so an ad already shown does not expire either.
        if (found == readyNow.end() || found->second != load) { return; }
        readyNow.erase(found);
        if (rewarded) {
          AdsMediationSdk::OnRewardedVideoExpiredEvent().Raise(adUnit);
        } else {
          AdsMediationSdk::OnInterstitialExpiredEvent().Raise(adUnit);
        }
      });
    }
    if (rewarded) {
      AdsMediationSdk::OnRewardedVideoLoadedEvent().Raise(adUnit);
    } else {
      AdsMediationSdk::OnInterstitialLoadedEvent().Raise(adUnit);
    }
  });
}

// Ends the current ad, if there is one, and raises its closing events.
void FinishShownAd(bool watchedToEnd) {
  State& s = S();
  if (s.showing.adUnit.empty()) { return; }
  const FullScreenAd ad = s.showing;
  // Cleared before any event is raised, so that a handler can show the next ad at once; the events
  // below use the copy.
  s.showing = {};
  AdsTestOverlay::Hide();
  if (ad.format == AdFormat::RewardedVideo) {
    // The reward comes before the closed event, so a game that settles the outcome on closing
    // already knows of it.
    if (watchedToEnd && s.scenario.RewardedGrantsReward) {
      AdsMediationSdk::OnRewardedVideoReceivedRewardEvent().Raise(ad.adUnit, s.scenario.RewardLabel,
                                                                  static_cast<float>(s.scenario.RewardAmount));
    }
    AdsMediationSdk::OnRewardedVideoClosedEvent().Raise(ad.adUnit);
  } else {
    AdsMediationSdk::OnInterstitialDismissedEvent().Raise(ad.adUnit);
  }
}

// Occupies the single full-screen slot at once, while the shown event and the impression follow on
// a later frame. Callers must have checked that the slot is free.
void StartShowing(const std::string& adUnit, AdFormat format) {
  State& s = S();
  s.showing = {adUnit, format, s.scenario.AdDurationSeconds, ++s.generation};
  const long long id = s.showing.id;
  // In a window the player ends the ad; headless it ends by itself.
  const bool windowed = Application::HasCurrent() && !Application::Current().Options().headless;
  // A value set in the scenario wins; without one, the overlay appears in a window and not in
  // headless runs.
  if (s.scenario.DrawOverlay.value_or(windowed)) {
    AdsTestOverlay::Show(format == AdFormat::RewardedVideo ? "Test rewarded video" : "Test interstitial",
                         [] { AdsMediationSdk::CloseShownAd(); });
    AdsTestOverlay::SetSecondsLeft(s.showing.secondsLeft);
  }
  Schedule(0.0f, [adUnit, format, id] {
    // An ad closed before this event arrives gets neither a shown event nor an impression, even if
    // another ad has taken its place.
    if (S().showing.id != id) { return; }
    if (format == AdFormat::RewardedVideo) {
      AdsMediationSdk::OnRewardedVideoShownEvent().Raise(adUnit);
    } else {
      AdsMediationSdk::OnInterstitialShownEvent().Raise(adUnit);
    }
    AdsMediationSdk::OnImpressionTrackedEvent().Raise(adUnit, Impression(adUnit, format));
  });
}

}  // namespace

void AdsMediationSdk::Reset(AdsScenario scenario) {
  State& s = S();
  // The pump goes first, while the state still holds its handle; the next Initialize makes a new
  // one.
  if (GameObject* pumpObject = s.pump ? s.pump->GetGameObject() : nullptr) { GameObject::DestroyImmediate(pumpObject); }
  AdsTestOverlay::Hide();
  // Read before the scenario is moved from.
  const std::uint32_t seed = scenario.Seed;
  // Also drops the queued events, so nothing from the previous scenario arrives later.
  s = State{};
  s.scenario = std::move(scenario);
  s.random = seed;
  // The events are statics outside State and must be cleared one by one. The loop takes those that
  // carry just a string; the ones below have other types. A new event needs a place in one of the
  // two groups, or its handlers survive a reset.
  for (auto* event : {&OnSdkInitializedEvent(), &OnAdClickedEvent(), &OnAdExpandedEvent(), &OnAdCollapsedEvent(),
                      &OnInterstitialLoadedEvent(), &OnInterstitialDismissedEvent(), &OnInterstitialExpiredEvent(),
                      &OnInterstitialShownEvent(), &OnInterstitialClickedEvent(), &OnRewardedVideoLoadedEvent(),
                      &OnRewardedVideoExpiredEvent(), &OnRewardedVideoShownEvent(), &OnRewardedVideoClickedEvent(),
                      &OnRewardedVideoClosedEvent(), &OnRewardedVideoLeavingApplicationEvent()}) {
    event->Clear();
  }
  OnImpressionTrackedEvent().Clear();
  OnAdLoadedEvent().Clear();
  OnAdFailedEvent().Clear();
  OnInterstitialFailedEvent().Clear();
  OnRewardedVideoFailedEvent().Clear();
  OnRewardedVideoFailedToPlayEvent().Clear();
  OnRewardedVideoReceivedRewardEvent().Clear();
}

void AdsMediationSdk::GrantConsent() {
  Record("GrantConsent");
  // Kept for ConsentGranted to report; no load or show here depends on it.
  S().consentGranted = true;
}

void AdsMediationSdk::RevokeConsent() {
  Record("RevokeConsent");
  S().consentGranted = false;
}

bool AdsMediationSdk::ConsentGranted() {
  return S().consentGranted;
}

// Gives write access, so a test can change the scenario midway. Changes reach later loads and
// shows, while answers already queued keep their outcome and delay.
AdsScenario& AdsMediationSdk::Scenario() {
  return S().scenario;
}

void AdsMediationSdk::Initialize(const AdsSdkConfiguration& configuration) {
  Record("Initialize " + configuration.AdUnitId);
  State& s = S();
  // Comes before the early return, so a repeated call restores a lost pump even when the SDK is
  // already initialized.
  EnsurePump();
  if (s.initialized || s.initializing) { return; }
  s.initializing = true;
  Schedule(s.scenario.InitializeLatencySeconds, [adUnit = configuration.AdUnitId] {
    // Both flags change before the event is raised, so its handlers can request ads straight away.
    S().initializing = false;
    S().initialized = true;
    OnSdkInitializedEvent().Raise(adUnit);
  });
}

bool AdsMediationSdk::IsInitialized() {
  return S().initialized;
}

namespace {
void RecordUnits(const std::string& call, const std::vector<std::string>& adUnits) {
  std::string line = call;
  for (const std::string& unit : adUnits) { line += " " + unit; }
  Record(line);
}
}  // namespace

// Like the two calls after it, this leaves just a record: the name followed by the units,
// separated by spaces.
void AdsMediationSdk::LoadBannerPluginsForAdUnits(const std::vector<std::string>& adUnits) {
  RecordUnits("LoadBannerPluginsForAdUnits", adUnits);
}

void AdsMediationSdk::LoadInterstitialPluginsForAdUnits(const std::vector<std::string>& adUnits) {
  RecordUnits("LoadInterstitialPluginsForAdUnits", adUnits);
}

void AdsMediationSdk::LoadRewardedVideoPluginsForAdUnits(const std::vector<std::string>& adUnits) {
  RecordUnits("LoadRewardedVideoPluginsForAdUnits", adUnits);
}

void AdsMediationSdk::RequestBanner(const std::string& adUnit, int position, AdBannerSize maxSize,
                                    const std::string& keywords, const std::string& userDataKeywords) {
  Record("RequestBanner " + adUnit + " " + std::to_string(position) + " " + std::to_string(maxSize.Width) + "x" +
         std::to_string(maxSize.Height) + " [" + keywords + "] [" + userDataKeywords + "]");
  // A request made too early is recorded and then dropped, not kept for later.
  if (!S().initialized) { return; }
  // Asking again for the same unit reuses its entry, makes it visible again and starts a load that
  // overtakes the previous one.
  BannerState& banner = S().banners[adUnit];
  banner.Requested = true;
  banner.Visible = true;
  banner.Position = position;
  banner.Size = maxSize;
  banner.Keywords = keywords;
  ScheduleBannerLoad(adUnit);
}

// An unknown unit is recorded and otherwise ignored. Hiding stops neither loads nor refreshes,
// just the impressions, and showing again raises no impression until the next filled load.
void AdsMediationSdk::ShowBanner(const std::string& adUnit, bool show) {
  Record(std::string(show ? "ShowBanner " : "HideBanner ") + adUnit);
  auto found = S().banners.find(adUnit);
  if (found != S().banners.end()) { found->second.Visible = show; }
}

// Adds no line to the record, unlike the other banner calls.
void AdsMediationSdk::MoveBanner(const std::string& adUnit, float xRatio, float yRatio) {
  auto found = S().banners.find(adUnit);
  if (found == S().banners.end()) { return; }
  found->second.XRatio = xRatio;
  found->second.YRatio = yRatio;
}

void AdsMediationSdk::RefreshBanner(const std::string& adUnit, const std::string& keywords,
                                    const std::string& userDataKeywords) {
  Record("RefreshBanner " + adUnit + " [" + keywords + "] [" + userDataKeywords + "]");
  auto found = S().banners.find(adUnit);
  if (found == S().banners.end()) { return; }
  found->second.Keywords = keywords;
  // The new load takes over from one in flight and from the waiting refresh, so the refresh
  // interval starts afresh once this load answers.
  ScheduleBannerLoad(adUnit);
}

void AdsMediationSdk::SetBannerKeywords(const std::string& adUnit, const std::string& keywords) {
  Record("SetBannerKeywords " + adUnit + " [" + keywords + "]");
  auto found = S().banners.find(adUnit);
  if (found != S().banners.end()) { found->second.Keywords = keywords; }
}

void AdsMediationSdk::DestroyBanner(const std::string& adUnit) {
  Record("DestroyBanner " + adUnit);
  S().banners.erase(adUnit);
  // Disowns loads and refreshes still queued. If the unit is requested again, its new number keeps
  // their answers from being taken for its own.
  S().bannerLoads.erase(adUnit);
}

void AdsMediationSdk::RequestInterstitialAd(const std::string& adUnit, const std::string& keywords,
                                            const std::string& userDataKeywords) {
  Record("RequestInterstitialAd " + adUnit + " [" + keywords + "] [" + userDataKeywords + "]");
  if (!S().initialized) { return; }
  ScheduleFullScreenLoad(adUnit, AdFormat::Interstitial);
}

bool AdsMediationSdk::IsInterstitialReady(const std::string& adUnit) {
  return S().readyInterstitials.count(adUnit) > 0;
}

void AdsMediationSdk::ShowInterstitialAd(const std::string& adUnit) {
  Record("ShowInterstitialAd " + adUnit);
  State& s = S();
  // The erase both tests for a ready ad and uses it up, so each load can be shown once. The slot
  // is tested first, so a call made while another ad shows does not waste the ready one.
  if (!s.showing.adUnit.empty() || s.readyInterstitials.erase(adUnit) == 0) { return; }
  StartShowing(adUnit, AdFormat::Interstitial);
}

void AdsMediationSdk::RequestRewardedVideo(const std::string& adUnit, const std::string& customJson,
                                           const std::string& keywords, double latitude, double longitude,
                                           const std::string& customerId) {
  char place[64];
  std::snprintf(place, sizeof place, "%g %g", latitude, longitude);
  Record("RequestRewardedVideo " + adUnit + " [" + customJson + "] [" + keywords + "] " + place + " [" + customerId +
         "]");
  if (!S().initialized) { return; }
  ScheduleFullScreenLoad(adUnit, AdFormat::RewardedVideo);
}

bool AdsMediationSdk::HasRewardedVideo(const std::string& adUnit) {
  return S().readyRewarded.count(adUnit) > 0;
}

void AdsMediationSdk::ShowRewardedVideo(const std::string& adUnit, const std::string& customData) {
  Record("ShowRewardedVideo " + adUnit + " [" + customData + "]");
  State& s = S();
  if (!s.showing.adUnit.empty() || s.readyRewarded.erase(adUnit) == 0) { return; }
  // The ready video is already used up here, so after a failure to play the game has to request
  // another.
  if (s.scenario.RewardedFailsToPlay) {
    Schedule(0.0f,
             [adUnit, error = s.scenario.FailToPlayError] { OnRewardedVideoFailedToPlayEvent().Raise(adUnit, error); });
    return;
  }
  StartShowing(adUnit, AdFormat::RewardedVideo);
}

// Runs one frame in a fixed order: move the clock, count down the showing ad, deliver what is due,
// then ask for the next wake-up. Negative time counts as zero, so the clock never runs backwards.
void AdsMediationSdk::Advance(float seconds) {
  State& s = S();
  s.now += std::max(0.0f, seconds);
  // With the overlay up, the countdown stops at 0 and the ad stays until it is closed.
  if (!s.showing.adUnit.empty() && AdsTestOverlay::IsShown()) {
    s.showing.secondsLeft = std::max(0.0f, s.showing.secondsLeft - std::max(0.0f, seconds));
    AdsTestOverlay::SetSecondsLeft(s.showing.secondsLeft);
  } else if (!s.showing.adUnit.empty()) {
    s.showing.secondsLeft -= std::max(0.0f, seconds);
    if (s.showing.secondsLeft <= 0.0f) {
      const long long id = s.showing.id;
      Schedule(0.0f, [id] {
        if (S().showing.id == id) { FinishShownAd(true); }
      });
      s.showing.secondsLeft = 0.0f;
      s.showing.id = -id;  // the end is on its way; a close now changes nothing
    }
  }
  const long long frame = Time::FrameCount();
  // Deliver in due order; an event scheduled while delivering waits for a later frame.
  while (true) {
    // The search starts over after each delivery, because a callback may add events or clear the
    // queue and so invalidate iterators.
    auto next = s.pending.end();
    for (auto it = s.pending.begin(); it != s.pending.end(); ++it) {
      // An event waiting for input also needs the input count to differ from the stored one.
      const bool due = it->due <= s.now && (!it->afterInput || *it->afterInput != Application::InputEventCount());
      // Skipping events queued in this frame also keeps the loop finite when a callback schedules
      // another event without delay.
      if (!due || it->frame >= frame) { continue; }
      // Earliest due first, then first queued: events due at 2.0 (order 5), 1.5 (order 9) and 1.5
      // (order 7) are delivered as 7, 9, 5.
      if (next == s.pending.end() || it->due < next->due || (it->due == next->due && it->order < next->order)) {
        next = it;
      }
    }
    if (next == s.pending.end()) { break; }
    // Moved out and erased before the call, since the callback may change the queue that holds it.
    std::function<void()> deliver = std::move(next->deliver);
    s.pending.erase(next);
    deliver();
  }
  // A window that waits between frames wakes for the next event due and, while a test ad shows, for
  // each second of its countdown.
  for (PendingEvent& e : s.pending) {
    if (!e.afterInput) {
      Application::WakeIn(std::max(0.0, e.due - s.now));
    } else if (e.due > s.now) {
      // Follows the input count until the event is due, then stays fixed. If the count is 12 in
      // the last frame before the due time, the event waits until it reads something else, such as
      // 13.
      e.afterInput = Application::InputEventCount();
    }
  }
  if (!s.showing.adUnit.empty() && s.showing.secondsLeft > 0.0f) {
    // Time until the displayed second changes: with 3.4 seconds left it is 3.4 - 4 + 1 = 0.4, and
    // with exactly 3 left it is 1.
    const float toNext = s.showing.secondsLeft - std::ceil(s.showing.secondsLeft) + 1.0f;
    Application::WakeIn(static_cast<double>(std::min(toNext, s.showing.secondsLeft)));
  }
}

const std::vector<std::string>& AdsMediationSdk::Calls() {
  return S().calls;
}

// Matches the start of the line, so a prefix ending in a unit name also counts units whose names
// merely begin with it. An empty prefix counts every call.
int AdsMediationSdk::CountCalls(const std::string& prefix) {
  return static_cast<int>(std::count_if(S().calls.begin(), S().calls.end(), [&prefix](const std::string& call) {
    return call.compare(0, prefix.size(), prefix) == 0;
  }));
}

// Null for a unit never requested or since destroyed. The pointer leads into the map, so do not
// keep it across DestroyBanner or Reset.
const AdsMediationSdk::BannerState* AdsMediationSdk::Banner(const std::string& adUnit) {
  auto found = S().banners.find(adUnit);
  return found == S().banners.end() ? nullptr : &found->second;
}

const std::string& AdsMediationSdk::ShowingAdUnit() {
  return S().showing.adUnit;
}

float AdsMediationSdk::ShowingSecondsLeft() {
  return S().showing.secondsLeft;
}

void AdsMediationSdk::CloseShownAd() {
  State& s = S();
  if (s.showing.adUnit.empty() || s.showing.id < 0) { return; }
  // Counts as watched to the end if the countdown has reached 0. A rewarded video closed with 2
  // seconds left raises its closed event without a reward.
  FinishShownAd(s.showing.secondsLeft <= 0.0f);
}

void AdsMediationSdk::Click(const std::string& adUnit) {
  State& s = S();
  // The full-screen ad is tried before the banners. A unit that is neither showing nor a known
  // banner raises nothing.
  if (s.showing.adUnit == adUnit) {
    if (s.showing.format == AdFormat::RewardedVideo) {
      OnRewardedVideoClickedEvent().Raise(adUnit);
    } else {
      OnInterstitialClickedEvent().Raise(adUnit);
    }
  } else if (s.banners.count(adUnit)) {
    OnAdClickedEvent().Raise(adUnit);
  }
}

// Defines an event accessor around a function-local static, created on first use, so that handlers
// can be added before Initialize. It is variadic because the payload types contain commas.
#define RUZARUVI_ADS_EVENT(Name, ...)              \
  SdkEvent<__VA_ARGS__>& AdsMediationSdk::Name() { \
    static SdkEvent<__VA_ARGS__> event;            \
    return event;                                  \
  }

RUZARUVI_ADS_EVENT(OnSdkInitializedEvent, std::string)
RUZARUVI_ADS_EVENT(OnImpressionTrackedEvent, std::string, AdImpressionData)
RUZARUVI_ADS_EVENT(OnAdLoadedEvent, std::string, float)
RUZARUVI_ADS_EVENT(OnAdFailedEvent, std::string, std::string)
RUZARUVI_ADS_EVENT(OnAdClickedEvent, std::string)
RUZARUVI_ADS_EVENT(OnAdExpandedEvent, std::string)
RUZARUVI_ADS_EVENT(OnAdCollapsedEvent, std::string)
RUZARUVI_ADS_EVENT(OnInterstitialLoadedEvent, std::string)
RUZARUVI_ADS_EVENT(OnInterstitialFailedEvent, std::string, std::string)
RUZARUVI_ADS_EVENT(OnInterstitialDismissedEvent, std::string)
RUZARUVI_ADS_EVENT(OnInterstitialExpiredEvent, std::string)
RUZARUVI_ADS_EVENT(OnInterstitialShownEvent, std::string)
RUZARUVI_ADS_EVENT(OnInterstitialClickedEvent, std::string)
RUZARUVI_ADS_EVENT(OnRewardedVideoLoadedEvent, std::string)
RUZARUVI_ADS_EVENT(OnRewardedVideoFailedEvent, std::string, std::string)
RUZARUVI_ADS_EVENT(OnRewardedVideoExpiredEvent, std::string)
RUZARUVI_ADS_EVENT(OnRewardedVideoShownEvent, std::string)
RUZARUVI_ADS_EVENT(OnRewardedVideoClickedEvent, std::string)
RUZARUVI_ADS_EVENT(OnRewardedVideoFailedToPlayEvent, std::string, std::string)
RUZARUVI_ADS_EVENT(OnRewardedVideoReceivedRewardEvent, std::string, std::string, float)
RUZARUVI_ADS_EVENT(OnRewardedVideoClosedEvent, std::string)
RUZARUVI_ADS_EVENT(OnRewardedVideoLeavingApplicationEvent, std::string)

#undef RUZARUVI_ADS_EVENT

}  // namespace Engine
