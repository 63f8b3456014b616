/*
 * Paints one day cell from its state and switches the glow image paired with it. Init leaves the
 * cell blank with its date set, and SetDayState then shows the pictures, number and glow that the
 * state calls for. The order for a caller is SetSelected, SetDayState, SetSelectionAction: the
 * state is drawn with the selection flag, and drawing removes the button's listeners.
 */
#include "daily_challenge/ui/RuzaruviDayView.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <stdexcept>
#include <string>

namespace {

// A null object is skipped, so a cell lacking one of its pictures still shows the others.
void Show(Engine::GameObject* object, bool on) {
  if (object) { object->SetActive(on); }
}

}  // namespace

void RuzaruviDayViewGlow::DescribeReferences(Engine::References& refs) {
  refs.Required("glowImage", glowImage);
}

void RuzaruviDayViewGlow::SetState(bool on) {
  Show(glowImage, on);
}

void RuzaruviDayView::DescribeReferences(Engine::References& refs) {
  refs.Required("dayText", dayText);
  refs.Required("playableSelectedImage", playableSelectedImage);
  refs.Required("unplayableSelectedImage", unplayableSelectedImage);
  refs.Required("playableImage", playableImage);
  refs.Required("unplayableImage", unplayableImage);
  refs.Required("completedImage", completedImage);
  refs.Required("eventPlayableSelectedImage", eventPlayableSelectedImage);
  refs.Required("button", button);
}

void RuzaruviDayView::Init(bool isEnabled, const DateTime& date) {
  Date = date;
  _enabled = isEnabled;
  if (dayText) {
    dayText->SetText(std::to_string(date.Day()));
    dayText->GetGameObject()->SetActive(isEnabled);
  }
  Clear();
}

// The blank look that SetDayState starts from. The glow is a component of its own and would stay
// lit from the earlier state if it were not switched off here.
void RuzaruviDayView::Clear() {
  if (dayText) {
    dayText->SetColor(normalTextColor);
    dayText->GetGameObject()->SetActive(false);
  }
  for (Engine::GameObject* o : {playableSelectedImage, unplayableSelectedImage, playableImage, unplayableImage,
                                completedImage, eventPlayableSelectedImage}) {
    Show(o, false);
  }
  if (_glow) { _glow->SetState(false); }
  if (button) {
    button->SetInteractable(false);
    button->OnClick().RemoveAllListeners();
  }
  _state = RuzaruviDayState::NotAvailable;
}

void RuzaruviDayView::SetSelectionAction(std::function<void()> action) {
  if (!button) { return; }
  // The cell holds one action at a time: a second replaces the first rather than running beside
  // it.
  button->OnClick().RemoveAllListeners();
  button->OnClick().AddListener(std::move(action));
}

void RuzaruviDayView::SetDayState(RuzaruviDayState state) {
  // Thrown before Clear, so a bad value leaves the cell as it was. The bound is the last state,
  // Unlocked; a new state needs it raised and a case below.
  if (static_cast<int>(state) < 0 || static_cast<int>(state) > 8) { throw std::out_of_range("state"); }
  Clear();
  _state = state;
  // The completed states don't call this, so their number stays hidden as Clear left it.
  auto number = [this](bool shown) {
    if (!dayText) { return; }
    dayText->GetGameObject()->SetActive(shown);
    dayText->SetColor(isSelected ? selectedTextColor : normalTextColor);
  };
  bool enabled = true;
  switch (state) {
    case RuzaruviDayState::NotAvailable:
      if (dayText) {
        dayText->GetGameObject()->SetActive(true);
        dayText->SetColor(disabledTextColor);
      }
      // The one state whose button stays dead; its number is still shown, in the disabled colour.
      enabled = false;
      break;
    case RuzaruviDayState::Unplayable:
      number(true);
      Show(unplayableSelectedImage, isSelected);
      Show(unplayableImage, true);
      break;
    case RuzaruviDayState::Playable:
    case RuzaruviDayState::Unlocked:
      number(true);
      Show(playableSelectedImage, isSelected);
      Show(playableImage, true);
      break;
    case RuzaruviDayState::CompletedEventPlayable:
      Show(playableSelectedImage, isSelected);
      Show(playableImage, true);
      Show(completedImage, true);
      if (_glow) { _glow->SetState(true); }
      break;
    case RuzaruviDayState::CompletedPlayable:
    case RuzaruviDayState::CompletedUnlocked:
      Show(playableSelectedImage, isSelected);
      Show(playableImage, true);
      Show(completedImage, true);
      break;
    case RuzaruviDayState::Completed:
      Show(completedImage, true);
      break;
    case RuzaruviDayState::EventPlayable:
      number(true);
      Show(playableSelectedImage, isSelected);
      Show(playableImage, true);
      if (_glow) { _glow->SetState(true); }
      break;
  }
  if (button) { button->SetInteractable(enabled); }
}
