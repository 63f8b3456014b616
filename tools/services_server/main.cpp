// Runs the loopback services on 127.0.0.1 so the game can be pointed at them by hand:
//   services_server [--app-id ID] [--experiment NAME=VARIANT[:KEY=VALUE,...]]...
// It prints the base address and serves until standard input closes or a line "quit" arrives.

#include "tools/loopback/ServicesServer.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

void AddExperiment(Loopback::ServicesServer& server, const std::string& spec) {
  auto eq = spec.find('=');
  if (eq == std::string::npos) return;
  Loopback::ExperimentConfig config;
  std::string name = spec.substr(0, eq);
  std::string rest = spec.substr(eq + 1);
  auto colon = rest.find(':');
  config.variant = rest.substr(0, colon);
  if (colon != std::string::npos) {
    std::string vars = rest.substr(colon + 1);
    std::size_t start = 0;
    while (start <= vars.size()) {
      std::size_t comma = vars.find(',', start);
      std::string pair = vars.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      auto e = pair.find('=');
      if (e != std::string::npos) config.variables[pair.substr(0, e)] = pair.substr(e + 1);
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  server.SetExperiment(name, config);
}

}  // namespace

int main(int argc, char** argv) {
  Loopback::ServicesServer::Options options;
  std::vector<std::string> experiments;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--app-id" && i + 1 < argc) {
      options.appId = argv[++i];
    } else if (arg == "--experiment" && i + 1 < argc) {
      experiments.emplace_back(argv[++i]);
    } else if (arg == "--help") {
      std::cout << "usage: services_server [--app-id ID] [--experiment NAME=VARIANT[:KEY=VALUE,...]]...\n";
      return 0;
    } else {
      std::cerr << "services_server: unknown argument " << arg << "\n";
      return 2;
    }
  }
  Loopback::ServicesServer server(options);
  for (const auto& e : experiments) AddExperiment(server, e);
  if (!server.Start()) {
    std::cerr << "services_server: cannot bind 127.0.0.1\n";
    return 1;
  }
  std::cout << server.BaseUrl() << std::endl;
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line == "quit") break;
  }
  server.Stop();
  return 0;
}
