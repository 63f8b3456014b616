#pragma once

namespace Engine {
class GameObject;
}
class NewGameMenu;

// Builds the new-game menu into the main screen, under its toolbars: the dim over the table, and the
// panel that slides up from behind the toolbar with the terms and ad-consent notices and the New
// game, Replay and Easy-to-win entries. The ad-consent notice makes its confirmation popups on the
// popup layer, which is built first.
class NewGameMenuBuilder {
 public:
  static NewGameMenu* Build(Engine::GameObject* screen, float toolbarHeight);
};
