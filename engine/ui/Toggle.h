#pragma once

// An on/off control: a tap flips it; the check graphic shows while it is on; OnValueChanged tells
// the new state (not for SetIsOnWithoutNotify). Each toggle stands alone (no groups).

#include "engine/runtime/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine::UI {

class Graphic;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Toggle() = default;
  Toggle(const Toggle& other);

  bool IsOn() const { return _isOn; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  Graphic* CheckGraphic() const;
  void SetCheckGraphic(Graphic* graphic);
  UIEvent<bool>& OnValueChanged() { return _onValueChanged; }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnEnable() override;
  void RemapReferences(const ObjectRemap& map) override;

 private:
  void Show();
  bool _isOn = false;
  Handle<Graphic> _check;
  UIEvent<bool> _onValueChanged;
};

}  // namespace Engine::UI
