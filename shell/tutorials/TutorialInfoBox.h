#pragma once

// The explanation box the tutorials place next to their highlight: the template's text is set to the
// term, the anchor is moved to the reference element's height plus a distance in overlay units, and a
// copy of the template goes onto the overlay at the anchor. The anchor keeps that place against the
// reference while the box is shown (TutorialInfoAnchor), whatever becomes of the layout beneath.

#include <string_view>

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace TutorialInfoBox {

void SetTerm(Engine::GameObject* infoTemplate, std::string_view term);
// The anchor keeps its own x and z and goes to the world y of the reference's centre + the overlay's scale
// factor × distance (the centre, not the pivot: a list row hangs from its top edge).
void MoveAnchor(Engine::RectTransform* anchor, const Engine::RectTransform* reference, float distance);
// When the anchor's box overlaps the reference, the anchor (keeping its x and z) goes clear of it, the
// overlay's scale factor × margin away: below it when the box stays inside the overlay there, else
// above it. A box clear of the reference stays where it is.
void KeepClearOf(Engine::RectTransform* anchor, const Engine::RectTransform* reference, float margin);
void Show(Engine::GameObject* infoTemplate, Engine::RectTransform* anchor, std::string_view term);
void Hide(Engine::RectTransform* anchor);

}  // namespace TutorialInfoBox
