#pragma once

// Walks a highlight colour over the last k characters of a text: they light up one after the other,
// then turn back to the text's colour one after the other, over and over while the object is active.
// Invisible characters (spaces) take their time step without a change.

#include "engine/math/Color.h"
#include "engine/runtime/Component.h"

namespace Engine::UI {
class Label;
}

class VertexColorAnimation : public Engine::Component {
 public:
  // Scene data.
  Engine::UI::Label* _text = nullptr;
  Engine::Color _highlightColor = Engine::Color::White();
  // Seconds per step.
  float _speed = 0.1f;
  // How many characters from the end take part (k); values outside 1..n are not handled.
  int _startCharacterIndex = 1;

  VertexColorAnimation() = default;
  VertexColorAnimation(const VertexColorAnimation& other) = default;

  Engine::Routine AnimateVertexColors();

  void Awake() override;
  void OnEnable() override;
  void DescribeReferences(Engine::References& refs) override;

 private:
  bool _isHighlightTurn = true;
};
