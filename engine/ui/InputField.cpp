/*
 * Keeps an edited UTF-8 string and mirrors it into a label, a placeholder and a caret. Typed text,
 * keys and the text setters all go through Apply, which enforces the line and length rules,
 * refreshes the view through Show and then notifies listeners. ActivateInputField and
 * DeactivateInputField keep _focused in step with the input system's text focus, and input is
 * ignored while _focused is false. Update advances the blink clock from which PlaceCaret decides
 * whether the caret is visible.
 */
#include "engine/ui/InputField.h"

#include "engine/input/InputSystem.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/text/RichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/runtime/ObjectRemap.h"

namespace Engine::UI {

namespace {

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte letter such as
// C3 A9 counts once.
size_t CountCharacters(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s) { n += (c & 0xC0) != 0x80 ? 1 : 0; }
  return n;
}

// Drops the last UTF-8 character.
void PopCharacter(std::string& s) {
  // Removes continuation bytes until the lead byte has gone too: for C3 A9, A9 is popped and the
  // loop goes on, then C3 is popped and it stops. An empty string stays empty.
  while (!s.empty()) {
    unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xC0) != 0x80) { break; }
  }
}

}  // namespace

// Focus, blink time and the caret handle are left at their defaults: a copy starts unfocused,
// since the text focus names a single object, and ActivateInputField makes a caret when the handle
// is empty.
InputField::InputField(const InputField& other)
    : Selectable(other),
      IPointerClickHandler(other),
      ITextInputTarget(other),
      _text(other._text),
      _label(other._label),
      _placeholder(other._placeholder),
      _lineType(other._lineType),
      _characterLimit(other._characterLimit),
      _onValueChanged(other._onValueChanged),
      _onEndEdit(other._onEndEdit) {}

InputField::~InputField() {
  // The input system would otherwise keep a pointer to a destroyed field. The application may
  // already be gone at this point, hence the HasCurrent test. OnEndEdit is not raised here.
  if (_focused && Application::HasCurrent() && Application::Current().Input().TextFocus() == this) {
    Application::Current().Input().SetTextFocus(nullptr);
  }
}

Label* InputField::TextComponent() const {
  return _label.Get();
}

void InputField::SetTextComponent(Label* label) {
  _label = Handle<Label>(label);
  if (label != nullptr) {
    // What the player typed is shown as typed, never as markup.
    label->SetRichText(false);
  }
  Show();
}

Graphic* InputField::Placeholder() const {
  return _placeholder.Get();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  _placeholder = Handle<Graphic>(placeholder);
  Show();
}

void InputField::SetText(std::string_view text) {
  Apply(std::string(text), true);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
  Apply(std::string(text), false);
}

void InputField::Apply(std::string text, bool notify) {
  if (!MultiLine()) {
    for (char& c : text) {
      // Each line break byte becomes one space, so "a\r\nb" gets two. Working bytewise cannot
      // damage longer characters, whose bytes are all 0x80 or above.
      if (c == '\n' || c == '\r') { c = ' '; }
    }
  }
  if (_characterLimit > 0) {
    // Excess characters are cut from the end, whole characters at a time: with a limit of 3,
    // "abcd" becomes "abc".
    while (CountCharacters(text) > static_cast<size_t>(_characterLimit)) { PopCharacter(text); }
  }
  // Compared after the rules were applied, so typing into a full field changes nothing and raises
  // no event.
  if (text == _text) { return; }
  _text = std::move(text);
  // The view is refreshed before listeners run, so they find the label already showing the new
  // text.
  Show();
  if (notify) { _onValueChanged.Invoke(_text); }
}

void InputField::Show() {
  if (Label* label = _label.Get()) { label->SetText(_text); }
  if (Graphic* p = _placeholder.Get()) { p->SetEnabled(_text.empty()); }
  PlaceCaret();
}

void InputField::PlaceCaret() {
  Image* caret = _caret.Get();
  Label* label = _label.Get();
  if (caret == nullptr || label == nullptr) { return; }
  // Visible in the first half of each second of blink time, and only while focused.
  caret->SetEnabled(_focused && std::fmod(_blink, 1.0f) < 0.5f);
  RectTransform* lr = label->GetRectTransform();
  RectTransform* cr = caret->GetRectTransform();
  if (lr == nullptr || cr == nullptr) { return; }
  // The layout is brought up to date first, as the caret position is read from its last line.
  label->ForceMeshUpdate();
  const Text::TextLayoutResult& layout = label->Block().Layout();
  float ppu = layout.pixelsPerUnit > 0 ? layout.pixelsPerUnit : 1.0f;
  Rect r = lr->GetRect();
  float x = 0, top = 0, bottom = label->FontSize();
  if (!layout.lines.empty()) {
    const Text::LaidOutLine& line = layout.lines.back();
    x = line.x + line.width;
    // After a trailing newline the caret belongs at the start of the last line.
    if (!layout.characters.empty() && layout.characters.back().codepoint == U'\n') { x = line.x; }
    top = line.top;
    bottom = line.bottom;
  }
  // Label box pixels → the label's local space (top-left origin, y down → up).
  cr->SetAnchorMin(Vector2{0, 1});
  cr->SetAnchorMax(Vector2{0, 1});
  // With the pivot at the top left, SetPosition below places exactly that corner of the caret.
  cr->SetPivot(Vector2{0, 1});
  // The width is 8% of the font size but at least 2: font size 50 gives 4, font size 20 would give
  // 1.6 and is raised to 2.
  cr->SetSizeDelta(Vector2{std::max(2.0f, label->FontSize() * 0.08f), (bottom - top) / ppu});
  // Layout y grows downwards from the top, so it is subtracted from the upper edge: 30 pixels at 2
  // pixels per unit lie 15 units below YMax.
  Vector3 local{r.XMin() + x / ppu, r.YMax() - top / ppu, 0};
  cr->SetPosition(lr->TransformPoint(local));
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) { return; }
  _focused = true;
  _blink = 0;
  Application::Current().Input().SetTextFocus(this);
  // The caret is created on first focus as a child of the label and reused afterwards. It takes
  // the label's colour at that moment and ignores the pointer.
  if (_caret.Get() == nullptr && _label.Get() != nullptr) {
    GameObject* go = GameObject::Create("Caret", _label->GetGameObject());
    go->AddComponent<RectTransform>();
    auto* image = go->AddComponent<Image>();
    image->SetColor(_label->GetColor());
    image->SetRaycastTarget(false);
    _caret = Handle<Image>(image);
  }
  PlaceCaret();
  Application::RequestRedraw();
}

void InputField::DeactivateInputField() {
  // Makes repeated calls harmless, so OnEndEdit is raised once per edit even when Return is
  // followed by disabling the field.
  if (!_focused) { return; }
  _focused = false;
  // Another field may have taken the focus meanwhile; clearing it then would silence that field.
  if (Application::HasCurrent() && Application::Current().Input().TextFocus() == this) {
    Application::Current().Input().SetTextFocus(nullptr);
  }
  PlaceCaret();
  _onEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData&) {
  ActivateInputField();
}

void InputField::OnTextInput(std::string_view utf8) {
  if (!_focused || !IsInteractable()) { return; }
  Apply(_text + std::string(utf8), true);
  _blink = 0;
}

void InputField::OnTextKey(KeyCode key) {
  if (!_focused) { return; }
  if (key == KeyCode::Backspace && !_text.empty()) {
    // Edits a copy, because Apply compares against _text and would see no change if _text itself
    // were shortened.
    std::string t = _text;
    PopCharacter(t);
    Apply(std::move(t), true);
  } else if (key == KeyCode::Return) {
    if (MultiLine()) {
      Apply(_text + "\n", true);
    } else {
      DeactivateInputField();
    }
  }
  _blink = 0;
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // Disabling a focused field ends the edit and so raises OnEndEdit with the current text.
  DeactivateInputField();
}

void InputField::Update() {
  Selectable::Update();
  if (_focused) {
    float before = std::fmod(_blink, 1.0f) < 0.5f ? 0.0f : 1.0f;
    _blink += Time::UnscaledDeltaTime();
    float after = std::fmod(_blink, 1.0f) < 0.5f ? 0.0f : 1.0f;
    // The caret is placed again only when the half-second phase flips, as from 0.45 to 0.55, which
    // avoids a layout update in every frame.
    if (before != after) { PlaceCaret(); }
    // The caret blinks every half second, also in a window that waits between frames.
    Application::WakeIn(0.5 - std::fmod(static_cast<double>(_blink), 0.5));
  }
}

// Swaps each handle for the object the map gives for it. A new handle member must be added here
// too, or it would keep pointing at the old object.
void InputField::RemapReferences(const ObjectRemap& map) {
  Selectable::RemapReferences(map);
  _label = Handle<Label>(map(_label.Get()));
  _placeholder = Handle<Graphic>(map(_placeholder.Get()));
  _caret = Handle<Image>(map(_caret.Get()));
}

}  // namespace Engine::UI
