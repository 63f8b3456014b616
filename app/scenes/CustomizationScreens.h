#pragma once

#include "operations/ICustomizationOperations.h"

// The screens' half of what customization takes through its operations seam: the main loading cover
// over a rewarded flow and the toolbar's action bubble for the deck and background notices. Each call
// finds the cover or the bubble of the running scene; without one no cover is shown and a notice closes
// at once, as before the scene exists.
class CustomizationScreens final : public ICustomizationOperations {
 public:
  void ActivateLoadingScreen(bool waitForDeck, bool waitForBackground) override;
  void HideLoadingScreen() override;
  void ShowNotice(Notice notice, const std::string& text, std::function<void()> closed,
                  std::function<void()> button) override;
};
