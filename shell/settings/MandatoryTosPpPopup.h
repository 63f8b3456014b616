#pragma once

// The popup that requires the player to accept new terms of service and privacy terms, shown as a
// popup action of the between-games queue. Its terms and privacy buttons open the pages; Accept
// ends the queue's action first (so the next action may start at once), then records and stores
// the acceptance and brings the banner back. The popup stays where it is; closing it is the
// scene's business.

#include "engine/runtime/Component.h"

namespace Engine::UI {
class Button;
class Label;
}  // namespace Engine::UI

class MandatoryTosPpPopup : public Engine::Component {
 public:
  MandatoryTosPpPopup() = default;
  MandatoryTosPpPopup(const MandatoryTosPpPopup& other);

  Engine::UI::Label* _titleText = nullptr;
  Engine::UI::Label* _descText = nullptr;
  Engine::UI::Label* _tosButtonText = nullptr;
  Engine::UI::Label* _ppButtonText = nullptr;
  Engine::UI::Label* _acceptButtonText = nullptr;
  // Its three buttons; each popup binds its own when it wakes.
  Engine::UI::Button* _tosButton = nullptr;
  Engine::UI::Button* _ppButton = nullptr;
  Engine::UI::Button* _acceptButton = nullptr;

  void Awake() override;

  void Start() override;
  void DescribeReferences(Engine::References& refs) override;

  void TosButtonTapped();
  void PpButtonTapped();
  void AcceptButtonTapped();
};
