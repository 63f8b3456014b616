#pragma once

// A fresh, empty folder per test under the build tree's temporary area.

#include <string>

namespace Qavix::Qdk::Services::Track {

class TrackTestFolder {
 public:
  static std::string Make(const std::string& name);
};

}  // namespace Qavix::Qdk::Services::Track
