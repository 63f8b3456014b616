#pragma once

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine
class PopupDisplayHandler;

// Builds the game scene's popup layer (tag "PopupLayer", over the other screens) with its stored
// templates: the generic alert and the ad-consent confirmation. Popups made from them are centred
// panels over a dimmed screen that fade in and out and close on the back key.
class PopupsBuilder {
 public:
  static constexpr const char* Tag = "PopupLayer";

  static Engine::GameObject* BuildPopupLayer();
  // The stored template of the ad-consent confirmation on the layer built last.
  static Engine::GameObject* ConfirmPopupTemplate();
  static Engine::RectTransform* LayerRect();

  // A popup object under `parent`: a stretched, dimmed backdrop with a display handler and a centred
  // content panel of `size`, returned in `content`.
  static PopupDisplayHandler* BuildPopupFrame(Engine::GameObject* parent, const char* name, float width, float height,
                                              Engine::RectTransform*& content);
};
