// A harness script read line by line as the runner reads it: each line splits into words or fails
// with a message, and each command's checks of its words answer for any words, before anything
// would be carried out.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
  for (std::string line; std::getline(script, line);) {
    std::string error;
    const std::vector<std::string> words = ScriptRunner::Tokenize(line, error);
    if (words.empty()) continue;
    for (const ScriptRunner::Command& command : ScriptRunner::Commands()) {
      if (words[0] != command.name) continue;
      const std::size_t count = words.size() - 1;
      if (count < command.minArguments || count > command.maxArguments || command.parse == nullptr) break;
      ScriptRunner::Arguments arguments;
      arguments.words.assign(words.begin() + 1, words.end());
      (void)command.parse(command.name, arguments, error);
      break;
    }
  }
  return 0;
}
