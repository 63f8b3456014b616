/*
 * Turns one buffered entry into the text line that goes to the log file.
 */
#include "core/log/LogMessage.h"

namespace {

char LevelLetter(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return 'D';
    case LogLevel::Warn:
      return 'W';
    case LogLevel::Error:
      return 'E';
    case LogLevel::Info:
      return 'I';
  }
  // Reached only by a value outside the four enumerators, such as a cast integer.
  return '?';
}

}  // namespace

std::string LogMessage::Format() const {
  std::string line;
  line.reserve(Date.size() + Message.size() + 6);
  line += Date;
  line += " | ";
  line += LevelLetter(Level);
  line += " | ";
  line += Message;
  return line;
}
