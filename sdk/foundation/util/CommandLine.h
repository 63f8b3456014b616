#pragma once

// Runs an external command without a shell: the argument text is split into words (double quotes group
// words, a backslash escapes a quote), the program is started directly, and its output and error
// streams are captured line by line (each non-empty line trimmed, with a line break), separately and
// together in arrival order. A window of its own is a notion of other platforms and is ignored.

#include <exception>
#include <string>
#include <vector>

namespace Qavix::Core::Util {

struct CommandLineResults {
  CommandLineResults(int exitCode, std::string stdOut, std::string stdErr, std::string combinedOutput)
      : ExitCode(exitCode),
        StdOut(std::move(stdOut)),
        StdErr(std::move(stdErr)),
        CombinedOutput(std::move(combinedOutput)) {}
  explicit CommandLineResults(std::exception_ptr exception) : Exception(std::move(exception)) {}

  int ExitCode = 0;
  std::string StdOut;
  std::string StdErr;
  std::string CombinedOutput;
  std::exception_ptr Exception;
};

class CommandLine {
 public:
  static constexpr size_t MaxArgumentsLength = 1536;

  static CommandLineResults RunSpecific(const std::string& command, const std::string& arguments, bool showCmdWindow);
  static CommandLineResults Run(const std::string& command, const std::string& arguments) {
    return RunSpecific(command, arguments, false);
  }
  // A non-zero exit code throws with the combined output; a failed run throws its exception.
  static CommandLineResults RunAndThrowOnError(const std::string& command, const std::string& arguments);

  static std::vector<std::string> SplitArguments(const std::string& arguments);
};

}  // namespace Qavix::Core::Util
