/*
 * Remembers a rule, a reference, a distance and, for one rule, a home position, and works the
 * anchor's place out from them again on each Place call. FollowAt and KeepClearOf set the rule and
 * place at once; TutorialInfoPanel then calls Place before it copies the anchor's pose.
 */
#include "shell/tutorials/TutorialInfoAnchor.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "shell/tutorials/TutorialCanvas.h"

namespace {

float OverlayScale() {
  TutorialCanvas* overlay = TutorialCanvas::Instance();
  return overlay != nullptr ? overlay->GetScaleFactor() : 1.0f;
}

}  // namespace

// One component per anchor, so a new rule replaces the earlier one.
TutorialInfoAnchor& TutorialInfoAnchor::Of(Engine::RectTransform& anchor) {
  Engine::GameObject* o = anchor.GetGameObject();
  auto* own = o->GetComponent<TutorialInfoAnchor>();
  return own != nullptr ? *own : *o->AddComponent<TutorialInfoAnchor>();
}

void TutorialInfoAnchor::FollowAt(const Engine::RectTransform* reference, float distance) {
  _rule = Rule::Follow;
  _reference = reference;
  _amount = distance;
  Place();
}

void TutorialInfoAnchor::KeepClearOf(const Engine::RectTransform* reference, float margin) {
  auto* anchor = dynamic_cast<Engine::RectTransform*>(GetTransform());
  if (anchor == nullptr) { return; }
  _rule = Rule::Clear;
  _reference = reference;
  _amount = margin;
  // Home is wherever the anchor stands at this call, including any shift an earlier rule gave it.
  _home = anchor->AnchoredPosition();
  Place();
}

void TutorialInfoAnchor::Place() {
  auto* anchor = dynamic_cast<Engine::RectTransform*>(GetTransform());
  const Engine::RectTransform* reference = _reference.Get();
  if (anchor == nullptr || reference == nullptr || _rule == Rule::Stay) { return; }
  const Engine::Vector3 own = anchor->Position();
  if (_rule == Rule::Follow) {
    // Example: a centre at y 400, scale 1.5 and distance -100 put the anchor at y 250.
    anchor->SetPosition({own.x, reference->WorldRect().Center().y + OverlayScale() * _amount, own.z});
    return;
  }
  // Starting from home each time keeps shifts from adding up over frames, and lets the box return
  // once the reference no longer overlaps it.
  anchor->SetAnchoredPosition(_home);
  const Engine::Rect box = anchor->WorldRect();
  const Engine::Rect target = reference->WorldRect();
  // Strict comparisons: boxes that merely touch do not overlap.
  const bool overlaps = box.x < target.x + target.width && target.x < box.x + box.width &&
                        box.y < target.y + target.height && target.y < box.y + box.height;
  if (!overlaps) { return; }
  const float gap = OverlayScale() * _amount;
  const Engine::Vector3 at = anchor->Position();
  // The pivot's height above the box's lower edge, kept as the box moves.
  const float lift = at.y - box.y;
  // Example: a target from y 300 to 400, a gap of 20 and a box 80 high give a bottom of 200. If
  // the parent's lower edge is at 250, that is too low and the box goes to 420, above the target.
  float bottom = target.y - gap - box.height;
  Engine::GameObject* parent = anchor->GetGameObject()->Parent();
  const auto* bounds = parent != nullptr ? parent->GetComponent<Engine::RectTransform>() : nullptr;
  if (bounds != nullptr && bottom < bounds->WorldRect().y) { bottom = target.y + target.height + gap; }
  anchor->SetPosition({at.x, bottom + lift, at.z});
}
