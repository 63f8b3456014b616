#pragma once

// The full-screen preview of a background: the table as it would look, with a few sample cards of
// the deck the screen has chosen, a use button and a close button. Using it records the choice as
// the background card's own use button would.

#include "customization/BackgroundType.h"
#include "engine/runtime/Component.h"

#include <string>
#include <vector>

namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

class BackgroundPreviewPanel : public Engine::Component {
 public:
  void DescribeReferences(Engine::References& refs) override;
  Engine::UI::Image* _background = nullptr;
  std::vector<Engine::UI::Image*> _cards;
  Engine::UI::Label* _title = nullptr;

  void Show(BackgroundType type, const std::string& key);
  void Hide();
  void Use();
  bool IsShown() const;
  const std::string& Key() const { return _key; }

 private:
  BackgroundType _type = BackgroundType::Default;
  std::string _key;
  int _request = 0;
};
