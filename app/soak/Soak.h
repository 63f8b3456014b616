#pragma once

// The random-input soak: the real game scene, headless, driven by SoakPlanner's steps through the
// harness's script commands (pointer and key events through the engine's dispatch, as a player makes
// them), held after every step and every restart to what SoakPromises checks. Restarts run the game's quit
// path and start it again in this process on the same data folder; a game that quits by itself (the back
// key on the main screen) is started again the same way. A restart in the same process keeps what the
// process holds beyond the scene (the game's singletons), which a player's restart does not: with a session
// file each start is a process of its own (see Options::session).
//
// Policy:
// - A step (or a start) that runs longer than StepSeconds of real time is a hang: the run prints the
//   seed and the steps and ends the process at once with HangExitStatus, since a hung frame cannot be
//   unwound.
// - A script line that cannot be carried out (an `until idle` that never settles) fails the run like a
//   broken promise.
// - The game draws from the engine's random source seeded from the run's seed (and the start's number),
//   and its clock is the virtual one of the harness, so a seed replays the same steps on the same game;
//   the services answer in real time, so a run against them may drift, and the steps file replays the
//   exact lines.
// - The board is checked before every frame a step runs, as a pause or a quit could save it then.
// - Each step is printed before it runs and appended to the steps file, so a crash or a sanitizer report
//   still leaves the seed and every step that led to it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Application;
}
class ScriptRunner;
class SoakPlanner;
class SoakPromises;
class SoakWatchdog;

class Soak {
 public:
  static constexpr int HangExitStatus = 3;
  // A session's process ends with it when the run goes on in the next one.
  static constexpr int RestartExitStatus = 4;
  // The line of a steps file that starts the game again.
  static constexpr const char* RestartLine = "restart";
  // The comment that opens each step in the steps file.
  static constexpr const char* StepMark = "# step ";
  // The note the steps file keeps where the game quit by itself and was started again.
  static constexpr const char* QuitByItselfLine = "# the game quit by itself and starts again";

  struct Options {
    std::uint64_t seed = 1;
    long maxSteps = 0;         // 0: no bound
    double maxSeconds = 0;     // real time; 0: no bound
    double stepSeconds = 120;  // the bound of one step in real time
    // The run's folder: the game's data in "data", the steps file "steps.txt".
    std::filesystem::path folder;
    // "key=value" settings, as --set gives them (the services' address).
    std::vector<std::string> settings;
    // A player who accepted the terms and saw the first-time notices, instead of a fresh install.
    bool seenPlayer = false;
    // A preferences file the first start begins from instead (a player's stored game, say).
    std::filesystem::path preferences;
    // The lines of a steps file, run instead of planned steps (see Steps).
    std::vector<std::string> replay;
    // Set: this process runs one part of a run, from one start to the next restart, and the run goes on in
    // the next process. The file carries what the next part needs (the planner's state, the statistics
    // seen, the counts, the lines of a step a restart cut short); it is read at the start when it exists.
    std::filesystem::path session;
    // Where the trail and the report go (standard output unless set).
    std::function<void(const std::string&)> print;
  };

  struct Figures {
    long steps = 0;
    long restarts = 0;
    double seconds = 0;
    std::vector<std::string> failures;  // empty when the run was clean
    std::vector<std::string> script;    // every line run, `restart` included, each step opened by its mark
    bool restartNext = false;           // a session ended for a restart: the run goes on in a new process
  };

  explicit Soak(Options options);
  ~Soak();
  Soak(const Soak&) = delete;
  Soak& operator=(const Soak&) = delete;

  Figures Run();

  // The steps of a steps file: each opens with its StepMark line; in a file without them (written by
  // hand) each line that is not a comment ends a step. The quit notes are left out.
  static std::vector<std::vector<std::string>> Steps(const std::vector<std::string>& file);

  std::filesystem::path StepsFile() const { return _options.folder / "steps.txt"; }

 private:
  bool Start();
  void Stop();
  bool Restart();
  bool RunLine(const std::string& line);
  void Check(const std::string& when);
  void Record(const std::string& line);
  void Print(const std::string& text) const;
  std::string Report() const;
  bool LoadSession();
  void SaveSession(const std::vector<std::string>& pending) const;

  Options _options;
  std::unique_ptr<SoakPlanner> _planner;
  std::unique_ptr<SoakPromises> _promises;
  std::unique_ptr<SoakWatchdog> _watchdog;
  std::unique_ptr<Engine::Application> _app;
  std::unique_ptr<ScriptRunner> _runner;
  Figures _figures;
  int _starts = 0;
  // The step under way (or the start), for the failures it meets.
  std::string _where;
  // The first damage the board showed before a frame since the last check.
  std::string _frameDamage;
  // Of a session: the real time of the run's earlier parts, the replay's place and the lines left of a
  // step a restart cut short.
  double _secondsBefore = 0;
  std::size_t _replayed = 0;
  std::vector<std::string> _pending;
};
