// The random-input soak of the running game, against the loopback services in this process:
//   ruzaruvi_soak [--seed N] [--steps N] [--seconds S] [--step-seconds S] [--dir DIR] [--seen] [--prefs FILE]
//                 [--offline] [--replay STEPS_FILE]
// A seed (a new one when none is given, printed first) chooses every step; --steps and --seconds bound the
// run (real time; the step under way finishes). The run's folder (DIR, else a new one under the temporary
// folder) holds the game's data and the steps file. --seen starts as a player who accepted the terms and
// saw the first-time notices, --prefs from that preferences file; --offline runs without the services (the build's
// settings name none). --replay runs the lines of a steps file instead of planned steps. Exit status: 0 clean, 1 a
// broken promise or a line that could not be carried out, 2 a bad command line, 3 a hang; a crash or a sanitizer report
// ends it as they do. A failure prints the seed and the steps.

#include "app/soak/Soak.h"
#include "tools/loopback/GameExperiments.h"
#include "tools/loopback/ServicesServer.h"

#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

namespace {

bool Number(const char* text, double& out) {
  char* end = nullptr;
  out = std::strtod(text, &end);
  return end != text && *end == '\0' && out >= 0;
}

int Usage() {
  std::cerr << "usage: ruzaruvi_soak [--seed N] [--steps N] [--seconds S] [--step-seconds S] [--dir DIR] [--seen] "
               "[--prefs FILE] [--offline] [--replay STEPS_FILE]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Soak::Options options;
  options.seed = std::random_device{}() % 1000000u;
  bool offline = false;
  std::string replay;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    double value = 0;
    if (arg == "--seed" && hasValue && Number(argv[i + 1], value)) {
      options.seed = static_cast<std::uint64_t>(value);
      ++i;
    } else if (arg == "--steps" && hasValue && Number(argv[i + 1], value)) {
      options.maxSteps = static_cast<long>(value);
      ++i;
    } else if (arg == "--seconds" && hasValue && Number(argv[i + 1], value)) {
      options.maxSeconds = value;
      ++i;
    } else if (arg == "--step-seconds" && hasValue && Number(argv[i + 1], value) && value > 0) {
      options.stepSeconds = value;
      ++i;
    } else if (arg == "--dir" && hasValue) {
      options.folder = argv[++i];
    } else if (arg == "--replay" && hasValue) {
      replay = argv[++i];
    } else if (arg == "--prefs" && hasValue) {
      options.preferences = std::filesystem::absolute(argv[++i]);
    } else if (arg == "--seen") {
      options.seenPlayer = true;
    } else if (arg == "--offline") {
      offline = true;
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

  Loopback::ServicesServer::Options serverOptions;
  serverOptions.appId = "7318642";  // the game's own, from its settings
  Loopback::ServicesServer server(serverOptions);
  if (!offline) {
    Loopback::GameExperiments::Register(
        server, Loopback::GameExperiments::Missions({{"O", "OpenDailyMissions"}, {"P", "PlayGame"}, {"H", "UseHint"}}));
    if (!server.Start()) {
      std::cerr << "ruzaruvi_soak: the loopback services cannot bind 127.0.0.1\n";
      return 1;
    }
    const std::string base = server.BaseUrl().substr(0, server.BaseUrl().size() - 1);
    for (auto& [name, config] : Loopback::GameExperiments::Offers(base)) { server.SetExperiment(name, config); }
    options.settings = {"services.base=" + base, "game.webAddress=" + base};
  }
  const Soak::Figures figures = Soak(options).Run();
  if (!offline) { server.Stop(); }
  return figures.failures.empty() ? 0 : 1;
}
