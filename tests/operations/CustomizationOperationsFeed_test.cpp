/*
 * Checks the two directions in which deck and background customization talks to the operations
 * layer. Experiment values travel from the loopback server through the launched app to the
 * customization and daily mission interfaces, and they are readable only between Launch and Quit.
 * In the other direction, events named by text with text arguments become queued track calls. The
 * tests script experiments before launching, wait for the matching message, and then compare
 * either the values read or the calls queued.
 */
#include "operations/CustomizationOperationsFeed.h"

#include "OperationsFixture.h"
#include "operations/ICustomizationOperations.h"
#include "operations/IDailyMissionConfiguration.h"

namespace OperationsTest {
namespace {

class CustomizationOperationsFeedTest : public OperationsFixture {
 protected:
  // The queue also holds calls from the launch and the login, so only the two customization
  // counters are kept. Queue order is preserved, which lets the test address calls by index.
  std::vector<QueuedCall> CustomizationCalls() const {
    std::vector<QueuedCall> out;
    for (const QueuedCall& call : QueuedCalls()) {
      if (call.Text("counter") == "deck_customization" || call.Text("counter") == "background_customization") {
        out.push_back(call);
      }
    }
    return out;
  }
};

TEST_F(CustomizationOperationsFeedTest, CustomizationAndTheMissionsReadTheExperimentsOfTheRootWhileItExists) {
  // Scripted before Launch, so the first experiment reply already carries both variants.
  _server->SetExperiment("Ruzaruvi_DailyMission", {"Variant1", {{"dailyMissionAmount", "3"}}, {}});
  _server->SetExperiment("Ruzaruvi_DeckCustomization", {"Variant1", {{"buttonHighlightCount", "2"}}, {}});
  // Before the launch the customization interface can still be called and answers that nothing is
  // available, whereas the mission configuration is a null pointer that callers have to check.
  EXPECT_FALSE(ICustomizationOperations::Current().IsExperimentsAvailable());
  EXPECT_EQ(IDailyMissionConfiguration::Installed(), nullptr);
  Launch();
  ASSERT_TRUE(RunUntil([&] { return Heard(SolitaireMessengerEvents::ExperimentsAvailable) == 1; }));

  ICustomizationOperations& customization = ICustomizationOperations::Current();
  EXPECT_TRUE(customization.IsExperimentsAvailable());
  EXPECT_EQ(customization.GetVariableValueForExperiment("Ruzaruvi_DeckCustomization", "buttonHighlightCount"),
            std::optional<std::string>("2"));
  IDailyMissionConfiguration* missions = IDailyMissionConfiguration::Installed();
  ASSERT_NE(missions, nullptr);
  EXPECT_EQ(missions->GetVariableValueForExperiment("Ruzaruvi_DailyMission", "dailyMissionAmount"),
            std::optional<std::string>("3"));
  // A variable the variant does not define gives an empty optional, which callers can tell apart
  // from an empty text.
  EXPECT_FALSE(missions->GetVariableValueForExperiment("Ruzaruvi_DailyMission", "missing").has_value());

  // Gone with the root: nothing reads a released experiment client.
  Quit();
  EXPECT_FALSE(ICustomizationOperations::Current().IsExperimentsAvailable());
  EXPECT_EQ(IDailyMissionConfiguration::Installed(), nullptr);
}

TEST_F(CustomizationOperationsFeedTest, CatalogueEventsReachTheTrackCallsAndMalformedOnesAreDropped) {
  Launch();
  ASSERT_TRUE(RunUntil([&] { return Heard(SolitaireMessengerEvents::LoginCompleted) == 1; }));
  ICustomizationOperations& customization = ICustomizationOperations::Current();
  // The leading "true" selects the deck counter here and the final "true" arrives as "Y" in genus.
  customization.SendEvent("SendCustomizationUseEvent", {"true", "false", "k1", "2", "ad", "true"});
  // A leading "true" gives the background counter for this event, unlike the use event above, and
  // the final "false" arrives as "N".
  customization.SendEvent("SendPreviewTappedEvent", {"true", "b7", "false"});
  customization.SendEvent("SendCustomizationPanelSeenFromTabEvent", {"false", "true"});
  customization.SendEvent("SendCustomizationPanelSeenFromTooltipEvent", {"true", "false", "drained"});
  customization.SendEvent("SendCustomizationTooltipResponseEvent", {"true", "true", "7", "new"});
  // Not in the catalogue, or with the wrong number of arguments: nothing is sent.
  customization.SendEvent("SendSomethingElse", {"true"});
  // The name is known, but the event takes three arguments, so this call is dropped.
  customization.SendEvent("SendPreviewTappedEvent", {"true"});

  const std::vector<QueuedCall> calls = CustomizationCalls();
  // Seven events were sent and two dropped. The size is asserted, not just expected, because the
  // indexing below would otherwise run past the end.
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].Text("counter"), "deck_customization");
  EXPECT_EQ(calls[0].Text("kingdom"), "use");
  EXPECT_EQ(calls[0].Text("phylum"), "k1");
  EXPECT_EQ(calls[0].Text("class"), "2");
  EXPECT_EQ(calls[0].Text("family"), "ad");
  EXPECT_EQ(calls[0].Text("genus"), "Y");
  EXPECT_EQ(calls[1].Text("counter"), "background_customization");
  EXPECT_EQ(calls[1].Text("kingdom"), "preview");
  EXPECT_EQ(calls[1].Text("phylum"), "b7");
  EXPECT_EQ(calls[1].Text("genus"), "N");
  struct Case {
    const char* counter;
    const char* levels;
    const char* value;
  };
  // For the tab event {"false", "true"} gives the background counter and value 1. For the tooltip
  // event {"true", "false", "drained"} gives the deck counter and value 0.
  const Case more[] = {
      {"background_customization", "view|tab|<none>|<none>|<none>", "1"},
      {"deck_customization", "view|tooltip|drained|<none>|<none>", "0"},
      {"deck_customization", "tooltip|close|new|<none>|<none>", "1"},
  };
  for (std::size_t i = 0; i < std::size(more); ++i) {
    SCOPED_TRACE(more[i].levels);
    // Calls 0 and 1 were checked one by one above, so the table starts at call 2.
    const QueuedCall& call = calls[2 + i];
    EXPECT_EQ(call.Text("counter"), more[i].counter);
    EXPECT_EQ(call.Text("kingdom") + "|" + call.Text("phylum") + "|" + call.Text("class") + "|" + call.Text("family") +
                  "|" + call.Text("genus"),
              more[i].levels);
    EXPECT_EQ(call.Value(), more[i].value);
  }
}

}  // namespace
}  // namespace OperationsTest
