/*
 * Holds the references and timings of the gain animation as copyable settings, next to the running
 * sequence, which belongs to one instance. Play starts that sequence and Stop kills it.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "engine/tween/Sequence.h"

#include <string>

namespace Engine::UI {
class Label;
}

// A "+n" text that bounces up over the last characters of a reference text and fades.
class DoubleUpTextAnimation : public Engine::Component {
 public:
  DoubleUpTextAnimation() = default;
  // Copies the settings but leaves _sequence out, so a copy begins with no animation of its own
  // and cannot stop or alter the one running on the original.
  DoubleUpTextAnimation(const DoubleUpTextAnimation& other)
      : Engine::Component(other),
        referenceText(other.referenceText),
        targetText(other.targetText),
        initialColor(other.initialColor),
        bounceScale(other.bounceScale),
        bounceDuration(other.bounceDuration),
        fadeDuration(other.fadeDuration),
        fadeMoveHeight(other.fadeMoveHeight) {}

  void DescribeReferences(Engine::References& refs) override;

  // Scene data.
  Engine::Handle<Engine::UI::Label> referenceText;
  Engine::Handle<Engine::UI::Label> targetText;
  Engine::Color initialColor = Engine::Color::White();
  float bounceScale = 1.2f;

  void Play(const std::string& s);
  void Stop();

 private:
  Engine::Sequence _sequence;
  float bounceDuration = 0.3f;
  // Length of the rise; the fade that follows takes half of it, 0.3.
  float fadeDuration = 0.6f;
  float fadeMoveHeight = 60.0f;
};
