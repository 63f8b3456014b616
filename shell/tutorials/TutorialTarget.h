#pragma once

#include "engine/runtime/Component.h"

// Marks the element of a row that a tutorial points at (a mission row's collect button).
class TutorialTarget : public Engine::Component {
 public:
  TutorialTarget() = default;
  TutorialTarget(const TutorialTarget& other) = default;
};
