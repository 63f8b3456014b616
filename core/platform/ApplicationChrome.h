#pragma once

#include "core/platform/IAndroidWindowBridge.h"

#include <cstdint>
#include <memory>

// Android's status and navigation bars around the game. The wanted states live in class-wide
// fields and become a window-flag word and a system-UI visibility word, sent on the UI thread
// only when they differ from the last words sent. On API level 29 the status bar is shown and
// hidden instead by the window flag that forces the window out of full screen plus a top padding
// of the root view, so the game is not drawn under the bar. Main thread only.
class ApplicationChrome {
 public:
  enum class States : int {
    Unknown = 0,
    Visible = 1,
    VisibleOverContent = 2,
    TranslucentOverContent = 3,
    Hidden = 4,
  };

  static constexpr std::uint32_t DEFAULT_BACKGROUND_COLOR = 0xFF000000u;
  static constexpr int VIEW_SYSTEM_UI_FLAG_VISIBLE = 0;
  static constexpr int VIEW_SYSTEM_UI_FLAG_LOW_PROFILE = 1;
  static constexpr int VIEW_SYSTEM_UI_FLAG_HIDE_NAVIGATION = 2;
  static constexpr int VIEW_SYSTEM_UI_FLAG_FULLSCREEN = 4;
  static constexpr int VIEW_SYSTEM_UI_FLAG_LAYOUT_STABLE = 256;
  static constexpr int VIEW_SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION = 512;
  static constexpr int VIEW_SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN = 1024;
  static constexpr int VIEW_SYSTEM_UI_FLAG_IMMERSIVE = 2048;
  static constexpr int VIEW_SYSTEM_UI_FLAG_IMMERSIVE_STICKY = 4096;
  static constexpr int WINDOW_FLAG_FULLSCREEN = 0x400;
  static constexpr int WINDOW_FLAG_FORCE_NOT_FULLSCREEN = 0x800;
  static constexpr int WINDOW_FLAG_LAYOUT_IN_SCREEN = 0x100;
  static constexpr int WINDOW_FLAG_TRANSLUCENT_STATUS = 0x4000000;
  static constexpr int WINDOW_FLAG_TRANSLUCENT_NAVIGATION = 0x8000000;
  static constexpr int WINDOW_FLAG_DRAWS_SYSTEM_BAR_BACKGROUNDS = static_cast<int>(0x80000000u);
  static constexpr std::uint32_t COLOR_BLACK = 0xFF000000u;
  static constexpr std::uint32_t COLOR_DKGRAY = 0xFF444444u;
  static constexpr std::uint32_t COLOR_GRAY = 0xFF888888u;
  static constexpr std::uint32_t COLOR_WHITE = 0xFFFFFFFFu;

  static States StatusBarState();
  static void SetStatusBarState(States value);
  static void SetNavigationBarState(States value);
  static void SetDimmed(bool value);
  static std::uint32_t StatusBarColor();
  static void SetStatusBarColor(std::uint32_t value);
  static void SetNavigationBarColor(std::uint32_t value);

  // The window the chrome talks to; the desktop stand-in until the host sets another. Setting
  // one starts the chrome afresh (as on first use): states Unknown, colours black, applied once.
  static void SetWindowBridge(std::shared_ptr<IAndroidWindowBridge> bridge);

  // The last words sent.
  static int FlagsValue();
  static int SystemUiVisibilityValue();

 private:
  struct State;
  static State& Current();
  static void ApplyUIStatesAndroid();
  static void ApplyUIColors();
  static void AddFlags(int value);
  static void ClearFlags(int value);
  static void AddTopPadding();
  static void RemoveTopPadding();
};
