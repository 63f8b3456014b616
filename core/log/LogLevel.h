#pragma once

// Levels of the game's file log (not those of the SDK logger, which LoggerAppender maps).
enum class LogLevel : int {
  Debug = 0,
  Warn = 1,
  Error = 2,
  Info = 3,
};
