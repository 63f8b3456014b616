// The settings list's player-id line in the running game: "0" until a login has given the player an
// id, then that id.

#include "engine/runtime/GameObject.h"
#include "operations/IdentityManager.h"
#include "operations/OperationServices.h"
#include "shell/settings/ScrollerController.h"

#include "tests/app/RunningGameOnServices.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SettingsPlayerIdLineTest : public RunningGameOnServicesTest {
 protected:
  const char* FolderPrefix() const override { return "settings-player-id-test"; }

  // The text of the list's last information line: the player id.
  static std::string PlayerIdLine() {
    auto* controller = Engine::GameObject::FindObjectOfType<ScrollerController>(true);
    if (controller == nullptr) { return "<no list>"; }
    const auto& items = controller->Items();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
      if ((*it)->CellType == CellType::Info) { return (*it)->Title; }
    }
    return "<no line>";
  }
};

TEST_F(SettingsPlayerIdLineTest, TheLineReadsZeroBeforeTheFirstLogin) {
  Launch();
  Play("wait 1\ntap ScreenCanvas/Toolbar/Buttons/Settings\nwait 1\n");
  EXPECT_EQ(PlayerIdLine(), "0");
}

TEST_F(SettingsPlayerIdLineTest, AfterTheLoginTheLineReadsThePlayersId) {
  LaunchOnServices(SeenPrefs());
  Play(Ready + "tap ScreenCanvas/Toolbar/Buttons/Settings\nwait 1\n");
  OperationServices* services = OperationServices::MainOperationServices();
  ASSERT_NE(services, nullptr);
  const std::string id = services->IdentityManager().PlayerId();
  ASSERT_FALSE(id.empty());
  EXPECT_NE(id, "0");
  EXPECT_EQ(PlayerIdLine(), id);
}

}  // namespace
