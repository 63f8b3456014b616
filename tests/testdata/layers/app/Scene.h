#pragma once

#include "engine/Window.h"
