#pragma once

// A plain explanation box: a label showing a term's translation; a copy fades itself in when it
// appears.

#include "engine/tween/Tween.h"
#include "shell/tutorials/TutorialCanvasItem.h"
#include "ui/ITutorialInfoPanel.h"

#include <string>

namespace Engine::UI {
class CanvasGroup;
class Label;
}  // namespace Engine::UI

class TutorialInfoPanel : public TutorialCanvasItem, public ITutorialInfoPanel {
 public:
  static constexpr float FadeSeconds = 0.3f;

  TutorialInfoPanel() = default;
  TutorialInfoPanel(const TutorialInfoPanel& other);
  void DescribeReferences(Engine::References& refs) override;

  void SetTranslation(std::string_view term) override;
  const std::string& Term() const { return _term; }
  void OnEnable() override;
  void OnDestroy() override;

  // Scene data.
  Engine::UI::Label* _text = nullptr;
  Engine::UI::CanvasGroup* _group = nullptr;

 private:
  std::string _term;
  Engine::Tween _fade;
};
