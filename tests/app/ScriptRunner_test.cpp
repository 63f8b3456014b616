#include "app/ScriptRunner.h"

#include "app/AppScenes.h"
#include "core/board/Stock.h"
#include "engine/input/ITextInputTarget.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/ScreenState.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"

#include <gtest/gtest.h>

namespace {

TEST(ScriptRunner, TokensKeepQuotedTextAndDropComments) {
  std::string error;
  auto t = ScriptRunner::Tokenize("text \"a \\\"b\\\" # c\"   # trailing comment", error);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[1], "\"a \"b\" # c");
  EXPECT_EQ(ScriptRunner::Tokenize("tap #Tag # note", error), (std::vector<std::string>{"tap", "#Tag"}));
  EXPECT_TRUE(ScriptRunner::Tokenize("   # only a comment", error).empty());
  ScriptRunner::Tokenize("text \"open", error);
  EXPECT_EQ(error, "unterminated quoted text");
}

TEST(ScriptRunner, ALineThatCannotBeCarriedOutSaysWhy) {
  Engine::Application app;
  ScriptRunner runner(app);
  struct Case {
    const char* line;
    const char* error;
  };
  const Case cases[] = {
      {"frobnicate 1", "unknown command \"frobnicate\""},
      {"wait", "\"wait\" takes 1 argument"},
      {"pause now", "\"pause\" takes 0 arguments"},
      {"drag @1,1 @2,2 0.1 extra", "\"drag\" takes 2 to 3 arguments"},
      {"drag @1,1 @2,2 soon", "drag wants seconds, not \"soon\""},
      {"frames -3", "frames wants a count, not \"-3\""},
      {"focus maybe", "focus wants on or off, not \"maybe\""},
      {"text hello", "text wants a quoted text, e.g. text \"hello\""},
      {"key Nope", "unknown key \"Nope\""},
      {"resize 16385 100", "resize wants a width and a height of 1 to 16384 pixels"},
      {"resize 0 100", "resize wants a width and a height of 1 to 16384 pixels"},
      {"tap @1", "bad screen point \"@1\" (want @X,Y)"},
      {"tap \"quoted\"", "target \"\"quoted\" not found"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(runner.Execute(c.line)) << c.line;
    EXPECT_EQ(runner.Error(), c.error) << c.line;
  }
  EXPECT_TRUE(runner.Execute("resize 16384 16384")) << runner.Error();
  EXPECT_EQ(app.Screen().Profile().width, 16384);
}

class Field : public Engine::Component, public Engine::ITextInputTarget {
 public:
  void OnTextInput(std::string_view s) override { text += s; }
  std::string text;
};

TEST(ScriptRunner, DrivesTheGameThroughTheEngine) {
  Engine::Application app;
  AppScenes::Register();
  ASSERT_TRUE(app.Launch(AppScenes::BootScene));
  ScriptRunner runner(app);
  ASSERT_TRUE(runner.Run("wait 1.2\ntap #Stock\ndrag #Stock @100,100 0.5\nonline off\nresize 800 600\n", "s"))
      << runner.Error();
  Engine::GameObject* stock = Engine::GameObject::FindWithTag("Stock");
  ASSERT_NE(stock, nullptr);
  EXPECT_EQ(stock->GetComponent<Stock>()->GetCardAmount(), 23) << "the tap drew one card";
  EXPECT_FALSE(Engine::Reachability::IsOnline());
  Engine::Reachability::SetOnline(true);
  EXPECT_EQ(app.Screen().Profile().width, 800);

  auto* field = Engine::GameObject::Create("field")->AddComponent<Field>();
  app.Input().SetTextFocus(field);
  ASSERT_TRUE(runner.Execute("text \"h\\u00e9llo\""));
  EXPECT_EQ(field->text, "hu00e9llo");
  app.Input().SetTextFocus(nullptr);

  EXPECT_TRUE(runner.Run("frames 2\nquit\n", "s2"));
  EXPECT_TRUE(runner.Quit());
  EXPECT_FALSE(runner.Execute("frames 1"));
}

}  // namespace
