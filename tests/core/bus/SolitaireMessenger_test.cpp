/*
 * Checks the message bus that connects parts of the game by name, with typed listeners called in
 * the order they were added. A Callback joins an owner with an operation, and removal finds a
 * registration by comparing both. The first listener fixes the signature for its name, and adding,
 * removing or broadcasting with another one raises an exception. The table is static, so the
 * fixture empties it before and after each test. Several tests change the table from within a
 * listener, because a running broadcast must not be disturbed by that.
 */
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A type of its own, used to show that an enumeration does not pass for an int. Its namespace
// appears in one of the expected error texts.
enum class Colour { Red, Blue };

// A listener target that writes down each call with its arguments, so a test can compare both the
// number and the order of calls. Two recorders with the same operation count as different targets.
struct Recorder {
  std::vector<std::string> calls;
  void OnNone() { calls.push_back("none"); }
  void OnOther() { calls.push_back("other"); }
  void OnInt(int value) { calls.push_back("int " + std::to_string(value)); }
  void OnColour(Colour colour, bool flag) {
    calls.push_back(std::string(colour == Colour::Red ? "red" : "blue") + (flag ? " on" : " off"));
  }
};

class SolitaireMessengerTest : public ::testing::Test {
 protected:
  void SetUp() override { SolitaireMessenger::ClearRegistrations(); }
  void TearDown() override { SolitaireMessenger::ClearRegistrations(); }
};

TEST_F(SolitaireMessengerTest, BroadcastWithoutListenersDoesNothing) {
  EXPECT_NO_THROW(SolitaireMessenger::Broadcast("NeverRegistered"));
  EXPECT_NO_THROW(SolitaireMessenger::Broadcast<int>("NeverRegistered", 3));
}

TEST_F(SolitaireMessengerTest, ListenersRunInRegistrationOrderWithTheArguments) {
  Recorder a, b;
  SolitaireMessenger::AddListener("Message", Callback(&a, &Recorder::OnInt));
  SolitaireMessenger::AddListener("Message", Callback(&b, &Recorder::OnInt));
  SolitaireMessenger::Broadcast<int>("Message", 7);
  EXPECT_EQ(a.calls, std::vector<std::string>{"int 7"});
  EXPECT_EQ(b.calls, std::vector<std::string>{"int 7"});

  std::vector<int> order;
  // The owner pointers serve only to tell the three registrations apart; the lambdas never use
  // them.
  SolitaireMessenger::AddListener("Order", Callback<>(&order, [&order] { order.push_back(1); }));
  SolitaireMessenger::AddListener("Order", Callback<>(&a, [&order] { order.push_back(2); }));
  SolitaireMessenger::AddListener("Order", Callback<>(&b, [&order] { order.push_back(3); }));
  SolitaireMessenger::Broadcast("Order");
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(SolitaireMessengerTest, ConstantAndLiteralTextReachTheSameEntry) {
  Recorder r;
  SolitaireMessenger::AddListener(SolitaireMessengerEvents::ScoreUpdated, Callback(&r, &Recorder::OnNone));
  // The name is put together at run time, so it can reach the listener only if names are compared
  // by their text and not by address.
  SolitaireMessenger::Broadcast(std::string("Score") + "Updated");
  EXPECT_EQ(r.calls.size(), 1u);
  // The text of these two constants differs from their names. Code that uses the literal text
  // depends on it, so it must not be adjusted to match.
  EXPECT_EQ(SolitaireMessengerEvents::DailyChallengeHideSpecialEventTimer, "DailyChallengeShowSpecialHideTimer");
  EXPECT_EQ(SolitaireMessengerEvents::DailyChallengeSpecialEventTimerUpdate, "DailyChallengeSpecialEventMinuteUpdate");
  EXPECT_EQ(SolitaireMessengerEvents::IdfaRewardedExperimentShouldContinue, "IdfaRewardedExperimentShouldContinue");
}

// The bus does not filter duplicates, so a listener added twice must also be removed twice. The
// count goes from 2 to 3 in the second broadcast, which shows that one registration was left.
TEST_F(SolitaireMessengerTest, TwiceRegisteredRunsTwiceAndOneRemovalLeavesOne) {
  Recorder r;
  SolitaireMessenger::AddListener("M", Callback(&r, &Recorder::OnNone));
  SolitaireMessenger::AddListener("M", Callback(&r, &Recorder::OnNone));
  SolitaireMessenger::Broadcast("M");
  EXPECT_EQ(r.calls.size(), 2u);
  // A newly made callback is enough for removal, since equality depends on owner and operation and
  // not on being the same object.
  SolitaireMessenger::RemoveListener("M", Callback(&r, &Recorder::OnNone));
  EXPECT_EQ(SolitaireMessenger::RegistrationCount("M"), 1u);
  SolitaireMessenger::Broadcast("M");
  EXPECT_EQ(r.calls.size(), 3u);
}

TEST_F(SolitaireMessengerTest, RemovalMatchesTargetAndOperation) {
  Recorder a, b;
  SolitaireMessenger::AddListener("M", Callback(&a, &Recorder::OnNone));
  SolitaireMessenger::AddListener("M", Callback(&a, &Recorder::OnOther));
  SolitaireMessenger::AddListener("M", Callback(&b, &Recorder::OnNone));
  // Neither another target nor another operation of the same target matches.
  SolitaireMessenger::RemoveListener("M", Callback(&b, &Recorder::OnOther));
  EXPECT_EQ(SolitaireMessenger::RegistrationCount("M"), 3u);
  SolitaireMessenger::RemoveListener("M", Callback(&a, &Recorder::OnNone));
  SolitaireMessenger::Broadcast("M");
  EXPECT_EQ(a.calls, std::vector<std::string>{"other"});
  EXPECT_EQ(b.calls, std::vector<std::string>{"none"});
}

// Lambdas have no name to compare, so the owner and the place where the lambda is written identify
// them. Calling make again gives an equal callback for the same owner, while a copy of the lambda
// written elsewhere would have a different type.
TEST_F(SolitaireMessengerTest, LambdaIdentityIsOwnerAndExpression) {
  int count = 0;
  auto make = [&count](const void* owner) { return Callback<>(owner, [&count] { ++count; }); };
  int ownerA = 0, ownerB = 0;
  SolitaireMessenger::AddListener("M", make(&ownerA));
  SolitaireMessenger::AddListener("M", make(&ownerB));
  SolitaireMessenger::RemoveListener("M", make(&ownerA));
  SolitaireMessenger::Broadcast("M");
  EXPECT_EQ(count, 1);
  SolitaireMessenger::RemoveListener("M", make(&ownerB));
  EXPECT_EQ(SolitaireMessenger::RegistrationCount("M"), 0u);
}

// A callback may hold several operations and is removed as one connected sequence. The
// registrations here are x y, x, x y, so the list is x y x x y; taking away the last x y leaves x
// y x.
TEST_F(SolitaireMessengerTest, RemovalTakesTheLastOccurrenceOfASequence) {
  std::vector<std::string> calls;
  int x = 0, y = 0;
  Callback<> first(&x, [&calls] { calls.push_back("x"); });
  Callback<> second(&y, [&calls] { calls.push_back("y"); });
  Callback<> pair = first;
  pair += second;
  SolitaireMessenger::AddListener("M", pair);
  SolitaireMessenger::AddListener("M", first);
  SolitaireMessenger::AddListener("M", pair);
  SolitaireMessenger::RemoveListener("M", pair);
  SolitaireMessenger::Broadcast("M");
  EXPECT_EQ(calls, (std::vector<std::string>{"x", "y", "x"}));
}

// A refused listener must leave the existing one working, which the broadcast at the end confirms.
// The text names both signatures, so it also pins down how types are spelled.
TEST_F(SolitaireMessengerTest, InconsistentAddRaisesWithExactTextAndKeepsTheEntry) {
  Recorder r;
  SolitaireMessenger::AddListener("M", Callback(&r, &Recorder::OnInt));
  try {
    SolitaireMessenger::AddListener("M", Callback<bool>(&r, [](bool) {}));
    // Reached only if nothing was thrown. The macro returns from the test instead of throwing, so
    // the handler below does not catch it.
    FAIL() << "no exception";
  } catch (const SolitaireMessenger::ListenerException& e) {
    EXPECT_STREQ(e.what(),
                 "Attempting to add listener with inconsistent signature for event type M. Current "
                 "listeners have type Callback<int> and listener being added has type Callback<bool>");
  }
  SolitaireMessenger::Broadcast<int>("M", 4);
  EXPECT_EQ(r.calls, std::vector<std::string>{"int 4"});
}

// Each case first registers one listener and then does something that contradicts its signature.
// Types have to match exactly: a bool is not converted to int, and an argument is never dropped or
// made up.
TEST_F(SolitaireMessengerTest, SignatureErrorTexts) {
  struct Case {
    const char* label;
    // The lambdas in the table capture nothing, so they convert to plain function pointers and
    // receive the recorder as a parameter.
    void (*registerFirst)(Recorder&);
    void (*act)(Recorder&);
    const char* text;
  };
  static constexpr Case cases[] = {
      {"remove with another signature, never registered",
       [](Recorder& r) { SolitaireMessenger::AddListener("M", Callback(&r, &Recorder::OnNone)); },
       [](Recorder& r) { SolitaireMessenger::RemoveListener("M", Callback(&r, &Recorder::OnInt)); },
       "Attempting to remove listener with inconsistent signature for event type M. Current listeners have "
       "type Callback and listener being removed has type Callback<int>"},
      {"enumeration is not an int",
       [](Recorder& r) { SolitaireMessenger::AddListener("M", Callback(&r, &Recorder::OnInt)); },
       [](Recorder& r) { SolitaireMessenger::AddListener("M", Callback(&r, &Recorder::OnColour)); },
       "Attempting to add listener with inconsistent signature for event type M. Current listeners have "
       "type Callback<int> and listener being added has type Callback<(anonymous namespace)::Colour,bool>"},
      {"argument-less broadcast to int listeners",
       [](Recorder& r) { SolitaireMessenger::AddListener("M", Callback(&r, &Recorder::OnInt)); },
       [](Recorder&) { SolitaireMessenger::Broadcast("M"); },
       "Broadcasting message \"M\" but listeners have a different signature than the broadcaster."},
      {"bool broadcast to int listeners",
       [](Recorder& r) { SolitaireMessenger::AddListener("M", Callback(&r, &Recorder::OnInt)); },
       [](Recorder&) { SolitaireMessenger::Broadcast<bool>("M", true); },
       "Broadcasting message \"M\" but listeners have a different signature than the broadcaster."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SolitaireMessenger::ClearRegistrations();
    Recorder r;
    c.registerFirst(r);
    try {
      c.act(r);
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) { EXPECT_STREQ(e.what(), c.text); }
    // The check comes before any call, so a failed broadcast runs no listener, and the
    // registration made first is still the only one.
    EXPECT_TRUE(r.calls.empty()) << "no listener may run";
    EXPECT_EQ(SolitaireMessenger::RegistrationCount("M"), 1u);
  }
}

// Callers can tell a bad registration from a bad broadcast by the exception type, although both
// reach the common runtime_error handler used above.
TEST_F(SolitaireMessengerTest, ExceptionKindsAreDistinct) {
  Recorder r;
  SolitaireMessenger::AddListener("M", Callback(&r, &Recorder::OnInt));
  EXPECT_THROW(SolitaireMessenger::Broadcast("M"), SolitaireMessenger::BroadcastException);
  EXPECT_THROW(SolitaireMessenger::AddListener("M", Callback(&r, &Recorder::OnNone)),
               SolitaireMessenger::ListenerException);
  EXPECT_NO_THROW(SolitaireMessenger::Broadcast<int>("M", 1));
}

// The signature belongs to the name only as long as a listener is registered. Once the int
// listener is gone, the same name accepts one without arguments.
TEST_F(SolitaireMessengerTest, RemovingTheLastListenerFreesTheName) {
  Recorder r;
  SolitaireMessenger::AddListener("M", Callback(&r, &Recorder::OnInt));
  SolitaireMessenger::RemoveListener("M", Callback(&r, &Recorder::OnInt));
  EXPECT_NO_THROW(SolitaireMessenger::AddListener("M", Callback(&r, &Recorder::OnNone)));
  SolitaireMessenger::Broadcast("M");
  EXPECT_EQ(r.calls, std::vector<std::string>{"none"});
  // Removing from a name that was never used is silent, so shutdown code need not check first.
  EXPECT_NO_THROW(SolitaireMessenger::RemoveListener("Unknown", Callback(&r, &Recorder::OnInt)));
}

// The first listener removes the second and adds a third while the broadcast is running. The
// second still runs and the third does not, because the list was fixed at the start; the next
// broadcast sees the changes.
TEST_F(SolitaireMessengerTest, BroadcastWorksOnTheRegistrationsAsTheyWereWhenItStarted) {
  std::vector<std::string> calls;
  int a = 0, b = 0, c = 0;
  Callback<> late(&c, [&calls] { calls.push_back("late"); });
  Callback<> second(&b, [&calls] { calls.push_back("second"); });
  // The other two callbacks are captured by reference, so they are declared earlier and stay alive
  // during the broadcast.
  Callback<> first(&a, [&calls, &second, &late] {
    calls.push_back("first");
    SolitaireMessenger::RemoveListener("M", second);
    SolitaireMessenger::AddListener("M", late);
  });
  SolitaireMessenger::AddListener("M", first);
  SolitaireMessenger::AddListener("M", second);
  SolitaireMessenger::Broadcast("M");
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  SolitaireMessenger::RemoveListener("M", first);
  SolitaireMessenger::Broadcast("M");
  EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

// The listener is registered twice and empties the table on its first call. Its second call still
// happens because the running broadcast keeps its own list, and the removal it then tries finds
// nothing and does no harm.
TEST_F(SolitaireMessengerTest, AListenerMayRemoveItselfAndClearTheTableWhileCalled) {
  int count = 0;
  int owner = 0;
  // Declared empty first, because the lambda needs a reference to the very callback that it
  // becomes.
  Callback<> self;
  self = Callback<>(&owner, [&count, &self] {
    ++count;
    SolitaireMessenger::RemoveListener("M", self);
    SolitaireMessenger::ClearRegistrations();
  });
  SolitaireMessenger::AddListener("M", self);
  SolitaireMessenger::AddListener("M", self);
  SolitaireMessenger::Broadcast("M");
  EXPECT_EQ(count, 2);
  SolitaireMessenger::Broadcast("M");
  EXPECT_EQ(count, 2);
}

// The bus does not catch what a listener throws. The exception goes to whoever sent the message,
// and listeners later in the order are skipped.
TEST_F(SolitaireMessengerTest, ListenerExceptionReachesThePosterAndStopsTheRest) {
  int owner = 0;
  bool laterRan = false;
  SolitaireMessenger::AddListener("M", Callback<>(&owner, [] { throw std::logic_error("boom"); }));
  SolitaireMessenger::AddListener("M", Callback<>(&laterRan, [&laterRan] { laterRan = true; }));
  EXPECT_THROW(SolitaireMessenger::Broadcast("M"), std::logic_error);
  EXPECT_FALSE(laterRan);
}

// Unlike ClearRegistrations as the fixture uses it, Cleanup keeps the listeners of names that were
// marked beforehand.
TEST_F(SolitaireMessengerTest, CleanupSparesPermanentNames) {
  Recorder r;
  SolitaireMessenger::AddListener("Keep", Callback(&r, &Recorder::OnNone));
  SolitaireMessenger::AddListener("Drop", Callback(&r, &Recorder::OnNone));
  SolitaireMessenger::MarkAsPermanent("Keep");
  SolitaireMessenger::Cleanup();
  EXPECT_EQ(SolitaireMessenger::RegistrationCount("Keep"), 1u);
  EXPECT_EQ(SolitaireMessenger::RegistrationCount("Drop"), 0u);
}

TEST_F(SolitaireMessengerTest, FourArgumentsAndActions) {
  std::string seen;
  int owner = 0;
  using Action = std::function<void()>;
  SolitaireMessenger::AddListener(
      "Four", Callback<int, std::string, int, Action>(&owner, [&seen](int a, std::string b, int c, Action done) {
        seen = std::to_string(a) + b + std::to_string(c);
        done();
      }));
  bool done = false;
  // The types are spelled out because deduction would take the text as a character pointer and the
  // lambda as its own type, and neither would match the registered signature.
  SolitaireMessenger::Broadcast<int, std::string, int, Action>("Four", 1, "x", 2, [&done] { done = true; });
  EXPECT_EQ(seen, "1x2");
  EXPECT_TRUE(done);
}

}  // namespace
