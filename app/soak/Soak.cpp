/*
 * Drives a headless game through scripted steps and collects what goes wrong as text in
 * `_figures.failures`, which ends the loop in Run once it holds anything. For each step Run takes
 * lines from a resumed session, the replay or the planner, carries them out through RunLine and
 * then calls Check. Start and Stop build and tear down the game around a restart, and the saved
 * preferences are read only after Stop. With a session file Run returns at a restart instead,
 * leaving the state that LoadSession picks up in the next process.
 */
#include "app/soak/Soak.h"

#include "app/AppScenes.h"
#include "app/ScriptRunner.h"
#include "app/soak/SoakPlanner.h"
#include "app/soak/SoakPromises.h"
#include "app/soak/SoakWatchdog.h"
#include "core/log/Logger.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/DataFolders.h"
#include "engine/platform/LegacyPreferences.h"
#include "engine/platform/PlatformWindow.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/RenderBackend.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SharedPreferencesFolder.h"
#include "engine/platform/UrlOpener.h"
#include "engine/random/Random.h"
#include "engine/resources/AssetsFolder.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/window/WindowLayer.h"
#include "shell/boot/Initializer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <mutex>

namespace {

// The frames a start may take from the boot scene to the game scene's board (the splash lasts a second).
constexpr int kStartFrames = 1800;

// A player who accepted the terms and saw the notices a first game start brings.
constexpr const char* kSeenPlayer =
    R"({"int":{"AcceptedTosPP":1,"DailyChallengeDidShowFirstTimePopup":1,"CustomizationFirstTimePopUpShowed":1,)"
    R"("DailyMissionFirstTimePopUpShowed":1},"float":{},"string":{}})";

// Shared with the watchdog's thread, which reports a hang from the script recorded so far.
std::mutex g_scriptMutex;

}  // namespace

Soak::Soak(Options options) : _options(std::move(options)) {
  _planner = std::make_unique<SoakPlanner>(_options.seed);
  _promises = std::make_unique<SoakPromises>();
}

Soak::~Soak() {
  // The watchdog's callback reads this object through Report, so it goes before anything it could
  // read.
  _watchdog.reset();
  Stop();
}

void Soak::Print(const std::string& text) const {
  if (_options.print) {
    _options.print(text);
    return;
  }
  std::cout << text << std::endl;
}

void Soak::Record(const std::string& line) {
  {
    std::lock_guard<std::mutex> guard(g_scriptMutex);
    _figures.script.push_back(line);
  }
  // The temporary stream closes at the end of the statement, so the line is in the file before the
  // game acts on it.
  std::ofstream(StepsFile(), std::ios::app) << line << "\n";
}

// Reads the steps from the file rather than from `_figures.script`, which in a resumed session
// holds only this process's part. The watchdog's callback calls it too, hence the lock.
std::string Soak::Report() const {
  std::lock_guard<std::mutex> guard(g_scriptMutex);
  std::string report = "soak: seed " + std::to_string(_options.seed) + ", " + std::to_string(_figures.steps) +
                       " steps, " + std::to_string(_figures.restarts) + " restarts; the steps (" +
                       StepsFile().string() + "):\n";
  std::ifstream in(StepsFile());
  for (std::string line; std::getline(in, line);) { report += "  " + line + "\n"; }
  report += "soak: replay the seed with --seed " + std::to_string(_options.seed) + " --steps " +
            std::to_string(_figures.steps) + (_options.seenPlayer ? " --seen" : "") +
            (_options.preferences.empty() ? "" : " --prefs " + _options.preferences.string()) +
            ", or these lines with --seed " + std::to_string(_options.seed) + " --replay " + StepsFile().string() +
            "\n";
  return report;
}

// Returns false when there is no session file, which Run takes as a fresh run. The order of the
// fields must match SaveSession.
bool Soak::LoadSession() {
  std::ifstream in(_options.session);
  if (!in) { return false; }
  std::uint64_t state = 0;
  int online = 1;
  std::size_t pending = 0;
  std::string word;
  in >> word >> state >> online >> _figures.steps >> _figures.restarts >> _starts >> _replayed >> _secondsBefore >>
      pending;
  // Takes the line end that `>>` leaves behind the count; without it the first pending line would
  // read as empty and the rest would shift by one.
  std::getline(in, word);
  _pending.clear();
  for (std::size_t i = 0; i < pending; ++i) {
    std::string line;
    std::getline(in, line);
    _pending.push_back(line);
  }
  _planner->Restore(state, online != 0);
  // The promises read on from where the pending lines end, so this has to follow the loop above.
  _promises->Restore(in);
  return true;
}

// "soak STATE ONLINE STEPS RESTARTS STARTS REPLAYED SECONDS PENDING", the pending lines, then the promises'.
void Soak::SaveSession(const std::vector<std::string>& pending) const {
  // Written beside the old file and renamed over it, so a write cut short leaves the earlier
  // session in place. The inner block closes the stream before the rename.
  const std::filesystem::path temporary = _options.session.string() + ".new";
  {
    std::ofstream out(temporary);
    // A first restart at step 12, with planner state 99, online, no replay, 41.5 s gone and no
    // lines left, gives "soak 99 1 12 1 1 0 41.5 0". Run sets `_figures.seconds` just before the
    // call.
    out << "soak " << _planner->State() << " " << (_planner->Online() ? 1 : 0) << " " << _figures.steps << " "
        << _figures.restarts << " " << _starts << " " << _replayed << " " << _figures.seconds << " " << pending.size()
        << "\n";
    for (const std::string& line : pending) { out << line << "\n"; }
    _promises->Save(out);
  }
  std::filesystem::rename(temporary, _options.session);
}

// Brings the game up to its board, or adds a failure and returns false; whatever was built by then
// is left for Stop. The count goes up first, so the first start is number 1 in the random seed and
// in messages.
bool Soak::Start() {
  ++_starts;
  const std::filesystem::path root = _options.folder / "data";
  Engine::DataFolders folders = Engine::DataFolders::UnderRoot(root);
  std::string error;
  std::error_code ignored;
  if (!folders.Create(error)) {
    _figures.failures.push_back("the data folder cannot be made: " + error);
    return false;
  }
  Engine::DataFolders::SetCurrent(folders);
  Engine::LegacyPreferences::InstallAndroidBridge(
      std::make_shared<Engine::SharedPreferencesFolder>(folders.data / "shared_prefs"));
  // Only a folder without preferences is given any, so a restart finds what the game itself saved.
  // A given file wins over the seen player.
  if (!std::filesystem::exists(folders.data / "prefs.json")) {
    if (!_options.preferences.empty()) {
      std::filesystem::copy_file(_options.preferences, folders.data / "prefs.json", ignored);
    } else if (_options.seenPlayer) {
      std::ofstream(folders.data / "prefs.json") << kSeenPlayer;
    }
  }
  if (!Engine::Settings::Load((Engine::AssetsFolder::Find() / "settings.json").string(), _options.settings, error)) {
    _figures.failures.push_back("the settings do not load: " + error);
    return false;
  }
  Initializer::InstallFileLog();
  Engine::Window::WindowLayer::Register();
  Engine::UrlOpener::SetRecording(true);
  // Each start draws its own sequence, the same for the same seed.
  Engine::Random::InitState(static_cast<std::uint32_t>(_options.seed * 7919u + static_cast<std::uint64_t>(_starts)));

  Engine::ApplicationOptions options;
  options.headless = true;
  options.screenWidth = 540;
  options.screenHeight = 960;
  options.dpi = 160.0f;
  options.preferencesFolder = folders.data;
  options.assetsFolder = Engine::AssetsFolder::Find();
  _app = std::make_unique<Engine::Application>(options);
  _app->SetRenderBackend(Engine::PlatformWindow::CreateHeadlessRenderer());
  AppScenes::Register();
  if (!_app->Launch(AppScenes::BootScene)) {
    _figures.failures.push_back("the boot scene is missing");
    return false;
  }
  // A pause or a quit may come at any frame and saves the board as it is then, so it is checked before every
  // frame the script runs, not only between steps.
  _runner = std::make_unique<ScriptRunner>(*_app, [this] {
    // Keeps the earliest damage, so the reported frame is the one where it was first seen; Check
    // clears it and so turns the search on again.
    if (!_frameDamage.empty()) { return; }
    if (std::string damage = SoakPromises::LiveBoardDamage(); !damage.empty()) {
      _frameDamage = "at frame " + std::to_string(Engine::Time::FrameCount()) + ": " + damage;
    }
  });
  for (int i = 0; i < kStartFrames && !_app->HasQuit(); ++i) {
    if (Engine::GameObject::FindWithTag("MainBoard") != nullptr) { break; }
    _app->Step(ScriptRunner::FrameSeconds);
  }
  // The loop ends when the board is there, when the game has quit or when the frames run out, so
  // the board is looked up once more to tell success from the others.
  if (Engine::GameObject::FindWithTag("MainBoard") == nullptr) {
    _figures.failures.push_back(_where + ": start " + std::to_string(_starts) +
                                ": the game scene did not come up within " + std::to_string(kStartFrames) + " frames");
    return false;
  }
  return true;
}

// The runner goes first because it refers to the application. May be called again: with no
// application left it only flushes the log and clears the settings.
void Soak::Stop() {
  _runner.reset();
  if (_app) {
    if (!_app->HasQuit()) { _app->QuitNow(); }
    _app.reset();
  }
  Logger::Flush();
  Engine::Settings::Clear();
}

// The player quits (the game's quit path saves) and starts the game again on the same folder.
bool Soak::Restart() {
  if (_app && !_app->HasQuit() && !RunLine("quit")) { return false; }
  Stop();
  ++_figures.restarts;
  // Read between Stop and Start, while no game is running that could write the file anew.
  for (const std::string& broken : SoakPromises::CheckFile(_options.folder / "data" / "prefs.json")) {
    _figures.failures.push_back(_where + ": after the quit: " + broken);
  }
  if (!_figures.failures.empty()) { return false; }
  return Start();
}

bool Soak::RunLine(const std::string& line) {
  if (!_runner->Execute(line)) {
    _figures.failures.push_back(_where + ": the line \"" + line + "\" could not be carried out: " + _runner->Error());
    return false;
  }
  return true;
}

// Reports damage seen during the step's frames first, then the state the game is in now. Clearing
// the damage keeps it from being reported again after a later step.
void Soak::Check(const std::string& when) {
  if (!_frameDamage.empty()) {
    _figures.failures.push_back(when + ": " + _frameDamage);
    _frameDamage.clear();
  }
  for (const std::string& broken : _promises->CheckGame()) { _figures.failures.push_back(when + ": " + broken); }
}

// One mark anywhere makes the whole file a marked one. Without marks, "# a", "tap @1,2", "wait 1"
// gives two steps: the comment with the tap, then the wait.
std::vector<std::vector<std::string>> Soak::Steps(const std::vector<std::string>& file) {
  std::vector<std::vector<std::string>> steps;
  const bool marked =
      std::any_of(file.begin(), file.end(), [](const std::string& l) { return l.rfind(StepMark, 0) == 0; });
  std::vector<std::string> step;
  auto end = [&] {
    // Empty steps are dropped, so Run can rely on each step having a last line.
    if (!step.empty()) { steps.push_back(std::move(step)); }
    step.clear();
  };
  for (const std::string& line : file) {
    if (marked && line.rfind(StepMark, 0) == 0) {
      end();
      continue;
    }
    // The game makes its own quit again.
    if (line == QuitByItselfLine) { continue; }
    step.push_back(line);
    if (!marked && !line.empty() && line[0] != '#') { end(); }
  }
  end();
  return steps;
}

Soak::Figures Soak::Run() {
  const auto begun = std::chrono::steady_clock::now();
  // Includes the time of earlier session parts, so `maxSeconds` bounds the whole run and not just
  // this process.
  auto seconds = [&] {
    return _secondsBefore + std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
  };
  std::filesystem::create_directories(_options.folder);
  const bool resumed = !_options.session.empty() && LoadSession();
  // Record appends, so a fresh run must drop the old trail, while a resumed one goes on writing to
  // it.
  if (!resumed) { std::filesystem::remove(StepsFile()); }
  _watchdog = std::make_unique<SoakWatchdog>(
      std::chrono::milliseconds(static_cast<long long>(_options.stepSeconds * 1000)), [this](const std::string& what) {
        std::fprintf(stderr, "soak: FAILED: %s ran longer than %.0f s of real time (a hang)\n%s", what.c_str(),
                     _options.stepSeconds, Report().c_str());
        std::fflush(stderr);
        // Skips destructors and stream flushing, which could wait on the hung thread; that is why
        // stderr is flushed by hand above.
        std::_Exit(HangExitStatus);
      });
  Engine::Reachability::SetOnline(_planner->Online());

  // Lives until Run returns, so the folder stays locked across restarts within this process.
  Engine::DataFolderLock lock;
  std::string error;
  std::filesystem::create_directories(_options.folder / "data");
  if (!lock.Acquire(_options.folder / "data", error)) {
    _figures.failures.push_back(error);
    return _figures;
  }

  if (!resumed) { Print("soak: seed " + std::to_string(_options.seed) + " in " + _options.folder.string()); }
  _where = resumed ? "the start after restart " + std::to_string(_figures.restarts) : "the first start";
  _watchdog->Arm(_where);
  bool going = Start();
  _watchdog->Disarm();
  if (going) { Check("after " + _where); }
  const std::vector<std::vector<std::string>> replaySteps = Steps(_options.replay);
  while (going && _figures.failures.empty()) {
    std::vector<std::string> lines;
    // These lines were counted and recorded by the process that began the step, so they skip the
    // bounds, the step count and Record.
    if (!_pending.empty()) {
      // The rest of the step a restart cut short, in this new process.
      lines = std::move(_pending);
      _pending.clear();
    } else {
      if (_options.maxSteps > 0 && _figures.steps >= _options.maxSteps) { break; }
      if (_options.maxSeconds > 0 && seconds() >= _options.maxSeconds) { break; }
      if (!_options.replay.empty()) {
        if (_replayed >= replaySteps.size()) { break; }
        // The index moves on before the step runs, so a session saved in the middle of it resumes
        // with the next one once the pending lines are done.
        lines = replaySteps[_replayed++];
      } else {
        lines = _planner->Next();
      }
      ++_figures.steps;
      Record(StepMark + std::to_string(_figures.steps));
      for (const std::string& line : lines) {
        Print("soak: " + std::to_string(_figures.steps) + ": " + line);
        Record(line);
      }
    }
    const std::string step = "step " + std::to_string(_figures.steps);
    _where = step;
    _watchdog->Arm(step + " (" + lines.back() + ")");
    for (std::size_t i = 0; i < lines.size() && going; ++i) {
      const bool restart = lines[i] == RestartLine;
      if (!restart) {
        going = RunLine(lines[i]);
        // An ordinary line ends here. If the game quit during it, control falls through to the
        // same restart path as a "restart" line.
        if (!going || !_app->HasQuit()) { continue; }
        // The game quit by itself (the back key on the main screen): the player starts it again.
        Record(QuitByItselfLine);
      }
      if (_options.session.empty()) {
        going = Restart();
        continue;
      }
      // The next start is a process of its own, as a player's is.
      if (!_app->HasQuit() && !RunLine("quit")) {
        going = false;
        break;
      }
      Stop();
      ++_figures.restarts;
      for (const std::string& broken : SoakPromises::CheckFile(_options.folder / "data" / "prefs.json")) {
        _figures.failures.push_back(_where + ": after the quit: " + broken);
      }
      // The next process has its own log reader, so error lines from this quit are collected now.
      for (const std::string& line : _promises->NewErrorLines()) {
        _figures.failures.push_back(_where + ": at the quit: the log has an error line: " + line);
      }
      _watchdog->Disarm();
      if (!_figures.failures.empty()) {
        going = false;
        break;
      }
      _figures.seconds = seconds();
      // Leaves out line i itself, as the next process's start completes it: if "key back" quits
      // the game in "tap", "key back", "wait 1", only "wait 1" is saved.
      SaveSession(std::vector<std::string>(lines.begin() + static_cast<long>(i) + 1, lines.end()));
      _watchdog.reset();
      // Tells the caller to launch the next part; no summary is printed, since the run is not
      // over.
      _figures.restartNext = true;
      return _figures;
    }
    _watchdog->Disarm();
    if (going) { Check(step); }
  }
  if (going && _figures.failures.empty()) {
    _where = "the last quit";
    _watchdog->Arm(_where);
    if (!_app->HasQuit()) { RunLine("quit"); }
    // Stop runs with the watchdog still armed, so a hang while the game is torn down is caught
    // too.
    Stop();
    _watchdog->Disarm();
    for (const std::string& broken : SoakPromises::CheckFile(_options.folder / "data" / "prefs.json")) {
      _figures.failures.push_back("after the last quit: " + broken);
    }
    for (const std::string& line : _promises->NewErrorLines()) {
      _figures.failures.push_back("after the last quit: the log has an error line: " + line);
    }
  }
  _watchdog.reset();
  // After a failure this is what quits a game still running; after a clean last quit it finds no
  // application.
  Stop();
  _figures.seconds = seconds();
  // The run is over, clean or failed, so a later run given the same session path begins afresh.
  if (!_options.session.empty()) { std::filesystem::remove(_options.session); }
  if (!_figures.failures.empty()) {
    std::string text =
        "soak: FAILED at step " + std::to_string(_figures.steps) + " of seed " + std::to_string(_options.seed) + ":\n";
    for (const std::string& f : _figures.failures) { text += "  " + f + "\n"; }
    Print(text + Report());
  } else {
    char figures[160];
    std::snprintf(figures, sizeof figures, "soak: seed %llu clean: %ld steps, %ld restarts, %.1f s",
                  static_cast<unsigned long long>(_options.seed), _figures.steps, _figures.restarts, _figures.seconds);
    Print(figures);
  }
  return _figures;
}
