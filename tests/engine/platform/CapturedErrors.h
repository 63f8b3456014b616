#pragma once

// The error lines the engine is told while this lives (what reaches stderr and the file log), with the console
// quiet so a test that provokes them does not fill its output.

#include "engine/platform/Debug.h"

#include <string>
#include <vector>

class CapturedErrors {
 public:
  CapturedErrors() {
    Engine::Debug::SetConsoleEnabled(false);
    _handler = Engine::Debug::AddHandler([this](Engine::LogType t, const std::string& m, const std::string&) {
      if (t == Engine::LogType::Error) { lines.push_back(m); }
    });
  }
  ~CapturedErrors() {
    Engine::Debug::RemoveHandler(_handler);
    Engine::Debug::SetConsoleEnabled(true);
  }
  CapturedErrors(const CapturedErrors&) = delete;
  CapturedErrors& operator=(const CapturedErrors&) = delete;

  std::vector<std::string> lines;

 private:
  int _handler = 0;
};
