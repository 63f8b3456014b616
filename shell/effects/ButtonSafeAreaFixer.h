#pragma once

// Lifts a button above the bottom safe-area inset once, when it is created.

#include "engine/runtime/Component.h"

class SafeAreaCanvas;

class ButtonSafeAreaFixer : public Engine::Component {
 public:
  // Scene data.
  SafeAreaCanvas* _safeAreaCanvas = nullptr;

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
};
