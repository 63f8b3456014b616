// The random-input soak of the running game, against the loopback services in this process:
//   ruzaruvi_soak [--seed N] [--steps N] [--seconds S] [--step-seconds S] [--dir DIR] [--seen] [--prefs FILE]
//                 [--offline] [--replay STEPS_FILE] [--in-process]
// A seed (a new one when none is given, printed first) chooses every step; --steps and --seconds bound the
// run (real time; the step under way finishes). The run's folder (DIR, else a new one under the temporary
// folder) holds the game's data and the steps file. --seen starts as a player who accepted the terms and
// saw the first-time notices, --prefs from that preferences file; --offline runs without the services (the
// build's settings name none). --replay runs the lines of a steps file instead of planned steps.
// Each start of the game is a process of its own, as a player's is: this program serves the loopback
// services and starts itself once per start (with --session, which carries the run from one process to the
// next); --in-process starts the game again in one process instead.
// Exit status: 0 clean, 1 a broken promise, a line that could not be carried out or a game process that
// crashed, 2 a bad command line, 3 a hang. A failure prints the seed and the steps.

#include "app/soak/Soak.h"
#include "tools/loopback/GameExperiments.h"
#include "tools/loopback/ServicesServer.h"

#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

extern char** environ;

namespace {

bool Number(const char* text, double& out) {
  char* end = nullptr;
  out = std::strtod(text, &end);
  return end != text && *end == '\0' && out >= 0;
}

int Usage() {
  std::cerr << "usage: ruzaruvi_soak [--seed N] [--steps N] [--seconds S] [--step-seconds S] [--dir DIR] [--seen] "
               "[--prefs FILE] [--offline] [--replay STEPS_FILE] [--in-process]\n";
  return 2;
}

// Runs one process of the run and waits for it; its exit status, or 128 + the signal that ended it.
int RunSession(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) { argv.push_back(const_cast<char*>(a.c_str())); }
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0) {
    std::cerr << "ruzaruvi_soak: cannot start a game process: " << std::strerror(errno) << "\n";
    return 1;
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  if (WIFEXITED(status)) { return WEXITSTATUS(status); }
  return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

}  // namespace

int main(int argc, char** argv) {
  Soak::Options options;
  options.seed = std::random_device{}() % 1000000u;
  bool offline = false;
  bool inProcess = false;
  std::string replay;
  std::string services;
  // The run's own options, handed on to each of its processes.
  std::vector<std::string> forwarded;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    double value = 0;
    if (arg == "--seed" && hasValue && Number(argv[i + 1], value)) {
      options.seed = static_cast<std::uint64_t>(value);
      ++i;
    } else if (arg == "--steps" && hasValue && Number(argv[i + 1], value)) {
      options.maxSteps = static_cast<long>(value);
      forwarded.insert(forwarded.end(), {arg, argv[++i]});
    } else if (arg == "--seconds" && hasValue && Number(argv[i + 1], value)) {
      options.maxSeconds = value;
      forwarded.insert(forwarded.end(), {arg, argv[++i]});
    } else if (arg == "--step-seconds" && hasValue && Number(argv[i + 1], value) && value > 0) {
      options.stepSeconds = value;
      forwarded.insert(forwarded.end(), {arg, argv[++i]});
    } else if (arg == "--dir" && hasValue) {
      options.folder = argv[++i];
    } else if (arg == "--replay" && hasValue) {
      replay = std::filesystem::absolute(argv[++i]).string();
      forwarded.insert(forwarded.end(), {arg, replay});
    } else if (arg == "--prefs" && hasValue) {
      options.preferences = std::filesystem::absolute(argv[++i]);
      forwarded.insert(forwarded.end(), {arg, options.preferences.string()});
    } else if (arg == "--seen") {
      options.seenPlayer = true;
      forwarded.push_back(arg);
    } else if (arg == "--offline") {
      offline = true;
      forwarded.push_back(arg);
    } else if (arg == "--in-process") {
      inProcess = true;
    } else if (arg == "--session" && hasValue) {
      options.session = argv[++i];
    } else if (arg == "--services" && hasValue) {
      services = argv[++i];
    } else if (arg == "--help") {
      Usage();
      return 0;
    } else {
      std::cerr << "ruzaruvi_soak: bad argument \"" << arg << "\"\n";
      return Usage();
    }
  }
  if (!replay.empty()) {
    std::ifstream in(replay);
    if (!in) {
      std::cerr << "ruzaruvi_soak: cannot read \"" << replay << "\"\n";
      return 2;
    }
    for (std::string line; std::getline(in, line);) { options.replay.push_back(line); }
  }
  auto pointAt = [&](const std::string& base) {
    options.settings = {"services.base=" + base, "game.webAddress=" + base};
  };

  // One process of a run: from one start of the game to the next restart.
  if (!options.session.empty()) {
    if (!services.empty()) { pointAt(services); }
    const Soak::Figures figures = Soak(options).Run();
    if (figures.restartNext) { return Soak::RestartExitStatus; }
    return figures.failures.empty() ? 0 : 1;
  }

  if (options.folder.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ruzaruvi-soak-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      std::cerr << "ruzaruvi_soak: cannot make a folder under " << std::filesystem::temp_directory_path() << "\n";
      return 1;
    }
    options.folder = pattern;
  } else if (std::filesystem::exists(options.folder / "data")) {
    // A run starts on a folder of its own: an earlier run's data would make another run of the seed.
    std::filesystem::remove_all(options.folder / "data");
  }
  options.folder = std::filesystem::absolute(options.folder);

  Loopback::ServicesServer::Options serverOptions;
  serverOptions.appId = "7318642";  // the game's own, from its settings
  Loopback::ServicesServer server(serverOptions);
  std::string base;
  if (!offline) {
    Loopback::GameExperiments::Register(
        server, Loopback::GameExperiments::Missions({{"O", "OpenDailyMissions"}, {"P", "PlayGame"}, {"H", "UseHint"}}));
    if (!server.Start()) {
      std::cerr << "ruzaruvi_soak: the loopback services cannot bind 127.0.0.1\n";
      return 1;
    }
    base = server.BaseUrl().substr(0, server.BaseUrl().size() - 1);
    for (auto& [name, config] : Loopback::GameExperiments::Offers(base)) { server.SetExperiment(name, config); }
  }

  int status = 0;
  if (inProcess) {
    if (!base.empty()) { pointAt(base); }
    status = Soak(options).Run().failures.empty() ? 0 : 1;
  } else {
    const std::filesystem::path session = options.folder / "session";
    std::filesystem::remove(session);
    std::vector<std::string> args = {
        argv[0],     "--seed",        std::to_string(options.seed), "--dir", options.folder.string(),
        "--session", session.string()};
    args.insert(args.end(), forwarded.begin(), forwarded.end());
    if (!base.empty()) { args.insert(args.end(), {"--services", base}); }
    while ((status = RunSession(args)) == Soak::RestartExitStatus) {}
    if (status > 128) {
      // The game's process crashed (a sanitizer report ends it so too): what it printed is above.
      std::cout << "soak: FAILED: a game process of seed " << options.seed << " ended by signal " << status - 128
                << "; the steps (" << (options.folder / "steps.txt").string() << "):\n";
      std::ifstream in(options.folder / "steps.txt");
      for (std::string line; std::getline(in, line);) { std::cout << "  " << line << "\n"; }
      std::cout << "soak: replay these lines with --seed " << options.seed << " --replay "
                << (options.folder / "steps.txt").string() << std::endl;
      status = 1;
    }
  }
  if (!offline) { server.Stop(); }
  return status;
}
