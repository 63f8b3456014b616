#pragma once

// Collects the precondition failure texts reported while it lives.

#include <string>
#include <vector>

#include "sdk/foundation/results/Preconditions.h"

class PreconditionCapture {
 public:
  PreconditionCapture() {
    Qavix::Core::Preconditions::EnablePreconditionFailCallback(
        [this](const std::string& text) { texts.push_back(text); });
  }
  ~PreconditionCapture() { Qavix::Core::Preconditions::DisablePreconditionFailCallback(); }
  PreconditionCapture(const PreconditionCapture&) = delete;
  PreconditionCapture& operator=(const PreconditionCapture&) = delete;

  bool Contains(const std::string& part) const {
    for (const auto& t : texts) {
      if (t.find(part) != std::string::npos) return true;
    }
    return false;
  }

  std::vector<std::string> texts;
};
