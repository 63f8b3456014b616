#pragma once

namespace Qavix::Core::Platform {

// NoValue marks a fact not read yet; the facade never returns it.
enum class FormFactor : int { Unknown = 0, Tablet = 1, Phone = 2, Desktop = 3, NoValue = 4 };

}  // namespace Qavix::Core::Platform
