#pragma once

namespace Engine {
class GameObject;
}

// The operations object of the game scene (tag "MainOperations"): the operations root, and, added
// while the root wakes right after its services are built, the local notification, the legacy-data
// import and the forced update, in that order. Building it also points the start-up wiring's player
// and analytics at the root, hands the root the screens' half of the customization seam and lets
// operations read the daily challenge's flow.
class OperationsObjectBuilder {
 public:
  static Engine::GameObject* Build();
};
