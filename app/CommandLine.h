#pragma once

// The command line of the `ruzaruvi` executable:
//   --help, --version, --data-dir DIR, --headless, --screen WxH, --dpi N, --script FILE, --set key=value,
//   --from-notification (the launch came from a tap on a local notification)

#include <optional>
#include <string>
#include <vector>

struct CommandLine {
  // The largest screen side, in pixels, that --screen and the harness's `resize` accept: a frame buffer
  // beyond it cannot be allocated.
  static constexpr int MaxScreenSide = 16384;

  bool help = false;
  bool version = false;
  bool headless = false;
  std::optional<std::string> dataDir;
  int screenWidth = 540;
  int screenHeight = 960;
  float dpi = 160.0f;
  std::optional<std::string> script;
  std::vector<std::string> settings;

  // False with `error` set for an unknown flag or a bad value.
  static bool Parse(const std::vector<std::string>& args, CommandLine& out, std::string& error);
  static std::string Usage();
};
