#pragma once

// Where the experiment client writes each assignments reply: the game's own log file. The SDK
// cannot reach the game, so the game installs its information-line writer here at start-up; until
// then nothing is written.

#include <functional>
#include <string>

namespace Qavix::Qdk::Services::Vexo {

class VexoResultLog {
 public:
  using Sink = std::function<void(const std::string& message)>;

  static void SetSink(Sink sink);
  static void Info(const std::string& message);
};

}  // namespace Qavix::Qdk::Services::Vexo
