#pragma once

// The small pieces the screen builders make their screens of: rectangles by anchors, text, images
// from the UI art, and pill buttons with a caption.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"

#include <functional>

namespace Engine {
class GameObject;
class RectTransform;
namespace UI {
class Button;
class Image;
}  // namespace UI
}  // namespace Engine

class RewardedAdButton;

namespace UiParts {

Engine::Render::SpritePtr UiSprite(const char* name);
Engine::RectTransform* Rect(Engine::GameObject* parent, const char* name, Engine::Vector2 anchorMin,
                            Engine::Vector2 anchorMax, Engine::Vector2 pivot, Engine::Vector2 size,
                            Engine::Vector2 position = {0, 0});
Engine::RectTransform* Stretch(Engine::GameObject* parent, const char* name);
Engine::UI::Label* AddText(Engine::RectTransform* rt, float size, Engine::UI::HorizontalAlignment h, bool bold = false);
// An image from the UI art; `raycast` off lets touches through to what lies under it.
Engine::UI::Image* AddImage(Engine::RectTransform* rt, const char* sprite, Engine::Color color, bool sliced = false,
                            bool raycast = true);

// Lays the children of `rt` out top to bottom at their preferred heights, full width, and sizes `rt`
// to them.
void MakeColumn(Engine::RectTransform* rt, float padding, float spacing);

struct PillButton {
  Engine::UI::Button* button = nullptr;
  Engine::UI::Image* background = nullptr;
  Engine::UI::Label* caption = nullptr;
  Engine::RectTransform* rect = nullptr;
};
// A rounded button filling `rect`, its caption centred.
PillButton AddPillButton(Engine::RectTransform* rect, Engine::Color color, float textSize,
                         std::function<void()> action = {});

// A watch-a-video control on `control`: `watch` (the ready face, bound by the owner) shows while a video is
// ready, a loading face while none is, and a no-connection face while offline (RewardedAdButton).
RewardedAdButton* AddWatchFaces(Engine::RectTransform* control, Engine::UI::Button* watch, Engine::UI::Label* watchText,
                                Engine::Color faceColor, float textSize);

}  // namespace UiParts
