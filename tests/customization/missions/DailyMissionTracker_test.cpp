/*
 * Plays sequences of game events over the messenger and checks which missions a
 * DailyMissionTracker moves. The fixture owns the mission list and gives the tracker a callback
 * that returns a pointer to it, so the tests read progress straight from that vector. Take puts a
 * list in place and announces it, Play broadcasts events by short name, and Step reads a count
 * back. Change messages are collected as short strings in the order they arrive. A list has to be
 * taken before events are played, or there is nothing to move.
 */
#include "customization/missions/DailyMissionTracker.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "customization/missions/DailyMissionPersistentStore.h"
#include "tests/customization/missions/MissionTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

using Events = SolitaireMessengerEvents;

// The target is also used as the mission's parameter, so a test states one number for both.
DailyMissionData Mission(const std::string& code, int target, int current = 0) {
  DailyMissionData mission;
  mission.code = code;
  mission.descriptionKey = "key" + code;
  mission.dailyMissionParameter = {"D", target};
  mission.dailyMissionProgress = {current, target};
  return mission;
}

// Short names for the game events a test sequence is written in.
const std::map<std::string, std::string_view> Posts{
    {"start", Events::NewGameClicked},
    {"replay", Events::ReplayGameClicked},
    {"move", Events::FirstMoveSubmitted},
    {"win", Events::GameWon},
    {"shuffle", Events::DailyMissionShuffleUsed},
    {"hint", Events::DailyMissionHintUsed},
    {"undo", Events::DailyMissionUndoUsed},
    {"offer", Events::DailyMissionExclusiveOfferEarned},
    {"deck", Events::DailyMissionDeckDurabilityIncreased},
    {"background", Events::DailyMissionBackgroundDurabilityIncreased},
    {"easy", Events::DailyMissionEasyToWinGameStarted},
    {"daily", Events::DailyMissionDailyChallengeGameStarted},
    {"panel", Events::DailyMissionPanelOpened},
    {"collected", Events::DailyMissionMissionCompleted},
};

class DailyMissionTrackerTest : public MissionTest {
 protected:
  // These listeners turn messages into compact text: "+W1" is W raised to step 1, "0WR" is WR set
  // back. The base constructor clears the bus before this class's members are built, so the
  // tracker member and these listeners come after that clearing.
  DailyMissionTrackerTest() {
    SolitaireMessenger::AddListener(
        Events::DailyMissionProgressIncreased, Callback<DailyMissionData>(this, [this](DailyMissionData m) {
          changes.push_back("+" + m.code + std::to_string(m.dailyMissionProgress.currentStep));
        }));
    SolitaireMessenger::AddListener(
        Events::DailyMissionProgressResetted,
        Callback<DailyMissionData>(this, [this](DailyMissionData m) { changes.push_back("0" + m.code); }));
  }
  // The new list is in place before the broadcast, so a listener that reads it through the
  // callback during the message already sees the new missions.
  void Take(std::vector<DailyMissionData> list) {
    missions = std::move(list);
    SolitaireMessenger::Broadcast<>(Events::DailyMissionCurrentMissionsUpdated);
  }
  // Posts.at throws on an unknown short name, so a misspelt event fails the test instead of being
  // skipped.
  void Play(const std::vector<std::string>& events) {
    for (const std::string& event : events) { SolitaireMessenger::Broadcast<>(Posts.at(event)); }
  }
  // Gives the first mission with this code, which matters for lists holding a code twice. A
  // missing code gives -1, distinct from a mission still at 0.
  int Step(const std::string& code) const {
    for (const DailyMissionData& m : missions) {
      if (m.code == code) { return m.dailyMissionProgress.currentStep; }
    }
    return -1;
  }

  // Declared before the tracker and so destroyed after it, which keeps the address returned by the
  // callback valid for the tracker's whole life. Take replaces the contents, not the vector
  // object.
  std::vector<DailyMissionData> missions;
  std::optional<DailyMissionTracker> tracker{std::in_place, [this] { return &missions; }};
  std::vector<std::string> changes;
};

// Every case runs with the full set of codes in one list, so it also checks that missions it
// doesn't name end at 0.
TEST_F(DailyMissionTrackerTest, GameEventSequencesMoveTheirMissions) {
  const std::vector<std::string> codes{"P",  "W",  "WS", "WH",  "WU",  "WR",  "WRS",  "WRH", "S", "H",
                                       "EO", "DD", "BD", "PEW", "WEW", "WDC", "WDCA", "O",   "C"};
  struct Case {
    const char* name;
    std::vector<std::string> events;
    std::map<std::string, int> steps;  // codes not named stay at 0
  };
  // In the abandoned game case, three first moves bring P to 3 and two wins bring W to 2. The last
  // start follows an unwon game, so WR, WRS and WRH fall from 2 to 0 and are therefore not named.
  // A broken row differs from a win that doesn't count: with a hint in the second win, WH keeps
  // its 1 while WRH ends at 0.
  const Case cases[] = {
      {"a plain win",
       {"start", "move", "win"},
       {{"P", 1}, {"W", 1}, {"WS", 1}, {"WH", 1}, {"WU", 1}, {"WR", 1}, {"WRS", 1}, {"WRH", 1}}},
      {"a win with a shuffle",
       {"start", "move", "shuffle", "win"},
       {{"P", 1}, {"W", 1}, {"WH", 1}, {"WU", 1}, {"WR", 1}, {"WRH", 1}, {"S", 1}}},
      {"a win with a hint and an undo",
       {"start", "move", "hint", "undo", "win"},
       {{"P", 1}, {"W", 1}, {"WS", 1}, {"WR", 1}, {"WRS", 1}, {"H", 1}}},
      {"two wins in a row, then an abandoned game",
       {"start", "move", "win", "start", "move", "win", "start", "move", "start"},
       {{"P", 3}, {"W", 2}, {"WS", 2}, {"WH", 2}, {"WU", 2}}},
      {"a replay after a win keeps the row",
       {"start", "win", "replay", "win"},
       {{"W", 2}, {"WS", 2}, {"WH", 2}, {"WU", 2}, {"WR", 2}, {"WRS", 2}, {"WRH", 2}}},
      {"a hint in the second win breaks only the hint row",
       {"start", "win", "start", "hint", "win"},
       {{"W", 2}, {"WS", 2}, {"WH", 1}, {"WU", 2}, {"WR", 2}, {"WRS", 2}, {"H", 1}}},
      {"an easy-to-win deal won",
       {"start", "easy", "win"},
       {{"W", 1}, {"WS", 1}, {"WH", 1}, {"WU", 1}, {"WR", 1}, {"WRS", 1}, {"WRH", 1}, {"PEW", 1}, {"WEW", 1}}},
      {"a daily challenge won, then a normal game won",
       {"start", "daily", "win", "start", "win"},
       {{"W", 2}, {"WS", 2}, {"WH", 2}, {"WU", 2}, {"WR", 2}, {"WRS", 2}, {"WRH", 2}, {"WDC", 1}, {"WDCA", 1}}},
      {"durability, offers, the panel and collections",
       {"deck", "background", "offer", "panel", "collected", "collected"},
       {{"DD", 1}, {"BD", 1}, {"EO", 1}, {"O", 1}, {"C", 2}}},
      {"progress stops at the target",
       {"start", "move", "start", "move", "start", "move", "start", "move"},
       {{"P", 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<DailyMissionData> list;
    // Only P has a target low enough to be reached here. In the last case four first moves leave
    // it at 3; the target of 5 keeps the other counts clear of their limit.
    for (const std::string& code : codes) { list.push_back(Mission(code, code == "P" ? 3 : 5)); }
    // A tracker as made at launch: the run's first start counts as following a lost game.
    tracker.emplace([this] { return &missions; });
    Take(list);
    Play(c.events);
    for (const std::string& code : codes) {
      const auto expected = c.steps.find(code);
      EXPECT_EQ(Step(code), expected == c.steps.end() ? 0 : expected->second) << code;
    }
  }
}

TEST_F(DailyMissionTrackerTest, EveryChangeIsStoredAndPostedOncePerMission) {
  // Two missions share the code W, one open at 0 of 1 and one finished at 2 of 2. WR begins inside
  // a row, at 2 of 3.
  Take({Mission("C", 2), Mission("W", 1), Mission("W", 2, 2), Mission("WR", 3, 2)});
  Play({"start"});
  // The first start counts as following a lost game, so WR drops from 2 to 0. Missions that don't
  // change post nothing.
  EXPECT_EQ(changes, (std::vector<std::string>{"0WR"}));
  changes.clear();
  Play({"win"});
  // The finished "W" is passed over; only the open one moves.
  EXPECT_EQ(changes, (std::vector<std::string>{"+W1", "+WR1"}));
  // The stored list is compared whole, so it must also hold the untouched C and the finished W.
  EXPECT_EQ(DailyMissionPersistentStore::GetCurrentMissionList(), missions);
}

TEST_F(DailyMissionTrackerTest, ATargetOfZeroNeverMovesAndNothingHappensWithoutAList) {
  Play({"start", "move", "win"});
  EXPECT_TRUE(changes.empty());
  // With a target of 0, progress of 0 of 0 is already complete, as the last check confirms. A
  // target of -1 lies below the starting step, so there is no step left to gain either.
  Take({Mission("P", 0), Mission("W", -1)});
  Play({"start", "move", "win"});
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(Step("P"), 0);
  EXPECT_TRUE(missions[0].IsComplete());
}

}  // namespace
