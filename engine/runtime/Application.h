#pragma once

// The host: owns the engine's systems and runs the frame loop.
//
// One Application is current at a time (the newest alive one); the static facades (Time, SceneManager,
// Input, Preferences, Screen, Tweens, ...) act on it. When code touches a facade with no Application alive,
// a default headless one with in-memory preferences is made, so plain unit tests need no set-up.
//
// One frame (Step):
//   1. clock: frame count + 1, time += delta (scaled, clamped)
//   2. input: queued platform events become this frame's pointer, touch and key state
//   3. Start of every component waiting to start
//   4. pointer events dispatched to their targets (down, up, click, drag...)
//   5. Update
//   6. repeating calls, then routine waits (next frame, seconds, conditions)
//   7. tweens
//   8. LateUpdate
//   9. scene loads (progress, activation)
//  10. preferences autosave (at most once per second while changes are pending)
//  11. drawing through the render backend (only when something changed, unless the backend wants every frame)
//  12. end-of-frame routine waits
//  13. deferred destruction
//  14. quit, when requested: OnApplicationQuit, preferences saved, every object destroyed
//
// While paused, Step advances only the real-time clock: no component runs (a paused device runs no frames).
//
// Idle frames. A window's loop need not run a frame while nothing would happen in it: after each frame
// IdleSeconds tells how long the loop may wait before the next one is due. No wait while anything needs
// the next frame (a changed picture or a redraw asked for, input, running tweens, routines waiting on the
// next frame or the end of it, components starting, a scene loading, RequestFrame); otherwise the wait runs
// to the earliest deadline (repeating calls and routine waits in game or real seconds, the preferences
// autosave, WakeIn) and never past the longest wait asked for. Nothing polls: a component that looks at a
// clock in its Update declares when it next has work with WakeIn, in every frame it wants one, and work
// that comes from other threads ends the wait (WakeLoop), as input does. The frame after a wait counts the whole wait
// as its delta, unclamped by MaximumDeltaTime: the time was spent waiting on purpose, and game time, timers and clocks
// go on as if every frame had run. Headless runs never wait; every frame is 1/60 s.

#include "engine/math/Vector2.h"
#include "engine/runtime/FrameClock.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

class Runtime;
class InputSystem;
class TweenManager;
class PreferencesStore;
class ScreenState;
class IRenderBackend;
class Localization;
struct PlatformEvent;

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer };

struct ApplicationOptions {
  // No window and no audio device: sounds are recorded instead of played.
  bool headless = true;
  int screenWidth = 540;
  int screenHeight = 960;
  float dpi = 160.0f;
  // Where prefs.json lives; empty keeps the preferences in memory only.
  std::filesystem::path preferencesFolder;
  // Text resources and localisation tables; empty finds them beside the binary (AssetsFolder).
  std::filesystem::path assetsFolder;
};

class Application {
 public:
  explicit Application(ApplicationOptions options = {});
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application& Current();
  static bool HasCurrent();

  // Runs one frame of `deltaSeconds` (unscaled). `afterWait`: the loop waited for IdleSeconds, so the
  // whole delta counts as game time.
  void Step(float deltaSeconds = 1.0f / 60.0f, bool afterWait = false);
  void StepFrames(int frames, float deltaSeconds = 1.0f / 60.0f);
  // Builds and activates the first scene; false for an unknown name.
  bool Launch(const std::string& sceneName);

  void SetPaused(bool paused);
  void SetFocused(bool focused);
  bool Paused() const { return _paused; }
  bool Focused() const { return _focused; }
  // Runs the quit path at once (outside a frame); Step does the same at its end after Quit().
  void QuitNow();
  bool HasQuit() const { return _quit; }

  void PostEvent(const PlatformEvent& e);
  void SetRenderBackend(std::unique_ptr<IRenderBackend> backend);
  IRenderBackend* RenderBackend() const { return _render.get(); }

  Runtime& GetRuntime() { return *_runtime; }
  InputSystem& Input() { return *_input; }
  TweenManager& Tweens() { return *_tweens; }
  PreferencesStore& Preferences() { return *_prefs; }
  ScreenState& Screen() { return *_screen; }
  Localization& Localisation() { return *_localization; }
  const ApplicationOptions& Options() const { return _options; }
  const std::filesystem::path& AssetsFolder() const { return _assets; }

  // Game-facing statics.
  static RuntimePlatform Platform() { return RuntimePlatform::Android; }
  static bool IsMobilePlatform() { return true; }
  static std::string Version();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
  // Ends the app at the end of this frame through the normal quit path.
  static void Quit();
  static bool IsPlaying() { return true; }
  static bool IsFocusedNow();
  // The device language from LANG ("en" when unset or "C").
  static std::string SystemLanguage();
  // Something visible changed: the next frame is drawn.
  static void RequestRedraw();
  bool RedrawRequested() const { return _redraw; }

  // After a frame: how long (real seconds, at most `longest`) the loop may wait before the next frame is
  // due; 0 when it is due now.
  double IdleSeconds(double longest) const;
  // Work that goes on over frames without changing the picture: the next frame is run, not waited for.
  static void RequestFrame();
  // The caller needs a frame within `realSeconds` (asked for again each frame while it still does).
  // `slackSeconds`: the work may run that much later, so background work (batches, periodic jobs) rides
  // on a wake-up that comes for something else, such as the clock's next second, instead of adding one.
  static void WakeIn(double realSeconds, double slackSeconds = 0.0);
  // Platform events (pointer, keys, window) posted so far: what has happened since a moment is told by
  // the count having moved.
  static std::uint64_t InputEventCount();
  // Whether the frame running now came after an idle wait: its delta is the wait, not the time a frame
  // took (what frame-time statistics measure).
  static bool FrameFollowsWait();
  // Ends the loop's wait from any thread (posted work for the main thread); the window installs how.
  static void WakeLoop();
  static void SetLoopWaker(std::function<void()> waker);
  // Called by the loop before it takes its events: wakes asked for before this come with those events.
  static void TakeWake();

 private:
  void RunQuitPath();
  static void EnsureDefault();
  void TrimAfterSceneLoad();
  static constexpr int TrimDelayFrames = 30;

  ApplicationOptions _options;
  std::filesystem::path _assets;
  std::unique_ptr<Runtime> _runtime;
  std::unique_ptr<InputSystem> _input;
  std::unique_ptr<TweenManager> _tweens;
  std::unique_ptr<PreferencesStore> _prefs;
  std::unique_ptr<ScreenState> _screen;
  std::unique_ptr<Localization> _localization;
  std::unique_ptr<IRenderBackend> _render;
  Application* _previous = nullptr;
  int _targetFrameRate = -1;
  bool _paused = false;
  bool _focused = true;
  bool _quitRequested = false;
  bool _quit = false;
  bool _redraw = true;
  bool _drewChange = true;
  bool _frameRequested = false;
  double _wakeAt = 0.0;  // realtime; 0: none asked for
  std::uint64_t _inputEvents = 0;
  bool _frameFollowsWait = false;
  double _lastPrefsSave = 0.0;
  uint64_t _activationsSeen = 0;
  int _trimInFrames = 0;
  int _trimWidth = 0, _trimHeight = 0;
};

}  // namespace Engine
