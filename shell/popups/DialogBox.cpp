/*
 * Wires two buttons to two stored actions and fills four labels with translated text. Show stores
 * both actions and activates the object; a click then reaches Answer, which runs the matching
 * action and calls Hide. The box keeps its listeners between showings, so only the stored actions
 * change from one Show to the next.
 */
#include "shell/popups/DialogBox.h"

#include "engine/resources/Localization.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

// The two actions are left out of the copy, so it has none until its own Show.
DialogBox::DialogBox(const DialogBox& other)
    : Engine::Component(other),
      _acceptText(other._acceptText),
      _declineText(other._declineText),
      _headerText(other._headerText),
      _contentText(other._contentText),
      _acceptButton(other._acceptButton),
      _declineButton(other._declineButton),
      AcceptKey(other.AcceptKey),
      DeclineKey(other.DeclineKey),
      HeaderKey(other.HeaderKey),
      ContentKey(other.ContentKey) {}

void DialogBox::DescribeReferences(Engine::References& refs) {
  refs.Required("_acceptText", _acceptText);
  refs.Required("_declineText", _declineText);
  refs.Required("_headerText", _headerText);
  refs.Required("_contentText", _contentText);
  refs.Required("_acceptButton", _acceptButton);
  refs.Required("_declineButton", _declineButton);
}

void DialogBox::Awake() {
  if (_acceptButton) {
    // The action member is read at click time, so this one listener serves whatever the latest
    // Show stored.
    _acceptButton->OnClick().AddListener([this] { Answer(_acceptAction); });
  }
  if (_declineButton) {
    _declineButton->OnClick().AddListener([this] { Answer(_declineAction); });
  }
  auto translate = [](Engine::UI::Label* label, const std::string& key) {
    if (label) { label->SetText(Engine::Localization::Translate(key)); }
  };
  translate(_acceptText, AcceptKey);
  translate(_declineText, DeclineKey);
  translate(_headerText, HeaderKey);
  translate(_contentText, ContentKey);
}

void DialogBox::Answer(const std::function<void()>& action) {
  // The action may show the box again with new actions: run a copy.
  if (action) {
    auto run = action;
    run();
  }
  Hide();
}

void DialogBox::Show(std::function<void()> accept, std::function<void()> decline) {
  _acceptAction = std::move(accept);
  _declineAction = std::move(decline);
  // An empty std::function converts to false, so Show with an accept action alone hides the
  // decline button.
  if (_declineButton) { _declineButton->GetGameObject()->SetActive(static_cast<bool>(_declineAction)); }
  GetGameObject()->SetActive(true);
}

void DialogBox::Hide() {
  GetGameObject()->SetActive(false);
}
