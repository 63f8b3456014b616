/*
 * Places one cut-out over its target in two stages: Init stores the scale and offset, hides the
 * image and picks its sprite, and FitTo later takes the target's size and shows the image, so Init
 * has to come before the fit that uses its values.
 */
#include "shell/tutorials/TutorialMask.h"

#include "engine/runtime/ObjectRemap.h"
#include "engine/runtime/References.h"
#include "engine/ui/RectTransform.h"

void TutorialMask::DescribeReferences(Engine::References& refs) {
  refs.Required("_image", _image);
}

void TutorialMask::Init(Engine::RectTransform* rect, Engine::Render::SpritePtr sprite, Engine::UI::Image::Type type,
                        std::optional<Engine::Vector2> scale, std::optional<Engine::Vector2> offset) {
  _scale = scale.value_or(Engine::Vector2{1, 1});
  _offset = offset.value_or(Engine::Vector2{0, 0});
  if (_image != nullptr) { _image->SetEnabled(false); }
  GetTransform()->SetAsFirstSibling();
  SetTarget(rect);
  if (rect == nullptr || _image == nullptr) { return; }
  auto* targetImage = rect->GetGameObject()->GetComponent<Engine::UI::Image>();
  if (targetImage == nullptr) { return; }
  if (sprite) {
    _image->SetSprite(std::move(sprite));
    _image->SetType(type);
  } else {
    _image->SetSprite(targetImage->GetSprite());
    _image->SetType(targetImage->GetType());
  }
}

void TutorialMask::FitTo(Engine::RectTransform& target) {
  TutorialCanvasItem::FitTo(target);
  if (_image != nullptr) { _image->SetEnabled(true); }
  auto* own = dynamic_cast<Engine::RectTransform*>(GetTransform());
  if (own == nullptr) { return; }
  Engine::Vector2 size = target.Size();
  own->SetSizeDelta({size.x * _scale.x, size.y * _scale.y});
  Engine::Vector3 local = own->LocalScale();
  // The offset is multiplied by the mask's own local scale before it moves the position: at a
  // local scale of 0.5 an offset of 10 moves it by 5.
  own->SetPosition(own->Position() + Engine::Vector3{local.x * _offset.x, local.y * _offset.y, 0});
}
