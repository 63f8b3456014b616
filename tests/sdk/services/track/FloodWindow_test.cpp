#include "sdk/services/track/FloodWindow.h"

#include <gtest/gtest.h>

namespace Qavix::Qdk::Services::Track {
namespace {

using namespace std::chrono_literals;
const FloodWindow::TimePoint T0 = 1000000s;

TEST(FloodWindowTest, AdmitsUpToTheLimitInOneSpan) {
  FloodWindow w;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(w.Check(1, 5, 60s, T0 + std::chrono::seconds(i)), 0);
  EXPECT_EQ(w.Check(1, 5, 60s, T0 + 10s), 1);
  EXPECT_EQ(w.Total(), 5);
}

TEST(FloodWindowTest, PartialAdmissionRecordsOnlyWhatFits) {
  struct Case {
    int already;
    int count;
    int max;
    int over;
  };
  constexpr Case cases[] = {
      {49500, 1000, 50000, 500},   // a 1,000-call batch 500 below the limit sends 500
      {50000, 1000, 50000, 1000},  // at the limit nothing fits
      {0, 1000, 50000, 0},
      {49000, 1000, 50000, 0},  // exactly to the limit
      {10, 5, 0, 0},            // no limit
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.already << "+" << c.count << " of " << c.max);
    FloodWindow w;
    if (c.already > 0) { ASSERT_EQ(w.Check(c.already, c.max, 60s, T0), 0); }
    EXPECT_EQ(w.Check(c.count, c.max, 60s, T0 + 1s), c.over);
    if (c.max > 0) { EXPECT_LE(w.Total(), c.max); }
  }
}

TEST(FloodWindowTest, RefillsAsItemsAgeOut) {
  FloodWindow w;
  ASSERT_EQ(w.Check(3, 3, 60s, T0), 0);
  EXPECT_EQ(w.Check(1, 3, 60s, T0 + 60s), 1);  // not yet older than the flood time
  EXPECT_EQ(w.Check(1, 3, 60s, T0 + 60s + 1ms), 0);
  EXPECT_EQ(w.Total(), 1);
}

TEST(FloodWindowTest, NoFloodTimeRecordsNothing) {
  FloodWindow w;
  EXPECT_EQ(w.Check(100, 1, 0s, T0), 0);
  EXPECT_EQ(w.ItemCount(), 0u);
}

}  // namespace
}  // namespace Qavix::Qdk::Services::Track
