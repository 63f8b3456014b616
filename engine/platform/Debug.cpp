/*
 * Sends each message to the terminal, if its level passes, and then to the registered handlers.
 * The Log functions all end in Write, which copies what it needs from the shared state under the
 * lock and does the output after letting go of it. The settings and the handler list are guarded
 * by that same mutex.
 */
#include "engine/platform/Debug.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine {

namespace {

struct DebugState {
  std::mutex lock;
  // Shared ownership keeps a handler alive while Write is calling it, even if another thread
  // removes it meanwhile.
  std::vector<std::pair<int, std::shared_ptr<Debug::Handler>>> handlers;
  int nextId = 1;
  bool console = true;
  LogType consoleMinimum = LogType::Warning;
};

DebugState& State() {
  static DebugState state;
  return state;
}

const char* TypeName(LogType type) {
  switch (type) {
    case LogType::Log:
      return "info";
    case LogType::Warning:
      return "warning";
    case LogType::Error:
      return "error";
    case LogType::Exception:
      return "exception";
  }
  return "info";
}

}  // namespace

void Debug::Log(std::string_view message) {
  Write(LogType::Log, message);
}
void Debug::LogWarning(std::string_view message) {
  Write(LogType::Warning, message);
}
void Debug::LogError(std::string_view message) {
  Write(LogType::Error, message);
}

std::string Debug::Describe(const std::exception_ptr& error) {
  if (!error) { return "no exception"; }
  try {
    // The content of an exception_ptr can only be reached by throwing it again and catching it by
    // type.
    std::rethrow_exception(error);
  } catch (const std::exception& e) { return e.what(); } catch (...) {
    return "unknown exception";
  }
}

void Debug::LogException(const std::exception_ptr& error, std::string_view context) {
  Write(LogType::Exception, Describe(error), context);
}

void Debug::Write(LogType type, std::string_view message, std::string_view context) {
  auto& s = State();
  // A snapshot, so a handler may log, add or remove handlers without deadlock. One removed after
  // the copy can still receive this message.
  std::vector<std::shared_ptr<Handler>> handlers;
  bool console;
  {
    std::lock_guard guard(s.lock);
    handlers.reserve(s.handlers.size());
    for (auto& [id, h] : s.handlers) { handlers.push_back(h); }
    // Compares by enumerator order, Log lowest and Exception highest: with the minimum at Error, a
    // Warning stays off the terminal but still reaches the handlers.
    console = s.console && type >= s.consoleMinimum;
  }
  // A string_view need not end in a null character, which %s below relies on.
  std::string msg(message);
  std::string ctx(context);
  if (console) {
    FILE* out = type == LogType::Log ? stdout : stderr;
    if (ctx.empty()) {
      std::fprintf(out, "[%s] %s\n", TypeName(type), msg.c_str());
    } else {
      std::fprintf(out, "[%s] %s (%s)\n", TypeName(type), msg.c_str(), ctx.c_str());
    }
    std::fflush(out);
  }
  for (auto& h : handlers) {
    try {
      (*h)(type, msg, ctx);
    } catch (...) {
      // A failing log handler must not take the logging caller down with it.
    }
  }
}

int Debug::AddHandler(Handler handler) {
  auto& s = State();
  std::lock_guard guard(s.lock);
  // Ids count upwards and are not handed out again after a removal, so a stale id cannot remove a
  // newer handler.
  int id = s.nextId++;
  s.handlers.emplace_back(id, std::make_shared<Handler>(std::move(handler)));
  return id;
}

void Debug::RemoveHandler(int id) {
  auto& s = State();
  std::lock_guard guard(s.lock);
  std::erase_if(s.handlers, [id](const auto& p) { return p.first == id; });
}

void Debug::SetConsoleEnabled(bool enabled) {
  auto& s = State();
  std::lock_guard guard(s.lock);
  s.console = enabled;
}

void Debug::SetConsoleMinimum(LogType minimum) {
  auto& s = State();
  std::lock_guard guard(s.lock);
  s.consoleMinimum = minimum;
}

LogType Debug::ConsoleMinimum() {
  auto& s = State();
  std::lock_guard guard(s.lock);
  return s.consoleMinimum;
}

bool Debug::ConsoleEnabled() {
  auto& s = State();
  std::lock_guard guard(s.lock);
  return s.console;
}

}  // namespace Engine
