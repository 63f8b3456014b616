#pragma once

// A text input: a tap focuses it, typed text (keyboard text entry, the harness's `text "..."`) is
// appended at the caret (kept at the end), Backspace deletes the last character, Return adds a line
// in multi-line fields and ends the edit in single-line ones. The text shows in its label, the
// placeholder while it is empty; a blinking caret marks the end while focused. OnValueChanged tells
// every change, OnEndEdit the text when editing ends. CharacterLimit 0 means no limit (counted in
// characters, not bytes).

#include "engine/input/ITextInputTarget.h"
#include "engine/runtime/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

#include <string>
#include <string_view>

namespace Engine::UI {

class Label;
class Graphic;
class Image;

class InputField : public Selectable, public IPointerClickHandler, public ITextInputTarget {
 public:
  enum class LineType { SingleLine, MultiLineNewline };

  InputField() = default;
  InputField(const InputField& other);
  ~InputField() override;

  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);
  Label* TextComponent() const;
  void SetTextComponent(Label* label);
  Graphic* Placeholder() const;
  void SetPlaceholder(Graphic* placeholder);
  LineType GetLineType() const { return _lineType; }
  void SetLineType(LineType t) { _lineType = t; }
  bool MultiLine() const { return _lineType != LineType::SingleLine; }
  int CharacterLimit() const { return _characterLimit; }
  void SetCharacterLimit(int limit) { _characterLimit = limit < 0 ? 0 : limit; }
  bool IsFocused() const { return _focused; }
  void ActivateInputField();
  void DeactivateInputField();
  UIEvent<const std::string&>& OnValueChanged() { return _onValueChanged; }
  UIEvent<const std::string&>& OnEndEdit() { return _onEndEdit; }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnTextInput(std::string_view utf8) override;
  void OnTextKey(KeyCode key) override;

  void OnDisable() override;
  void Update() override;
  void RemapReferences(const ObjectRemap& map) override;
  std::optional<std::string> DumpText() const override { return _text; }

 private:
  void Apply(std::string text, bool notify);
  void Show();
  void PlaceCaret();

  std::string _text;
  Handle<Label> _label;
  Handle<Graphic> _placeholder;
  Handle<Image> _caret;
  LineType _lineType = LineType::SingleLine;
  int _characterLimit = 0;
  bool _focused = false;
  float _blink = 0;
  UIEvent<const std::string&> _onValueChanged;
  UIEvent<const std::string&> _onEndEdit;
};

}  // namespace Engine::UI
