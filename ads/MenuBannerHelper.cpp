/*
 * Finds the menu's banner helper by tag and turns the information panel's height into a fraction
 * of the screen.
 */
#include "ads/MenuBannerHelper.h"

#include "ads/TaggedComponent.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/ui/RectTransform.h"

MenuBannerHelper* MenuBannerHelper::MainHelper() {
  static Engine::Handle<MenuBannerHelper> cached;
  return TaggedComponent(cached, Tag);
}

std::pair<float, float> MenuBannerHelper::GetMenuBannerRationalPosition() const {
  const int height = Engine::Screen::Height();
  // The height check avoids a division by zero; a panel at y 480 on a screen 1920 high gives 0.25.
  if (!_tosPpInfoPanelRectTransform || height <= 0) { return {1.0f, 0.0f}; }
  return {1.0f, _tosPpInfoPanelRectTransform->Position().y / static_cast<float>(height)};
}

void MenuBannerHelper::DescribeReferences(Engine::References& refs) {
  refs.Required("_tosPpInfoPanelRectTransform", _tosPpInfoPanelRectTransform);
}
