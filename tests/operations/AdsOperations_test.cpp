/*
 * Checks lists of event names, written out as plain strings, against the lookup functions of the
 * ads catalogue. The calls are static and need no set-up. Ordinary events and impression events
 * have separate lookups, so each list goes to its own function.
 */
#include "operations/AdsOperations.h"

#include <gtest/gtest.h>

namespace {

// Every event the ads and offers send by name reaches a catalogue operation; a misspelt name
// would be dropped without a trace in the analytics.
TEST(AdsOperationsTest, EveryEventTheAdsSendIsInTheCatalogue) {
  // The names are matched as text, which the compiler cannot check. An event that is renamed in
  // the catalogue has to be renamed here too, or this test fails.
  const char* events[] = {"SendAdNotStarted",
                          "SendAdRewardGranted",
                          "SendAdStarted",
                          "SendAdWatchClicked",
                          "SendAdWatchComplete",
                          "SendBannerDidClick",
                          "SendBannerDidView",
                          "SendBannerRequestFailed",
                          "SendBannerRequested",
                          "SendExclusiveOfferAllCompletedEvent",
                          "SendExclusiveOfferPopUpEvent",
                          "SendExclusiveOfferSwipeEvent",
                          "SendExclusiveOfferToggleEvent",
                          "SendExclusiveOfferWallEvent",
                          "SendIdfaPopupEvent",
                          "SendInterstitialAppearAttempted",
                          "SendInterstitialDidAppear",
                          "SendInterstitialDidClick",
                          "SendInterstitialDidDismiss",
                          "SendInterstitialDidLoad",
                          "SendInterstitialDidRequested",
                          "SendInterstitialRequestFailed",
                          "SendNativeBannerDidClick",
                          "SendNativeBannerDidLoad",
                          "SendNativeBannerDidView",
                          "SendNativeBannerRequestFailed",
                          "SendNativeBannerRequested",
                          "SendWinOfferSeenCount"};
  // The checks do not stop at the first miss, and the name is added to the message, so one run
  // lists all the names that are unknown.
  for (const char* event : events) { EXPECT_TRUE(AdsOperations::KnowsEvent(event)) << event; }
  // These differ in small parts, such as the 2 before Event, so each variant is spelled out rather
  // than built from pieces.
  const char* impressions[] = {"SendImpressionDataEvent",
                               "SendBannerImpressionDataEvent",
                               "SendBannerImpressionData2Event",
                               "SendMenuBannerImpressionDataEvent",
                               "SendMenuBannerImpressionData2Event",
                               "SendInterstitialImpressionDataEvent",
                               "SendInterstitialImpressionData2Event",
                               "SendRewardedImpressionDataEvent",
                               "SendRewardedImpressionData2Event"};
  for (const char* event : impressions) { EXPECT_TRUE(AdsOperations::KnowsImpressionEvent(event)) << event; }
  // Guards the checks above: a lookup that accepted any name would pass both loops, but not this
  // line.
  EXPECT_FALSE(AdsOperations::KnowsEvent("SendSomethingElse"));
}

}  // namespace
