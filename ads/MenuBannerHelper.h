#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

#include <utility>

namespace Engine {
class RectTransform;
}

// Where the menu banner sits: at the height of the menu's terms-and-privacy information panel.
// Lives on the object tagged "MainAdSdkHelper".
class MenuBannerHelper : public Engine::Component {
 public:
  void DescribeReferences(Engine::References& refs) override;
  static constexpr const char* Tag = "MainAdSdkHelper";

  static MenuBannerHelper* MainHelper();

  // (1, the panel's y in screen pixels ÷ the screen height); (1, 0) while no panel is linked.
  std::pair<float, float> GetMenuBannerRationalPosition() const;
  static float GetZoomRatio() { return 1.0f; }

  // Scene link.
  Engine::RectTransform* _tosPpInfoPanelRectTransform = nullptr;
};
