/*
 * Holds an origin and a unit direction that callers must normalise themselves.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

struct Ray {
  Vector3 origin{};
  Vector3 direction{0, 0, 1};  // unit length
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
