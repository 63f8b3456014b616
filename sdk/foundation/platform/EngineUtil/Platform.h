/*
 * Numbers the older facade's platforms like the platform's, without NoValue.
 */
#pragma once

namespace Qavix::Core::EngineUtil {

enum class Platform : int { iOS = 0, Android = 1, Amazon = 2, Windows = 3, Web = 4, Editor = 5, Unknown = 6 };

}  // namespace Qavix::Core::EngineUtil
