#pragma once

// A plain explanation box: a label showing a term's translation; a copy fades itself in when it
// appears. A copy follows its anchor (placed again first, TutorialInfoAnchor) and stays inside the overlay,
// `Margin` units from its edges: narrowed, its text wrapping, where the overlay is narrower than the box, and
// moved in where the anchor's place would put part of it off the screen. A text that wraps is given the
// narrowest width that keeps its number of lines, so its lines come out even rather than one word alone.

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
  // Room an evened text keeps beyond its longest line.
  static constexpr float Spare = 8.0f;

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
  void BalanceLines();

  std::string _term;
  Engine::Tween _fade;
  // The width the box was given, which it takes again as soon as the overlay has the room.
  float _width = 0;
  // The text and the box width the text's lines were last evened for.
  std::string _balancedText;
  float _balancedWidth = -1;
  float _balancedScale = -1;
  float _inset = 0;
};
