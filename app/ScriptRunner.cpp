/*
 * Runs a test script against the game, one command per line. Run feeds each line to Execute, which
 * splits it into tokens, finds the command's row in the table, checks the argument count, lets the
 * row's parser fill Arguments and then calls the row's method. Methods that need game time to pass
 * step the app through Frame; a failing step returns false and leaves its reason in _error, to
 * which Run adds the script position. Dump and Screenshot also end in a layout audit, which can
 * look at further window sizes in a forked child that reports through a pipe.
 */
#include "app/ScriptRunner.h"

#include "app/CommandLine.h"
#include "app/LayoutAudit.h"
#include "app/SceneDump.h"
#include "engine/input/InputSystem.h"
#include "engine/net/HttpService.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/RenderBackend.h"
#include "engine/platform/ScreenState.h"
#include "engine/platform/Settings.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fstream>
#include <sstream>
#include <thread>

using Engine::PlatformEvent;
using Engine::Vector2;

namespace {

// The whole text must be one finite number: "1.5x" stops short of the end, and "inf" and "nan"
// fail the finite check.
bool ParseNumber(const std::string& s, double& out) {
  if (s.empty()) { return false; }
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(out);
}

// Digits only, so a sign or a space is refused. The limit of nine digits keeps std::stol from
// overflowing and lets the result fit an int.
bool ParseCount(const std::string& s, long& out) {
  if (s.empty() || s.size() > 9) { return false; }
  for (char c : s) {
    if (c < '0' || c > '9') { return false; }
  }
  out = std::stol(s);
  return true;
}

// The stored preference as text, nullopt when the key is not stored. A getter of another type answers its
// default, so a key answering the same for two defaults is stored under that getter's type.
std::optional<std::string> StoredPreference(const std::string& key, bool& isNumber) {
  using Engine::Preferences;
  // Needed before the probing below: with nothing stored, the getters would just hand back their
  // defaults and the key would look like a string.
  if (!Preferences::HasKey(key)) { return std::nullopt; }
  isNumber = true;
  // A stored 7 answers 7 to both defaults and is taken as an int; a stored string answers 0 and 1,
  // differs, and falls through to the next type.
  if (Preferences::GetInt(key, 0) == Preferences::GetInt(key, 1)) { return std::to_string(Preferences::GetInt(key)); }
  if (Preferences::GetFloat(key, 0.0f) == Preferences::GetFloat(key, 1.0f)) {
    std::ostringstream s;
    s << Preferences::GetFloat(key);
    return s.str();
  }
  isNumber = false;
  return Preferences::GetString(key);
}

bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

ScriptRunner::ScriptRunner(Engine::Application& app, std::function<void()> beforeFrame)
    : _app(app), _beforeFrame(std::move(beforeFrame)) {}

bool ScriptRunner::Quit() const {
  return _app.HasQuit();
}

// Returns false so that a command can record its reason and leave in one statement, `return
// Fail(...)`.
bool ScriptRunner::Fail(std::string message) {
  _error = std::move(message);
  return false;
}

// Each step advances the game by the same fixed time however long the frame really took, so a
// script's timing does not depend on the machine's speed.
void ScriptRunner::Frame() {
  if (_beforeFrame) { _beforeFrame(); }
  _app.Step(FrameSeconds);
}

// An empty result means either a blank or comment line or an error, so callers must look at
// `error` too. Example: `text "a b" # note` gives two tokens, `text` and `"a b`, the second with
// its leading quote mark and without the closing one.
std::vector<std::string> ScriptRunner::Tokenize(const std::string& line, std::string& error) {
  std::vector<std::string> tokens;
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    // '#' opens a comment at the start of a line or as a word of its own ("# ..."); "#Tag" is a target.
    if (c == '#' && (tokens.empty() || i + 1 >= line.size() || line[i + 1] == ' ' || line[i + 1] == '\t')) { break; }
    if (c == '"') {
      std::string s;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d == '\\' && i < line.size()) {
          char e = line[i++];
          s.push_back(e == 'n' ? '\n' : (e == 't' ? '\t' : e));
          continue;
        }
        s.push_back(d);
      }
      if (!closed) {
        error = "unterminated quoted text";
        return {};
      }
      // A quoted token is marked so `text ""` and `text "#x"` stay distinct from nothing.
      tokens.push_back("\"" + s);
      continue;
    }
    size_t start = i;
    // A bare word ends only at white space, so a quote or a # in its middle stays part of the
    // word.
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') { ++i; }
    tokens.push_back(line.substr(start, i - start));
  }
  return tokens;
}

// Accepts #Tag or an object path. Screen points and quoted tokens give null here, so callers that
// take points must handle them first, as ResolveTarget does.
Engine::GameObject* ScriptRunner::FindObject(const std::string& target) {
  if (target.size() > 1 && target[0] == '#') { return Engine::GameObject::FindWithTag(target.substr(1)); }
  if (!target.empty() && target[0] != '"' && target[0] != '@') { return Engine::GameObject::Find(target); }
  return nullptr;
}

// Turns a target into a point in the engine's bottom-left coordinates: either a literal @X,Y or
// the centre of an object's on-screen area. On nullopt _error already holds the reason, so callers
// just return false.
std::optional<Vector2> ScriptRunner::ResolveTarget(const std::string& target) {
  float height = static_cast<float>(_app.Screen().Profile().height);
  if (target.size() > 1 && target[0] == '@') {
    auto comma = target.find(',');
    double x = 0;
    double y = 0;
    // Both halves must be whole numbers in ParseNumber's sense, so "@,5" fails on the empty first
    // half and "@1,2,3" on the "2,3" after the first comma.
    if (comma == std::string::npos || !ParseNumber(target.substr(1, comma - 1), x) ||
        !ParseNumber(target.substr(comma + 1), y)) {
      _error = "bad screen point \"" + target + "\" (want @X,Y)";
      return std::nullopt;
    }
    // Script points count from the top as the dump's rectangles do, so y is flipped: @100,200 on a
    // screen 1000 high becomes (100, 800).
    return Vector2{static_cast<float>(x), height - static_cast<float>(y)};
  }
  Engine::GameObject* o = FindObject(target);
  if (o == nullptr) {
    _error = "target \"" + target + "\" not found";
    return std::nullopt;
  }
  auto rect = SceneDump::ScreenRectOf(o);
  if (!rect) {
    _error = "target \"" + target + "\" has no on-screen area";
    return std::nullopt;
  }
  return rect->Center();
}

namespace {

using Arguments = ScriptRunner::Arguments;

// Reads the last word, so it serves both `wait`, where that is the only one, and a drag's third.
// With no words the number stays as it was.
bool Seconds(const std::string& name, Arguments& a, std::string& error) {
  if (a.words.empty()) { return true; }
  if (!ParseNumber(a.words.back(), a.number) || a.number < 0) {
    error = name + " wants seconds, not \"" + a.words.back() + "\"";
    return false;
  }
  return true;
}

bool Count(const std::string& name, Arguments& a, std::string& error) {
  long n = 0;
  if (!ParseCount(a.words[0], n)) {
    error = name + " wants a count, not \"" + a.words[0] + "\"";
    return false;
  }
  a.number = static_cast<double>(n);
  return true;
}

// The drag's seconds are optional and follow its two targets.
bool DragSeconds(const std::string& name, Arguments& a, std::string& error) {
  a.number = ScriptRunner::DefaultDragSeconds;
  // With two words the last one is the drag's end target, which must not be read as seconds.
  if (a.words.size() < 3) { return true; }
  return Seconds(name, a, error);
}

bool KeyName(const std::string&, Arguments& a, std::string& error) {
  a.key = Engine::KeyCodeFromName(a.words[0]);
  // None doubles as the answer for a name that is not known, so it can never be sent as a key.
  if (a.key == Engine::KeyCode::None) {
    error = "unknown key \"" + a.words[0] + "\"";
    return false;
  }
  return true;
}

bool QuotedText(const std::string&, Arguments& a, std::string& error) {
  // The tokenizer marks a quoted word with a leading quote.
  if (a.words[0].empty() || a.words[0][0] != '"') {
    error = "text wants a quoted text, e.g. text \"hello\"";
    return false;
  }
  // Drops the mark so that the Text command posts only what stood between the quotes; `text ""`
  // leaves an empty word.
  a.words[0].erase(0, 1);
  return true;
}

bool OnOff(const std::string& name, Arguments& a, std::string& error) {
  if (a.words[0] != "on" && a.words[0] != "off") {
    error = name + " wants on or off, not \"" + a.words[0] + "\"";
    return false;
  }
  a.on = a.words[0] == "on";
  return true;
}

bool Size(const std::string&, Arguments& a, std::string& error) {
  long w = 0;
  long h = 0;
  // Both sides are checked against the limits before the narrowing casts below.
  if (!ParseCount(a.words[0], w) || !ParseCount(a.words[1], h) || w <= 0 || h <= 0 || w > CommandLine::MaxScreenSide ||
      h > CommandLine::MaxScreenSide) {
    error = "resize wants a width and a height of 1 to " + std::to_string(CommandLine::MaxScreenSide) + " pixels";
    return false;
  }
  a.width = static_cast<int>(w);
  a.height = static_cast<int>(h);
  return true;
}

// until KIND ...: the kind decides the words that follow (see the header).
bool UntilCondition(const std::string&, Arguments& a, std::string& error) {
  const std::string& kind = a.words[0];
  struct Kind {
    const char* name;
    size_t minWords;  // with the kind itself
    size_t maxWords;
    const char* usage;
  };
  // The limits include the kind itself. The maximum also tells whether seconds were given, so it
  // must equal the word count of the fullest form of each kind.
  static constexpr Kind kinds[] = {
      {"active", 2, 3, "until active TARGET [SECONDS]"},
      {"inactive", 2, 3, "until inactive TARGET [SECONDS]"},
      {"text", 3, 4, "until text TARGET \"TEXT\" [SECONDS]"},
      {"pref", 2, 4, "until pref KEY [VALUE] [SECONDS]"},
      {"idle", 1, 2, "until idle [SECONDS]"},
  };
  const Kind* k = std::find_if(std::begin(kinds), std::end(kinds), [&](const Kind& c) { return kind == c.name; });
  if (k == std::end(kinds)) {
    error = "until wants active, inactive, text, pref or idle, not \"" + kind + "\"";
    return false;
  }
  if (a.words.size() < k->minWords || a.words.size() > k->maxWords) {
    error = std::string("until ") + k->name + " is written " + k->usage;
    return false;
  }
  a.number = ScriptRunner::DefaultUntilSeconds;
  bool target = kind == "active" || kind == "inactive" || kind == "text";
  // Only objects can be waited on. A point or a quoted token would make FindObject answer null,
  // and `until inactive` would then hold at once.
  if (target && (a.words[1].empty() || a.words[1][0] == '@' || a.words[1][0] == '"')) {
    error = "until " + kind + " wants an object (#Tag or a path), not \"" + a.words[1] + "\"";
    return false;
  }
  if (kind == "text") {
    if (a.words[2].empty() || a.words[2][0] != '"') {
      error = "until text wants a quoted text, e.g. until text #Title \"Settings\"";
      return false;
    }
    a.text = a.words[2].substr(1);
  }
  if (kind == "pref" && a.words.size() >= 3) {
    const std::string& value = a.words[2];
    // A bare * accepts whatever value is stored and is there so that seconds can follow: `until
    // pref KEY * 5`. A quoted "*" still carries its quote mark here, so it compares as a literal
    // star.
    a.hasValue = value != "*";
    a.text = !value.empty() && value[0] == '"' ? value.substr(1) : value;
  }
  size_t conditionWords = a.words.size();
  // Seconds are read only when every optional word is present. `until pref KEY 5` has three of
  // four words, so 5 is the value and the default time applies; in `until pref KEY 5 30` the 30 is
  // the seconds.
  if (a.words.size() == k->maxWords) {
    --conditionWords;
    double seconds = 0;
    if (!ParseNumber(a.words.back(), seconds) || seconds < 0) {
      error = "until wants seconds, not \"" + a.words.back() + "\"";
      return false;
    }
    a.number = seconds;
  }
  // The condition is put together again for the failure messages, without the seconds. Quoted
  // tokens hold only their leading quote, so the closing one is added back.
  a.condition = "until";
  for (size_t i = 0; i < conditionWords; ++i) {
    const std::string& w = a.words[i];
    a.condition += " " + (w.empty() || w[0] != '"' ? w : w + "\"");
  }
  return true;
}

// The plural follows the maximum: limits 1 and 1 give "1 argument", 2 and 3 give "2 to 3
// arguments".
std::string ArgumentCountError(const ScriptRunner::Command& c) {
  size_t min = c.minArguments;
  size_t max = c.maxArguments;
  return "\"" + std::string(c.name) + "\" takes " +
         (min == max ? std::to_string(min) : std::to_string(min) + " to " + std::to_string(max)) + " argument" +
         (max == 1 ? "" : "s");
}

}  // namespace

// One row per command: name, least and most arguments, an optional parser and the method to run.
// The methods index a.words without checking, so the least count must cover the words they read.
// For `until` the limits span all its kinds, and UntilCondition narrows them for the kind given.
const std::vector<ScriptRunner::Command>& ScriptRunner::Commands() {
  static const std::vector<Command> commands = {
      {"wait", 1, 1, Seconds, &ScriptRunner::Wait},
      {"frames", 1, 1, Count, &ScriptRunner::StepFrames},
      {"tap", 1, 1, nullptr, &ScriptRunner::Tap},
      {"drag", 2, 3, DragSeconds, &ScriptRunner::Drag},
      {"key", 1, 1, KeyName, &ScriptRunner::Key},
      {"text", 1, 1, QuotedText, &ScriptRunner::Text},
      {"pause", 0, 0, nullptr, &ScriptRunner::Pause},
      {"resume", 0, 0, nullptr, &ScriptRunner::Resume},
      {"focus", 1, 1, OnOff, &ScriptRunner::Focus},
      {"resize", 2, 2, Size, &ScriptRunner::Resize},
      {"online", 1, 1, OnOff, &ScriptRunner::Online},
      {"dump", 1, 1, nullptr, &ScriptRunner::Dump},
      {"screenshot", 1, 1, nullptr, &ScriptRunner::Screenshot},
      {"quit", 0, 0, nullptr, &ScriptRunner::QuitApp},
      {"until", 1, 4, UntilCondition, &ScriptRunner::Until},
  };
  return commands;
}

bool ScriptRunner::Execute(const std::string& line) {
  _error.clear();
  std::string tokenError;
  auto t = Tokenize(line, tokenError);
  if (!tokenError.empty()) { return Fail(tokenError); }
  // Blank and comment lines succeed before the quit check, so they may follow a `quit`.
  if (t.empty()) { return true; }
  if (_app.HasQuit()) { return Fail("the app has already quit"); }
  const auto& commands = Commands();
  auto command = std::find_if(commands.begin(), commands.end(), [&](const Command& c) { return t[0] == c.name; });
  if (command == commands.end()) { return Fail("unknown command \"" + t[0] + "\""); }
  Arguments arguments;
  arguments.words.assign(t.begin() + 1, t.end());
  if (arguments.words.size() < command->minArguments || arguments.words.size() > command->maxArguments) {
    return Fail(ArgumentCountError(*command));
  }
  // A parser writes its reason straight into _error, which is why a plain false is enough here.
  if (command->parse != nullptr && !command->parse(t[0], arguments, _error)) { return false; }
  return (this->*command->run)(arguments);
}

// Stops early once the app has quit, so a long wait does not go on stepping a closed game.
void ScriptRunner::Frames(long count) {
  for (long i = 0; i < count && !_app.HasQuit(); ++i) { Frame(); }
}

// The small subtraction absorbs division error: a quotient of 10.0000001 gives 10 frames and not
// 11, while 10.2 still rounds up to 11.
bool ScriptRunner::Wait(const Arguments& a) {
  // Whole frames until at least that much time has passed.
  Frames(static_cast<long>(std::ceil(a.number / FrameSeconds - 1e-6)));
  return true;
}

bool ScriptRunner::StepFrames(const Arguments& a) {
  Frames(static_cast<long>(a.number));
  return true;
}

// Press and release go in separate frames so that the game sees the pointer held for one. The
// point is resolved once, so the release lands where the press did even if the object moves in
// between.
bool ScriptRunner::Tap(const Arguments& a) {
  auto p = ResolveTarget(a.words[0]);
  if (!p) { return false; }
  _app.PostEvent(PlatformEvent::Pointer(PlatformEvent::Type::PointerDown, 0, *p));
  Frame();
  _app.PostEvent(PlatformEvent::Pointer(PlatformEvent::Type::PointerUp, 0, *p));
  Frame();
  return true;
}

bool ScriptRunner::Drag(const Arguments& a) {
  auto from = ResolveTarget(a.words[0]);
  if (!from) { return false; }
  // Both ends are resolved before the pointer goes down: a bad second target then fails without
  // leaving a press behind, and objects moving during the drag do not bend its path.
  auto to = ResolveTarget(a.words[1]);
  if (!to) { return false; }
  // At least two moves are made, so a drag of 0 seconds still passes through the midpoint (k =
  // 0.5) before it reaches the end (k = 1).
  long steps = std::max(2L, static_cast<long>(std::lround(a.number / FrameSeconds)));
  _app.PostEvent(PlatformEvent::Pointer(PlatformEvent::Type::PointerDown, 0, *from));
  Frame();
  for (long i = 1; i <= steps && !_app.HasQuit(); ++i) {
    float k = static_cast<float>(i) / static_cast<float>(steps);
    _app.PostEvent(PlatformEvent::Pointer(PlatformEvent::Type::PointerMove, 0, Vector2::Lerp(*from, *to, k)));
    Frame();
  }
  _app.PostEvent(PlatformEvent::Pointer(PlatformEvent::Type::PointerUp, 0, *to));
  Frame();
  return true;
}

bool ScriptRunner::Key(const Arguments& a) {
  _app.PostEvent(PlatformEvent::Key(PlatformEvent::Type::KeyDown, a.key));
  Frame();
  _app.PostEvent(PlatformEvent::Key(PlatformEvent::Type::KeyUp, a.key));
  Frame();
  return true;
}

bool ScriptRunner::Text(const Arguments& a) {
  // Without a focused input the command fails here, so a script cannot pass after typing into
  // nothing.
  if (_app.Input().TextFocus() == nullptr) { return Fail("no text input has the focus"); }
  _app.PostEvent(PlatformEvent::Typed(a.words[0]));
  Frame();
  return true;
}

// Sets the state only; no frame is stepped here, and the same goes for Resume, Focus, Online and
// Resize.
bool ScriptRunner::Pause(const Arguments&) {
  _app.SetPaused(true);
  return true;
}

bool ScriptRunner::Resume(const Arguments&) {
  _app.SetPaused(false);
  return true;
}

bool ScriptRunner::Focus(const Arguments& a) {
  _app.SetFocused(a.on);
  return true;
}

bool ScriptRunner::Online(const Arguments& a) {
  Engine::Reachability::SetOnline(a.on);
  return true;
}

// Shared by the `resize` command and the audit's forked copy. The screen and the backend are given
// the same size together, and the backend may be absent.
void ScriptRunner::ResizeTo(int width, int height) {
  _app.Screen().Resize(width, height);
  if (_app.RenderBackend() != nullptr) { _app.RenderBackend()->Resize(width, height); }
  Engine::Application::RequestRedraw();
}

bool ScriptRunner::Resize(const Arguments& a) {
  ResizeTo(a.width, a.height);
  return true;
}

// The dump is written before the audit runs, so the file is there to look into even when the audit
// fails the command.
bool ScriptRunner::Dump(const Arguments& a) {
  if (!WriteFile(a.words[0], SceneDump::ToJson())) { return Fail("cannot write \"" + a.words[0] + "\""); }
  return AuditLayout(a.words[0]);
}

// Audits the window sizes listed in a setting, split by commas or spaces, e.g.
// "800x600,1080x1920". An empty setting turns the audit off. A malformed size fails the command
// before anything is audited.
bool ScriptRunner::AuditLayout(const std::string& file) {
  std::string sizes = Engine::Settings::Get(LayoutSetting);
  std::replace(sizes.begin(), sizes.end(), ',', ' ');
  std::istringstream words(sizes);
  std::vector<std::pair<int, int>> windows;
  for (std::string word; words >> word;) {
    size_t x = word.find('x');
    long w = 0, h = 0;
    if (x == std::string::npos || !ParseCount(word.substr(0, x), w) || !ParseCount(word.substr(x + 1), h) || w < 1 ||
        h < 1 || w > CommandLine::MaxScreenSide || h > CommandLine::MaxScreenSide) {
      return Fail(std::string(LayoutSetting) + " wants window sizes WxH, not \"" + word + "\"");
    }
    windows.emplace_back(static_cast<int>(w), static_cast<int>(h));
  }
  if (windows.empty() || _app.HasQuit()) { return true; }
  // The current size is audited in the running game itself, even when the list does not name it.
  std::vector<std::string> findings = LayoutAudit::Check();
  const int width = _app.Screen().Profile().width, height = _app.Screen().Profile().height;
  // The current size has just been looked at, so the copy need not repeat it.
  windows.erase(std::remove(windows.begin(), windows.end(), std::make_pair(width, height)), windows.end());
  // The other sizes are seen by a copy of the game (a forked child): turning the window can close a screen or
  // start it again, and the walk must go on from the screen as it stands. A window of the desktop is not
  // shared with a copy, so only a headless game looks at the other sizes.
  if (!windows.empty() && _app.Options().headless) {
    std::string error;
    std::vector<std::string> more = AuditInACopy(file, windows, error);
    if (!error.empty()) { return Fail("layout audit at \"" + file + "\": " + error); }
    findings.insert(findings.end(), more.begin(), more.end());
  }
  // A term missing from the table is named once, not at every size.
  std::vector<std::string> unique;
  // Cuts the finding from its first colon on, dropping path and size: "Localization at 800x600: X"
  // becomes ": X" and so equals the same finding made at another size.
  auto what = [](const std::string& f) { return f.substr(f.find(':')); };
  // Keeps the first of equal findings and their order. An ordinary finding carries its size in its
  // text, so the same fault at two sizes is listed twice.
  for (const std::string& f : findings) {
    bool term = f.rfind("Localization at ", 0) == 0;
    auto same = [&](const std::string& u) {
      return u == f || (term && u.rfind("Localization at ", 0) == 0 && what(u) == what(f));
    };
    if (std::none_of(unique.begin(), unique.end(), same)) { unique.push_back(f); }
  }
  if (unique.empty()) { return true; }
  std::string message = "layout audit at \"" + file + "\": " + std::to_string(unique.size()) + " finding(s)";
  for (const std::string& f : unique) { message += "\n  " + f; }
  return Fail(message);
}

// Gives the findings of the first attempt that covers every size. When all attempts fail the
// result is empty and `error` tells of the last one, so the caller has to test `error`, not the
// list.
std::vector<std::string> ScriptRunner::AuditInACopy(const std::string& file,
                                                    const std::vector<std::pair<int, int>>& windows,
                                                    std::string& error) {
  // A copy holds only the forking thread; one forked while another thread held a lock it then needs (the
  // allocator's, a queue's) stalls for good. It reports after every size, so a copy silent for that long is
  // stalled, not slow, and a fresh copy takes over.
  constexpr int StallMilliseconds = 20000;
  constexpr int Attempts = 3;
  for (int attempt = 1; attempt <= Attempts; ++attempt) {
    // A fresh list for each attempt, so that what a failed copy had already reported is not
    // counted again by the next.
    std::vector<std::string> findings;
    error.clear();
    if (CopyAudits(file, windows, StallMilliseconds, findings, error)) { return findings; }
  }
  return {};
}

// One attempt: forks a child that audits each size and writes lines into a pipe, "finding ..." for
// each finding and "seen" once a size is done. The parent collects them until the pipe closes or
// stays silent too long. It succeeds only when there are as many "seen" lines as windows.
bool ScriptRunner::CopyAudits(const std::string& file, const std::vector<std::pair<int, int>>& windows,
                              int stallMilliseconds, std::vector<std::string>& findings, std::string& error) {
  const bool pictures = Engine::Settings::GetBool(ScreenshotsSetting, true) && _app.RenderBackend() != nullptr;
  std::string stem = file;
  // Takes the extension off so that the pictures can be named after the step: "menu.json" gives
  // "menu-800x600.png". A name that is nothing but the extension stays whole.
  for (const char* extension : {".json", ".png"}) {
    size_t n = std::char_traits<char>::length(extension);
    if (stem.size() > n && stem.compare(stem.size() - n, n, extension) == 0) { stem.resize(stem.size() - n); }
  }
  int fds[2];
  if (pipe(fds) != 0) {
    error = std::string("no pipe for the copy: ") + std::strerror(errno);
    return false;
  }
  // Unwritten stdio output would be duplicated in the child's memory by the fork and could then
  // appear twice.
  std::fflush(nullptr);
  pid_t child = fork();
  if (child < 0) {
    error = std::string("cannot fork the copy: ") + std::strerror(errno);
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  if (child == 0) {
    // The copy: only this thread runs in it, it stores nothing, and it leaves without the quit path.
    close(fds[0]);
    // Done before any frame is stepped in the child, since the game may change preferences while
    // it lays itself out.
    _app.Preferences().KeepInMemory();
    auto send = [&](const std::string& out) {
      // write may take only part of the data, so it is repeated from where it stopped. If it fails
      // the child exits, and the parent notices from the missing "seen" lines.
      for (size_t at = 0; at < out.size();) {
        ssize_t n = write(fds[1], out.data() + at, out.size() - at);
        if (n <= 0) { _exit(1); }
        at += static_cast<size_t>(n);
      }
    };
    for (const auto& [w, h] : windows) {
      ResizeTo(w, h);
      // A new size is laid out over a few frames (the canvas scalers, then the orientation's layouts); they
      // take no game time, so no tween, timer or count moves on meanwhile.
      for (int i = 0; i < 4 && !_app.HasQuit(); ++i) { _app.Step(0.0f); }
      std::string out;
      for (const std::string& f : LayoutAudit::Check()) { out += "finding " + f + "\n"; }
      std::string ignored;
      // A picture that cannot be saved does not fail the audit; its error text is dropped.
      if (pictures) {
        _app.RenderBackend()->SaveScreenshot(stem + "-" + std::to_string(w) + "x" + std::to_string(h) + ".png",
                                             ignored);
      }
      // Findings and the "seen" mark go out together after each size, which also restarts the
      // parent's stall timer.
      send(out + "seen\n");
    }
    _exit(0);
  }
  // The parent must give up its own write end, or read would never report the end of the pipe
  // after the child exits.
  close(fds[1]);
  std::string in;
  char buffer[4096];
  size_t seen = 0;
  bool stalled = false;
  for (;;) {
    pollfd p{fds[0], POLLIN, 0};
    // The time limit starts anew with every poll, so it bounds the silence between reports and not
    // the whole audit.
    int ready = poll(&p, 1, stallMilliseconds);
    if (ready < 0 && errno == EINTR) { continue; }
    // Zero is a timeout and a negative value a failed poll; either way the child is killed, so
    // that the waitpid below cannot hang on it.
    if (ready <= 0) {
      stalled = true;
      kill(child, SIGKILL);
      break;
    }
    ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) { continue; }
    // Zero means that the child has closed its end, normally by exiting.
    if (n <= 0) { break; }
    in.append(buffer, static_cast<size_t>(n));
  }
  close(fds[0]);
  int status = 0;
  // Reaps the child so that no zombie stays behind. The exit status is not consulted; the count of
  // "seen" lines decides.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
  std::istringstream lines(in);
  for (std::string line; std::getline(lines, line);) {
    if (line == "seen") {
      ++seen;
    } else if (line.rfind("finding ", 0) == 0) {
      // 8 is the length of "finding ", the prefix the child put in front.
      findings.push_back(line.substr(8));
    }
  }
  // A child that died early falls short here: 2 marks for 3 windows give "stopped after 2 of 3
  // sizes".
  if (seen == windows.size()) { return true; }
  error = "the copy that looks at the other window sizes " + std::string(stalled ? "stalled" : "stopped") + " after " +
          std::to_string(seen) + " of " + std::to_string(windows.size()) + " sizes";
  return false;
}

// With pictures switched off the step still audits the layout, so the same script makes the same
// checks either way. A missing backend counts as a failed save only when pictures are on.
bool ScriptRunner::Screenshot(const Arguments& a) {
  // CI runs the walks for their checks and leaves the pictures out (RUZARUVI_HARNESS_SCREENSHOTS=off).
  if (Engine::Settings::GetBool(ScreenshotsSetting, true)) {
    std::string error;
    if (_app.RenderBackend() == nullptr || !_app.RenderBackend()->SaveScreenshot(a.words[0], error)) {
      return Fail("cannot save the screenshot \"" + a.words[0] + "\"" + (error.empty() ? "" : ": " + error));
    }
  }
  return AuditLayout(a.words[0]);
}

bool ScriptRunner::QuitApp(const Arguments&) {
  // Lets Run tell a quit the script asked for, which ends it with success, from one the game made
  // by itself.
  _quitCommand = true;
  _app.QuitNow();
  return true;
}

// Tests the condition once without stepping the game. It also describes what was found in `state`,
// which Until puts into its timeout message.
bool ScriptRunner::Holds(const Arguments& a, std::string& state) const {
  const std::string& kind = a.words[0];
  if (kind == "active" || kind == "inactive") {
    // Active means that FindObject finds it, so an object that does not exist counts as inactive
    // too.
    bool active = FindObject(a.words[1]) != nullptr;
    state = active ? "it is active" : "it is not active";
    return active == (kind == "active");
  }
  if (kind == "text") {
    Engine::GameObject* o = FindObject(a.words[1]);
    if (o == nullptr) {
      state = "it is not active";
      return false;
    }
    std::optional<std::string> text = SceneDump::TextOf(o);
    if (!text) {
      state = "it has no text";
      return false;
    }
    state = "its text is \"" + *text + "\"";
    // Part of the text is enough: "Settings" matches "Settings menu", and an empty text matches
    // whatever the object shows.
    return text->find(a.text) != std::string::npos;
  }
  if (kind == "pref") {
    bool isNumber = false;
    auto stored = StoredPreference(a.words[1], isNumber);
    if (!stored) {
      state = "it is not stored";
      return false;
    }
    state = "it is " + (isNumber ? *stored : "\"" + *stored + "\"");
    if (!a.hasValue || *stored == a.text) { return true; }
    double want = 0;
    double have = 0;
    // Numbers that are written differently still match, such as a stored 1 and a wanted "1.0".
    // Both are narrowed to float, the precision in which a float preference is kept. Strings must
    // be equal exactly.
    return isNumber && ParseNumber(a.text, want) && ParseNumber(*stored, have) &&
           static_cast<float>(want) == static_cast<float>(have);
  }
  // Only `idle` is left here, because UntilCondition refuses any other kind.
  std::size_t unsettled = Engine::Net::HttpService::Shared().UnsettledTransfers();
  state = std::to_string(unsettled) + " web request" + (unsettled == 1 ? "" : "s") + " not settled";
  return unsettled == 0;
}

// Steps frames until the condition holds. The limit is real time, not game time, because what is
// waited for may be a web request, which does not speed up with the frames.
bool ScriptRunner::Until(const Arguments& a) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const auto bound = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(a.number));
  const auto pace = std::chrono::milliseconds(1);
  auto nextFrame = start;
  const std::string& condition = a.condition;
  std::string state;
  // The condition is tested before the quit and the time limit, so one that already holds passes
  // even with 0 seconds.
  while (!Holds(a, state)) {
    if (_app.HasQuit()) { return Fail("the game quit while waiting: " + condition); }
    auto now = Clock::now();
    if (now - start >= bound) {
      std::ostringstream seconds;
      seconds << a.number;
      return Fail("timed out after " + seconds.str() + " s of real time: " + condition + " (" + state + ")");
    }
    // Spaces the frames about a millisecond apart, so that waiting does not keep a core busy or
    // run game time far ahead of the real events.
    if (now < nextFrame) { std::this_thread::sleep_until(nextFrame); }
    // A slow frame is not made up for: due at 10 ms but reached at 50 ms, the next is due at
    // max(11, 50) = 50, not in a burst of forty.
    nextFrame = std::max(nextFrame + pace, now);
    Frame();
  }
  return true;
}

// Runs the lines in order and stops at the first failure, with _error reading like `walk.txt:12:
// target "#Play" not found (in "tap #Play")`. Blank and comment lines are counted too, so the
// number matches the script file.
bool ScriptRunner::Run(const std::string& text, const std::string& scriptName) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  _quitLine.clear();
  while (std::getline(in, line)) {
    ++number;
    // `quit` ends the script where it stands.
    if (_quitCommand && _app.HasQuit()) { return true; }
    std::string where = scriptName + ":" + std::to_string(number);
    if (!_quitLine.empty()) {
      // The game quit by itself (the back key on the main screen): the rest cannot run, and a script that
      // meant to check something there must not pass for having checked it.
      std::string tokenError;
      // Blank lines and comments lose nothing by not running, so they may follow the quit. A line
      // that cannot be split counts as one that did not run.
      if (Tokenize(line, tokenError).empty() && tokenError.empty()) { continue; }
      _error = where + ": the game quit after " + _quitLine + ", so this line and the rest did not run (in \"" + line +
               "\")";
      return false;
    }
    if (!Execute(line)) {
      _error = where + ": " + _error + " (in \"" + line + "\")";
      return false;
    }
    // Remembers the line after which the game quit by itself. That is no failure yet: if no
    // command follows, the script still succeeds.
    if (_app.HasQuit() && !_quitCommand) { _quitLine = where + " (\"" + line + "\")"; }
  }
  return true;
}
