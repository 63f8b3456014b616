#pragma once

namespace Qavix::Core::Platform {

// NoValue marks a fact not read yet; the facade never returns it.
enum class Platform : int {
  iOS = 0,
  Android = 1,
  Amazon = 2,
  Windows = 3,
  Web = 4,
  Editor = 5,
  Unknown = 6,
  NoValue = 7
};

}  // namespace Qavix::Core::Platform
