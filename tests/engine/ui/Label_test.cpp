/*
 * Checks text labels and the input field that writes into one: finding links under a point, data
 * for single characters, and when text is laid out again. The layout tests force an update and
 * then read the block's layout counter, so they count the work done and not only the result. The
 * input test focuses the field with a posted tap, then feeds text and keys to the field directly.
 */
#include "engine/ui/Label.h"

#include "UiFixture.h"

#include "engine/input/InputSystem.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

namespace Engine::UI {
namespace {

class LabelTest : public Testing::UiFixture {};

TEST_F(LabelTest, LinkUnderAScreenPoint) {
  // A scale of 2 makes pixels differ from canvas units, so mixing up the two would send the points
  // below to the wrong place.
  canvas->SetScaleFactor(2);
  RectTransform* rt = Child(canvasObject, "Legal", {0, 0}, {250, 40});
  auto* label = rt->GetGameObject()->AddComponent<Label>();
  label->SetFontSize(16);
  label->SetText("Read <link=\"tos\">Terms</link> and <link=\"pp\">Privacy</link>");
  label->ForceMeshUpdate();
  const auto& layout = label->Block().Layout();
  ASSERT_EQ(layout.linkAreas.size(), 2u);
  // Box pixels → screen: the label's top-left corner is at its world top-left.
  auto corners = rt->GetWorldCorners();
  Vector2 topLeft{corners[1].x, corners[1].y};
  // Link areas are measured in pixels from the box's top left with y growing downwards, while
  // screen y grows upwards. The height is therefore subtracted, and half the size is added to aim
  // at the middle of the area.
  auto screenOf = [&](const Render::RectF& r) {
    return Vector2{topLeft.x + r.x + r.w / 2, topLeft.y - (r.y + r.h / 2)};
  };
  int first = label->FindIntersectingLink(screenOf(layout.linkAreas[0].rect));
  int second = label->FindIntersectingLink(screenOf(layout.linkAreas[1].rect));
  EXPECT_EQ(label->LinkId(first), "tos");
  EXPECT_EQ(label->LinkId(second), "pp");
  // The point just inside the corner falls before the first link and gives -1. An index with no
  // link, such as 7, gives an empty id.
  EXPECT_EQ(label->FindIntersectingLink(topLeft + Vector2{1, -1}), -1);
  EXPECT_EQ(label->LinkId(7), "");
}

TEST_F(LabelTest, CharacterDataAndColours) {
  RectTransform* rt = Child(canvasObject, "Text", {0, 0}, {300, 50});
  auto* label = rt->GetGameObject()->AddComponent<Label>();
  label->SetText("ab c");
  // The space counts as a character and keeps its index, 2, but is not visible. Indices into the
  // text thus stay in step with what was typed, and the c is number 3.
  EXPECT_EQ(label->CharacterCount(), 4);
  EXPECT_TRUE(label->IsCharacterVisible(0));
  EXPECT_FALSE(label->IsCharacterVisible(2));
  label->SetCharacterColor(3, Color::Red());
  EXPECT_EQ(label->CharacterColor(3), Color::Red());
  // A new layout resets the colours to the text's own.
  label->SetText("ab d");
  EXPECT_EQ(label->CharacterColor(3), Color::White());
  EXPECT_EQ(label->DumpText(), std::optional<std::string>("ab d"));
}

TEST_F(LabelTest, SameTextFromABufferDoesNotLayOutAgain) {
  RectTransform* rt = Child(canvasObject, "Clock", {0, 0}, {300, 50});
  auto* label = rt->GetGameObject()->AddComponent<Label>();
  char buffer[8] = {'0', '1', ':', '0', '0', 0, 0, 0};
  // The length is passed along, so only the first 5 characters count. The same buffer is reused
  // below with new contents, which means that sameness has to be judged by the text and not by the
  // address.
  label->SetText(buffer, 5);
  label->ForceMeshUpdate();
  // The count is read after a forced update, so the first layout is already included and can't be
  // mistaken for one caused by the repeated text.
  uint64_t layouts = label->Block().LayoutCount();
  label->SetText(buffer, 5);
  label->ForceMeshUpdate();
  EXPECT_EQ(label->Block().LayoutCount(), layouts);
  buffer[4] = '1';
  label->SetText(buffer, 5);
  label->ForceMeshUpdate();
  EXPECT_EQ(label->Block().LayoutCount(), layouts + 1);
  EXPECT_EQ(label->GetText(), "01:01");
}

TEST_F(LabelTest, InputFieldTakesTypedTextAfterATap) {
  RectTransform* rt = Child(canvasObject, "Email", {0, 0}, {300, 60});
  rt->GetGameObject()->AddComponent<Image>();
  auto* field = rt->GetGameObject()->AddComponent<InputField>();
  RectTransform* textRect = Child(rt->GetGameObject(), "Text", {0, 0}, {280, 50});
  auto* text = textRect->GetGameObject()->AddComponent<Label>();
  // The label covers the point of the tap. Keeping it out of raycasts leaves the field's own image
  // as the object hit.
  text->SetRaycastTarget(false);
  field->SetTextComponent(text);
  field->SetCharacterLimit(10);
  std::vector<std::string> changes;
  field->OnValueChanged().AddListener([&](const std::string& s) { changes.push_back(s); });
  app->PostEvent(PlatformEvent::Pointer(PlatformEvent::Type::PointerDown, 0, {270, 480}));
  Frame();
  app->PostEvent(PlatformEvent::Pointer(PlatformEvent::Type::PointerUp, 0, {270, 480}));
  Frame(2);
  ASSERT_TRUE(field->IsFocused());
  EXPECT_EQ(app->Input().TextFocus(), field);
  field->OnTextInput("h\xC3\xA9llo <b>");
  EXPECT_EQ(field->GetText(), "h\xC3\xA9llo <b>");
  EXPECT_EQ(text->GetText(), "h\xC3\xA9llo <b>");
  // Typed markup is shown and reported as typed.
  EXPECT_EQ(text->DumpText(), std::optional<std::string>("h\xC3\xA9llo <b>"));
  // The text has 9 characters in 10 bytes, as the accented letter takes two. Had the tag been read
  // as markup, fewer would be counted.
  EXPECT_EQ(text->CharacterCount(), 9);
  // The limit of 10 counts characters and not bytes, so there is room for one more. Only the
  // leading space is kept and the rest is dropped.
  field->OnTextInput(" world");
  EXPECT_EQ(field->GetText(), "h\xC3\xA9llo <b> ");
  field->OnTextKey(KeyCode::Backspace);
  field->OnTextKey(KeyCode::Backspace);
  EXPECT_EQ(field->GetText(), "h\xC3\xA9llo <b");
  std::string ended;
  field->OnEndEdit().AddListener([&](const std::string& s) { ended = s; });
  field->OnTextKey(KeyCode::Return);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended, "h\xC3\xA9llo <b");
  // Two text inputs and two backspaces make four changes. Return ends the edit and drops the focus
  // without reporting a change.
  EXPECT_EQ(changes.size(), 4u);
}

}  // namespace
}  // namespace Engine::UI

namespace Engine::UI {
namespace {

TEST_F(LabelTest, FadingDoesNotLayTheTextOutAgain) {
  RectTransform* rt = Child(canvasObject, "Title", {0, 0}, {300, 50});
  auto* label = rt->GetGameObject()->AddComponent<Label>();
  label->SetText("Congratulations");
  label->ForceMeshUpdate();
  uint64_t layouts = label->Block().LayoutCount();
  for (float a = 1; a >= 0; a -= 0.1f) {
    label->SetAlpha(a);
    label->ForceMeshUpdate();
  }
  // However many steps the loop takes, alpha alone must not add a layout. A new colour does cost
  // one, since it has to reach the colours held for each character.
  EXPECT_EQ(label->Block().LayoutCount(), layouts);
  label->SetColor(Color::Red());
  label->ForceMeshUpdate();
  EXPECT_EQ(label->Block().LayoutCount(), layouts + 1);
  EXPECT_EQ(label->CharacterColor(0), Color::Red());
}

}  // namespace
}  // namespace Engine::UI
