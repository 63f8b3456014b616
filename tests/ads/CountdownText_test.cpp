/*
 * Checks how the countdown components write hours, minutes and seconds into the marked places of a
 * format and leave the text around them alone. Make puts a label and the component on one object,
 * and each test compares the label's text after UpdateText. The unit initials are fetched through
 * the localisation, so the expected strings hold no fixed language.
 */
#include "ads/offers/CountdownText.h"

#include "engine/resources/Localization.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CountdownTextTest : public ::testing::Test {
 protected:
  // Each call creates a further object and points the label field at it, so after a second Make
  // the checks read the newer text.
  template <typename T>
  T& Make(const std::string& format = "") {
    Engine::GameObject* o = Engine::GameObject::Create("Countdown");
    o->AddComponent<Engine::RectTransform>();
    label = o->AddComponent<Engine::UI::Label>();
    // Inactive while the format is set, so the component becomes active with it already in place.
    // An empty argument keeps the component's own default.
    o->SetActive(false);
    T* text = o->AddComponent<T>();
    if (!format.empty()) { text->Format = format; }
    o->SetActive(true);
    app.Step();
    return *text;
  }
  static std::string Unit(const char* term) { return Engine::Localization::Translate(term); }

  Engine::Application app;
  Engine::UI::Label* label = nullptr;
};

TEST_F(CountdownTextTest, TheDefaultFormatWritesTheNinePlacesBetweenItsTags) {
  CountdownText& text = Make<CountdownText>();
  ASSERT_EQ(text.PlaceHolders().size(), 9u);
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds: 3600 + 120 + 5.
  text.UpdateText(3725);
  const std::string h = Unit("DailyChallengeCountDownHourInitial");
  const std::string m = Unit("DailyChallengeCountDownMinuteInitial");
  const std::string s = Unit("DailyChallengeCountDownSecondInitial");
  EXPECT_EQ(label->GetText(), "<mspace=0.65em>01</mspace>" + h + "<space=0.1em><mspace=0.65em>02</mspace>" + m +
                                  "<space=0.1em><mspace=0.65em>05</mspace>" + s);
  // Each second rewrites the same places; the text around them stays.
  text.UpdateText(59);
  EXPECT_EQ(label->GetText(), "<mspace=0.65em>00</mspace>" + h + "<space=0.1em><mspace=0.65em>00</mspace>" + m +
                                  "<space=0.1em><mspace=0.65em>59</mspace>" + s);
}

TEST_F(CountdownTextTest, ANewFormatRebuildsThePlacesAndTheSpecialEventOneHasItsPrefix) {
  CountdownText& text = Make<CountdownText>();
  text.SetFormat("&&:&&:&&&&&");
  text.UpdateText(3725);
  // Nine places and two colons make 11 characters. The sizes agree only as long as each place is
  // filled by a single byte.
  EXPECT_EQ(label->GetText().size(), std::string("&&:&&:&&&&&").size());
  EXPECT_EQ(label->GetText().find('&'), std::string::npos);
  SpecialEventCountdownText& special = Make<SpecialEventCountdownText>("&&&&&&&");
  ASSERT_EQ(special.PlaceHolders().size(), 7u);
  special.UpdateText(90);
  const std::string prefix = Engine::Localization::Translate("DailyChallengeCountDownSpecialEventRemaining") + " ";
  EXPECT_EQ(label->GetText().substr(0, prefix.size()), prefix);
  EXPECT_EQ(label->GetText().find('&'), std::string::npos);
}

}  // namespace
