/*
 * The manager is driven directly, with no scene, to pin down the order and counting of its handler
 * list. Each fake screen writes its name to a shared log, so one comparison checks both who got a
 * key press and in what order.
 */
#include "core/platform/BackButtonManager.h"
#include "engine/runtime/Application.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Screen final : IBackButtonHandler {
  Screen(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
  void HandleBackButton() override { log.push_back(name); }
  // Held by reference so that several screens append to one log; the log must outlive them.
  std::vector<std::string>& log;
  std::string name;
};

TEST(BackButtonManagerTest, TheLastRegisteredScreenGetsTheKey) {
  Engine::Application app;
  BackButtonManager manager;
  std::vector<std::string> log;
  Screen a(log, "A"), b(log, "B");
  manager.Register(&a);
  manager.Register(&b);
  manager.OnBackKey();
  manager.OnBackKey();  // B stays registered until it leaves by itself
  manager.Unregister(&b);
  manager.OnBackKey();
  EXPECT_EQ(log, (std::vector<std::string>{"B", "B", "A"}));
  EXPECT_FALSE(app.HasQuit());
}

TEST(BackButtonManagerTest, RegisteredTwiceUnregisteredOnceStaysOnce) {
  BackButtonManager manager;
  std::vector<std::string> log;
  Screen a(log, "A");
  manager.Register(&a);
  manager.Register(&a);
  manager.Unregister(&a);
  EXPECT_EQ(manager.GetHandlers().size(), 1u);
  manager.Unregister(&a);
  manager.Unregister(&a);  // absent: ignored
  EXPECT_TRUE(manager.GetHandlers().empty());
}

TEST(BackButtonManagerTest, WithNoScreenTheKeyQuitsTheApp) {
  Engine::Application app;
  BackButtonManager manager;
  manager.OnBackKey();
  // One step is run before the check, so a quit that takes effect in the next frame is also seen.
  app.Step();
  EXPECT_TRUE(app.HasQuit());
}

}  // namespace
