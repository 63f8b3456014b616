// Runs the loopback services on 127.0.0.1 so the game can be pointed at them by hand:
//   services_server [--app-id ID] [--offers] [--experiment NAME=VARIANT[:KEY=VALUE,...]]...
// It prints the base address and serves until standard input closes or a line "quit" arrives. The
// app id defaults to the game's own, so `ruzaruvi --set services.base=ADDRESS` logs in as it is.
// --offers switches the exclusive offers, the win offer and the themed items they grant on.

#include "tools/loopback/GameExperiments.h"
#include "tools/loopback/ServicesServer.h"

#include <iostream>
#include <map>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  Loopback::ServicesServer::Options options;
  options.appId = "7318642";
  std::vector<std::string> experiments;
  bool offers = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--app-id" && i + 1 < argc) {
      options.appId = argv[++i];
    } else if (arg == "--offers") {
      offers = true;
    } else if (arg == "--experiment" && i + 1 < argc) {
      experiments.emplace_back(argv[++i]);
    } else if (arg == "--help") {
      std::cout << "usage: services_server [--app-id ID] [--offers] [--experiment NAME=VARIANT[:KEY=VALUE,...]]...\n";
      return 0;
    } else {
      std::cerr << "services_server: unknown argument " << arg << "\n";
      return 2;
    }
  }
  Loopback::ServicesServer server(options);
  // The game's whole experiment set answers; --experiment replaces single assignments of it.
  std::map<std::string, Loopback::ExperimentConfig> overrides;
  for (const auto& e : experiments) {
    std::string name;
    Loopback::ExperimentConfig config;
    if (Loopback::GameExperiments::ParseSpec(e, name, config)) overrides[name] = config;
  }
  Loopback::GameExperiments::Register(server, overrides);
  if (!server.Start()) {
    std::cerr << "services_server: cannot bind 127.0.0.1\n";
    return 1;
  }
  if (offers) {
    // The content address is known once the server listens.
    const std::string base = server.BaseUrl();
    for (auto& [name, config] : Loopback::GameExperiments::Offers(base.substr(0, base.size() - 1))) {
      if (overrides.count(name) == 0) { server.SetExperiment(name, config); }
    }
  }
  std::cout << server.BaseUrl() << std::endl;
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line == "quit") break;
  }
  server.Stop();
  return 0;
}
