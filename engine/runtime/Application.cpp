/*
 * Builds the engine's systems, advances the clock, drives one frame through them in Step and tells
 * the loop in IdleSeconds how long it may wait afterwards. The statics reach the instance through
 * g_current, which Step points at the stepping Application, so code run from a frame finds the
 * right one. Requests made by game code are only noted, as flags or a time (_redraw,
 * _frameRequested, _wakeAt, _quitRequested), and take effect later in Step or in IdleSeconds. The
 * loop waker has its own lock because other threads may call it.
 */
#include "engine/runtime/Application.h"

#include "engine/input/InputSystem.h"
#include "engine/platform/Debug.h"
#include "engine/platform/NullRenderBackend.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/platform/RenderBackend.h"
#include "engine/platform/ScreenState.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/resources/AssetsFolder.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <mutex>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine {

namespace {

void ReleaseFreeMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}
Application* g_current = nullptr;
Application* g_default = nullptr;

// The loop's waker, for any thread; a wake already on its way is not sent again.
struct LoopWaker {
  std::mutex lock;
  std::function<void()> wake;
  std::atomic<bool> pending{false};
};
LoopWaker& Waker() {
  static LoopWaker waker;
  return waker;
}
}  // namespace

Application::Application(ApplicationOptions options) : _options(std::move(options)) {
  _assets = _options.assetsFolder.empty() ? AssetsFolder::Find() : _options.assetsFolder;
  _previous = g_current;
  // Set before the systems are built: one that asks for Current() in its constructor gets this
  // object, and EnsureDefault does not make another.
  g_current = this;
  _runtime = std::make_unique<Runtime>();
  _input = std::make_unique<InputSystem>();
  _tweens = std::make_unique<TweenManager>();
  _screen =
      std::make_unique<ScreenState>(DeviceProfile::Desktop(_options.screenWidth, _options.screenHeight, _options.dpi));
  _localization = std::make_unique<Localization>(_assets / "localization");
  _localization->SetCurrentLanguage(SystemLanguage());
  _prefs = std::make_unique<PreferencesStore>(_options.preferencesFolder);
  _trimWidth = _screen->Profile().width;
  _trimHeight = _screen->Profile().height;
  _render = std::make_unique<NullRenderBackend>();
}

// Current during the teardown, so that OnDestroy code reaches this Application through the
// statics. Afterwards the previous one takes over if this was the current one; otherwise the
// current one stays. After a quit the objects are already destroyed, so DestroyAll is left out.
Application::~Application() {
  Application* saved = g_current;
  g_current = this;
  if (!_quit) { _runtime->DestroyAll(); }
  _tweens->Clear();
  g_current = saved == this ? _previous : saved;
  if (g_default == this) { g_default = nullptr; }
}

void Application::EnsureDefault() {
  // The constructor sets g_current itself, so Current can dereference it right after this.
  if (g_current == nullptr) {
    // Kept for the life of the process: its objects may be referenced until exit.
    g_default = new Application(ApplicationOptions{});
  }
}

Application& Application::Current() {
  EnsureDefault();
  return *g_current;
}

bool Application::HasCurrent() {
  return g_current != nullptr;
}

std::string Application::Version() {
  return RUZARUVI_VERSION;
}

int Application::TargetFrameRate() {
  return Current()._targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
  Current()._targetFrameRate = fps;
}
void Application::Quit() {
  Current()._quitRequested = true;
}
bool Application::IsFocusedNow() {
  return Current()._focused;
}
// With no Application alive this does nothing; going through Current() would make a default one
// just to note a redraw.
void Application::RequestRedraw() {
  if (g_current != nullptr) { g_current->_redraw = true; }
}

void Application::RequestFrame() {
  if (g_current != nullptr) { g_current->_frameRequested = true; }
}

void Application::WakeIn(double realSeconds, double slackSeconds) {
  if (g_current == nullptr) { return; }
  double at = g_current->_runtime->Clock().realtime + std::max(0.0, realSeconds) + std::max(0.0, slackSeconds);
  // The earliest request since the last Step wins. At realtime 10, WakeIn(2, 0.5) gives 12.5 and a
  // following WakeIn(1) lowers it to 11.
  if (g_current->_wakeAt <= 0.0 || at < g_current->_wakeAt) { g_current->_wakeAt = at; }
}

void Application::SetLoopWaker(std::function<void()> waker) {
  LoopWaker& w = Waker();
  std::lock_guard guard(w.lock);
  w.wake = std::move(waker);
  // Cleared so that a wake sent to the former waker does not hold back the first one for the new
  // waker.
  w.pending = false;
}

void Application::WakeLoop() {
  LoopWaker& w = Waker();
  // Of several threads arriving together the exchange lets one through; the others return until
  // TakeWake clears the flag.
  if (w.pending.exchange(true)) { return; }
  std::lock_guard guard(w.lock);
  // Runs with the lock held, so the callback must not call SetLoopWaker, which takes the same
  // lock.
  if (w.wake) { w.wake(); }
}

void Application::TakeWake() {
  Waker().pending = false;
}

double Application::IdleSeconds(double longest) const {
  if (_quit || _quitRequested) { return 0.0; }
  // A paused Step runs no component, timer or drawing, so deadlines do not shorten the wait.
  if (_paused) { return longest; }
  if (_redraw || _drewChange || _frameRequested || _input->HasQueuedEvents() || _tweens->ActiveCount() > 0 ||
      _trimInFrames > 0 || _runtime->HasFrameWork() || (_render && _render->WantsEveryFrame())) {
    return 0.0;
  }
  const FrameClock& clock = _runtime->Clock();
  double wait = longest;
  FrameScheduler::Deadlines due = _runtime->Scheduler().NextDeadlines();
  if (due.everyFrame) { return 0.0; }
  // Game time is turned into real seconds: a deadline 2 game seconds ahead at timeScale 0.5 is 4 s
  // away. At scale 0 game time stands still, so such a deadline sets no limit.
  if (due.gameTime < std::numeric_limits<double>::infinity() && clock.timeScale > 0.0f) {
    wait = std::min(wait, (due.gameTime - clock.time) / clock.timeScale);
  }
  wait = std::min(wait, due.realtime - clock.realtime);
  if (_prefs->HasPendingChanges()) { wait = std::min(wait, _lastPrefsSave + 1.0 - clock.realtime); }
  if (_wakeAt > 0.0) { wait = std::min(wait, _wakeAt - clock.realtime); }
  // A deadline already passed gives a negative wait, which means the frame is due now.
  return std::max(0.0, wait);
}

// The first variable that is set and not empty decides, even when no code can be read from it.
// "de_DE.UTF-8" gives "de"; a leading run of letters that is not two or three long gives "en".
std::string Application::SystemLanguage() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v == nullptr || v[0] == '\0') { continue; }
    std::string s(v);
    if (s == "C" || s == "POSIX" || s.rfind("C.", 0) == 0) { return "en"; }
    std::string code;
    for (char c : s) {
      if (!std::isalpha(static_cast<unsigned char>(c))) { break; }
      code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    if (code.size() >= 2 && code.size() <= 3) { return code; }
    return "en";
  }
  return "en";
}

bool Application::Launch(const std::string& sceneName) {
  return _runtime->LoadSceneNow(sceneName);
}

bool Application::FrameFollowsWait() {
  return g_current != nullptr && g_current->_frameFollowsWait;
}

std::uint64_t Application::InputEventCount() {
  return g_current != nullptr ? g_current->_inputEvents : 0;
}

void Application::PostEvent(const PlatformEvent& e) {
  ++_inputEvents;
  _input->Post(e);
  // Besides the drawing, this makes IdleSeconds return 0 unless paused, so the frame that handles
  // the event is not waited for.
  _redraw = true;
}

void Application::SetRenderBackend(std::unique_ptr<IRenderBackend> backend) {
  // Null selects the NullRenderBackend again, so a backend is in place either way.
  _render = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
  _redraw = true;
}

void Application::StepFrames(int frames, float deltaSeconds) {
  for (int i = 0; i < frames && !_quit; ++i) { Step(deltaSeconds); }
}

void Application::Step(float deltaSeconds, bool afterWait) {
  if (_quit) { return; }
  // Put back on the way out, so code that uses one Application can step another.
  Application* saved = g_current;
  g_current = this;
  FrameClock& clock = _runtime->Clock();
  double dt = deltaSeconds < 0.0f ? 0.0 : deltaSeconds;
  clock.realtime += dt;
  // Requests last for one frame: they are cleared before any component runs, and whoever still
  // needs a frame must ask again during this one.
  _frameRequested = false;
  _wakeAt = 0.0;
  _frameFollowsWait = afterWait;
  if (_paused) {
    // No frame runs while paused, but a quit asked for meanwhile (a closed window) still happens.
    if (_quitRequested) { RunQuitPath(); }
    g_current = saved;
    return;
  }
  clock.frameCount += 1;
  clock.unscaledDeltaTime = dt;
  // With the default maximumDeltaTime of 1/3 s, a 5 s delta counts as 1/3 s of game time; after a
  // wait the limit rises to 5 s and all of it counts. The unscaled times take the whole delta in
  // both cases.
  const double longest = afterWait ? std::max(dt, static_cast<double>(clock.maximumDeltaTime))
                                   : static_cast<double>(clock.maximumDeltaTime);
  clock.deltaTime = std::min(dt, longest) * clock.timeScale;
  clock.time += clock.deltaTime;
  clock.unscaledTime += dt;

  _input->BeginFrame(static_cast<float>(dt));
  _runtime->RunStarts();
  _input->DispatchPointers();
  _runtime->RunUpdates();
  _runtime->Scheduler().RunInvokes();
  _runtime->Scheduler().RunRoutines();
  if (_tweens->ActiveCount() > 0) {
    _tweens->Step(clock.deltaTime, clock.unscaledDeltaTime);
    _redraw = true;
  }
  _runtime->RunLateUpdates();
  _runtime->RunSceneLoads();
  // The tolerance keeps rounding in the summed deltas from putting the save off by a frame.
  if (_prefs->HasPendingChanges() && clock.realtime - _lastPrefsSave >= 1.0 - FrameScheduler::Tolerance) {
    _prefs->Save();
    _lastPrefsSave = clock.realtime;
  }
  _drewChange = false;
  if (_render && (_redraw || _render->WantsEveryFrame())) {
    // Cleared before drawing, so a redraw asked for while drawing stands for the next frame.
    _redraw = false;
    try {
      _render->DrawFrame();
      // A changed picture makes IdleSeconds return 0, so another frame follows without a wait. If
      // drawing throws, _drewChange stays false.
      _drewChange = _render->FrameChanged();
    } catch (...) { Debug::LogException(std::current_exception(), "drawing"); }
  }
  _runtime->Scheduler().RunEndOfFrame();
  _runtime->RunDestroys();
  TrimAfterSceneLoad();
  if (_quitRequested) { RunQuitPath(); }
  g_current = saved;
}

void Application::TrimAfterSceneLoad() {
  // Building a scene and its first frames (files read whole, parsed documents, painted and scaled
  // art, the old scene torn down) leaves much memory free but still held by the allocator; half a second
  // after a scene came up (its first frames drawn), the free pages go back to the system.
  // A resize does the same: what was laid out, drawn and scaled for the old size is freed as the new
  // size's frames are drawn.
  const DeviceProfile& screen = _screen->Profile();
  if (_runtime->SceneActivations() != _activationsSeen || screen.width != _trimWidth || screen.height != _trimHeight) {
    _activationsSeen = _runtime->SceneActivations();
    _trimWidth = screen.width;
    _trimHeight = screen.height;
    _trimInFrames = TrimDelayFrames;
  }
  // The frame that sets the count to 30 already takes one off, so the trim comes 29 frames later.
  // Another activation or resize meanwhile starts the count over.
  if (_trimInFrames > 0 && --_trimInFrames == 0) { ReleaseFreeMemory(); }
}

void Application::SetPaused(bool paused) {
  if (_paused == paused || _quit) { return; }
  _paused = paused;
  _runtime->BroadcastPause(paused);
  if (paused) {
    // Saved after the broadcast, so preferences written in OnApplicationPause are included.
    _prefs->Save();
    _lastPrefsSave = _runtime->Clock().realtime;
  }
}

void Application::SetFocused(bool focused) {
  if (_focused == focused || _quit) { return; }
  _focused = focused;
  _runtime->BroadcastFocus(focused);
}

void Application::QuitNow() {
  if (!_quit) { RunQuitPath(); }
}

// The save follows the broadcast so that it includes what OnApplicationQuit handlers write. _quit
// is set last: the callbacks still see HasQuit() as false, and from then on Step, SetPaused and
// SetFocused do nothing.
void Application::RunQuitPath() {
  _quitRequested = false;
  _runtime->BroadcastQuit();
  _prefs->Save();
  _runtime->DestroyAll();
  _tweens->Clear();
  _quit = true;
}

}  // namespace Engine
