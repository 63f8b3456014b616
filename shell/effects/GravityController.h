#pragma once

#include "engine/runtime/Component.h"

// Placed in scenes without fields or behaviour; kept so those scenes build unchanged.
class GravityController : public Engine::Component {};
