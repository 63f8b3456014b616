#pragma once

// The feedback form of the settings sheet: an e-mail address and a message, sent with the game's
// log and a few device facts as a URL-encoded POST to "<game web address>/send_feedback.php".
// The form closes as soon as Send is tapped; the outcome comes back on the bus as "FeedbackSent"
// or "FeedbackFailed", which the settings actions turn into an alert.
//
// Reply policy: a failed send, a non-2xx status or a body that is not a JSON object is a failure
// ("Feedback failed with unknown error"); an object without `success` true is a failure with the
// server's `error` text; only `success` true is sent.

#include "engine/runtime/Component.h"
#include "engine/tasks/Task.h"
#include "sdk/foundation/net/IWebClient.h"
#include "sdk/foundation/net/WebResult.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::UI {
class Button;
class InputField;
class Label;
}  // namespace Engine::UI
class PopupDisplayHandler;

struct FeedbackResult {
  std::optional<std::string> error;
  bool success = false;
};

class FeedbackPopup : public Engine::Component {
 public:
  static constexpr const char* Path = "/send_feedback.php";
  // Settings of the build: the game's web address (shared with the server clock) and the address
  // sent when the player's own is not a valid one.
  static constexpr const char* WebAddressSetting = "game.webAddress";
  static constexpr const char* PlaceholderEmailSetting = "feedback.placeholderEmail";
  static constexpr const char* DefaultPlaceholderEmail = "noreply@qavix.com";

  FeedbackPopup() = default;
  FeedbackPopup(const FeedbackPopup& other);

  // Scene data.
  Engine::UI::InputField* _emailInputField = nullptr;
  Engine::UI::InputField* _feedbackInputField = nullptr;
  Engine::UI::Button* _sendButton = nullptr;
  Engine::UI::Label* _feedbackTitle = nullptr;
  Engine::UI::Label* _feedbackDescription = nullptr;
  Engine::UI::Label* _feedbackEmail = nullptr;
  Engine::UI::Label* _feedbackTypeHere = nullptr;
  Engine::UI::Label* _feedbackInfo = nullptr;
  Engine::UI::Label* _feedbackSend = nullptr;

  void Awake() override;
  void Start() override;
  void DescribeReferences(Engine::References& refs) override;

  void OnEmailValueChanged(const std::string& text);
  void OnFeedbackValueChanged(const std::string& text);
  void UpdateSendButton();
  void SendButtonTapped();

  static bool IsValid(std::string_view text);
  // The form's fields in wire order.
  static Qavix::Core::Net::WebParameters BuildFields(const std::string& playerId, const std::string& emailText,
                                                     const std::string& feedback);
  // Posts the fields; the outcome reaches the bus. False when no request could be made (no client or
  // no address), which is reported as a failure too.
  static bool Send(const std::shared_ptr<Qavix::Core::Net::IWebClient>& client, const std::string& webAddress,
                   const Qavix::Core::Net::WebParameters& fields);
  static std::optional<FeedbackResult> ReadResult(std::string_view text);

 private:
  static void HandleReply(const Engine::Tasks::Task<Qavix::Core::Net::WebResult>& task);
  void Close();

  PopupDisplayHandler* _popupDisplayHandler = nullptr;
};
