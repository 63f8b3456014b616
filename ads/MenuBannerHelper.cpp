#include "ads/MenuBannerHelper.h"

#include "engine/platform/Screen.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"

Engine::Handle<MenuBannerHelper>& MenuBannerHelper::Cached() {
  static Engine::Handle<MenuBannerHelper> cached;
  return cached;
}

MenuBannerHelper* MenuBannerHelper::MainHelper() {
  auto& cached = Cached();
  if (!cached) {
    Engine::GameObject* object = Engine::GameObject::FindWithTag(Tag);
    cached = object ? object->GetComponent<MenuBannerHelper>() : nullptr;
  }
  return cached.Get();
}

std::pair<float, float> MenuBannerHelper::GetMenuBannerRationalPosition() const {
  const int height = Engine::Screen::Height();
  if (!_tosPpInfoPanelRectTransform || height <= 0) { return {1.0f, 0.0f}; }
  return {1.0f, _tosPpInfoPanelRectTransform->Position().y / static_cast<float>(height)};
}
