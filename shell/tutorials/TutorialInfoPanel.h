#pragma once

// A plain explanation box: a label showing a term's translation; a copy fades itself in when it
// appears. A copy follows its anchor (placed again first, TutorialInfoAnchor) and stays inside the overlay,
// `Margin` units from its edges: narrowed, its text wrapping, where the overlay is narrower than the box, and
// moved in where the anchor's place would put part of it off the screen.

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
  static constexpr float Margin = 16.0f;

  TutorialInfoPanel() = default;
  TutorialInfoPanel(const TutorialInfoPanel& other);
  void DescribeReferences(Engine::References& refs) override;

  void SetTranslation(std::string_view term) override;
  const std::string& Term() const { return _term; }
  void FitTo(Engine::RectTransform& target) override;
  void OnEnable() override;
  void OnDestroy() override;

  // Scene data.
  Engine::UI::Label* _text = nullptr;
  Engine::UI::CanvasGroup* _group = nullptr;

 private:
  void KeepInside();

  std::string _term;
  Engine::Tween _fade;
  // The width the box was given, which it takes again as soon as the overlay has the room.
  float _width = 0;
};
