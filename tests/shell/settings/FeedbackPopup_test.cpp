/*
 * Checks the feedback form from its text rules to its traffic: which addresses are accepted, how a
 * reply body is read, what is sent, and what the tapped form does. Send posts to the loopback
 * server, and its outcome comes back on the message bus, where two counters record FeedbackSent
 * and FeedbackFailed. Frames and HTTP completions move only when a test steps them, so a wait has
 * to name the condition it steps towards. The last test wires a real popup and taps its button.
 */
#include "shell/settings/FeedbackPopup.h"

#include "core/build/BuildInfo.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/net/HttpService.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "operations/AppSettings.h"
#include "sdk/foundation/net/EngineWebClient.h"
#include "sdk/foundation/net/NetSettings.h"
#include "tests/sdk/foundation/net/NetTestSupport.h"
#include "tests/shell/settings/SettingsTestScene.h"
#include "tests/support/PostCounter.h"
#include "tools/loopback/FeedbackService.h"
#include "tools/loopback/ServicesServer.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using Events = SolitaireMessengerEvents;
using Form = Loopback::FeedbackService::Form;

TEST(FeedbackAddressTest, OrdinaryAddressesPassAndTextWithoutAnAddressFails) {
  struct Case {
    const char* text;
    bool valid;
  };
  // The accepted forms include a display name with angle brackets, a quoted local part, outer
  // padding and a domain without a dot. The rejected ones have an empty side, a doubled @, a
  // leading or doubled dot, a domain label starting with a hyphen, a space inside the domain, or
  // an angle bracket left open.
  constexpr Case cases[] = {
      {"player@example.com", true},
      {"first.last+tag@mail.example.co.uk", true},
      {"a@b", true},
      {"Jo Player <jo@example.com>", true},
      {"\"quoted local\"@example.com", true},
      {"  padded@example.com  ", true},
      {"a", false},
      {" ", false},
      {"", false},
      {"no-at-sign.example.com", false},
      {"@example.com", false},
      {"player@", false},
      {"two@@example.com", false},
      {".leading@example.com", false},
      {"double..dot@example.com", false},
      {"player@-bad.example", false},
      {"player@exa mple.com", false},
      {"Jo <jo@example.com", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FeedbackPopup::IsValid(c.text), c.valid);
  }
}

TEST(FeedbackReplyTest, OnlyAJsonObjectIsAReply) {
  struct Case {
    const char* body;
    bool object;
    bool success;
    const char* error;
  };
  // Two levels of failure are kept apart. A body that is not a JSON object gives no result at all,
  // while an object whose flag is missing or is not a boolean gives a result with success false:
  // the string "yes" does not count as true.
  constexpr Case cases[] = {
      {R"({"success":true})", true, true, ""},
      {R"({"success":false,"error":"rate limited"})", true, false, "rate limited"},
      {R"({"error":"no flag"})", true, false, "no flag"},
      {R"({"success":"yes"})", true, false, ""},
      {"[true]", false, false, ""},
      {"<html>maintenance</html>", false, false, ""},
      {"", false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    auto result = FeedbackPopup::ReadResult(c.body);
    ASSERT_EQ(result.has_value(), c.object);
    // Bodies that gave no result have no flag or error to compare.
    if (!result) { continue; }
    EXPECT_EQ(result->success, c.success);
    // A missing error and an empty one compare equal here.
    EXPECT_EQ(result->error.value_or(""), c.error);
  }
}

// The form against the loopback feedback endpoint through the game's web client; frames and HTTP
// completions are stepped by the test as the main thread would.
class FeedbackPopupTest : public SettingsTestScene {
 protected:
  void SetUp() override {
    SettingsTestScene::SetUp();
    ASSERT_TRUE(server.Start());
    client =
        std::make_shared<Qavix::Core::Net::EngineWebClient>(std::make_shared<Qavix::Core::Net::NetSettings>(), nullptr);
  }
  void TearDown() override {
    server.Stop();
    SettingsTestScene::TearDown();
  }
  // Sends the form and steps until its outcome is on the bus.
  void SendAndWait(const Qavix::Core::Net::WebParameters& fields) {
    // Either outcome ends the wait, so the two counts are added. The sum is taken before Send, so
    // an outcome posted during the call is counted too. A failed ASSERT leaves only this helper,
    // and the calling test carries on.
    const int before = sent.count + failed.count;
    ASSERT_TRUE(FeedbackPopup::Send(client, server.BaseUrl(), fields));
    ASSERT_TRUE(NetTest::StepUntil(frames, completions, [&] { return sent.count + failed.count > before; }));
  }

  Loopback::ServicesServer server;
  NetTest::FrameStepper frames;
  NetTest::CompletionQueue completions;
  std::shared_ptr<Qavix::Core::Net::IWebClient> client;
  // Each test gets a new fixture, so both counts start from zero.
  PostCounter sent{Events::FeedbackSent};
  PostCounter failed{Events::FeedbackFailed};
};

TEST_F(FeedbackPopupTest, TheFormGoesOutInFieldOrderAndASuccessIsPosted) {
  // The message holds an ampersand, an equals sign, a percent sign and a line break, which would
  // split or corrupt a form body if they were sent unescaped.
  SendAndWait(FeedbackPopup::BuildFields("1042", "jo@example.com", "Cards & stuff = 100% fun\nthanks"));
  EXPECT_EQ(sent.count, 1);
  EXPECT_EQ(failed.count, 0);
  auto requests = server.RequestsTo("/send_feedback.php");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  // Searches within the header instead of comparing it whole, so a charset suffix is allowed.
  EXPECT_NE(requests[0].Header("Content-Type").value_or("").find("application/x-www-form-urlencoded"),
            std::string::npos);
  const std::vector<Form> forms = server.Feedback().Forms();
  ASSERT_EQ(forms.size(), 1u);
  std::vector<std::string> names;
  for (const auto& field : forms[0]) { names.push_back(field.first); }
  // The order is part of the check, and the assertions below rely on it by reading fields by
  // index: 0 is qid, 4 is device_type.
  EXPECT_EQ(names, (std::vector<std::string>{"qid", "email", "feedback", "logs", "device_type", "game_id", "version",
                                             "locale"}));
  EXPECT_EQ(forms[0][0].second, "1042");
  EXPECT_EQ(forms[0][1].second, "jo@example.com");
  EXPECT_EQ(forms[0][2].second, "Cards & stuff = 100% fun\nthanks") << "the message as typed";
  EXPECT_EQ(forms[0][4].second, "android");
  EXPECT_EQ(forms[0][5].second, AppSettings::AppId());
  EXPECT_EQ(forms[0][6].second, BuildInfo::Version());
}

TEST_F(FeedbackPopupTest, ALongLogGoesOutWhole) {
  auto fields = FeedbackPopup::BuildFields("1042", "jo@example.com", "see the log");
  std::string log;
  // Stops at the first length of 60000 or more. The running number makes each line different, so a
  // lost or swapped piece would show, and the ampersand and line break in each line need escaping.
  for (int i = 0; log.size() < 60000; ++i) {
    log += "20261229 04:26:57.300 | I | line " + std::to_string(i) + " & more\n";
  }
  // Replaces the value BuildFields gave and keeps the field's place, so logs is still found at
  // index 3.
  fields.Set("logs", log);
  SendAndWait(fields);
  EXPECT_EQ(sent.count, 1);
  const std::vector<Form> forms = server.Feedback().Forms();
  ASSERT_EQ(forms.size(), 1u);
  EXPECT_EQ(forms[0][3].first, "logs");
  EXPECT_EQ(forms[0][3].second, log);
}

TEST_F(FeedbackPopupTest, AnInvalidAddressSendsThePlaceholder) {
  for (const char* email : {"a", " "}) {
    SCOPED_TRACE(email);
    auto fields = FeedbackPopup::BuildFields("7", email, "hello");
    EXPECT_EQ(*fields.Get("email"), FeedbackPopup::DefaultPlaceholderEmail);
  }
  // A configured address takes the place of the built-in placeholder. Settings are shared state,
  // so the value is cleared again before the test ends.
  Engine::Settings::Set(FeedbackPopup::PlaceholderEmailSetting, "support-inbox@example.org");
  EXPECT_EQ(*FeedbackPopup::BuildFields("7", "nope", "hello").Get("email"), "support-inbox@example.org");
  Engine::Settings::Set(FeedbackPopup::PlaceholderEmailSetting, "");
}

TEST_F(FeedbackPopupTest, EveryKindOfFailureIsPostedAsAFailure) {
  struct Case {
    const char* name;
    Loopback::ScriptedReply reply;
  };
  Loopback::ScriptedReply refused = Loopback::ScriptedReply::Status(200, R"({"success":false,"error":"spam"})");
  refused.contentType = "application/json";
  Loopback::ScriptedReply noFlag = Loopback::ScriptedReply::Status(200, R"({"ok":1})");
  noFlag.contentType = "application/json";
  // The body claims success, but status 500 decides, so this must still count as a failure.
  Loopback::ScriptedReply serverError = Loopback::ScriptedReply::Status(500, R"({"success":true})");
  serverError.contentType = "application/json";
  const Case cases[] = {
      {"the server refuses", refused},
      {"no success flag", noFlag},
      {"a server error, whatever its body", serverError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Scripted again for each case, since one scripted reply covers one request.
    server.ScriptOnce("POST", "/send_feedback.php", c.reply);
    const int failures = failed.count;
    SendAndWait(FeedbackPopup::BuildFields("7", "jo@example.com", "hello"));
    EXPECT_EQ(failed.count, failures + 1);
    EXPECT_EQ(sent.count, 0);
  }
  // A body that is no JSON object is no answer to the form: the handling ends there, without a message.
  server.ScriptOnce("POST", "/send_feedback.php", Loopback::ScriptedReply::Status(200, "<html>down</html>"));
  const int quiet = failed.count;
  // No message will come to wait for, so the wait below watches the server and the transfers. Both
  // conditions are needed: the transfer count is also zero before the request has gone out.
  const std::size_t seen = server.RequestsTo("/send_feedback.php").size();
  ASSERT_TRUE(FeedbackPopup::Send(client, server.BaseUrl(), FeedbackPopup::BuildFields("7", "jo@example.com", "hi")));
  ASSERT_TRUE(NetTest::StepUntil(frames, completions, [&] {
    return server.RequestsTo("/send_feedback.php").size() > seen &&
           Engine::Net::HttpService::Shared().UnsettledTransfers() == 0;
  }));
  // The request's own frame routine ends on the next frames.
  for (int i = 0; i < 10; ++i) { frames.Frame(1.0 / 60.0); }
  EXPECT_EQ(failed.count, quiet);
  EXPECT_EQ(sent.count, 0);
  // Nothing to send to: reported at once, nothing goes out.
  const int failures = failed.count;
  const std::size_t requests = server.RequestsTo("/send_feedback.php").size();
  EXPECT_FALSE(FeedbackPopup::Send(client, "", FeedbackPopup::BuildFields("7", "jo@example.com", "hello")));
  EXPECT_FALSE(FeedbackPopup::Send(nullptr, server.BaseUrl(), FeedbackPopup::BuildFields("7", "j@e.com", "x")));
  // One failure for the empty base address and one for the missing client. No frame is stepped in
  // between, so both are posted before Send returns.
  EXPECT_EQ(failed.count, failures + 2);
  EXPECT_EQ(server.RequestsTo("/send_feedback.php").size(), requests);
}

TEST_F(FeedbackPopupTest, SendNeedsBothInputsAndEmptiesThemWhenTapped) {
  // Wired while inactive, as the scene stores it, so the form wakes with its parts in place.
  Engine::GameObject* object = Engine::GameObject::Create("Feedback", screen);
  object->SetActive(false);
  object->AddComponent<Engine::RectTransform>();
  const auto input = [&](const char* name) {
    Engine::GameObject* o = Engine::GameObject::Create(name, object);
    o->AddComponent<Engine::RectTransform>();
    auto* field = o->AddComponent<Engine::UI::InputField>();
    field->SetTextComponent(o->AddComponent<Engine::UI::Label>());
    return field;
  };
  auto* popup = object->AddComponent<FeedbackPopup>();
  popup->_emailInputField = input("Email");
  popup->_feedbackInputField = input("Message");
  Engine::GameObject* send = Engine::GameObject::Create("Send", object);
  send->AddComponent<Engine::RectTransform>();
  popup->_sendButton = send->AddComponent<Engine::UI::Button>();
  object->SetActive(true);
  app->Step();
  EXPECT_FALSE(popup->_sendButton->Interactable());
  // One input filled is not enough, because the message is still empty.
  popup->_emailInputField->SetText(" ");
  EXPECT_FALSE(popup->_sendButton->Interactable());
  popup->_feedbackInputField->SetText("x");
  EXPECT_TRUE(popup->_sendButton->Interactable()) << "length counts, not content";
  // The address is a single space, which the button accepts because only length counts. The tap
  // hides the form, and emptying both inputs switches the button off again for the next opening.
  popup->_sendButton->OnClick().Invoke();
  EXPECT_FALSE(object->ActiveSelf()) << "the form closes at once";
  EXPECT_EQ(popup->_emailInputField->GetText(), "");
  EXPECT_EQ(popup->_feedbackInputField->GetText(), "");
  EXPECT_FALSE(popup->_sendButton->Interactable());
  EXPECT_EQ(failed.count, 1) << "no web address in this build's settings: a failure, never silence";
}

}  // namespace
