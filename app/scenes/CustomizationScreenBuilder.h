#pragma once

class DeckCustomizationCanvas;

// Builds the customization screen, hidden, under a root object of its own (tag "CustomizationCanvas"):
// the panel with its title, back button, deck and background tabs and the scrolled list the screen
// fills with its cards, and the full-screen background preview with its sample cards.
class CustomizationScreenBuilder {
 public:
  static DeckCustomizationCanvas* Build();
};
