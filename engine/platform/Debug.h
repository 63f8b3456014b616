#pragma once

// Console and error output of the engine.
//
// Every message goes to the registered handlers (the game installs its file log here) and, while the
// console is on, those of the console's minimum level and above to the terminal: stdout for logs, stderr
// for warnings, errors and exceptions. The minimum is Warning, so a player's terminal shows what went
// wrong while the file log keeps everything. Exceptions that escape a
// component callback, a routine, a tween callback or a repeating call are caught by the host and arrive
// here as LogType::Exception with the callback named in `context`; the frame then goes on.
//
// Safe to call from any thread. Handlers run on the calling thread, outside the lock, so a handler may log.

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogType { Log, Warning, Error, Exception };

class Debug {
 public:
  using Handler = std::function<void(LogType type, const std::string& message, const std::string& context)>;

  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  // The exception's what() (or "unknown exception") is the message; context tells where it was caught.
  static void LogException(const std::exception_ptr& error, std::string_view context = {});
  static void Write(LogType type, std::string_view message, std::string_view context = {});

  // Returns an id for RemoveHandler.
  static int AddHandler(Handler handler);
  static void RemoveHandler(int id);

  static void SetConsoleEnabled(bool enabled);
  static bool ConsoleEnabled();
  static void SetConsoleMinimum(LogType minimum);
  static LogType ConsoleMinimum();

  // What the exception says, for messages.
  static std::string Describe(const std::exception_ptr& error);
};

}  // namespace Engine
