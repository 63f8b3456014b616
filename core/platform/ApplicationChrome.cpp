/*
 * Keeps one process-wide record of the wanted bar states, colours and dimming, and turns changes
 * to it into steps posted to the window bridge. Every public method goes through Current(), which
 * on first use picks a desktop window if none was set and applies the record once. The setters
 * store a value and call ApplyUIStatesAndroid, which rebuilds both words from the whole record
 * instead of patching single bits; the colour setters call ApplyUIColors before it. Nothing here
 * is locked.
 */
#include "core/platform/ApplicationChrome.h"

#include "core/platform/DesktopAndroidWindow.h"
#include "engine/platform/Screen.h"

namespace {

// Posted steps hold the window weakly: the window owns the queue of steps, so a strong hold
// would keep a replaced window alive for ever.
template <typename Step>
void Call(const std::weak_ptr<IAndroidWindowBridge>& bridge, Step step) {
  // lock() keeps the window alive for the length of the step; once the window has been replaced
  // and freed, the step does nothing.
  if (std::shared_ptr<IAndroidWindowBridge> window = bridge.lock()) { step(*window); }
}

}  // namespace

struct ApplicationChrome::State {
  std::shared_ptr<IAndroidWindowBridge> bridge;
  // Both words start at 0, the value an untouched record yields, so the first apply posts the
  // colours but no words.
  int systemUiVisibilityValue = 0;
  int flagsValue = 0;
  States statusBarState = States::Unknown;
  States navigationBarState = States::Unknown;
  std::uint32_t statusBarColor = DEFAULT_BACKGROUND_COLOR;
  std::uint32_t navigationBarColor = DEFAULT_BACKGROUND_COLOR;
  // Set by TranslucentOverContent and read by Hidden, which keeps the translucent flag for a bar
  // that was translucent before it was hidden.
  bool isStatusBarTranslucent = false;
  bool isNavigationBarTranslucent = false;
  bool dimmed = false;
  bool started = false;
};

ApplicationChrome::State& ApplicationChrome::Current() {
  static State state;
  // started is set before anything is applied because both Apply methods call Current() again; set
  // afterwards, they would recurse without end.
  if (!state.started) {
    state.started = true;
    if (!state.bridge) { state.bridge = std::make_shared<DesktopAndroidWindow>(); }
    ApplyUIStatesAndroid();
    ApplyUIColors();
  }
  return state;
}

void ApplicationChrome::SetWindowBridge(std::shared_ptr<IAndroidWindowBridge> bridge) {
  State& state = Current();
  // The record is replaced in place, so the reference stays valid, and started falls back to
  // false, which makes the Current() below apply the defaults to the new window. A null bridge
  // ends up as a new DesktopAndroidWindow.
  state = State{};
  state.bridge = std::move(bridge);
  Current();
}

int ApplicationChrome::FlagsValue() {
  return Current().flagsValue;
}

int ApplicationChrome::SystemUiVisibilityValue() {
  return Current().systemUiVisibilityValue;
}

ApplicationChrome::States ApplicationChrome::StatusBarState() {
  return Current().statusBarState;
}

void ApplicationChrome::SetStatusBarState(States value) {
  State& state = Current();
  // Setting the same state again stops here. That matters at API level 29, where applying Visible
  // or Hidden posts its steps without comparing words.
  if (state.statusBarState != value) {
    state.statusBarState = value;
    ApplyUIStatesAndroid();
  }
}

void ApplicationChrome::SetNavigationBarState(States value) {
  State& state = Current();
  if (state.navigationBarState != value) {
    state.navigationBarState = value;
    ApplyUIStatesAndroid();
  }
}

void ApplicationChrome::SetDimmed(bool value) {
  State& state = Current();
  if (state.dimmed != value) {
    state.dimmed = value;
    ApplyUIStatesAndroid();
  }
}

std::uint32_t ApplicationChrome::StatusBarColor() {
  return Current().statusBarColor;
}

void ApplicationChrome::SetStatusBarColor(std::uint32_t value) {
  State& state = Current();
  if (state.statusBarColor != value) {
    state.statusBarColor = value;
    ApplyUIColors();
    // The flag word depends on the colours too: leaving or returning to the default black switches
    // the flag that lets the window draw the bar backgrounds.
    ApplyUIStatesAndroid();
  }
}

void ApplicationChrome::SetNavigationBarColor(std::uint32_t value) {
  State& state = Current();
  if (state.navigationBarColor != value) {
    state.navigationBarColor = value;
    ApplyUIColors();
    ApplyUIStatesAndroid();
  }
}

void ApplicationChrome::ApplyUIStatesAndroid() {
  State& state = Current();
  IAndroidWindowBridge& window = *state.bridge;
  const int apiLevel = window.SdkInt();

  // One non-default colour of the two is enough. The comparison covers the alpha byte, so
  // 0x00000000 counts as a colour of its own.
  int flags = (state.statusBarColor != DEFAULT_BACKGROUND_COLOR || state.navigationBarColor != DEFAULT_BACKGROUND_COLOR)
                  ? WINDOW_FLAG_DRAWS_SYSTEM_BAR_BACKGROUNDS
                  : 0;
  int visibility = state.dimmed ? VIEW_SYSTEM_UI_FLAG_LOW_PROFILE : 0;

  switch (state.statusBarState) {
    case States::Visible:
      // At this level the steps are posted from inside the switch, so a later apply while the
      // state is still Visible, after a colour change for instance, posts the flag and the padding
      // again.
      if (apiLevel == 29) {
        AddFlags(WINDOW_FLAG_FORCE_NOT_FULLSCREEN);
        AddTopPadding();
      } else {
        state.isStatusBarTranslucent = false;
        flags |= WINDOW_FLAG_FORCE_NOT_FULLSCREEN;
      }
      break;
    case States::VisibleOverContent:
      state.isStatusBarTranslucent = false;
      // With black colours and the navigation bar Unknown this gives flags 0x900 and visibility
      // 0x400: the bar stays shown while the content is laid out beneath it.
      flags |= WINDOW_FLAG_FORCE_NOT_FULLSCREEN | WINDOW_FLAG_LAYOUT_IN_SCREEN;
      visibility |= VIEW_SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN;
      break;
    case States::TranslucentOverContent:
      state.isStatusBarTranslucent = true;
      flags |= WINDOW_FLAG_FORCE_NOT_FULLSCREEN | WINDOW_FLAG_LAYOUT_IN_SCREEN | WINDOW_FLAG_TRANSLUCENT_STATUS;
      visibility |= VIEW_SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN;
      break;
    case States::Hidden:
      if (apiLevel == 29) {
        ClearFlags(WINDOW_FLAG_FORCE_NOT_FULLSCREEN);
        RemoveTopPadding();
      } else {
        // Gives 0x500 with black colours, or 0x4000500 if the bar was translucent before.
        flags |= WINDOW_FLAG_FULLSCREEN | WINDOW_FLAG_LAYOUT_IN_SCREEN;
        if (state.isStatusBarTranslucent) { flags |= WINDOW_FLAG_TRANSLUCENT_STATUS; }
      }
      break;
    case States::Unknown:
      break;
  }

  switch (state.navigationBarState) {
    case States::Visible:
      state.isNavigationBarTranslucent = false;
      visibility |= VIEW_SYSTEM_UI_FLAG_LAYOUT_STABLE;
      break;
    case States::VisibleOverContent:
      state.isNavigationBarTranslucent = false;
      visibility |= VIEW_SYSTEM_UI_FLAG_LAYOUT_STABLE | VIEW_SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION;
      break;
    case States::TranslucentOverContent:
      state.isNavigationBarTranslucent = true;
      visibility |= VIEW_SYSTEM_UI_FLAG_LAYOUT_STABLE | VIEW_SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION;
      flags |= WINDOW_FLAG_TRANSLUCENT_NAVIGATION;
      break;
    case States::Hidden:
      // 4 + 2 + 4096 gives 0x1006, or 0x1007 when dimmed.
      visibility |=
          VIEW_SYSTEM_UI_FLAG_FULLSCREEN | VIEW_SYSTEM_UI_FLAG_HIDE_NAVIGATION | VIEW_SYSTEM_UI_FLAG_IMMERSIVE_STICKY;
      if (state.isNavigationBarTranslucent) { flags |= WINDOW_FLAG_TRANSLUCENT_NAVIGATION; }
      break;
    case States::Unknown:
      break;
  }

  // Stands before the return below, so the engine's own full-screen mode is left at every API
  // level, whatever the bar states are.
  if (Engine::Screen::FullScreen()) { Engine::Screen::SetFullScreen(false); }
  // Neither composed word is posted at this level; the window gets only the colours and the steps
  // posted by the status bar switch.
  if (apiLevel == 29) { return; }
  if (flags != state.flagsValue) {
    // The word is recorded when posted, not when the step runs, so a second change made before the
    // UI thread catches up is compared with the newest word. The mask of -1 has every bit set, so
    // flags absent from the new word are cleared.
    state.flagsValue = flags;
    window.RunOnUiThread([bridge = std::weak_ptr<IAndroidWindowBridge>(state.bridge), flags] {
      Call(bridge, [flags](IAndroidWindowBridge& w) { w.SetFlags(flags, -1); });
    });
  }
  if (visibility != state.systemUiVisibilityValue) {
    state.systemUiVisibilityValue = visibility;
    window.RunOnUiThread([bridge = std::weak_ptr<IAndroidWindowBridge>(state.bridge), visibility] {
      Call(bridge, [visibility](IAndroidWindowBridge& w) { w.SetSystemUiVisibility(visibility); });
    });
  }
}

void ApplicationChrome::ApplyUIColors() {
  State& state = Current();
  // Copied so that a step that runs late sends the colours as they were when it was posted.
  const std::uint32_t status = state.statusBarColor;
  const std::uint32_t navigation = state.navigationBarColor;
  state.bridge->RunOnUiThread([bridge = std::weak_ptr<IAndroidWindowBridge>(state.bridge), status, navigation] {
    Call(bridge, [status, navigation](IAndroidWindowBridge& w) {
      w.SetStatusBarColor(status);
      w.SetNavigationBarColor(navigation);
    });
  });
}

void ApplicationChrome::AddFlags(int value) {
  State& state = Current();
  state.flagsValue = value;
  state.bridge->RunOnUiThread([bridge = std::weak_ptr<IAndroidWindowBridge>(state.bridge), value] {
    Call(bridge, [value](IAndroidWindowBridge& w) { w.AddFlags(value); });
  });
}

void ApplicationChrome::ClearFlags(int value) {
  State& state = Current();
  state.flagsValue = value;
  state.bridge->RunOnUiThread([bridge = std::weak_ptr<IAndroidWindowBridge>(state.bridge), value] {
    Call(bridge, [value](IAndroidWindowBridge& w) { w.ClearFlags(value); });
  });
}

void ApplicationChrome::AddTopPadding() {
  State& state = Current();
  state.bridge->RunOnUiThread([bridge = std::weak_ptr<IAndroidWindowBridge>(state.bridge)] {
    Call(bridge, [](IAndroidWindowBridge& w) {
      // The insets are read when the step runs, not when it is posted. With a stable inset of 63
      // and no cut-out the padding becomes 0, 63, 0, 0; with a cut-out inset of 80 the padding is
      // left as it was.
      const int stableTop = w.StableInsetTop();
      const std::optional<int> cutoutTop = w.CutoutSafeInsetTop();
      // A cut-out that already insets the top keeps the content clear of the bar by itself.
      if (!cutoutTop || *cutoutTop == 0) { w.SetRootViewPadding(0, stableTop, 0, 0); }
      w.SetRootViewBackgroundColor(COLOR_BLACK);
    });
  });
}

void ApplicationChrome::RemoveTopPadding() {
  State& state = Current();
  state.bridge->RunOnUiThread([bridge = std::weak_ptr<IAndroidWindowBridge>(state.bridge)] {
    // Clears all four sides but leaves the black background set by AddTopPadding.
    Call(bridge, [](IAndroidWindowBridge& w) { w.SetRootViewPadding(0, 0, 0, 0); });
  });
}
