#pragma once

#include "core/board/BusListeners.h"
#include "engine/math/Color.h"
#include "engine/runtime/Component.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace Engine::UI {
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine::UI

// The banner over the calendar that announces a running special event, once per event (keyed by the
// event's start second).
class CalendarEventActivePopUp : public Engine::Component {
 public:
  Engine::GameObject* popUpObject = nullptr;
  Engine::UI::CanvasGroup* group = nullptr;
  Engine::UI::Label* countdownText = nullptr;
  Engine::UI::Label* headerText = nullptr;
  Engine::UI::Label* contentText = nullptr;
  Engine::UI::Image* tintImage = nullptr;
  Engine::Color tintColor{0, 0, 0, 0.6f};

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void OnDestroy() override;
  bool ShouldShowPopUp() const;
  void SetPopUpState(bool show, std::function<void()> callback);
  void UpdateRemainingText();
  bool IsPlaying() const { return _playing; }

 private:
  void HideNow();

  BusListeners _listeners;
  Engine::Tween _sequence;
  bool _playing = false;
};
