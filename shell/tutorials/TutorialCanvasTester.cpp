/*
 * Polls two keys each frame and passes them to the overlay as cut-out requests for one rectangle.
 */
#include "shell/tutorials/TutorialCanvasTester.h"

#include "engine/input/Input.h"
#include "engine/runtime/References.h"
#include "shell/tutorials/TutorialCanvas.h"

void TutorialCanvasTester::DescribeReferences(Engine::References& refs) {
  refs.Required("_rect", _rect);
}

void TutorialCanvasTester::Update() {
  TutorialCanvas* overlay = TutorialCanvas::Instance();
  if (overlay == nullptr || _rect == nullptr) { return; }
  // The cut-out alone does not show the overlay; that also takes a hand, a swipe or masked
  // interaction.
  if (Engine::Input::GetKeyUp(Engine::KeyCode::W)) {
    overlay->AddUnMask(_rect, nullptr, Engine::UI::Image::Type::Simple);
  }
  if (Engine::Input::GetKeyUp(Engine::KeyCode::S)) { overlay->RemoveUnMask(_rect); }
}
