/*
 * Makes the small pieces that screens are put together from, each as a new object or component in
 * the scene's hierarchy. Rect creates the object, and Stretch calls it with the anchors at the
 * parent's corners; the other helpers add components to a rectangle the caller already has. The
 * pill helpers combine them, so a face is an image with a stretched caption below it in the
 * hierarchy.
 */
#include "app/scenes/UiParts.h"

#include "core/art/ArtLibrary.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/RewardedAdButton.h"

namespace UiParts {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
namespace UI = Engine::UI;

Engine::Render::SpritePtr UiSprite(const char* name) {
  return ArtLibrary::Instance().GetSprite("UI", name);
}

// Where the anchors coincide, `size` is the rectangle's own size; where they lie apart it is added
// to the span between them, so Stretch passes zero to fill the parent.
RectTransform* Rect(GameObject* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                    Vector2 size, Vector2 position) {
  GameObject* o = GameObject::Create(name, parent);
  auto* rt = o->AddComponent<RectTransform>();
  rt->SetAnchorMin(anchorMin);
  rt->SetAnchorMax(anchorMax);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

RectTransform* Stretch(GameObject* parent, const char* name) {
  return Rect(parent, name, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
}

UI::Label* AddText(RectTransform* rt, float size, UI::HorizontalAlignment h, bool bold) {
  auto* label = rt->GetGameObject()->AddComponent<UI::Label>();
  label->SetFontSize(size);
  label->SetBold(bold);
  label->SetAlignment(h, UI::VerticalAlignment::Middle);
  // The caption lets touches through, so a tap on the words still reaches the button under them.
  label->SetRaycastTarget(false);
  return label;
}

UI::Image* AddImage(RectTransform* rt, const char* sprite, Engine::Color color, bool sliced, bool raycast) {
  auto* image = rt->GetGameObject()->AddComponent<UI::Image>();
  // Without a sprite the image is a plain rectangle of `color`.
  if (sprite) { image->SetSprite(UiSprite(sprite)); }
  if (sliced) { image->SetType(UI::Image::Type::Sliced); }
  image->SetColor(color);
  if (!raycast) { image->SetRaycastTarget(false); }
  return image;
}

void MakeColumn(RectTransform* rt, float padding, float spacing) {
  auto* column = rt->GetGameObject()->AddComponent<UI::VerticalLayoutGroup>();
  column->SetPadding({padding, padding, padding, padding});
  column->SetSpacing(spacing);
  column->SetChildControlWidth(true);
  column->SetChildControlHeight(true);
  column->SetChildForceExpandWidth(true);
  // Leave this off, or spare height would stretch the rows past their preferred heights.
  column->SetChildForceExpandHeight(false);
  rt->GetGameObject()->AddComponent<UI::ContentSizeFitter>()->SetVerticalFit(
      UI::ContentSizeFitter::FitMode::PreferredSize);
}

PillButton AddPillButton(RectTransform* rect, Engine::Color color, float textSize, std::function<void()> action) {
  PillButton out;
  out.rect = rect;
  out.background = AddImage(rect, "pill", color, true);
  out.button = rect->GetGameObject()->AddComponent<UI::Button>();
  out.button->SetTargetGraphic(out.background);
  // An empty function is not added, since calling one throws std::bad_function_call.
  if (action) { out.button->OnClick().AddListener(std::move(action)); }
  out.caption = AddText(Stretch(rect->GetGameObject(), "Text"), textSize, UI::HorizontalAlignment::Center, true);
  return out;
}

RewardedAdButton* AddWatchFaces(RectTransform* control, UI::Button* watch, UI::Label* watchText,
                                Engine::Color faceColor, float textSize) {
  auto face = [&](const char* name, UI::Label** text) {
    RectTransform* rt = Stretch(control->GetGameObject(), name);
    AddImage(rt, "pill", faceColor, true, false);
    *text = AddText(Stretch(rt->GetGameObject(), "Text"), textSize, UI::HorizontalAlignment::Center, true);
    // Both faces fill the control and so cover `watch`; they start hidden to leave it in view.
    rt->GetGameObject()->SetActive(false);
    return rt->GetGameObject();
  };
  auto* ad = control->GetGameObject()->AddComponent<RewardedAdButton>();
  ad->WatchButton = watch;
  ad->_watchText = watchText;
  ad->_loadingObject = face("Loading", &ad->_loadingText);
  ad->_noConnectionObject = face("NoConnection", &ad->_noConnectionText);
  return ad;
}

}  // namespace UiParts
