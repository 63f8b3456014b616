/*
 * Gives the older facade two form factors, numbered unlike the platform's.
 */
#pragma once

namespace Qavix::Core::EngineUtil {

enum class FormFactor : int { Tablet = 0, Phone = 1 };

}  // namespace Qavix::Core::EngineUtil
