/*
 * Puts the global services the ads code talks to into a known state before each test, builds the
 * scene that hosts the ad service and records what the ads report. The constructor clears and
 * installs; Build then applies the scenario and creates the objects, so a test adjusts the
 * scenario before calling it. Ready adds five simulated seconds for initialisation and the first
 * loads. Reported events collect as text lines in the operations object, where Count finds them.
 * The destructor resets the shared state again, because it outlives the fixture.
 */
#include "tests/ads/AdsTestSupport.h"

#include "ads/AdRewardReceivers.h"
#include "ads/AdSdkRewardedAds.h"
#include "ads/InterstitialFrequencyHelper.h"
#include "ads/KeywordProvider.h"
#include "ads/MenuBannerHelper.h"
#include "ads/RewardedInterstitialAdManager.h"
#include "ads/UnsupportedNetworksHelper.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "engine/platform/AdNetworkSdks.h"
#include "engine/platform/AdQualitySdk.h"
#include "engine/platform/AdsMediationSdk.h"
#include "engine/platform/HeaderBiddingService.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/StandInScheduler.h"
#include "engine/prefs/Preferences.h"
#include "engine/random/Random.h"
#include "engine/runtime/GameObject.h"

std::string TestAdsOperations::GetVariantForExperiment(const std::string& experiment) {
  auto found = variants.find(experiment);
  return found == variants.end() ? std::string() : found->second;
}

std::optional<std::string> TestAdsOperations::GetVariableValueForExperiment(const std::string& experiment,
                                                                            const std::string& variable) {
  auto found = variables.find(experiment);
  if (found == variables.end()) { return std::nullopt; }
  auto value = found->second.find(variable);
  if (value == found->second.end()) { return std::nullopt; }
  return value->second;
}

void TestAdsOperations::SendEvent(std::string_view operation, const Arguments& arguments) {
  std::string line(operation);
  for (const auto& argument : arguments) { line += " " + argument.value_or("-"); }
  events.push_back(line);
}

void TestAdsOperations::SendImpressionEvent(std::string_view operation, const Engine::AdImpressionData& impression) {
  events.push_back(std::string(operation) + " " + impression.AdUnitId);
}

int TestAdsOperations::Count(std::string_view prefix) const {
  int count = 0;
  // Compares only the first characters, up to the length of the prefix, so a prefix without its
  // last arguments still matches the longer line. An empty prefix counts every event.
  for (const std::string& event : events) { count += event.compare(0, prefix.size(), prefix) == 0 ? 1 : 0; }
  return count;
}

AdsTest::AdsTest(Engine::ApplicationOptions options) : app(options) {
  SolitaireMessenger::ClearRegistrations();
  Engine::Preferences::DeleteAll();
  Engine::Reachability::SetOnline(true);
  // A fixed seed makes random choices repeat from run to run.
  Engine::Random::InitState(7);
  // At half a second each, initialisation and a first load fit well inside the five seconds that
  // Ready runs.
  scenario.InitializeLatencySeconds = 0.5f;
  scenario.LoadLatencySeconds = 0.5f;
  Engine::HeaderBiddingService::Reset();
  Engine::StandInScheduler::Clear();
  Engine::AdNetworkSdks::Reset();
  Engine::AdQualitySdk::Reset();
  KeywordProvider::Instance().Clear();
  AdRewardReceivers::Clear();
  IAdsOperations::Install(operations);
  AdSdkRewardedAds::Install();
}

AdsTest::~AdsTest() {
  Engine::AdsMediationSdk::Reset();
  Engine::HeaderBiddingService::Reset();
  Engine::StandInScheduler::Clear();
  AdRewardReceivers::Clear();
  // Takes this fixture's operations out of the global slot, so code that runs later cannot report
  // into a finished test.
  IAdsOperations::Install(nullptr);
  IRewardedAds::Install(nullptr);
  SolitaireMessenger::ClearRegistrations();
  RewardedInterstitialAdManager::Instance().Reset();
}

AdSdkHelper& AdsTest::Build() {
  Engine::AdsMediationSdk::Reset(scenario);
  RewardedInterstitialAdManager::Instance().Reset();
  Engine::GameObject* queueObject = Engine::GameObject::Create("TaskQueue");
  queueObject->SetTag(SolitaireTaskQueue::Tag);
  queue = queueObject->AddComponent<SolitaireTaskQueue>();
  Engine::GameObject* object = Engine::GameObject::Create("AdSdkHelper");
  object->SetTag(AdSdkHelper::Tag);
  object->AddComponent<UnsupportedNetworksHelper>();
  object->AddComponent<MenuBannerHelper>();
  object->AddComponent<InterstitialFrequencyHelper>();
  ads = object->AddComponent<AdSdkHelper>();
  app.Step();
  return *ads;
}

AdSdkHelper& AdsTest::Ready() {
  Build();
  Seconds(5.0f);
  return *ads;
}

void AdsTest::Seconds(float seconds) {
  // Sixty steps make one simulated second. Adding 0.5 rounds to the nearest frame instead of
  // cutting off: 14.5 s gives 870 frames and 0.01 s gives 1.
  for (int frames = static_cast<int>(seconds * 60.0f + 0.5f); frames > 0; --frames) { app.Step(); }
}

void AdsTest::GameStart() {
  // Needs Build first, because the queue pointer used below is null until then.
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::NewGameClicked);
  // The ten other sources of the between-games queue pass empty.
  for (int type = 0; type <= 10; ++type) {
    if (type == static_cast<int>(SolitaireTaskType::Interstitial)) { continue; }
    queue->PassTask({static_cast<SolitaireTaskType>(type), nullptr});
  }
}
