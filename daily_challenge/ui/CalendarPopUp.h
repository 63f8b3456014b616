#pragma once

#include "core/platform/IBackButtonHandler.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Component.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Engine {
class RectTransform;
}
namespace Engine::UI {
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine::UI
class BackButtonHandler;

// The thin images that join a day cell to its pop-up; they take a colour while the pop-up shows.
class ConnectorImageHelper : public Engine::Component {
 public:
  void DescribeReferences(Engine::References& refs) override;
  std::vector<Engine::UI::Image*> connectorImages;

  void FadeInOut(float duration, bool on);
  void FadeIn();
  void FadeOut();

 private:
  void Stop();

  Engine::Color fadeColor{1, 0.85f, 0.4f, 1};
  std::vector<Engine::Tween> _sequences;
};

// A small pop-up over a day cell of the calendar, with an arrow at the cell and a copy of the cell on
// top of the grid. It stays ShowDuration seconds and fades away, or earlier on a touch elsewhere or
// the back key.
class CalendarPopUp : public Engine::Component, public IBackButtonHandler {
 public:
  // Scene references; the pop-up's parent rectangle is the grid it is placed over.
  Engine::RectTransform* PopUpRectTransform = nullptr;
  Engine::RectTransform* ArrowRectTransform = nullptr;
  // The arrow on top of the card, used when it opens below the cell: for a cell within
  // showAboveHeightLimit of the grid's top, or when only that side keeps the card on screen.
  Engine::RectTransform* topArrowRectTransform = nullptr;
  float showAboveHeightLimit = 100.0f;
  float PopUpYOffset = 52.0f;
  float PopUpSideOffset = 12.0f;
  Engine::RectTransform* DayViewRectTransform = nullptr;
  Engine::UI::Label* DayText = nullptr;
  Engine::GameObject* CrownImage = nullptr;
  Engine::UI::Label* HeaderText = nullptr;
  Engine::UI::Label* ContentText = nullptr;
  Engine::UI::CanvasGroup* group = nullptr;
  ConnectorImageHelper* connectorImageHelper = nullptr;
  BackButtonHandler* backButtonHandler = nullptr;
  float ShowDuration = 3.0f;

  // Takes the layout's measures; the pop-up starts transparent.
  virtual void Create();
  virtual void Show(int dayNumber, Engine::Vector2 position, bool showCrown);
  virtual void OnDismissedOrNotInteracted() {}
  void DescribeReferences(Engine::References& refs) override;
  void HandleBackButton() override;
  void Hide() { FadeOut(); }
  void FadeOut();
  void FadeInOut();
  void Update() override;
  bool IsFadingOut() const { return _fadingOut; }

 protected:
  void Unregister();

  float _containerWidth = 0.0f;
  float _popUpWidth = 0.0f;
  Engine::Tween _fadeSequence;
  Engine::Tween _fadeOutTween;
  bool _fadingOut = false;
  bool _registered = false;

 private:
  float ArrowYOffset = 0.0f;
  float SafeAreaMin = 0.0f;
  float SafeAreaMax = 0.0f;
};
