#pragma once

// What the tutorials do alike with the controls they highlight.

#include "engine/render/Sprite.h"

#include <functional>
#include <memory>

namespace Engine {
class Component;
class RectTransform;
namespace UI {
class Button;
}
}  // namespace Engine
class TutorialCanvas;
class TutorialStep;

namespace TutorialControls {

// The overlay; a tutorial runs only while there is one.
TutorialCanvas& Overlay();
Engine::RectTransform* RectOf(const Engine::Component* component);
void Detach(Engine::UI::Button* button, int& listener);
// The step completes on the button's next tap (after the button's own action); the listener goes first,
// then `after` runs once the step has moved on.
void CompleteOnTap(Engine::UI::Button* button, int& listener, const std::shared_ptr<TutorialStep>& step,
                   std::function<void()> after = {});
// A tab button cut out with its sprite, the hand pointing at its label; returns what the hand points at.
Engine::RectTransform* HighlightTab(Engine::UI::Button* tab, Engine::Render::SpritePtr sprite);
void RemoveTabHighlight(Engine::UI::Button* tab, Engine::RectTransform* pointed);

}  // namespace TutorialControls
