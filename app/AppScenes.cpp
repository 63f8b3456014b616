#include "app/AppScenes.h"

#include "app/demo/DemoScenes.h"

void AppScenes::Register() { DemoScenes::Register(BootScene, GameScene); }
