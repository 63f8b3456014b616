/*
 * Passes customization's requests on to the main loading cover and the toolbar pop-up, which are
 * looked up again on each call, so nothing is held between calls.
 */
#include "app/scenes/CustomizationScreens.h"

#include "shell/main/LoadingScreen.h"
#include "shell/toolbar/ToolbarActionPopup.h"

#include <utility>

void CustomizationScreens::ActivateLoadingScreen(bool waitForDeck, bool waitForBackground) {
  if (LoadingScreen* cover = LoadingScreen::MainLoadingScreen()) {
    cover->ActivateLoadingScreen(LoadingScreenTheme::TranslucentBlack, waitForDeck, waitForBackground);
  }
}

void CustomizationScreens::HideLoadingScreen() {
  if (LoadingScreen* cover = LoadingScreen::MainLoadingScreen()) { cover->Hide(); }
}

void CustomizationScreens::ShowNotice(Notice notice, const std::string& text, std::function<void()> closed,
                                      std::function<void()> button) {
  ToolbarActionPopup* popup = ToolbarActionPopup::Main();
  if (!popup) {
    // Without a pop-up the closing callback still runs, if one was given; the button callback is
    // dropped.
    if (closed) { closed(); }
    return;
  }
  // Indexed by the notice's number, so the order here must follow the Notice enum.
  static constexpr ToolbarActionPopupContent contents[] = {
      ToolbarActionPopupContent::DeckNewItem, ToolbarActionPopupContent::BackgroundNewItem,
      ToolbarActionPopupContent::DeckDrained, ToolbarActionPopupContent::BackgroundDrained};
  popup->ShowPopup(contents[static_cast<int>(notice)], text, std::move(closed), std::move(button));
}
