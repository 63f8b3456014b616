#include "core/platform/ApplicationChrome.h"
#include "core/platform/DesktopAndroidWindow.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using States = ApplicationChrome::States;
using Calls = std::vector<std::string>;

class ApplicationChromeTest : public ::testing::Test {
 protected:
  // Installing a window queues the first colour calls, so they are pumped and cleared to keep them
  // out of a test's expectations. The tests also rely on the state going back to its initial
  // values here, as the rows of StateWords show.
  void Start(int sdkInt, std::optional<int> cutoutTop = std::nullopt) {
    _window = std::make_shared<DesktopAndroidWindow>(sdkInt, true);
    _window->stableInsetTop = 63;
    _window->cutoutSafeInsetTop = cutoutTop;
    ApplicationChrome::SetWindowBridge(_window);
    _window->Pump();
    _window->calls.clear();
  }

  // Pumps first, then swaps the record out, so the next call returns only what was sent in
  // between.
  Calls Sent() {
    _window->Pump();
    Calls calls;
    calls.swap(_window->calls);
    return calls;
  }

  std::shared_ptr<DesktopAndroidWindow> _window;
};

TEST_F(ApplicationChromeTest, FirstUseAppliesColoursOnce) {
  auto window = std::make_shared<DesktopAndroidWindow>(28, true);
  ApplicationChrome::SetWindowBridge(window);
  window->Pump();
  EXPECT_EQ(window->calls, (Calls{"setStatusBarColor 0xFF000000", "setNavigationBarColor 0xFF000000"}));
  EXPECT_EQ(ApplicationChrome::StatusBarState(), States::Unknown);
}

TEST_F(ApplicationChromeTest, HidingAndShowingOnApiLevel28) {
  Start(28);
  ApplicationChrome::SetStatusBarState(States::Hidden);
  EXPECT_EQ(Sent(), (Calls{"setFlags 0x500 -1"}));
  EXPECT_EQ(ApplicationChrome::FlagsValue(), 0x500);
  EXPECT_EQ(ApplicationChrome::SystemUiVisibilityValue(), 0);
  ApplicationChrome::SetStatusBarState(States::Visible);
  EXPECT_EQ(Sent(), (Calls{"setFlags 0x800 -1"}));
  ApplicationChrome::SetStatusBarState(States::Visible);
  EXPECT_TRUE(Sent().empty()) << "the same value does nothing";
}

TEST_F(ApplicationChromeTest, ApiLevel29PadsInsteadOfSendingWords) {
  Start(29);
  ApplicationChrome::SetStatusBarState(States::Visible);
  // The 63 is the stable top inset set in Start. Hiding the bar afterwards has to put the padding
  // back to 0.
  EXPECT_EQ(Sent(), (Calls{"addFlags 0x800", "setPadding 0 63 0 0", "setBackgroundColor 0xFF000000"}));
  ApplicationChrome::SetStatusBarState(States::Hidden);
  EXPECT_EQ(Sent(), (Calls{"clearFlags 0x800", "setPadding 0 0 0 0"}));
}

TEST_F(ApplicationChromeTest, ACutOutThatInsetsTheTopNeedsNoPadding) {
  // A cut-out inset of 80 already keeps the content below the bar, so no padding is sent. An inset
  // of 0, tried next, counts as no cut-out and the 63 returns.
  Start(29, 80);
  ApplicationChrome::SetStatusBarState(States::Visible);
  EXPECT_EQ(Sent(), (Calls{"addFlags 0x800", "setBackgroundColor 0xFF000000"}));
  Start(29, 0);
  ApplicationChrome::SetStatusBarState(States::Visible);
  EXPECT_EQ(Sent(), (Calls{"addFlags 0x800", "setPadding 0 63 0 0", "setBackgroundColor 0xFF000000"}));
}

TEST_F(ApplicationChromeTest, StateWords) {
  struct Case {
    const char* label;
    States status;
    States navigation;
    bool dimmed;
    int flags;
    int visibility;
  };
  constexpr Case cases[] = {
      {"status over content", States::VisibleOverContent, States::Unknown, false, 0x900, 0x400},
      {"status translucent", States::TranslucentOverContent, States::Unknown, false, 0x4000900, 0x400},
      {"navigation visible", States::Unknown, States::Visible, false, 0, 0x100},
      {"navigation over content", States::Unknown, States::VisibleOverContent, false, 0, 0x300},
      {"navigation translucent", States::Unknown, States::TranslucentOverContent, false, 0x8000000, 0x300},
      {"navigation hidden", States::Unknown, States::Hidden, false, 0, 0x1006},
      {"dimmed", States::Unknown, States::Unknown, true, 0, 0x1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A new window for each row, so flags from the row before do not carry over.
    Start(28);
    ApplicationChrome::SetStatusBarState(c.status);
    ApplicationChrome::SetNavigationBarState(c.navigation);
    ApplicationChrome::SetDimmed(c.dimmed);
    // Runs the queued steps before the flag values are read; the calls themselves are not
    // compared.
    Sent();
    EXPECT_EQ(ApplicationChrome::FlagsValue(), c.flags);
    EXPECT_EQ(ApplicationChrome::SystemUiVisibilityValue(), c.visibility);
  }
}

TEST_F(ApplicationChromeTest, TranslucencyIsRememberedWhileHidden) {
  Start(28);
  ApplicationChrome::SetStatusBarState(States::TranslucentOverContent);
  ApplicationChrome::SetStatusBarState(States::Hidden);
  // Translucent over content gave 0x4000900. Hiding changes the 0x900 part to 0x500 and keeps
  // 0x4000000.
  EXPECT_EQ(ApplicationChrome::FlagsValue(), 0x4000500);
  ApplicationChrome::SetNavigationBarState(States::TranslucentOverContent);
  ApplicationChrome::SetNavigationBarState(States::Hidden);
  // The navigation bar keeps its own bit, 0x8000000, in the same way, and the status bar's bits
  // stay as they were.
  EXPECT_EQ(ApplicationChrome::FlagsValue(), 0x4000500 | 0x8000000);
}

TEST_F(ApplicationChromeTest, StepsWaitForTheUiThread) {
  Start(28);
  ApplicationChrome::SetStatusBarState(States::Hidden);
  EXPECT_TRUE(_window->calls.empty()) << "nothing reaches the window before the UI thread runs";
  EXPECT_EQ(Sent(), (Calls{"setFlags 0x500 -1"}));
}

TEST_F(ApplicationChromeTest, AColouredBarDrawsItsBackground) {
  Start(28);
  // Changing one colour sends both bar colours again, followed by a flag that the initial colours
  // did not set in FirstUseAppliesColoursOnce.
  ApplicationChrome::SetStatusBarColor(0xFF336699u);
  EXPECT_EQ(Sent(),
            (Calls{"setStatusBarColor 0xFF336699", "setNavigationBarColor 0xFF000000", "setFlags 0x80000000 -1"}));
  EXPECT_EQ(ApplicationChrome::StatusBarColor(), 0xFF336699u);
}

}  // namespace
