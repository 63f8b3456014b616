#pragma once

#include "engine/runtime/Component.h"

namespace Engine {
class RectTransform;
}

// Developer aid: releasing W cuts its rectangle out of the tutorial overlay, releasing S closes the
// cut-out again.
class TutorialCanvasTester : public Engine::Component {
 public:
  Engine::RectTransform* _rect = nullptr;

  void DescribeReferences(Engine::References& refs) override;
  void Update() override;
};
