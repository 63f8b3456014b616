/*
 * Animation choices with fixed values; a value-initialized setting is Slow.
 */
#pragma once

enum class AnimationSetting : int {
  Slow = 0,
  Fast = 1,
  Off = 2,
};
