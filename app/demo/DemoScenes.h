#pragma once

// Stand-in scenes until the game's own arrive: a boot scene that holds a splash for a second while it
// loads the game scene, and a game scene with a camera, a tap counter that can be dragged, and a spinner.

class DemoScenes {
public:
    static void Register(const char* bootScene, const char* gameScene);
};
