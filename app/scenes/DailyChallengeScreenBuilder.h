#pragma once

namespace Engine {
class GameObject;
}
class DailyChallengeCanvas;
class ToolbarTooltipPopup;

// Builds the daily challenge's screens over the game screen: the canvas (tag "DailyChallengeCanvas")
// with the daily panel (calendar and missions tabs), the trophy room, the trophy, event and
// how-to-play pop-ups and the landscape warning. Sizes are canvas units of a screen 750 units across
// its short side; each panel's layout is fitted into the window by its SafeAreaController.
class DailyChallengeScreenBuilder {
 public:
  // `mainScreen` is the game screen's canvas, whose toolbar's Daily button gets the home button's
  // view and manager; `tooltip` is the bubble over the toolbar.
  static DailyChallengeCanvas* Build(Engine::GameObject* mainScreen, ToolbarTooltipPopup* tooltip);
};
