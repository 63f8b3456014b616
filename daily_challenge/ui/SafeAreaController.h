#pragma once

#include "core/board/BusListeners.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Component.h"
#include "engine/ui/UIEvent.h"

#include <cstdint>
#include <vector>

namespace Engine {
class RectTransform;
}

// Fits a daily-challenge layout of a fixed reference size into its area: the layout keeps its
// proportions and shrinks as a whole where the area is smaller than the reference. A layout may
// take another reference size and other block positions in a landscape area, where its blocks
// stand side by side instead of one under the other.
class SafeAreaController : public Engine::Component {
 public:
  struct Placement {
    Engine::RectTransform* rect = nullptr;
    Engine::Vector2 portrait;
    Engine::Vector2 landscape;
  };

  // The area the layout lives in (its parent's rectangle when unset) and the layout itself.
  Engine::RectTransform* safeAreaRectTransform = nullptr;
  Engine::RectTransform* scalerTransform = nullptr;
  Engine::Vector2 referenceSize{750, 1334};
  // Zero: the portrait reference serves in landscape too.
  Engine::Vector2 landscapeReferenceSize{0, 0};
  // A full-screen layout: after scaling, the layout is stretched to the whole area, so its top
  // and bottom bands sit on the area's edges rather than in a centred box of the reference size.
  // The placed blocks then move down by half of the height the area has beyond the reference, so
  // the room a window's shape leaves over lies evenly above and below them, not all under them.
  bool fillArea = false;
  std::vector<Placement> placements;
  // Room kept free around the layout when it has to shrink.
  Engine::Vector2 margin{0, 0};

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void UpdateScale();
  // The scale that fits a layout of `reference` into `area`, never above 1.
  static float FitScale(Engine::Vector2 area, Engine::Vector2 reference);

  Engine::UI::UIEvent<>& OnScaleUpdated() { return _onScaleUpdated; }

 private:
  Engine::RectTransform* Area() const;

  BusListeners _listeners;
  Engine::UI::UIEvent<> _onScaleUpdated;
  std::uint64_t _areaVersion = 0;
  bool _landscape = false;
};
