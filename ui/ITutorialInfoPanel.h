#pragma once

#include <string_view>

// The explanation box a tutorial places beside its highlight: it shows the translation of a term.
// The exclusive-offer info panel implements it; TutorialInfoPanel is the plain box of the scene.
class ITutorialInfoPanel {
 public:
  virtual ~ITutorialInfoPanel() = default;
  virtual void SetTranslation(std::string_view term) = 0;
};
