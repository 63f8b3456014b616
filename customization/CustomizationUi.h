#pragma once

// Small builders for the customization screens' UI trees.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine {
class GameObject;
class RectTransform;
namespace UI {
class Image;
class Label;
class Button;
}  // namespace UI
}  // namespace Engine

namespace CustomizationUi {

// A child rectangle between two anchors with the given offsets (in canvas pixels).
Engine::RectTransform* Rect(Engine::GameObject* parent, const std::string& name, Engine::Vector2 anchorMin,
                            Engine::Vector2 anchorMax, Engine::Vector2 offsetMin = {0, 0},
                            Engine::Vector2 offsetMax = {0, 0});
// A rounded panel of one colour.
Engine::UI::Image* Panel(Engine::RectTransform* rect, Engine::Color color);
Engine::UI::Label* Text(Engine::RectTransform* rect, std::string_view text, float size, Engine::Color color,
                        bool bold = false);
// A pill button with a caption; `caption` receives the label when given.
Engine::UI::Button* Button(Engine::RectTransform* rect, std::string_view text, Engine::Color color,
                           std::function<void()> onClick, Engine::UI::Label** caption = nullptr);
// The translation of a term in the current language.
std::string Term(std::string_view term);

}  // namespace CustomizationUi
