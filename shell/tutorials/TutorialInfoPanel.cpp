/*
 * An explanation box that follows its anchor, stays inside the overlay and narrows its text so
 * that the lines come out even. Each fit runs in a fixed order: anchor, pose, bounds, text. The
 * width and inset the box began with are remembered, so that each fit starts from them and not
 * from the last result.
 */
#include "shell/tutorials/TutorialInfoPanel.h"

#include "engine/resources/Localization.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/ObjectRemap.h"
#include "engine/runtime/References.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/tutorials/TutorialInfoAnchor.h"

#include <algorithm>
#include <cmath>

// The measured widths, the cached text and the fade are not carried over, so a clone measures
// itself anew.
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

// The order matters: the pose comes from the anchor's fresh place, KeepInside corrects that pose
// and may change the width, and BalanceLines wraps the text to that width.
void TutorialInfoPanel::FitTo(Engine::RectTransform& target) {
  if (auto* place = target.GetGameObject()->GetComponent<TutorialInfoAnchor>()) { place->Place(); }
  TutorialCanvasItem::FitTo(target);
  KeepInside();
  BalanceLines();
}

void TutorialInfoPanel::BalanceLines() {
  auto* own = dynamic_cast<Engine::RectTransform*>(GetTransform());
  Engine::RectTransform* rect = _text != nullptr ? _text->GetRectTransform() : nullptr;
  if (own == nullptr || rect == nullptr) { return; }
  // Glyphs are laid out at the screen's pixel size, so a new scale may wrap the text otherwise.
  const float box = own->SizeDelta().x, scale = own->LossyScale().x;
  // The search below lays the text out many times, so it is skipped while width, scale and text
  // are unchanged.
  if (box == _balancedWidth && scale == _balancedScale && _text->GetText() == _balancedText) { return; }
  _balancedWidth = box;
  _balancedScale = scale;
  _balancedText = _text->GetText();
  // The text's own inset (the scene's) is where the narrowing starts from.
  if (_inset == 0) { _inset = rect->SizeDelta().x; }
  // Measuring also sets the width, so the last call decides what is shown.
  auto lines = [&](float narrowing) {
    rect->SetSizeDelta({_inset - narrowing, rect->SizeDelta().y});
    _text->ForceMeshUpdate();
    return _text->Block().Layout().lines.size();
  };
  const size_t wrapped = lines(0);
  if (wrapped < 2) { return; }
  // The most the text narrows without taking another line, to a unit, less a little room to spare.
  float keeps = 0, adds = box / 2;
  while (adds - keeps > 1) {
    const float mid = (keeps + adds) / 2;
    (lines(mid) == wrapped ? keeps : adds) = mid;
  }
  // Needed even after the search, whose last try may have been a width that adds a line.
  lines(std::max(0.0f, keeps - Spare));
}

void TutorialInfoPanel::KeepInside() {
  auto* own = dynamic_cast<Engine::RectTransform*>(GetTransform());
  Engine::GameObject* parent = GetGameObject()->Parent();
  auto* overlay = parent != nullptr ? parent->GetComponent<Engine::RectTransform>() : nullptr;
  if (own == nullptr || overlay == nullptr) { return; }
  const float unit = own->LossyScale().x;
  if (unit <= 0) { return; }
  // The first width is kept, so a box squeezed by a small overlay grows back when there is room.
  if (_width <= 0) { _width = own->SizeDelta().x; }
  const Engine::Rect bounds = overlay->WorldRect();
  const float margin = Margin * overlay->LossyScale().x;
  // Example: bounds 1000 wide, margin 20 and unit 2 leave 480; a box of 600 shrinks to 480, one of
  // 400 stays. The inner max keeps the upper limit from falling below the lower one, which
  // std::clamp requires.
  const float width = std::clamp((bounds.width - 2 * margin) / unit, 1.0f, std::max(_width, 1.0f));
  if (std::fabs(own->SizeDelta().x - width) > 0.01f) { own->SetSizeDelta({width, own->SizeDelta().y}); }
  const Engine::Rect box = own->WorldRect();
  // How far the box moves to lie inside the bounds less the margin; a box taller than the overlay keeps its
  // top edge in.
  auto shift = [margin](float low, float high, float min, float max) {
    float d = 0;
    if (low < min + margin) { d = min + margin - low; }
    // Tested second, so the high edge wins when both stick out. Example: bounds 0 to 1000, margin
    // 20, box -30 to 270: the first test gives 50, the moved high edge is 320, and 50 stands.
    if (high + d > max - margin) { d = max - margin - high; }
    return d;
  };
  const float dx = shift(box.x, box.XMax(), bounds.x, bounds.XMax());
  const float dy = shift(box.y, box.YMax(), bounds.y, bounds.YMax());
  if (dx == 0 && dy == 0) { return; }
  const Engine::Vector3 at = own->Position();
  own->SetPosition({at.x + dx, at.y + dy, at.z});
}

// Each enabling fades in from transparent; the earlier fade is stopped so that two do not drive
// the same alpha.
void TutorialInfoPanel::OnEnable() {
  if (_group == nullptr) { return; }
  _group->SetAlpha(0);
  _fade.Kill();
  _fade = Engine::Tweens::Fade(*_group, 1.0f, FadeSeconds);
}

// The fade writes to the group and must not run on after the panel.
void TutorialInfoPanel::OnDestroy() {
  _fade.Kill();
}
