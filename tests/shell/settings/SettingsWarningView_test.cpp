/*
 * Checks the badge on the settings button that announces newer terms or privacy versions. An event
 * carries the two required versions, the view compares them with the stored ones and shows the
 * badge if either is behind. Opening the settings then hides the badge and stores the announced
 * versions, so the order of the two events matters.
 */
#include "shell/settings/SettingsWarningView.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/GameObject.h"
#include "tests/shell/settings/SettingsTestScene.h"

namespace {

using Events = SolitaireMessengerEvents;
using Keys = SolitairePlayerPrefsKeys;

class SettingsWarningViewTest : public SettingsTestScene {
 protected:
  void SetUp() override {
    SettingsTestScene::SetUp();
    Engine::GameObject* button = Engine::GameObject::Create("Settings", screen);
    badge = Engine::GameObject::Create("Badge", button);
    // The badge starts hidden, so a visible one can only come from the view's reaction to an
    // event.
    badge->SetActive(false);
    view = button->AddComponent<SettingsWarningView>();
    view->_accessoryView = badge;
  }
  Engine::GameObject* badge = nullptr;
  SettingsWarningView* view = nullptr;
};

TEST_F(SettingsWarningViewTest, TheBadgeShowsWhileAStoredVersionIsBelowTheRequiredOne) {
  struct Case {
    const char* name;
    int storedTos, storedPp;
    bool shown;
  };
  // The event below requires terms 3 and privacy 2, and one value behind is enough: stored 3 and 1
  // shows the badge because 1 is below 2. Equal or higher values keep it hidden.
  constexpr Case cases[] = {
      {"nothing stored", 0, 0, true}, {"privacy behind", 3, 1, true}, {"terms behind", 2, 2, true},
      {"both seen", 3, 2, false},     {"both ahead", 4, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh run for each case.
    SetUp();
    // The stored versions are written before the event, since the badge is checked right after it.
    Engine::Preferences::SetInt(Keys::TosPpOptionalSettingsTosClicked, c.storedTos);
    Engine::Preferences::SetInt(Keys::TosPpOptionalSettingsPpClicked, c.storedPp);
    SolitaireMessenger::Broadcast<int, int>(Events::TosPpOptionalRequired, 3, 2);
    EXPECT_EQ(badge->ActiveSelf(), c.shown);
    // Opening the settings takes a shown badge down and records the versions it announced.
    SolitaireMessenger::Broadcast<>(Events::SettingsOpen);
    EXPECT_FALSE(badge->ActiveSelf());
    // Only a shown badge leads to a write. In the last case 4 and 5 stay as they are, so higher
    // stored versions are not lowered to 3 and 2.
    EXPECT_EQ(Engine::Preferences::GetInt(Keys::TosPpOptionalSettingsTosClicked), c.shown ? 3 : c.storedTos);
    EXPECT_EQ(Engine::Preferences::GetInt(Keys::TosPpOptionalSettingsPpClicked), c.shown ? 2 : c.storedPp);
  }
}

TEST_F(SettingsWarningViewTest, OpeningTheSettingsStoresTheVersionsAndHidesTheBadge) {
  // The terms are already up to date and only privacy is behind, 1 against 2.
  Engine::Preferences::SetInt(Keys::TosPpOptionalSettingsTosClicked, 3);
  Engine::Preferences::SetInt(Keys::TosPpOptionalSettingsPpClicked, 1);
  SolitaireMessenger::Broadcast<int, int>(Events::TosPpOptionalRequired, 3, 2);
  ASSERT_TRUE(badge->ActiveSelf());
  SolitaireMessenger::Broadcast<>(Events::SettingsOpen);
  EXPECT_FALSE(badge->ActiveSelf());
  EXPECT_EQ(Engine::Preferences::GetInt(Keys::TosPpOptionalSettingsTosClicked), 3);
  EXPECT_EQ(Engine::Preferences::GetInt(Keys::TosPpOptionalSettingsPpClicked), 2);
  // The next run with the same versions shows nothing.
  SolitaireMessenger::Broadcast<int, int>(Events::TosPpOptionalRequired, 3, 2);
  EXPECT_FALSE(badge->ActiveSelf());
}

TEST_F(SettingsWarningViewTest, WithoutTheRequiredVersionsOpeningStoresNothing) {
  SolitaireMessenger::Broadcast<>(Events::SettingsOpen);
  // HasKey is asked instead of the value, because a stored 0 would also count as writing
  // something. This relies on each test starting with fresh preferences.
  EXPECT_FALSE(Engine::Preferences::HasKey(Keys::TosPpOptionalSettingsTosClicked));
  EXPECT_FALSE(Engine::Preferences::HasKey(Keys::TosPpOptionalSettingsPpClicked));
}

}  // namespace
