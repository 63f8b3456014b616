#pragma once

#include "core/board/BusListeners.h"
#include "core/board/SolitaireOrientation.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Engine {
class RectTransform;
namespace UI {
class CanvasGroup;
}
}  // namespace Engine

class CanvasShrinker;

// Chooses between the normal toolbar and the split one after every card move, deal, new game and
// orientation change: the split bar, whose halves sit at the sides, is shown only in landscape while a
// tableau column reaches down into the toolbar. The hidden bar takes no taps.
class ToolbarHelper : public Engine::Component {
 public:
  // Scene data.
  Engine::Handle<Engine::UI::CanvasGroup> _normalBarGroup, _splittedBarGroup;
  Engine::Handle<CanvasShrinker> _canvasShrinker;
  std::vector<Engine::Handle<Engine::RectTransform>> _splittedBarRectTransforms;
  float _fadeDuration = 0.2f;

  ToolbarHelper() = default;
  ToolbarHelper(const ToolbarHelper& other);

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnOverlap(bool useAnimation);
  void ShowNormalBar(bool useAnimation);
  void ShowSplittedBar(bool useAnimation);
  void OnGameStart();
  void OnOrientationChanged(SolitaireOrientation orientation);

 private:
  static constexpr float _toolbarDefaultWidth = 290.0f;

  Engine::Routine DelayedOnOverlap();
  void ShowBar(bool split, bool useAnimation);

  Engine::Tween _sequence;
  bool _splitShown = false;
  BusListeners _listeners;
};
