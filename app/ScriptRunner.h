#pragma once

// Runs harness scripts against an Application, one command per line. '#' starts a comment at the
// start of a line or as a word of its own ("tap #Ok  # the button"); "#Tag" right before a name is a target:
//   wait SECONDS | frames N | tap TARGET | drag TARGET TARGET [SECONDS] | key NAME | text "..."
//   pause | resume | focus on|off | resize W H | online on|off | dump FILE | screenshot FILE.png | quit
// TARGET is #Tag, a path of object names (Root/Child) or @X,Y in screen pixels from the top-left corner;
// an object is hit at the centre of its on-screen area. Taps and drags are pointer events through the
// engine's input dispatch, a frame apart, exactly as a finger would make them. Frames last 1/60 s.
//
// A line that cannot be carried out stops the run; Error() then names the line.

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Application;
}

class ScriptRunner {
 public:
  static constexpr float FrameSeconds = 1.0f / 60.0f;
  static constexpr float DefaultDragSeconds = 0.3f;

  // `beforeFrame` runs before every frame the script steps (the window pumps its events there).
  explicit ScriptRunner(Engine::Application& app, std::function<void()> beforeFrame = {});

  // Runs a whole script text; false on the first line that fails (see Error()).
  bool Run(const std::string& text, const std::string& scriptName);
  // One command line; false with Error() set.
  bool Execute(const std::string& line);
  const std::string& Error() const { return _error; }
  // The app quit (a `quit` command or the game itself).
  bool Quit() const;

  static std::vector<std::string> Tokenize(const std::string& line, std::string& error);

  // What a command's parser reads from its words, for its action.
  struct Arguments {
    std::vector<std::string> words;  // the arguments as written
    double number = 0;               // seconds or a count
    bool on = false;
    Engine::KeyCode key = Engine::KeyCode::None;
    int width = 0;
    int height = 0;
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
  bool Screenshot(const Arguments& a);
  bool QuitApp(const Arguments& a);

  Engine::Application& _app;
  std::function<void()> _beforeFrame;
  std::string _error;
};
