#pragma once

// A yes/no confirmation box: each answer runs its action and then hides the box. It has no fade and
// no back-key handling. The texts are the translations of the four terms, which the scene may change
// before the box first shows.

#include "engine/runtime/Component.h"

#include <functional>
#include <string>

namespace Engine::UI {
class Button;
class Label;
}  // namespace Engine::UI

class DialogBox : public Engine::Component {
 public:
  // Scene data.
  Engine::UI::Label* _acceptText = nullptr;
  Engine::UI::Label* _declineText = nullptr;
  Engine::UI::Label* _headerText = nullptr;
  Engine::UI::Label* _contentText = nullptr;
  Engine::UI::Button* _acceptButton = nullptr;
  Engine::UI::Button* _declineButton = nullptr;

  DialogBox() = default;
  DialogBox(const DialogBox& other);

  // The decline button shows only when a decline action is given.
  void Show(std::function<void()> accept, std::function<void()> decline = {});
  void Hide();

  void Awake() override;
  void DescribeReferences(Engine::References& refs) override;

 private:
  void Answer(const std::function<void()>& action);

  std::function<void()> _acceptAction;
  std::function<void()> _declineAction;
  std::string AcceptKey = "Yes";
  std::string DeclineKey = "No";
  std::string HeaderKey = "StatsReset_Header";
  std::string ContentKey = "StatsReset_Content";
};
