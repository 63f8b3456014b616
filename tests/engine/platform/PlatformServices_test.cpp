/*
 * Checks small platform services one by one: secret storage on disk, data folders taken from the
 * environment, the filter on addresses to open, screen measurements, resize notices and the
 * network switch. Storage works in a fresh temporary folder, while the others need no files.
 * Environment variables, the opener's record and the online flag are shared by the whole process,
 * so the tests set what they depend on before reading it.
 */
#include "engine/platform/SecureStorage.h"

#include "engine/platform/DataFolders.h"
#include "engine/platform/DeviceProfile.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/ScreenState.h"
#include "engine/platform/UrlOpener.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

fs::path TempFolder() {
  // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string;
  // afterwards it holds the real path.
  std::string pattern = (fs::temp_directory_path() / "platform-test-XXXXXX").string();
  EXPECT_NE(mkdtemp(pattern.data()), nullptr);
  return pattern;
}

unsigned Mode(const fs::path& p) {
  struct stat st {};
  stat(p.c_str(), &st);
  // Keeps the permission bits and drops the file type. The struct starts zeroed, so a failed stat
  // gives 0, which matches neither expected mode.
  return st.st_mode & 0777;
}

TEST(SecureStorage, SecretsLiveInPrivateFilesNamedSafely) {
  fs::path root = TempFolder();
  Engine::SecureStorage store(root / "secure");
  ASSERT_TRUE(store.Write("identity/token", "s3cret"));
  // A key that climbs out of the folder is still accepted, but its file must land inside: the loop
  // below finds both files directly under "secure".
  ASSERT_TRUE(store.Write("../escape", "x"));
  EXPECT_EQ(store.Read("identity/token").value_or(""), "s3cret");
  EXPECT_EQ(Mode(root / "secure"), 0700u);
  int files = 0;
  for (const auto& e : fs::directory_iterator(root / "secure")) {
    ++files;
    EXPECT_EQ(Mode(e.path()), 0600u);
    EXPECT_EQ(e.path().parent_path(), root / "secure");
  }
  EXPECT_EQ(files, 2);
  EXPECT_FALSE(fs::exists(root / "escape.key"));
  EXPECT_TRUE(store.Delete("identity/token"));
  EXPECT_FALSE(store.Read("identity/token").has_value());
  EXPECT_FALSE(store.Write("", "x"));
  fs::remove_all(root);
}

TEST(DataFolders, FollowTheXdgVariablesIgnoringRelativeOnes) {
  setenv("HOME", "/home/player", 1);
  setenv("XDG_DATA_HOME", "/xdg/data", 1);
  // A relative value counts as unset, so the logs fall back to a folder under HOME, just as the
  // cache does with its variable missing.
  setenv("XDG_STATE_HOME", "relative/state", 1);
  unsetenv("XDG_CACHE_HOME");
  auto f = Engine::DataFolders::FromEnvironment();
  EXPECT_EQ(f.data, fs::path("/xdg/data/ruzaruvi"));
  EXPECT_EQ(f.logs, fs::path("/home/player/.local/state/ruzaruvi"));
  EXPECT_EQ(f.cache, fs::path("/home/player/.cache/ruzaruvi"));
  auto under = Engine::DataFolders::UnderRoot("/tmp/run");
  EXPECT_EQ(under.data, fs::path("/tmp/run"));
  EXPECT_EQ(under.logs, fs::path("/tmp/run"));
  EXPECT_EQ(under.cache, fs::path("/tmp/run/cache"));
  unsetenv("XDG_DATA_HOME");
  unsetenv("XDG_STATE_HOME");
}

TEST(UrlOpener, OnlyWebAddressesAreOpened) {
  Engine::UrlOpener::SetRecording(true);
  Engine::UrlOpener::ClearOpened();
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://example.com/terms", true},
      {"HTTP://example.com", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://details?id=x", false},
      {"https://a\nb", false},
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(Engine::UrlOpener::OpenURL(c.url), c.allowed);
  }
  // The record holds the accepted addresses in call order and as given. The upper-case scheme
  // shows that its letter case does not matter.
  EXPECT_EQ(Engine::UrlOpener::Opened(), (std::vector<std::string>{"https://example.com/terms", "HTTP://example.com"}));
}

TEST(DeviceProfile, OrientationTabletAndSafeArea) {
  struct Case {
    int w;
    int h;
    float dpi;
    bool portrait;
    bool tablet;
  };
  const Case cases[] = {
      // The default window at 160 dpi measures 6.88 inches: a tablet by the 6.5-inch rule.
      {540, 960, 160, true, true},  {1080, 1080, 160, false, true},  {1920, 1200, 320, false, true},
      {540, 960, 240, true, false}, {1920, 1200, 400, false, false}, {960, 540, 160, false, true},
  };
  // A square screen is not portrait. The diagonal decides on a tablet: 1920x1200 is about 2264
  // pixels, so 7.07 inches at 320 dpi but 5.66 at 400, under the limit.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << "@" << c.dpi);
    auto p = Engine::DeviceProfile::Desktop(c.w, c.h, c.dpi);
    EXPECT_EQ(p.IsPortrait(), c.portrait);
    EXPECT_EQ(p.IsTablet(), c.tablet);
  }
  EXPECT_NEAR(Engine::DeviceProfile::Desktop(1920, 1200, 320).DiagonalInches(), 7.07f, 0.01f);
  auto phone = Engine::DeviceProfile::NotchedPhone();
  // The height loses 132 and 102 and the area starts at 102, which leaves 2202 of 2436; the width
  // stays whole.
  EXPECT_EQ(phone.SafeArea(), (Engine::Rect{0, 102, 1125, 2436 - 132 - 102}));
  EXPECT_EQ(Engine::DeviceProfile::Desktop(100, 100).SafeArea(), (Engine::Rect{0, 0, 100, 100}));
}

TEST(ScreenState, ResizingAcrossTheSquareNotifiesAnOrientationChange) {
  Engine::ScreenState screen(Engine::DeviceProfile::Desktop(540, 960));
  std::vector<std::pair<bool, bool>> seen;
  int id = screen.AddListener([&](const Engine::DeviceProfile& before, const Engine::DeviceProfile& after) {
    seen.emplace_back(before.IsPortrait(), after.IsPortrait());
  });
  screen.Resize(540, 960);  // no change, no notice
  // Still portrait, yet it is recorded as {true, true}: listeners hear of a size change even when
  // the orientation stays.
  screen.Resize(600, 900);
  screen.Resize(960, 540);
  // Removed before the last resize, so the turn back to portrait must not appear in the list.
  screen.RemoveListener(id);
  screen.Resize(540, 960);
  EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{true, true}, {true, false}}));
}

TEST(Reachability, IsReachableUnlessSwitchedOff) {
  EXPECT_TRUE(Engine::Reachability::IsOnline());
  Engine::Reachability::SetOnline(false);
  EXPECT_EQ(Engine::Reachability::Get(), Engine::NetworkReachability::NotReachable);
  Engine::Reachability::SetOnline(true);
  EXPECT_EQ(Engine::Reachability::Get(), Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace
