/*
 * Builds rectangles, panels, labels and buttons by adding engine components to game objects, and
 * looks up translations. Rect creates a new child object, while the other builders add to the
 * object of the rectangle they are given, so that rectangle has to exist first. Nothing is stored
 * here between calls.
 */
#include "customization/CustomizationUi.h"

#include "core/art/ArtLibrary.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace CustomizationUi {

Engine::RectTransform* Rect(Engine::GameObject* parent, const std::string& name, Engine::Vector2 anchorMin,
                            Engine::Vector2 anchorMax, Engine::Vector2 offsetMin, Engine::Vector2 offsetMax) {
  Engine::GameObject* object = Engine::GameObject::Create(name, parent);
  auto* rect = object->AddComponent<Engine::RectTransform>();
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetOffsetMin(offsetMin);
  rect->SetOffsetMax(offsetMax);
  return rect;
}

Engine::UI::Image* Panel(Engine::RectTransform* rect, Engine::Color color) {
  auto* image = rect->GetGameObject()->AddComponent<Engine::UI::Image>();
  image->SetSprite(ArtLibrary::Instance().GetSprite("UI", "rounded_rect"));
  // Slicing stretches the middle of the sprite and leaves its corners unscaled, so they stay round
  // at any panel size.
  image->SetType(Engine::UI::Image::Type::Sliced);
  image->SetColor(color);
  return image;
}

Engine::UI::Label* Text(Engine::RectTransform* rect, std::string_view text, float size, Engine::Color color,
                        bool bold) {
  auto* label = rect->GetGameObject()->AddComponent<Engine::UI::Label>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetBold(bold);
  label->SetColor(color);
  label->SetAlignment(Engine::Text::HorizontalAlignment::Center, Engine::Text::VerticalAlignment::Middle);
  // The label takes no pointer hits, so a press on a button's caption reaches the button beneath
  // it.
  label->SetRaycastTarget(false);
  return label;
}

Engine::UI::Button* Button(Engine::RectTransform* rect, std::string_view text, Engine::Color color,
                           std::function<void()> onClick, Engine::UI::Label** caption) {
  auto* image = rect->GetGameObject()->AddComponent<Engine::UI::Image>();
  image->SetSprite(ArtLibrary::Instance().GetSprite("UI", "pill"));
  image->SetType(Engine::UI::Image::Type::Sliced);
  image->SetColor(color);
  auto* button = rect->GetGameObject()->AddComponent<Engine::UI::Button>();
  button->OnClick().AddListener(std::move(onClick));
  // The caption gets a child object of its own, stretched over the whole button by anchors 0,0 to
  // 1,1 with zero offsets.
  Engine::UI::Label* label =
      Text(Rect(rect->GetGameObject(), "Label", {0, 0}, {1, 1}), text, 26, Engine::Color::White(), true);
  if (caption) { *caption = label; }
  return button;
}

std::string Term(std::string_view term) {
  return Engine::Localization::Translate(term);
}

}  // namespace CustomizationUi
