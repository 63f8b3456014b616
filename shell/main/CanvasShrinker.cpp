/*
 * Records where two groups of edge controls stand when the scene starts, and afterwards sets them
 * at that recorded place plus a horizontal shift. Toolbar and orientation changes both lead to
 * UpdatePlacements, which stops the running tweens and then places each side. The shift is added
 * to the recorded place and not to the current one, so repeated updates do not add up.
 */
#include "shell/main/CanvasShrinker.h"

#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/References.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

// Recorded places, split state, tweens and listeners are not copied; the copy's own Start records
// its places and subscribes.
CanvasShrinker::CanvasShrinker(const CanvasShrinker& other)
    : Engine::Component(other),
      LeftGroupComponents(other.LeftGroupComponents),
      RightGroupComponents(other.RightGroupComponents),
      _animationDuration(other._animationDuration) {}

void CanvasShrinker::DescribeReferences(Engine::References& refs) {
  refs.Required("LeftGroupComponents", LeftGroupComponents);
  refs.Required("RightGroupComponents", RightGroupComponents);
}

// The places are kept within the groups' anchors: a group stretched along an edge of the screen keeps
// its place by that edge when the window's width changes, and moves inward from there.
void CanvasShrinker::Start() {
  auto place = [](const Engine::Handle<Engine::RectTransform>& c) {
    // An empty handle still gets an entry, which keeps index i of the places matched to index i of
    // the components.
    if (!c) { return Engine::Vector3{}; }
    const Engine::Vector2 anchored = c->AnchoredPosition();
    return Engine::Vector3{anchored.x, anchored.y, c->LocalPosition().z};
  };
  for (const auto& c : LeftGroupComponents) { LeftGroupInitialPositions.push_back(place(c)); }
  for (const auto& c : RightGroupComponents) { RightGroupInitialPositions.push_back(place(c)); }
  // Must follow the recording above: ApplySideSpace stops at the shorter of the two lists, so with
  // no recorded places nothing would move.
  UpdatePlacements(false);
  _listeners.Add(SolitaireMessengerEvents::OrientationChanged,
                 Callback<SolitaireOrientation>(this, &CanvasShrinker::OnOrientationChanged));
}

void CanvasShrinker::OnDestroy() {
  _listeners.RemoveAll();
}

void CanvasShrinker::OnToolbarSplitStateChanged(bool state, bool useAnimation) {
  _isToolbarSplitted = state;
  UpdatePlacements(useAnimation);
}

void CanvasShrinker::OnOrientationChanged(SolitaireOrientation /*orientation*/) {
  UpdatePlacements(false);
}

void CanvasShrinker::UpdatePlacements(bool useAnimation) {
  // A tween left running from the last update would keep writing x over the new placement.
  _rightSequence.Kill(false);
  _leftSequence.Kill(false);
  ApplySideSpace(useAnimation, true);
  ApplySideSpace(useAnimation, false);
}

void CanvasShrinker::ApplySideSpace(bool useAnimation, bool left) {
  const auto& components = left ? LeftGroupComponents : RightGroupComponents;
  const auto& positions = left ? LeftGroupInitialPositions : RightGroupInitialPositions;
  // Inward is to the right for the left group and to the left for the right group: with 120, a
  // left control recorded at x 40 goes to 160 and a right one at -40 goes to -160.
  float s = left ? GetShrinkAmount() : -GetShrinkAmount();
  Engine::Sequence sequence = Engine::Tweens::NewSequence();
  for (size_t i = 0; i < components.size() && i < positions.size(); ++i) {
    Engine::RectTransform* c = components[i].Get();
    if (!c) { continue; }
    const float x = positions[i].x + s;
    if (useAnimation) {
      sequence.Join(Engine::Tweens::AnchorPosX(*c, x, _animationDuration));
    } else {
      c->SetAnchoredPosition({x, positions[i].y});
    }
  }
  (left ? _leftSequence : _rightSequence) = sequence;
}

float CanvasShrinker::GetShrinkAmount() const {
  // The split toolbar takes precedence over platform and screen shape.
  if (_isToolbarSplitted) { return 0.0f; }
  bool android = Engine::Application::Platform() == Engine::RuntimePlatform::Android;
  if (android && Engine::Screen::Width() > Engine::Screen::Height()) { return 120.0f; }
  return 0.0f;
}
