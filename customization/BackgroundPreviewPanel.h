#pragma once

// The full-screen preview of a background: the table as it would look, with a few sample cards of
// the deck the screen has chosen, a use button and a close button. Using it records the choice as
// the background card's own use button would. It fades in and out; once it has faded in, a touch
// beside its buttons closes it, and the back key closes the preview alone while it stands.

#include "core/platform/IBackButtonHandler.h"
#include "customization/BackgroundType.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "engine/tween/Tween.h"

#include <string>
#include <vector>

namespace Engine::UI {
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine::UI

class BackButtonHandler;

class BackgroundPreviewPanel : public Engine::Component, public IBackButtonHandler {
 public:
  void DescribeReferences(Engine::References& refs) override;
  Engine::UI::Image* _background = nullptr;
  std::vector<Engine::UI::Image*> _cards;
  Engine::UI::Label* _title = nullptr;
  Engine::Handle<Engine::UI::CanvasGroup> _canvasGroup;
  // Where the preview registers for the back key: the customization screen's own point.
  Engine::Handle<BackButtonHandler> _backButtonHandler;
  float _animationDuration = 0.2f;

  void Awake() override;
  void Show(BackgroundType type, const std::string& key);
  void Hide();
  void HandleBackButton() override { Hide(); }
  // A touch on the preview beside its buttons: closes it once it has faded in.
  void Touched();
  void Use();
  // Shown or fading in; a preview fading out is closed.
  bool IsShown() const;
  bool IsOpen() const { return _isOpen; }
  const std::string& Key() const { return _key; }

 private:
  void Fade(float alpha);

  BackgroundType _type = BackgroundType::Default;
  std::string _key;
  int _request = 0;
  bool _isOpen = false;
  bool _registered = false;
  bool _closing = false;
  Engine::Tween _tweener;
};
