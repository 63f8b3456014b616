/*
 * Recolours one character per step from a coroutine started on enabling, and flips between the
 * highlight and the text's own colour after each pass. Awake settles which label is used before
 * OnEnable tests it.
 */
#include "shell/effects/VertexColorAnimation.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/ui/Label.h"

void VertexColorAnimation::DescribeReferences(Engine::References& refs) {
  refs.Required("_text", _text);
}

void VertexColorAnimation::Awake() {
  if (auto* own = GetComponent<Engine::UI::Label>()) { _text = own; }
}

void VertexColorAnimation::OnEnable() {
  if (_text) { StartRoutine(AnimateVertexColors()); }
}

Engine::Routine VertexColorAnimation::AnimateVertexColors() {
  _text->ForceMeshUpdate();
  const int n = _text->CharacterCount();
  // With 10 characters and _startCharacterIndex 3 a pass visits 7, 8 and 9, flips the turn and
  // restarts at 7.
  int current = n - _startCharacterIndex;
  for (;;) {
    if (n == 0) {
      co_yield Engine::WaitForSeconds{0.25f};
      continue;
    }
    if (current >= 0 && current < n && _text->IsCharacterVisible(current)) {
      _text->SetCharacterColor(current, _isHighlightTurn ? _highlightColor : _text->GetColor());
    }
    if (current + 1 == n) {
      _isHighlightTurn = !_isHighlightTurn;
      current = n - _startCharacterIndex;
    } else {
      current = (current + 1) % n;
    }
    co_yield Engine::WaitForSeconds{_speed};
  }
}
