#include "shell/tutorials/TutorialInfoPanel.h"

#include "engine/resources/Localization.h"
#include "engine/runtime/ObjectRemap.h"
#include "engine/runtime/References.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

TutorialInfoPanel::TutorialInfoPanel(const TutorialInfoPanel& other)
    : TutorialCanvasItem(other), _text(other._text), _group(other._group), _term(other._term) {}

void TutorialInfoPanel::DescribeReferences(Engine::References& refs) {
  refs.Required("_text", _text);
  refs.Required("_group", _group);
}

void TutorialInfoPanel::SetTranslation(std::string_view term) {
  _term = std::string(term);
  if (_text != nullptr) { _text->SetText(Engine::Localization::Translate(term)); }
}

void TutorialInfoPanel::OnEnable() {
  if (_group == nullptr) { return; }
  _group->SetAlpha(0);
  _fade.Kill();
  _fade = Engine::Tweens::Fade(*_group, 1.0f, FadeSeconds);
}

void TutorialInfoPanel::OnDestroy() {
  _fade.Kill();
}
