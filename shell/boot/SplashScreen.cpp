/*
 * Scales the splash image on waking, from its sprite's size and the screen's.
 */
#include "shell/boot/SplashScreen.h"

#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/References.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

void SplashScreen::DescribeReferences(Engine::References& refs) {
  refs.Required("_splashImage", _splashImage);
}

void SplashScreen::Awake() {
  SetImageSize();
}

void SplashScreen::SetImageSize() {
  if (!_splashImage || !_splashImage->GetSprite()) { return; }
  const Engine::Render::RectI& sprite = _splashImage->GetSprite()->Rect();
  // Keeps the divisions below from dividing by zero.
  if (sprite.Empty()) { return; }
  float w = static_cast<float>(sprite.w);
  float h = static_cast<float>(sprite.h);
  // The larger ratio covers both sides: a 1000x1000 sprite on a 1080x1920 screen gets max(1.92,
  // 1.08) = 1.92 and becomes 1920x1920.
  float scale =
      std::max(static_cast<float>(Engine::Screen::Height()) / h, static_cast<float>(Engine::Screen::Width()) / w);
  auto* rt = _splashImage->GetGameObject()->GetComponent<Engine::RectTransform>();
  if (rt) { rt->SetSizeDelta({w * scale, h * scale}); }
}
