/*
 * Scales the popup and moves its position rect once on waking, if the device calls for it.
 */
#include "shell/effects/PopupShrinker.h"

#include "core/board/DeviceMeasurements.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/References.h"
#include "engine/ui/RectTransform.h"

void PopupShrinker::DescribeReferences(Engine::References& refs) {
  refs.Required("_rectTransform", _rectTransform);
  refs.Required("_yPositionRectTransform", _yPositionRectTransform);
}

void PopupShrinker::Awake() {
  bool android = Engine::Application::Platform() == Engine::RuntimePlatform::Android;
  // Without _rectTransform the position rect is not moved either.
  if (!ShouldShrink(android, DeviceMeasurements::IsTablet()) || !_rectTransform) { return; }
  _rectTransform->SetLocalScale({0.8f, 0.8f, 0.8f});
  if (_yPositionRectTransform) {
    Engine::Vector3 p = _yPositionRectTransform->Position();
    // A world y of 1000 becomes 850; x and z stay.
    _yPositionRectTransform->SetPosition({p.x, p.y * 0.85f, p.z});
  }
}
