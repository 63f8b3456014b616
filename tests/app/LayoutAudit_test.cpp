/*
 * Plants small labels, buttons, masks and fields in a running game and checks which findings
 * LayoutAudit::Check returns for them. Most cases follow one path: Launch starts the game, Plate
 * gives a parent on the screen canvas, the case plants its objects, Play steps a few frames, Check
 * reads the result and DestroyImmediate clears the plate. The cases of a test share one game, so
 * anything left behind by one would show up in the next. Other tests cover a missing translation,
 * the audit run by the script's dump command, and the identifier rule, which needs no game.
 */
#include "app/LayoutAudit.h"

#include "app/scenes/UiParts.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

#include "tests/app/RunningGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::RectTransform;
namespace UI = Engine::UI;

// The helpers centre what they plant on its parent, so the span of an object is its offset plus or
// minus half its size. The numbers in the cases below are chosen that way.
class LayoutAuditTest : public RunningGameTest {
 protected:
  const char* FolderPrefix() const override { return "layout-audit-test"; }

  // A plate in the middle of the game's screen canvas that a case puts its objects on.
  GameObject* Plate() {
    GameObject* canvas = GameObject::Find("ScreenCanvas");
    // EXPECT rather than ASSERT, because gtest's fatal assertions only compile in functions that
    // return void.
    EXPECT_NE(canvas, nullptr);
    // The name is part of the contract: the cases look for their findings under
    // ScreenCanvas/Plate/.
    RectTransform* plate = UiParts::Rect(canvas, "Plate", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 300});
    UiParts::AddImage(plate, nullptr, Engine::Color{0, 0, 0, 0.5f});
    return plate->GetGameObject();
  }

  static UI::Label* Text(GameObject* parent, const char* name, const char* text, Engine::Vector2 size,
                         Engine::Vector2 position = {0, 0}, bool wrap = true) {
    // The shrink case expects to read this 28 back in "is shrunk from 28 to", so the two must
    // change together.
    UI::Label* label =
        UiParts::AddText(UiParts::Rect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position), 28,
                         UI::HorizontalAlignment::Center);
    // With wrapping off the text has to stay on one line, which is how a case provokes shrinking
    // or a caption that runs from edge to edge.
    label->SetWordWrapping(wrap);
    label->SetText(text);
    return label;
  }

  // A band or button behind the texts planted after it.
  static void Band(GameObject* parent, Engine::Vector2 size) {
    // The findings quote this name ("fills Band"), so renaming the object breaks the cases that
    // expect it.
    RectTransform* band = UiParts::Rect(parent, "Band", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size);
    UiParts::AddImage(band, nullptr, Engine::Color{0, 0.4f, 0.2f, 1});
  }

  // True when one finding both starts with the path and contains the expected words. The " at "
  // after the path keeps a longer path from matching: "ScreenCanvas/Plate/Caption at 540x960: ..."
  // answers for Caption but would not answer for Cap.
  static bool Names(const std::vector<std::string>& findings, const std::string& path, const std::string& what) {
    return std::any_of(findings.begin(), findings.end(), [&](const std::string& f) {
      return f.rfind(path + " at ", 0) == 0 && f.find(what) != std::string::npos;
    });
  }
};

// The game as it starts, at every desktop size and the smallest window: nothing to find.
TEST_F(LayoutAuditTest, TheMainScreenHasNoFindingAtAnyWindowSize) {
  Launch();
  for (const char* size : {"540 960", "960 540", "1280 720", "1280 960", "1920 1080", "360 480", "800 600"}) {
    SCOPED_TRACE(size);
    // The audit reads the laid-out screen, so a few frames run after the resize before it is
    // asked.
    Play(std::string("resize ") + size + "\nframes 4\n");
    std::vector<std::string> findings = LayoutAudit::Check();
    EXPECT_TRUE(findings.empty()) << Lines(findings);
  }
}

// Each kind of fault, planted in the running game, is named with the object's path, the size and what is wrong.
TEST_F(LayoutAuditTest, EachKindOfFaultIsNamedWithItsObjectSizeAndWhatIsWrong) {
  struct Case {
    const char* name;
    std::function<void(GameObject* plate)> plant;
    const char* path;  // under the plate
    const char* what;
  };
  const Case cases[] = {
      {"a line shrunk to fit its rectangle",
       [](GameObject* p) {
         // One line that may not wrap is far wider than 120, so the label can only fit by
         // shrinking.
         Text(p, "Caption", "A caption far too long", {120, 40}, {0, 0}, false);
       },
       "Caption", "is shrunk from 28 to"},
      {"lines taller than their rectangle",
       [](GameObject* p) {
         // At 120 wide the words need more than one line, and the lines together are taller than
         // 36.
         Text(p, "Caption", "Three short words", {120, 36});
       },
       "Caption", "high in a rectangle 36 high"},
      {"a text outside its control",
       [](GameObject* p) {
         // The button spans -80 to 80 about its centre. The text's rectangle is 260 wide and
         // shifted by 50, so it spans -80 to 180 and reaches 100 past the button's right side.
         RectTransform* button = UiParts::Rect(p, "Button", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {160, 60});
         UiParts::AddImage(button, nullptr, Engine::Color{0, 0.5f, 0, 1});
         button->GetGameObject()->AddComponent<UI::Button>();
         Text(button->GetGameObject(), "Text", "Go", {260, 60}, {50, 0});
       },
       "Button/Text", "runs outside its control Button"},
      {"an identifier shown",
       [](GameObject* p) {
         // The rectangle is roomy, so the form of the text is the only thing to report.
         Text(p, "Caption", "DeckTitle_Red", {300, 60});
       },
       "Caption", "\"DeckTitle_Red\", an identifier"},
      {"a text outside the window",
       [](GameObject* p) {
         Text(p, "Caption", "Far", {100, 60}, {2000, 0});
       },
       "Caption", "lies outside the window"},
      {"a text cut by a mask",
       [](GameObject* p) {
         // The mask is 80 wide and the caption's rectangle 300, so the words have room to stay on
         // one line and pass the mask's sides.
         RectTransform* box = UiParts::Rect(p, "Box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 60});
         box->GetGameObject()->AddComponent<UI::Mask>();
         Text(box->GetGameObject(), "Caption", "Wide words", {300, 60});
       },
       "Box/Caption", "is cut by a mask"},
      {"a text running into its neighbour",
       [](GameObject* p) {
         // Left spans -160 to 40 and Right spans -70 to 130, so the two rectangles share the
         // stretch from -70 to 40. The finding is expected under Left and names Right.
         Text(p, "Left", "Best Time", {200, 50}, {-60, 0});
         Text(p, "Right", "12:34", {200, 50}, {30, 0});
       },
       "Left", "runs into its sibling Right"},
      {"a one-line field that wraps",
       [](GameObject* p) {
         RectTransform* rect = UiParts::Rect(p, "Field", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 120});
         UiParts::AddImage(rect, nullptr, Engine::Color{0, 0, 0, 0.3f});
         auto* field = rect->GetGameObject()->AddComponent<UI::InputField>();
         field->SetLineType(UI::InputField::LineType::SingleLine);
         // Text leaves word wrapping on, so the long string breaks at 280 although the field is
         // declared as a single line.
         field->SetTextComponent(Text(rect->GetGameObject(), "Text", "", {280, 110}));
         field->SetText("a name and an address at example.com");
       },
       "Field/Text", "one-line field wraps"},
      {"a caption drawn from side to side of its button",
       [](GameObject* p) {
         // The band goes in first so that the caption is drawn on top of it; both are 200 wide.
         Band(p, {200, 60});
         Text(p, "Caption", "A caption as wide as its button", {200, 60}, {0, 0}, false);
       },
       "Caption", "fills Band it is drawn on edge to edge"},
      {"a title wrapped to lines that fill its band",
       [](GameObject* p) {
         // Two lines at size 28 use up nearly all of the 72 units. The same title on a band 130
         // high is accepted in the next test.
         Band(p, {320, 72});
         Text(p, "Title", "A title of many words that wraps", {300, 72});
       },
       "Title", "wraps to 2 lines that fill Band it is drawn on top to bottom"},
  };
  Launch();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* plate = Plate();
    c.plant(plate);
    // Gives the planted objects frames to be laid out before the audit looks at them.
    Play("frames 2\n");
    std::vector<std::string> findings = LayoutAudit::Check();
    // The first check pins the window size in the finding, the second the description of the
    // fault. They are separate so that a failure shows which half is wrong.
    EXPECT_TRUE(Names(findings, "ScreenCanvas/Plate/" + std::string(c.path), std::string("540x960: ")))
        << Lines(findings);
    EXPECT_TRUE(Names(findings, "ScreenCanvas/Plate/" + std::string(c.path), c.what)) << Lines(findings);
    // The plate goes at once, so the next case's plate is the only object at that path.
    GameObject::DestroyImmediate(plate);
    Play("frames 1\n");
    // An empty result shows that the finding came from the plate alone and that nothing carries
    // over to the next case.
    findings = LayoutAudit::Check();
    EXPECT_TRUE(findings.empty()) << "after the case: " << Lines(findings);
  }
}

// Texts with room around them on what they are drawn on are not named: a caption in the middle of its button, a
// title wrapped inside a band tall enough for its lines, a left-aligned line that starts at its plate's edge.
TEST_F(LayoutAuditTest, ATextWithRoomOnThePictureItIsDrawnOnIsNotNamed) {
  struct Case {
    const char* name;
    std::function<void(GameObject* plate)> plant;
  };
  const Case cases[] = {
      {"a caption in its button",
       [](GameObject* p) {
         Band(p, {200, 60});
         // The rectangle is as wide as the band, as in the faulty caption case, but the words are
         // short. What counts is the space the text takes, not its rectangle.
         Text(p, "Caption", "Try Now", {200, 60});
       }},
      {"a title wrapped in a band with room",
       [](GameObject* p) {
         Band(p, {320, 130});
         Text(p, "Title", "A title of many words that wraps", {280, 130});
       }},
      {"a line from the plate's left edge",
       [](GameObject* p) {
         Band(p, {320, 60});
         // Left alignment makes the line touch the band on one side only, which is not the same as
         // filling it from edge to edge.
         Text(p, "Line", "Left", {320, 60})->SetAlignment(UI::HorizontalAlignment::Left, UI::VerticalAlignment::Middle);
       }},
  };
  Launch();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* plate = Plate();
    c.plant(plate);
    Play("frames 2\n");
    std::vector<std::string> findings = LayoutAudit::Check();
    EXPECT_TRUE(findings.empty()) << Lines(findings);
    GameObject::DestroyImmediate(plate);
    Play("frames 1\n");
  }
}

// A short text wrapped so that its last word stands alone is named; a paragraph, two words that cannot break
// better, a line broken on purpose and a text that fits are not.
TEST_F(LayoutAuditTest, AShortTextIsNamedWhenItsLastWordStandsAloneOnALine) {
  struct Case {
    const char* text;
    const char* fits;   // the rectangle is as wide as this much of the text
    const char* alone;  // the word named, or nullptr
  };
  const Case cases[] = {
      // The layout evens these lines out ("Event ends" / "in 23h 59m"), so no word is left alone.
      {"Event ends in 23h 59m", "Event ends in 23h", nullptr},
      // Three lines at any width that keeps them: the longest word is always last and alone.
      {"New decks and backgrounds", "New decks", "backgrounds"},
      {"Event ends in 23h 59m", "Event ends in 23h 59m", nullptr},
      {"Fewest Moves", "Fewest", nullptr},
      {"Event ends in\n23h 59m", "Event ends in", nullptr},
      {"Win three games in a row without an undo to earn the trophy of the week", "Win three games in a row", nullptr},
  };
  Launch();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    GameObject* plate = Plate();
    // The rectangle is first made far wider than the text, and the label holds only the part that
    // should fit, so its preferred width can be measured on one line.
    UI::Label* label = Text(plate, "Caption", c.fits, {2000, 400});
    // The 4 extra units keep the measured words from wrapping on a rounding difference. For "New
    // decks and backgrounds" the rectangle is thus just wider than "New decks".
    const float width = label->GetPreferredValues(0, 0).x + 4;
    label->GetRectTransform()->SetSizeDelta({width, 400});
    label->SetText(c.text);
    Play("frames 2\n");
    std::vector<std::string> findings = LayoutAudit::Check();
    if (c.alone != nullptr) {
      EXPECT_TRUE(Names(findings, "ScreenCanvas/Plate/Caption",
                        "leaves its last word \"" + std::string(c.alone) + "\" alone on line"))
          << Lines(findings);
    } else {
      // Only this kind of finding is ruled out; the case says nothing about others.
      EXPECT_FALSE(Names(findings, "ScreenCanvas/Plate/Caption", "alone on line")) << Lines(findings);
    }
    GameObject::DestroyImmediate(plate);
    Play("frames 1\n");
  }
}

TEST_F(LayoutAuditTest, ATermTheTableLacksIsNamedOnce) {
  Launch();
  EXPECT_EQ(Engine::Localization::Translate("NoSuchTermInTheTable"), "NoSuchTermInTheTable");
  // The second request for the same term must not add a second finding, hence the exact count of 1
  // below.
  Engine::Localization::Translate("NoSuchTermInTheTable");
  std::vector<std::string> findings = LayoutAudit::Check();
  EXPECT_EQ(std::count(findings.begin(), findings.end(),
                       "Localization at 540x960: term \"NoSuchTermInTheTable\" is not in en.json"),
            1)
      << Lines(findings);
}

// The walks' `dump` and `screenshot` audit the screen at every size of the setting, and the walk goes on from
// the screen as it stood.
TEST_F(LayoutAuditTest, ADumpAuditsEverySizeAndLeavesTheGameAsItWas) {
  Launch();
  Engine::Settings::Set(ScriptRunner::LayoutSetting, "540x960 360x480 1280x720");
  const std::string dump = (dir / "scene.json").string();
  // With nothing planted the dump must succeed at all three sizes; this is the baseline for the
  // failure further down.
  ASSERT_TRUE(runner->Execute("dump " + dump)) << runner->Error();
  ASSERT_TRUE(runner->Execute("screenshot " + (dir / "scene.png").string())) << runner->Error();

  Text(Plate(), "Caption", "DeckTitle_Red", {300, 60});
  // Execute is called directly and the frame number is kept, so that any frame stepped in this
  // game during the audit would show.
  const auto frame = Engine::Time::FrameCount();
  EXPECT_FALSE(runner->Execute("dump " + dump));
  // One failed dump must report the planted caption at each listed size, not stop at the first.
  for (const char* size : {"540x960", "360x480", "1280x720"}) {
    EXPECT_NE(runner->Error().find("ScreenCanvas/Plate/Caption at " + std::string(size) + ": shows"), std::string::npos)
        << runner->Error();
  }
  EXPECT_EQ(Engine::Screen::Width(), 540);
  EXPECT_EQ(Engine::Screen::Height(), 960);
  EXPECT_EQ(Engine::Time::FrameCount(), frame) << "the other sizes were seen in a copy of the game";

  // The first size is valid and the second is not, so the error must quote the entry that could
  // not be read.
  Engine::Settings::Set(ScriptRunner::LayoutSetting, "540x960 huge");
  EXPECT_FALSE(runner->Execute("dump " + dump));
  EXPECT_NE(runner->Error().find("wants window sizes WxH, not \"huge\""), std::string::npos) << runner->Error();
}

TEST(LayoutAuditIdentifier, ATextReadsAsAnIdentifierOnlyWhenItIsOneWordOfNameParts) {
  struct Case {
    const char* text;
    bool identifier;
  };
  // A joined pair of capitalised parts counts, with or without an underscore. A space, a single
  // word, all capitals, digits and the empty text do not, and neither does "iOS" or "x_1".
  for (const Case& c :
       {Case{"AutoWin", true}, Case{"NormalBig", true}, Case{"DeckTitle_Red", true}, Case{"Settings_Title", true},
        Case{"Auto Win", false}, Case{"Settings", false}, Case{"CONGRATULATIONS", false}, Case{"00:12", false},
        Case{"3", false}, Case{"iOS", false}, Case{"Score: 120", false}, Case{"", false}, Case{"x_1", false}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LayoutAudit::LooksLikeIdentifier(c.text), c.identifier);
  }
}

}  // namespace
