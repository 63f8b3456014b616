/*
 * Checks that scheduled notifications, their ids and their removal survive a restart, and that
 * channels are kept by id. The fixture points the static class at a folder of its own, and Reset
 * plays the part of a new run: what is seen after it has to come from the state file in that
 * folder.
 */
#include "engine/platform/LocalNotifications.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class LocalNotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side apart; remove_all then clears what
    // an earlier process with the same id may have left.
    folder = fs::temp_directory_path() / ("local_notifications_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    Engine::LocalNotifications::SetFolder(folder);
  }
  void TearDown() override {
    Engine::LocalNotifications::SetFolder(std::nullopt);
    fs::remove_all(folder);
  }
  static Engine::LocalNotification At(std::int64_t fireTime) {
    Engine::LocalNotification n;
    n.title = "t";
    n.fireTime = fireTime;
    return n;
  }
  fs::path folder;
};

TEST_F(LocalNotificationsTest, IdsKeepIncreasingAcrossRunsAndCancelReachesAStoredOne) {
  EXPECT_EQ(Engine::LocalNotifications::SendNotification(At(100), "c"), 1);
  EXPECT_EQ(Engine::LocalNotifications::SendNotification(At(200), "c"), 2);
  Engine::LocalNotifications::Reset();
  EXPECT_EQ(Engine::LocalNotifications::SendNotification(At(300), "c"), 3);
  Engine::LocalNotifications::Reset();
  Engine::LocalNotifications::CancelNotification(1);
  // Ids start at 1, so 0 names no notification and cancelling it must leave 2 and 3 in place.
  Engine::LocalNotifications::CancelNotification(0);
  auto scheduled = Engine::LocalNotifications::Scheduled();
  ASSERT_EQ(scheduled.size(), 2u);
  EXPECT_EQ(scheduled[0].id, 2);
  EXPECT_EQ(scheduled[1].id, 3);
}

TEST_F(LocalNotificationsTest, DueNotificationsAreDeliveredAndDropped) {
  Engine::LocalNotifications::SendNotification(At(100), "c");
  Engine::LocalNotifications::SendNotification(At(200), "c");
  // The time 150 lies between the two: 100 is due and dropped, 200 stays. The Reset that follows
  // shows that the drop was stored too.
  Engine::LocalNotifications::DeliverDue(150);
  Engine::LocalNotifications::Reset();
  auto scheduled = Engine::LocalNotifications::Scheduled();
  ASSERT_EQ(scheduled.size(), 1u);
  EXPECT_EQ(scheduled[0].notification.fireTime, 200);
}

TEST_F(LocalNotificationsTest, AnUnreadableStateFileStartsEmpty) {
  std::ofstream(folder / Engine::LocalNotifications::StateFile) << "not json";
  Engine::LocalNotifications::Reset();
  EXPECT_TRUE(Engine::LocalNotifications::Scheduled().empty());
  EXPECT_EQ(Engine::LocalNotifications::SendNotification(At(1), "c"), 1);
}

TEST_F(LocalNotificationsTest, ChannelsAreRegisteredOncePerId) {
  Engine::LocalNotifications::Reset();
  Engine::NotificationChannel channel{"channel_id", "Default Channel", "Generic notifications", 4};
  Engine::LocalNotifications::RegisterChannel(channel);
  // The second registration has the same id but importance 3 instead of 4: the list stays at one
  // entry and holds the later value.
  channel.importance = 3;
  Engine::LocalNotifications::RegisterChannel(channel);
  ASSERT_EQ(Engine::LocalNotifications::Channels().size(), 1u);
  EXPECT_EQ(Engine::LocalNotifications::Channels()[0].importance, 3);
}

}  // namespace
