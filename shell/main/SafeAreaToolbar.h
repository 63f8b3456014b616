#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

namespace Engine {
class RectTransform;
}

// A toolbar strip on the bottom edge: it grows by the bottom safe-area inset, measured from the
// height it was created with, so repeated updates never accumulate.
class SafeAreaToolbar : public Engine::Component {
 public:
  void Awake() override;
  void UpdateForSafeArea(float safeAreaHeight);
  Engine::RectTransform* GetRectTransform() const { return _rectTransform.Get(); }

 private:
  Engine::Handle<Engine::RectTransform> _rectTransform;
  float _initialHeight = 0.0f;
};
