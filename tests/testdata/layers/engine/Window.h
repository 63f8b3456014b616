#pragma once

#include "app/scenes/MainScreenBuilder.h"
