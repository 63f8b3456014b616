/*
 * Copies the target's pose onto the item in LateUpdate. FitTo is virtual, so a derived item can
 * add its own steps around the copying.
 */
#include "shell/tutorials/TutorialCanvasItem.h"

#include "engine/ui/RectTransform.h"

// The target is not copied: a clone follows nothing until SetTarget is called.
TutorialCanvasItem::TutorialCanvasItem(const TutorialCanvasItem& other) : Engine::Component(other) {}

void TutorialCanvasItem::SetTarget(Engine::RectTransform* target) {
  _target = target;
}

void TutorialCanvasItem::FitTo(Engine::RectTransform& target) {
  auto* own = dynamic_cast<Engine::RectTransform*>(GetTransform());
  if (own == nullptr) { return; }
  // Anchors first: with centred anchors the world pose set below is the one that stays.
  own->SetAnchorMin(Center);
  own->SetAnchorMax(Center);
  own->SetPivot(target.Pivot());
  own->SetPosition(target.Position());
  own->SetRotation(target.Rotation());
  Engine::Vector3 world = target.LossyScale();
  Engine::Vector3 parent = own->Parent() != nullptr ? own->Parent()->LossyScale() : Engine::Vector3::One();
  // Local scale is world scale over the parent's: 2 under a parent of 0.5 gives 4. A zero parent
  // scale leaves the value undivided.
  auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
  own->SetLocalScale({divide(world.x, parent.x), divide(world.y, parent.y), divide(world.z, parent.z)});
}

void TutorialCanvasItem::LateUpdate() {
  if (Engine::RectTransform* target = _target.Get()) { FitTo(*target); }
}
