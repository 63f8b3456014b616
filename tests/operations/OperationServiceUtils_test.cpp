/*
 * Checks RetryInIntervals in stepped game time: a callback runs at the end of an interval that
 * finds the device online, and its identifier blocks further retries until then. The last test
 * checks that the main root is looked up afresh after a quit.
 */
#include "operations/OperationServiceUtils.h"

#include "OperationsFixture.h"

namespace OperationsTest {
namespace {

class RetryTest : public OperationsFixture {
 protected:
  void SetUp() override {
    OperationsFixture::SetUp();
    // Must follow the base SetUp, which writes the same setting, and precede the launch.
    // Reachability stays online.
    Offline();
    Launch();
  }
};

TEST_F(RetryTest, RetriesOfOneIdentifierWithinAnIntervalRunOnce) {
  int runs = 0;
  OperationServiceUtils::RetryInIntervals(
      10.0f, [&] { ++runs; }, "a");
  RunFor(4.0f);
  // Adds 100 so that a wrongly kept retry would show in the later sums.
  OperationServiceUtils::RetryInIntervals(
      10.0f, [&] { runs += 100; }, "a");
  // 9.5 s in all, just short of the interval; the next step reaches 10.5 s.
  RunFor(5.5f);
  EXPECT_EQ(runs, 0);
  RunFor(1.0f);
  EXPECT_EQ(runs, 1) << "the second retry was dropped";
  EXPECT_TRUE(OperationServiceUtils::ActiveRequests().empty());
  OperationServiceUtils::RetryInIntervals(
      10.0f, [&] { runs += 10; }, "a");
  RunFor(10.5f);
  EXPECT_EQ(runs, 11) << "once the wait is over the identifier is free again";
}

TEST_F(RetryTest, AWaitThatEndsOfflineWaitsAnotherIntervalAndRunsOnceOnline) {
  int runs = 0;
  Engine::Reachability::SetOnline(false);
  OperationServiceUtils::RetryInIntervals(
      10.0f, [&] { ++runs; }, "a");
  // Waits end offline at 10 s and 20 s; the next ends at 30 s, between the checks at 29 s and 31
  // s.
  RunFor(25.0f);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(OperationServiceUtils::ActiveRequests().count("a"), 1u);
  Engine::Reachability::SetOnline(true);
  RunFor(4.0f);
  EXPECT_EQ(runs, 0) << "the check comes at the end of the running interval";
  RunFor(2.0f);
  EXPECT_EQ(runs, 1);
}

TEST_F(RetryTest, DifferentIdentifiersWaitIndependently) {
  std::vector<std::string> runs;
  OperationServiceUtils::RetryInIntervals(
      10.0f, [&] { runs.emplace_back("a"); }, "a");
  RunFor(3.0f);
  OperationServiceUtils::RetryInIntervals(
      5.0f, [&] { runs.emplace_back("b"); }, "b");
  // b ends at 3 + 5 = 8 s, a at 10 s, both within these 11 s.
  RunFor(8.0f);
  EXPECT_EQ(runs, (std::vector<std::string>{"b", "a"}));
}

TEST_F(RetryTest, TheRootIsFoundAgainAfterTheCachedOneIsGone) {
  OperationServices* first = OperationServices::MainOperationServices();
  ASSERT_EQ(first, _services);
  Quit();
  EXPECT_EQ(OperationServices::MainOperationServices(), nullptr);
  EXPECT_TRUE(OperationServiceUtils::ActiveRequests().empty());
  Launch();
  EXPECT_EQ(OperationServices::MainOperationServices(), _services);
}

}  // namespace
}  // namespace OperationsTest
