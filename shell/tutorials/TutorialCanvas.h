#pragma once

// The tutorial overlay: one full-screen canvas above every screen. While a feature tutorial runs it
// dims the screen, opens cut-outs over chosen controls through which alone touches pass, points at
// targets with a bouncing hand or a looping swipe, places copies of explanation panels over anchors
// and shows a tap-to-continue control. Everything it shows is keyed by the target rectangle and
// follows that rectangle each frame; it owns the objects it makes from its templates and removes
// nothing by itself.
//
// Visibility: the overlay shows (its canvas on, its background mask fitted) while at least one
// cut-out exists together with a hand or a swipe gesture, or while interaction is masked. Each check
// fades the tint over 0.5 s to the tint colour while cut-outs exist, else to transparent; masking
// without cut-outs therefore swallows every touch without dimming anything.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Engine {
class GameObject;
class RectTransform;
namespace UI {
class Button;
class Canvas;
class CanvasScaler;
class Label;
}  // namespace UI
}  // namespace Engine

class TutorialCanvasItem;
class TutorialMask;
class TutorialPointer;
class TutorialSwipePointer;

class TutorialCanvas : public Engine::Component {
 public:
  template <class T>
  using ItemMap = std::map<Engine::RectTransform*, Engine::Handle<T>>;

  static TutorialCanvas* Instance();

  // Scene data.
  Engine::GameObject* _maskTemplate = nullptr;
  Engine::GameObject* _pointerTemplate = nullptr;
  Engine::GameObject* _swipePointerTemplate = nullptr;
  Engine::UI::Image* _backgroundTint = nullptr;
  TutorialMask* _mask = nullptr;
  Engine::UI::Canvas* _canvas = nullptr;
  Engine::UI::Button* _tapToContinueButton = nullptr;
  Engine::UI::Label* _tapToContinueText = nullptr;

  bool IsInteractionMasked = false;

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void OnDestroy() override;

  const ItemMap<TutorialMask>& Masks() const { return _masks; }
  const ItemMap<TutorialPointer>& Pointers() const { return _pointers; }
  const ItemMap<TutorialSwipePointer>& SwipePointers() const { return _swipePointers; }
  const ItemMap<TutorialCanvasItem>& CanvasItems() const { return _canvasItems; }
  bool IsVisible() const { return _visible; }
  Engine::Color TintColor() const { return _tintColor; }

  void SetTintColor(Engine::Color color) { _tintColor = color; }
  void MaskInteraction();
  void UnMaskInteraction();
  void AddMask(Engine::RectTransform* rect, Engine::Render::SpritePtr sprite);
  void RemoveMask();
  void AddUnMask(Engine::RectTransform* rect, Engine::Render::SpritePtr sprite, Engine::UI::Image::Type type,
                 std::optional<Engine::Vector2> scale = std::nullopt,
                 std::optional<Engine::Vector2> offset = std::nullopt);
  void RemoveUnMask(Engine::RectTransform* rect);
  void ShowPointer(Engine::RectTransform* rect, float rotation, float offset);
  void HidePointer(Engine::RectTransform* rect);
  void HideIndicator(Engine::RectTransform* rect);
  void ShowSwipePointer(Engine::RectTransform* rect, Engine::Vector2 offset, float distance, float rotation,
                        float duration);
  void HideSwipePointer(Engine::RectTransform* rect);
  void AddItem(Engine::RectTransform* anchor, const Engine::GameObject* itemTemplate);
  void RemoveItem(Engine::RectTransform* anchor);
  void EnableTapToContinue(const std::string& text, std::function<void()> action);
  // Hides the control and takes its action off, so a step that ended by another path cannot be
  // completed again by a late tap.
  void DisarmTapToContinue();
  bool IsTapToContinueArmed() const { return _tapListener != 0; }
  // Screen pixels per overlay unit.
  float GetScaleFactor() const;

 private:
  void OnTapToContinueTapped();

  Engine::Color _tintColor{0, 0, 0, 0.7f};

  void CheckVisibility();
  Engine::GameObject* Copy(const Engine::GameObject* source) const;

  Engine::UI::CanvasScaler* _canvasScaler = nullptr;
  Engine::Tween _tintTweener;
  ItemMap<TutorialMask> _masks;
  ItemMap<TutorialPointer> _pointers;
  ItemMap<TutorialSwipePointer> _swipePointers;
  ItemMap<TutorialCanvasItem> _canvasItems;
  int _tapListener = 0;
  int _tapGeneration = 0;
  bool _visible = false;

  static Engine::Handle<TutorialCanvas>& Cached();
};
