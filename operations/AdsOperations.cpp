/*
 * Connects the ads and offers to the operation managers. An analytics event arrives as an
 * operation name with a list of optional texts; a table finds the sender for that name, which
 * converts each text by its position and makes the typed QTrackEvents call. Paid impressions take
 * a second table and are first converted from the SDK's record to the catalogue's. The queries ask
 * the managers through the shared root at each call and give a neutral answer where a manager may
 * be absent.
 */
#include "operations/AdsOperations.h"

#include "core/log/Logger.h"
#include "operations/AnalyticsPersistentStore.h"
#include "operations/AttributionHelper.h"
#include "operations/CCPAHelper.h"
#include "operations/IdentityManager.h"
#include "operations/OperationServices.h"
#include "operations/QTrackEvents.h"
#include "operations/TosPpManager.h"
#include "operations/VexoManager.h"

#include <cstdlib>
#include <functional>
#include <map>

namespace {

using Arguments = IAdsOperations::Arguments;
using Text = QTrackEvents::Text;

// A position past the end reads as absent, so a short argument list still sends its event. Surplus
// arguments are ignored.
Text At(const Arguments& arguments, std::size_t index) {
  return index < arguments.size() ? arguments[index] : std::nullopt;
}

// Absent text gives 0, and so does text that does not start with a number. strtoll stops at the
// first character that does not fit, so "12abc" gives 12.
long long Whole(const Arguments& arguments, std::size_t index) {
  const Text text = At(arguments, index);
  return text ? std::strtoll(text->c_str(), nullptr, 10) : 0;
}

// The cast does not clamp, so the text should hold a number within the range of int.
int Int(const Arguments& arguments, std::size_t index) {
  return static_cast<int>(Whole(arguments, index));
}

// strtod takes the decimal point from the current C locale: "1.5" reads as 1.5 only while that
// locale uses a dot. Absent text gives 0.
double Real(const Arguments& arguments, std::size_t index) {
  const Text text = At(arguments, index);
  return text ? std::strtod(text->c_str(), nullptr) : 0.0;
}

// Just these three spellings count as true. Absent text, "TRUE" and "yes" all read as false.
bool Flag(const Arguments& arguments, std::size_t index) {
  const Text text = At(arguments, index);
  return text && (*text == "true" || *text == "True" || *text == "1");
}

using Sender = std::function<void(const Arguments&)>;

// One line per catalogue operation the ads and offers send, with the arguments in its order.
const std::map<std::string, Sender, std::less<>>& Senders() {
  using Q = QTrackEvents;
  // Built once, at the first lookup. The transparent std::less<> lets find take a string_view
  // without making a std::string. Each key must equal the name the caller sends, and each index
  // the caller's argument position: a wrong index still compiles and sends a wrong or empty value.
  static const std::map<std::string, Sender, std::less<>> senders = {
      {"SendBannerRequested", [](const Arguments& a) { Q::SendBannerRequested(At(a, 0)); }},
      {"SendBannerRequestFailed", [](const Arguments& a) { Q::SendBannerRequestFailed(At(a, 0), At(a, 1)); }},
      {"SendBannerDidView", [](const Arguments& a) { Q::SendBannerDidView(At(a, 0)); }},
      {"SendBannerDidClick", [](const Arguments& a) { Q::SendBannerDidClick(At(a, 0)); }},
      {"SendInterstitialDidRequested", [](const Arguments& a) { Q::SendInterstitialDidRequested(At(a, 0)); }},
      {"SendInterstitialRequestFailed",
       [](const Arguments& a) { Q::SendInterstitialRequestFailed(At(a, 0), At(a, 1)); }},
      {"SendInterstitialAppearAttempted", [](const Arguments& a) { Q::SendInterstitialAppearAttempted(At(a, 0)); }},
      {"SendInterstitialDidAppear", [](const Arguments& a) { Q::SendInterstitialDidAppear(At(a, 0)); }},
      {"SendInterstitialDidLoad", [](const Arguments& a) { Q::SendInterstitialDidLoad(At(a, 0)); }},
      {"SendInterstitialDidClick", [](const Arguments& a) { Q::SendInterstitialDidClick(At(a, 0), Real(a, 1)); }},
      {"SendInterstitialDidDismiss", [](const Arguments& a) { Q::SendInterstitialDidDismiss(At(a, 0), Real(a, 1)); }},
      {"SendNativeBannerRequested", [](const Arguments& a) { Q::SendNativeBannerRequested(At(a, 0)); }},
      {"SendNativeBannerRequestFailed",
       [](const Arguments& a) { Q::SendNativeBannerRequestFailed(At(a, 0), At(a, 1)); }},
      {"SendNativeBannerDidLoad", [](const Arguments& a) { Q::SendNativeBannerDidLoad(At(a, 0)); }},
      {"SendNativeBannerDidView", [](const Arguments& a) { Q::SendNativeBannerDidView(At(a, 0)); }},
      {"SendNativeBannerDidClick", [](const Arguments& a) { Q::SendNativeBannerDidClick(At(a, 0)); }},
      {"SendAdWatchClicked", [](const Arguments& a) { Q::SendAdWatchClicked(At(a, 0), At(a, 1), At(a, 2)); }},
      {"SendAdNotStarted", [](const Arguments& a) { Q::SendAdNotStarted(At(a, 0), At(a, 1), At(a, 2)); }},
      {"SendAdStarted", [](const Arguments& a) { Q::SendAdStarted(At(a, 0), At(a, 1), At(a, 2)); }},
      {"SendAdWatchComplete", [](const Arguments& a) { Q::SendAdWatchComplete(At(a, 0), At(a, 1), At(a, 2)); }},
      {"SendAdRewardGranted", [](const Arguments& a) { Q::SendAdRewardGranted(At(a, 0), Int(a, 1), At(a, 2)); }},
      {"SendIdfaPopupEvent",
       [](const Arguments& a) {
         // Four texts, then a flag and a whole number: a list ending in "1", "3" sends true and 3,
         // while one that stops after the fourth text sends false and 0.
         Q::SendIdfaPopupEvent(At(a, 0), At(a, 1), At(a, 2), At(a, 3), Flag(a, 4), Int(a, 5));
       }},
      {"SendWinOfferSeenCount",
       [](const Arguments& a) { Q::SendWinOfferSeenCount(Int(a, 0), At(a, 1), Flag(a, 2), Int(a, 3), Flag(a, 4)); }},
      {"SendExclusiveOfferPopUpEvent",
       [](const Arguments& a) {
         // Positions 0, 2, 3 and 4 are whole numbers, and 1, 5 and 6 are texts. A missing number
         // is sent as 0, but a missing text stays absent.
         Q::SendExclusiveOfferPopUpEvent(Int(a, 0), At(a, 1), Int(a, 2), Int(a, 3), Int(a, 4), At(a, 5), At(a, 6));
       }},
      {"SendExclusiveOfferWallEvent",
       [](const Arguments& a) {
         // The argument layout is the same as for the pop-up event above, so a change to one
         // caller's order does not carry over to the other.
         Q::SendExclusiveOfferWallEvent(Int(a, 0), At(a, 1), Int(a, 2), Int(a, 3), Int(a, 4), At(a, 5), At(a, 6));
       }},
      {"SendExclusiveOfferToggleEvent", [](const Arguments& a) { Q::SendExclusiveOfferToggleEvent(Flag(a, 0)); }},
      {"SendExclusiveOfferAllCompletedEvent",
       [](const Arguments& a) { Q::SendExclusiveOfferAllCompletedEvent(Int(a, 0)); }},
      {"SendExclusiveOfferSwipeEvent", [](const Arguments& a) { Q::SendExclusiveOfferSwipeEvent(Int(a, 0)); }},
  };
  return senders;
}

using ImpressionSender = void (*)(const AdImpressionData&);

const std::map<std::string, ImpressionSender, std::less<>>& ImpressionSenders() {
  using Q = QTrackEvents;
  // These senders share one signature, so plain function pointers do and no argument positions are
  // involved. No name here is also in the table above, so an impression event cannot be sent
  // through SendEvent.
  static const std::map<std::string, ImpressionSender, std::less<>> senders = {
      {"SendImpressionDataEvent", &Q::SendImpressionDataEvent},
      {"SendBannerImpressionDataEvent", &Q::SendBannerImpressionDataEvent},
      {"SendBannerImpressionData2Event", &Q::SendBannerImpressionData2Event},
      {"SendMenuBannerImpressionDataEvent", &Q::SendMenuBannerImpressionDataEvent},
      {"SendMenuBannerImpressionData2Event", &Q::SendMenuBannerImpressionData2Event},
      {"SendInterstitialImpressionDataEvent", &Q::SendInterstitialImpressionDataEvent},
      {"SendInterstitialImpressionData2Event", &Q::SendInterstitialImpressionData2Event},
      {"SendRewardedImpressionDataEvent", &Q::SendRewardedImpressionDataEvent},
      {"SendRewardedImpressionData2Event", &Q::SendRewardedImpressionData2Event},
  };
  return senders;
}

// The SDK leaves unknown texts empty; the catalogue takes them as absent.
std::optional<std::string> Present(const std::string& text) {
  return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

// Fields are copied one by one, so a field added to the catalogue's record stays absent until it
// gets a line here. Texts go through Present, but the revenue and the group priority are taken as
// they come: a revenue of 0 is passed on as 0, not as absent.
AdImpressionData Converted(const Engine::AdImpressionData& d) {
  AdImpressionData data;
  data.appVersion = Present(d.AppVersion);
  data.adUnitId = Present(d.AdUnitId);
  data.adUnitName = Present(d.AdUnitName);
  data.adUnitFormat = Present(d.AdUnitFormat);
  data.impressionId = Present(d.ImpressionId);
  data.currency = Present(d.Currency);
  data.publisherRevenue = d.PublisherRevenue;
  data.adGroupId = Present(d.AdGroupId);
  data.adGroupName = Present(d.AdGroupName);
  data.adGroupType = Present(d.AdGroupType);
  data.adGroupPriority = d.AdGroupPriority;
  data.country = Present(d.Country);
  data.precision = Present(d.Precision);
  data.networkName = Present(d.NetworkName);
  data.networkPlacementId = Present(d.NetworkPlacementId);
  data.jsonRepresentation = Present(d.JsonRepresentation);
  return data;
}

}  // namespace

// Keeps a reference to the root, which must therefore outlive this object. The permission to start
// the SDK is read once, here, from a temporary helper.
AdsOperations::AdsOperations(OperationServices& root) : _root(root), _allowsSdkInit(CCPAHelper().AllowsSdkInit()) {}

// The manager is looked up at each call rather than kept, so one that appears later is found.
// Until then the answer is false.
bool AdsOperations::AreExperimentsAvailable() {
  const VexoManager* vexo = _root.VexoManager();
  return vexo && vexo->IsExperimentsAvailable();
}

// Without a manager each experiment counts as off, which callers cannot tell from one that is
// really disabled.
bool AdsOperations::IsExperimentEnabled(const std::string& experiment) {
  const VexoManager* vexo = _root.VexoManager();
  return vexo && vexo->IsExperimentEnabled(experiment);
}

// An empty text stands for no manager.
std::string AdsOperations::GetVariantForExperiment(const std::string& experiment) {
  const VexoManager* vexo = _root.VexoManager();
  return vexo ? vexo->GetVariantForExperiment(experiment) : std::string();
}

// Without a manager the value is absent, so a caller can fall back to its own default.
std::optional<std::string> AdsOperations::GetVariableValueForExperiment(const std::string& experiment,
                                                                        const std::string& variable) {
  const VexoManager* vexo = _root.VexoManager();
  return vexo ? vexo->GetVariableValueForExperiment(experiment, variable) : std::nullopt;
}

std::string AdsOperations::PlayerId() {
  return _root.IdentityManager().PlayerId();
}

// Without a manager the terms count as not accepted.
bool AdsOperations::AcceptedTosPp() {
  const TosPpManager* tos = _root.TosPpManager();
  return tos && tos->AcceptedTosPp();
}

int AdsOperations::GetDistinctDaysSinceInstall() {
  return AnalyticsPersistentStore::GetDistinctDaysSinceInstall();
}

// Looks in the same table as SendEvent, so true means that SendEvent will find a sender for the
// name. The match is exact, including case.
bool AdsOperations::KnowsEvent(std::string_view operation) {
  return Senders().find(operation) != Senders().end();
}

// Answers for the impression table alone: "SendImpressionDataEvent" is known here but not to
// KnowsEvent.
bool AdsOperations::KnowsImpressionEvent(std::string_view operation) {
  return ImpressionSenders().find(operation) != ImpressionSenders().end();
}

void AdsOperations::SendEvent(std::string_view operation, const Arguments& arguments) {
  auto found = Senders().find(operation);
  // An unknown name is logged and dropped, so a mistyped operation shows up only in the log and
  // the caller gets no sign of it.
  if (found == Senders().end()) {
    Logger::Error("Ads: no analytics event " + std::string(operation));
    return;
  }
  found->second(arguments);
}

void AdsOperations::SendImpressionEvent(std::string_view operation, const Engine::AdImpressionData& impression) {
  auto found = ImpressionSenders().find(operation);
  if (found == ImpressionSenders().end()) {
    Logger::Error("Ads: no impression event " + std::string(operation));
    return;
  }
  // The conversion runs only once a sender is found. The converted record is a temporary that
  // lives until the call returns, so a sender must not keep a reference to it.
  found->second(Converted(impression));
}

void AdsOperations::SendAttribution(std::string_view operation) {
  ::AttributionHelper& attribution = _root.AttributionHelper();
  // These names carry no "Send" prefix and are in neither table, so the two Knows methods do not
  // cover them. A new attribution event needs its own branch, or it ends in the logged error
  // below.
  if (operation == "BannerRequested") {
    attribution.BannerRequested();
  } else if (operation == "BannerViewed") {
    attribution.BannerViewed();
  } else if (operation == "InterstitialRequested") {
    attribution.InterstitialRequested();
  } else {
    Logger::Error("Ads: no attribution event " + std::string(operation));
  }
}
