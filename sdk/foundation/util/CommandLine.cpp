#include "sdk/foundation/util/CommandLine.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "sdk/foundation/results/Preconditions.h"
#include "sdk/foundation/util/StringUtil.h"
#include "sdk/foundation/util/SystemExceptions.h"

extern char** environ;

namespace Qavix::Core::Util {
namespace {

struct Capture {
  std::string pending;
  std::string text;
};

void TakeLines(Capture& capture, std::string& combined, std::mutex& lock, bool flush) {
  size_t start = 0;
  for (;;) {
    size_t end = capture.pending.find('\n', start);
    if (end == std::string::npos) break;
    std::string line = StringUtil::Trim(capture.pending.substr(start, end - start));
    if (!line.empty()) {
      capture.text += line + "\n";
      std::lock_guard guard(lock);
      combined += line + "\n";
    }
    start = end + 1;
  }
  capture.pending.erase(0, start);
  if (flush) {
    std::string line = StringUtil::Trim(capture.pending);
    if (!line.empty()) {
      capture.text += line + "\n";
      std::lock_guard guard(lock);
      combined += line + "\n";
    }
    capture.pending.clear();
  }
}

}  // namespace

std::vector<std::string> CommandLine::SplitArguments(const std::string& arguments) {
  std::vector<std::string> words;
  std::string current;
  bool inQuotes = false, any = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    char c = arguments[i];
    if (c == '\\' && i + 1 < arguments.size() && arguments[i + 1] == '"') {
      current += '"';
      any = true;
      ++i;
    } else if (c == '"') {
      inQuotes = !inQuotes;
      any = true;
    } else if (!inQuotes && std::isspace(static_cast<unsigned char>(c))) {
      if (any) words.push_back(current);
      current.clear();
      any = false;
    } else {
      current += c;
      any = true;
    }
  }
  if (any) words.push_back(current);
  return words;
}

CommandLineResults CommandLine::RunSpecific(const std::string& command, const std::string& arguments, bool) {
  if (!Preconditions::True(arguments.size() <= MaxArgumentsLength, "arguments.Length <= {0}", MaxArgumentsLength)) {
    throw ArgumentException("Command line argument string is too long!");
  }
  try {
    int outPipe[2], errPipe[2];
    if (pipe2(outPipe, O_CLOEXEC) != 0) throw GeneralException(std::strerror(errno));
    if (pipe2(errPipe, O_CLOEXEC) != 0) {
      close(outPipe[0]);
      close(outPipe[1]);
      throw GeneralException(std::strerror(errno));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    std::vector<std::string> words = SplitArguments(arguments);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(command.c_str()));
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int spawned = posix_spawnp(&pid, command.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(outPipe[1]);
    close(errPipe[1]);
    if (spawned != 0) {
      close(outPipe[0]);
      close(errPipe[0]);
      throw GeneralException("Could not start " + command + ": " + std::strerror(spawned));
    }
    Capture out, err;
    std::string combined;
    std::mutex lock;
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    int open = 2;
    char buffer[4096];
    while (open > 0) {
      if (poll(fds, 2, -1) < 0) {
        if (errno == EINTR) continue;
        break;
      }
      for (int i = 0; i < 2; ++i) {
        if (fds[i].fd < 0 || (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
        ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
        Capture& capture = i == 0 ? out : err;
        if (n > 0) {
          capture.pending.append(buffer, static_cast<size_t>(n));
          TakeLines(capture, combined, lock, false);
        } else if (n == 0 || errno != EINTR) {
          TakeLines(capture, combined, lock, true);
          close(fds[i].fd);
          fds[i].fd = -1;
          --open;
        }
      }
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    return CommandLineResults(exitCode, out.text, err.text, combined);
  } catch (...) { return CommandLineResults(std::current_exception()); }
}

CommandLineResults CommandLine::RunAndThrowOnError(const std::string& command, const std::string& arguments) {
  CommandLineResults results = Run(command, arguments);
  if (results.Exception) std::rethrow_exception(results.Exception);
  if (results.ExitCode != 0) throw GeneralException(results.CombinedOutput);
  return results;
}

}  // namespace Qavix::Core::Util
