#pragma once

// Runs harness scripts against an Application, one command per line. '#' starts a comment at the
// start of a line or as a word of its own ("tap #Ok  # the button"); "#Tag" right before a name is a target:
//   wait SECONDS | frames N | tap TARGET | drag TARGET TARGET [SECONDS] | key NAME | text "..."
//   pause | resume | focus on|off | resize W H | online on|off | dump FILE | screenshot FILE.png | quit
//   until active TARGET [SECONDS] | until inactive TARGET [SECONDS] | until text TARGET "TEXT" [SECONDS]
//   until pref KEY [VALUE] [SECONDS] | until idle [SECONDS]
// TARGET is #Tag, a path of object names (Root/Child) or @X,Y in screen pixels from the top-left corner;
// an object is hit at the centre of its on-screen area. Taps and drags are pointer events through the
// engine's input dispatch, a frame apart, exactly as a finger would make them. Frames last 1/60 s.
//
// `until` runs frames (of 1/60 s of game time each) while its condition is false, and fails the line when it
// still is after SECONDS of real time (30 unless given): the services answer in real time while headless
// frames run far faster, so a script waits on what it needs instead of guessing a game time.
//   active TARGET    the object (#Tag or a path) is active in the scene; inactive: it is not, or is gone
//   text TARGET "T"  the object is active and its text (as `dump` shows it) contains T
//   pref KEY [VALUE] the preference is stored, with VALUE when given (a number matches an integer or float
//                    of that value; a quoted VALUE is a text; `*` is any value, so `until pref KEY * 5`
//                    bounds a wait for any value). One word after KEY is the VALUE, two are VALUE SECONDS.
//   idle             no web request is in flight and no reply waits in the main-thread dispatcher
// The condition is checked before the first frame, so one that already holds costs no frame. While waiting,
// frames are paced to one per millisecond of real time at most: the game's clock then runs no more than
// about 17 times as fast as the services it waits for, and a loaded machine's processors stay free for them.
//
// A line that cannot be carried out stops the run; Error() then names the line. When the game quits by
// itself (the back key on the main screen), Run notes the line (QuitLine()); a command after it fails the run
// naming both lines, since what it meant to check never ran.

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Application;
class GameObject;
}  // namespace Engine

class ScriptRunner {
 public:
  static constexpr float FrameSeconds = 1.0f / 60.0f;
  static constexpr float DefaultDragSeconds = 0.3f;
  static constexpr double DefaultUntilSeconds = 30.0;
  // Off ("--set harness.screenshots=off" or RUZARUVI_HARNESS_SCREENSHOTS=off): `screenshot` draws and writes
  // nothing and succeeds, so a walk keeps its checks without the cost of its pictures.
  static constexpr const char* ScreenshotsSetting = "harness.screenshots";
  // Window sizes ("540x960 960x540 ...", "--set harness.layout=..." or RUZARUVI_HARNESS_LAYOUT): each `dump`
  // and `screenshot` (the steps of a walk that open a screen) then runs the layout audit (LayoutAudit.h) on
  // the screen as it stands, at the current size and at each of these, and fails naming every finding. The
  // other sizes are seen by a forked copy of the headless game, on frames that take no game time, so the walk
  // goes on from the very same state; with screenshots on, the copy pictures each size beside the dump or the
  // screenshot as NAME-WxH.png.
  static constexpr const char* LayoutSetting = "harness.layout";

  // `beforeFrame` runs before every frame the script steps (the window pumps its events there).
  explicit ScriptRunner(Engine::Application& app, std::function<void()> beforeFrame = {});

  // Runs a whole script text; false on the first line that fails (see Error()).
  bool Run(const std::string& text, const std::string& scriptName);
  // One command line; false with Error() set.
  bool Execute(const std::string& line);
  const std::string& Error() const { return _error; }
  // The app quit (a `quit` command or the game itself).
  bool Quit() const;
  // "script:N (\"line\")" of the line after which the game quit by itself during Run; empty otherwise.
  const std::string& QuitLine() const { return _quitLine; }

  static std::vector<std::string> Tokenize(const std::string& line, std::string& error);

  // What a command's parser reads from its words, for its action.
  struct Arguments {
    std::vector<std::string> words;  // the arguments as written
    double number = 0;               // seconds or a count
    bool on = false;
    Engine::KeyCode key = Engine::KeyCode::None;
    int width = 0;
    int height = 0;
    std::string text;       // the text `until text` looks for, the value `until pref` wants
    bool hasValue = false;  // `until pref` wants a value
    std::string condition;  // `until`'s condition as written, without its bound
  };
  // One row of the command table: a new command is a row, a parser (or none) and an action.
  struct Command {
    const char* name;
    size_t minArguments;
    size_t maxArguments;
    // Checks and reads the words; false with the error set. Runs before the action touches the app.
    bool (*parse)(const std::string& name, Arguments& arguments, std::string& error);
    // Carries the command out; false with the error set (e.g. a target that is not on the screen).
    bool (ScriptRunner::*run)(const Arguments& arguments);
  };
  static const std::vector<Command>& Commands();

 private:
  bool Fail(std::string message);
  void Frame();
  void Frames(long count);
  std::optional<Engine::Vector2> ResolveTarget(const std::string& target);
  // The active object a #Tag or path names; null when there is none.
  static Engine::GameObject* FindObject(const std::string& target);
  // Whether `until`'s condition holds; `state` says what was seen when it does not.
  bool Holds(const Arguments& a, std::string& state) const;

  bool Wait(const Arguments& a);
  bool StepFrames(const Arguments& a);
  bool Tap(const Arguments& a);
  bool Drag(const Arguments& a);
  bool Key(const Arguments& a);
  bool Text(const Arguments& a);
  bool Pause(const Arguments& a);
  bool Resume(const Arguments& a);
  bool Focus(const Arguments& a);
  bool Online(const Arguments& a);
  bool Resize(const Arguments& a);
  bool Dump(const Arguments& a);
  // The layout audit at every size of LayoutSetting; false naming the findings.
  bool AuditLayout(const std::string& file);
  // The findings at each of `windows`, seen by a forked copy of the game; `error` when the copy failed.
  std::vector<std::string> AuditInACopy(const std::string& file, const std::vector<std::pair<int, int>>& windows,
                                        std::string& error);
  // One copy's findings; false with `error` when it stalled or stopped before it saw every size.
  bool CopyAudits(const std::string& file, const std::vector<std::pair<int, int>>& windows, int stallMilliseconds,
                  std::vector<std::string>& findings, std::string& error);
  void ResizeTo(int width, int height);
  bool Screenshot(const Arguments& a);
  bool QuitApp(const Arguments& a);
  bool Until(const Arguments& a);

  Engine::Application& _app;
  std::function<void()> _beforeFrame;
  std::string _error;
  std::string _quitLine;
  bool _quitCommand = false;
};
