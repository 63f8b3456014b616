#include "shell/effects/VertexColorAnimation.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Which of the characters carry the highlight: "h" for highlighted, "." for the text's colour.
std::string Lit(Engine::UI::Label* label, Engine::Color highlight) {
  std::string out;
  for (int i = 0; i < label->CharacterCount(); ++i) {
    Engine::Color c = label->CharacterColor(i);
    out += (std::abs(c.r - highlight.r) < 0.01f && std::abs(c.g - highlight.g) < 0.01f) ? 'h' : '.';
  }
  return out;
}

TEST(VertexColorAnimationTest, TheLastCharactersLightUpInTurnAndGoBackInTheSameOrder) {
  Engine::Application app;
  Engine::GameObject* o = Engine::GameObject::Create("Text");
  o->SetActive(false);
  o->AddComponent<Engine::RectTransform>()->SetSizeDelta({600, 80});
  auto* label = o->AddComponent<Engine::UI::Label>();
  label->SetColor({1, 1, 1, 1});
  label->SetText("Play ab cd");  // ten characters; the space at 7 is invisible
  auto* walk = o->AddComponent<VertexColorAnimation>();
  const Engine::Color highlight{1, 0, 0, 1};
  walk->_highlightColor = highlight;
  walk->_speed = 0.5f;
  walk->_startCharacterIndex = 3;
  o->SetActive(true);
  // One step at once, then one every 0.5 s (30 frames).
  const char* expected[] = {
      "..........",  // the space at 7 only takes its time
      "........h.", "........hh",
      "........hh",  // the turn flips: the space again
      ".........h", "..........",
  };
  for (const char* step : expected) {
    SCOPED_TRACE(step);
    EXPECT_EQ(Lit(label, highlight), step);
    app.StepFrames(30);
  }
}

}  // namespace
