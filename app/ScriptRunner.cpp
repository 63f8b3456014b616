#include "app/ScriptRunner.h"

#include "app/SceneDump.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/RenderBackend.h"
#include "engine/platform/ScreenState.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"

#include <cmath>
#include <fstream>
#include <sstream>

using Engine::PlatformEvent;
using Engine::Vector2;

namespace {

bool ParseNumber(const std::string& s, double& out) {
  if (s.empty()) { return false; }
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(out);
}

bool ParseCount(const std::string& s, long& out) {
  if (s.empty() || s.size() > 9) { return false; }
  for (char c : s) {
    if (c < '0' || c > '9') { return false; }
  }
  out = std::stol(s);
  return true;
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

bool ScriptRunner::Fail(std::string message) {
  _error = std::move(message);
  return false;
}

void ScriptRunner::Frame() {
  if (_beforeFrame) { _beforeFrame(); }
  _app.Step(FrameSeconds);
}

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
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') { ++i; }
    tokens.push_back(line.substr(start, i - start));
  }
  return tokens;
}

std::optional<Vector2> ScriptRunner::ResolveTarget(const std::string& target) {
  float height = static_cast<float>(_app.Screen().Profile().height);
  if (target.size() > 1 && target[0] == '@') {
    auto comma = target.find(',');
    double x = 0;
    double y = 0;
    if (comma == std::string::npos || !ParseNumber(target.substr(1, comma - 1), x) ||
        !ParseNumber(target.substr(comma + 1), y)) {
      _error = "bad screen point \"" + target + "\" (want @X,Y)";
      return std::nullopt;
    }
    return Vector2{static_cast<float>(x), height - static_cast<float>(y)};
  }
  Engine::GameObject* o = nullptr;
  if (target.size() > 1 && target[0] == '#') {
    o = Engine::GameObject::FindWithTag(target.substr(1));
  } else if (!target.empty() && target[0] != '"') {
    o = Engine::GameObject::Find(target);
  }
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

bool ScriptRunner::Execute(const std::string& line) {
  _error.clear();
  std::string tokenError;
  auto t = Tokenize(line, tokenError);
  if (!tokenError.empty()) { return Fail(tokenError); }
  if (t.empty()) { return true; }
  if (_app.HasQuit()) { return Fail("the app has already quit"); }
  const std::string& cmd = t[0];
  auto args = [&](size_t min, size_t max) {
    if (t.size() - 1 < min || t.size() - 1 > max) {
      _error = "\"" + cmd + "\" takes " +
               (min == max ? std::to_string(min) : std::to_string(min) + " to " + std::to_string(max)) + " argument" +
               (max == 1 ? "" : "s");
      return false;
    }
    return true;
  };
  if (cmd == "wait") {
    double s = 0;
    if (!args(1, 1)) { return false; }
    if (!ParseNumber(t[1], s) || s < 0) { return Fail("wait wants seconds, not \"" + t[1] + "\""); }
    // Whole frames until at least that much time has passed.
    long frames = static_cast<long>(std::ceil(s / FrameSeconds - 1e-6));
    for (long i = 0; i < frames && !_app.HasQuit(); ++i) { Frame(); }
    return true;
  }
  if (cmd == "frames") {
    long n = 0;
    if (!args(1, 1)) { return false; }
    if (!ParseCount(t[1], n)) { return Fail("frames wants a count, not \"" + t[1] + "\""); }
    for (long i = 0; i < n && !_app.HasQuit(); ++i) { Frame(); }
    return true;
  }
  if (cmd == "tap") {
    if (!args(1, 1)) { return false; }
    auto p = ResolveTarget(t[1]);
    if (!p) { return false; }
    _app.PostEvent(PlatformEvent::Pointer(PlatformEvent::Type::PointerDown, 0, *p));
    Frame();
    _app.PostEvent(PlatformEvent::Pointer(PlatformEvent::Type::PointerUp, 0, *p));
    Frame();
    return true;
  }
  if (cmd == "drag") {
    if (!args(2, 3)) { return false; }
    auto from = ResolveTarget(t[1]);
    if (!from) { return false; }
    auto to = ResolveTarget(t[2]);
    if (!to) { return false; }
    double seconds = DefaultDragSeconds;
    if (t.size() == 4 && (!ParseNumber(t[3], seconds) || seconds < 0)) {
      return Fail("drag wants seconds, not \"" + t[3] + "\"");
    }
    long steps = std::max(2L, static_cast<long>(std::lround(seconds / FrameSeconds)));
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
  if (cmd == "key") {
    if (!args(1, 1)) { return false; }
    Engine::KeyCode key = Engine::KeyCodeFromName(t[1]);
    if (key == Engine::KeyCode::None) { return Fail("unknown key \"" + t[1] + "\""); }
    _app.PostEvent(PlatformEvent::Key(PlatformEvent::Type::KeyDown, key));
    Frame();
    _app.PostEvent(PlatformEvent::Key(PlatformEvent::Type::KeyUp, key));
    Frame();
    return true;
  }
  if (cmd == "text") {
    if (!args(1, 1)) { return false; }
    if (t[1].empty() || t[1][0] != '"') { return Fail("text wants a quoted text, e.g. text \"hello\""); }
    if (_app.Input().TextFocus() == nullptr) { return Fail("no text input has the focus"); }
    _app.PostEvent(PlatformEvent::Typed(t[1].substr(1)));
    Frame();
    return true;
  }
  if (cmd == "pause" || cmd == "resume") {
    if (!args(0, 0)) { return false; }
    _app.SetPaused(cmd == "pause");
    return true;
  }
  if (cmd == "focus" || cmd == "online") {
    if (!args(1, 1)) { return false; }
    if (t[1] != "on" && t[1] != "off") { return Fail(cmd + " wants on or off, not \"" + t[1] + "\""); }
    bool on = t[1] == "on";
    if (cmd == "focus") {
      _app.SetFocused(on);
    } else {
      Engine::Reachability::SetOnline(on);
    }
    return true;
  }
  if (cmd == "resize") {
    long w = 0;
    long h = 0;
    if (!args(2, 2)) { return false; }
    if (!ParseCount(t[1], w) || !ParseCount(t[2], h) || w <= 0 || h <= 0 || w > 16384 || h > 16384) {
      return Fail("resize wants a width and a height in pixels");
    }
    _app.Screen().Resize(static_cast<int>(w), static_cast<int>(h));
    if (_app.RenderBackend() != nullptr) { _app.RenderBackend()->Resize(static_cast<int>(w), static_cast<int>(h)); }
    Engine::Application::RequestRedraw();
    return true;
  }
  if (cmd == "dump") {
    if (!args(1, 1)) { return false; }
    if (!WriteFile(t[1], SceneDump::ToJson())) { return Fail("cannot write \"" + t[1] + "\""); }
    return true;
  }
  if (cmd == "screenshot") {
    if (!args(1, 1)) { return false; }
    std::string error;
    if (_app.RenderBackend() == nullptr || !_app.RenderBackend()->SaveScreenshot(t[1], error)) {
      return Fail("cannot save the screenshot \"" + t[1] + "\"" + (error.empty() ? "" : ": " + error));
    }
    return true;
  }
  if (cmd == "quit") {
    if (!args(0, 0)) { return false; }
    _app.QuitNow();
    return true;
  }
  return Fail("unknown command \"" + cmd + "\"");
}

bool ScriptRunner::Run(const std::string& text, const std::string& scriptName) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (_app.HasQuit()) {
      // The game quit by itself (e.g. the back key with nothing open): the rest does not run.
      return true;
    }
    if (!Execute(line)) {
      _error = scriptName + ":" + std::to_string(number) + ": " + _error + " (in \"" + line + "\")";
      return false;
    }
  }
  return true;
}
