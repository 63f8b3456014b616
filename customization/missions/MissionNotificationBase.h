#pragma once

#include "customization/missions/DailyMissionData.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Routine.h"

#include <functional>

namespace Engine {
class GameObject;
class RectTransform;
namespace UI {
class Label;
}
}  // namespace Engine

// What the two mission notifications of the game screen share: a panel that slides in from the left
// edge to x 0 and out again to −(its width), the mission text, and the end of the popup queue's
// active action. The component sits on a host that stays active; only the panel is switched on and
// off, so its own routines outlive the panel's showing. Timing is game time.
class MissionNotificationBase : public Engine::Component {
 public:
  // Scene data.
  Engine::GameObject* _panel = nullptr;
  Engine::RectTransform* _rectTransform = nullptr;
  Engine::UI::Label* _descriptionText = nullptr;
  // The panel's width when it has no rectangle.
  float _width = 540.0f;

  MissionNotificationBase() = default;
  MissionNotificationBase(const MissionNotificationBase& other) = default;
  void DescribeReferences(Engine::References& refs) override;

  bool IsShowing() const { return _showing; }
  float PositionX() const { return _positionX; }
  const std::string& DescriptionText() const { return _description; }

 protected:
  static constexpr float SlideSeconds = 0.4f;

  void Show(const DailyMissionData& mission);
  void Hide();
  float Width() const;
  void SetPositionX(float x);

 public:
  // Calls apply(t) once per frame with t rising from 0 to 1 over `seconds`, ending on 1.
  static Engine::Routine Animate(float seconds, std::function<void(float)> apply);

 protected:
  static void CompleteActiveAction();
  static void SetLabel(Engine::UI::Label* label, const std::string& text);

 private:
  bool _showing = false;
  float _positionX = 0.0f;
  std::string _description;
};
