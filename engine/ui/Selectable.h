#pragma once

// The base of the controls: interactable (and every group above it interactable), a target
// graphic tinted by state (normal, highlighted while the pointer is over it, pressed while held,
// disabled), reacting at once on press. In the harness's dump it reports whether it is interactable.

#include "engine/input/PointerEventHandlers.h"
#include "engine/math/Color.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

namespace Engine::UI {

class Graphic;

struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor = Color::FromBytes(245, 245, 245);
  Color pressedColor = Color::FromBytes(200, 200, 200);
  Color disabledColor = Color::FromBytes(200, 200, 200, 128);
  float colorMultiplier = 1.0f;
  bool operator==(const ColorBlock&) const = default;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

  Selectable() = default;
  Selectable(const Selectable& other);

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool value);
  // Interactable, enabled, active and not switched off by a group.
  bool IsInteractable() const;
  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);
  Transition GetTransition() const { return _transition; }
  void SetTransition(Transition t);
  const ColorBlock& Colors() const { return _colors; }
  void SetColors(const ColorBlock& colors);
  SelectionState CurrentState() const;
  bool IsPressed() const { return _pressed; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  std::optional<bool> DumpInteractable() const override { return IsInteractable(); }
  std::optional<Rect> ScreenRect() const override;
  void RemapReferences(const ObjectRemap& map) override;

 protected:
  void ApplyState();

 private:
  bool _interactable = true;
  Handle<Graphic> _targetGraphic;
  Transition _transition = Transition::ColorTint;
  ColorBlock _colors;
  bool _pressed = false;
  bool _hovered = false;
  SelectionState _applied = SelectionState::Normal;
  bool _appliedOnce = false;
  uint64_t _groupsSeen = ~uint64_t{0};
  uint64_t _hierarchySeen = ~uint64_t{0};
};

}  // namespace Engine::UI
