/*
 * Collects an email address and a message, posts them with device and build details, and
 * broadcasts whether that worked. Field changes feed UpdateSendButton, which gates the send
 * button; a tap closes the popup, builds the fields and hands them to Send. The reply goes to
 * HandleReply, which works without a popup instance, so the outcome is told through FeedbackSent
 * or FeedbackFailed and the log. The helpers at the top check the address syntax for IsValid.
 */
#include "shell/settings/FeedbackPopup.h"

#include "core/board/DeviceMeasurements.h"
#include "core/build/BuildInfo.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/game/JsonRecordReading.h"
#include "core/log/Logger.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "operations/AppSettings.h"
#include "operations/OperationServices.h"
#include "sdk/foundation/net/EngineWebClient.h"
#include "sdk/foundation/net/IWebResponse.h"
#include "sdk/foundation/net/WebRequestBase.h"
#include "sdk/foundation/platform/DeviceInfo.h"
#include "sdk/foundation/tasks/QTaskExtensions.h"
#include "shell/popups/PopupDisplayHandler.h"
#include "shell/settings/SettingsServices.h"
#include "shell/settings/SettingsTerms.h"

#include <cctype>

using Events = SolitaireMessengerEvents;

namespace {

// Bytes from 0x80 up are accepted, so UTF-8 letters pass. The cast is needed because isalnum is
// undefined for negative char values.
bool IsAtext(char c) {
  static constexpr std::string_view specials = "!#$%&'*+-/=?^_`{|}~";
  return std::isalnum(static_cast<unsigned char>(c)) || specials.find(c) != std::string_view::npos ||
         static_cast<unsigned char>(c) >= 0x80;
}

// Returns a view into the caller's text, so that text must outlive the result. Input of spaces
// alone gives an empty view.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) { text.remove_prefix(1); }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) { text.remove_suffix(1); }
  return text;
}

// Dot-separated runs of atext: no empty run, so no leading, trailing or doubled dot.
bool IsDotAtom(std::string_view text) {
  if (text.empty()) { return false; }
  bool runStarted = false;
  for (char c : text) {
    if (c == '.') {
      if (!runStarted) { return false; }
      runStarted = false;
    } else if (IsAtext(c)) {
      runStarted = true;
    } else {
      return false;
    }
  }
  // True only if a run is open at the end: "a.b" passes, while "a." ends just after a dot and
  // fails.
  return runStarted;
}

bool IsQuotedLocal(std::string_view text) {
  if (text.size() < 2 || text.front() != '"' || text.back() != '"') { return false; }
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] == '\\') {
      // A backslash needs a character to escape before the closing quote. In the four characters
      // "a\" the backslash is at index 2, and 2 + 2 reaches the size, so the text is refused.
      if (i + 2 >= text.size()) { return false; }
      ++i;
    } else if (text[i] == '"' || text[i] == '\r' || text[i] == '\n') {
      return false;
    }
  }
  return true;
}

bool IsDomain(std::string_view text) {
  if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
    // In the bracketed form, the first bracket or backslash after the opening one must be the
    // final character: "[a]" passes and "[a]b]" fails.
    return text.find_first_of("[]\\", 1) == text.size() - 1;
  }
  if (text.empty() || text.size() > 253) { return false; }
  std::size_t start = 0;
  // The bound is inclusive so that a trailing dot is noticed: for "a." the second round starts at
  // 2, the size, finds an empty label and refuses the domain.
  while (start <= text.size()) {
    std::size_t end = text.find('.', start);
    if (end == std::string_view::npos) { end = text.size(); }
    std::string_view label = text.substr(start, end - start);
    // Lengths are counted in bytes, so a non-ASCII letter uses up more than one of the 63.
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') { return false; }
    for (char c : label) {
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && static_cast<unsigned char>(c) < 0x80) {
        return false;
      }
    }
    start = end + 1;
  }
  return true;
}

std::string FeedbackDeviceType() {
  // The market is asked about only on Android; every other platform reports "ios".
  if (DeviceMeasurements::IsAndroid()) { return BuildInfo::isAmazonMarket() ? "amazon" : "android"; }
  return "ios";
}

}  // namespace

// The display handler is not copied; Awake finds the one on the copy's own object.
FeedbackPopup::FeedbackPopup(const FeedbackPopup& other)
    : Engine::Component(other),
      _emailInputField(other._emailInputField),
      _feedbackInputField(other._feedbackInputField),
      _sendButton(other._sendButton),
      _feedbackTitle(other._feedbackTitle),
      _feedbackDescription(other._feedbackDescription),
      _feedbackEmail(other._feedbackEmail),
      _feedbackTypeHere(other._feedbackTypeHere),
      _feedbackInfo(other._feedbackInfo),
      _feedbackSend(other._feedbackSend) {}

void FeedbackPopup::DescribeReferences(Engine::References& refs) {
  refs.Required("_emailInputField", _emailInputField);
  refs.Required("_feedbackInputField", _feedbackInputField);
  refs.Required("_sendButton", _sendButton);
  refs.Required("_feedbackTitle", _feedbackTitle);
  refs.Required("_feedbackDescription", _feedbackDescription);
  refs.Required("_feedbackEmail", _feedbackEmail);
  refs.Required("_feedbackTypeHere", _feedbackTypeHere);
  refs.Required("_feedbackInfo", _feedbackInfo);
  refs.Required("_feedbackSend", _feedbackSend);
}

void FeedbackPopup::Awake() {
  _popupDisplayHandler = GetGameObject()->GetComponent<PopupDisplayHandler>();
  if (_emailInputField) {
    _emailInputField->OnValueChanged().AddListener([this](const std::string& text) { OnEmailValueChanged(text); });
  }
  if (_feedbackInputField) {
    _feedbackInputField->OnValueChanged().AddListener(
        [this](const std::string& text) { OnFeedbackValueChanged(text); });
  }
  if (_sendButton) {
    _sendButton->OnClick().AddListener([this] { SendButtonTapped(); });
  }
  // No change event has come yet, so the button's first state is set here.
  UpdateSendButton();
}

void FeedbackPopup::Start() {
  SettingsTerms::SetLabel(_feedbackTitle, SettingsTerms::Text("Feedback"));
  SettingsTerms::SetLabel(_feedbackDescription, SettingsTerms::Text("FeedbackDesc"));
  SettingsTerms::SetLabel(_feedbackEmail, SettingsTerms::Text("FeedbackEmail"));
  SettingsTerms::SetLabel(_feedbackInfo, SettingsTerms::Text("FeedbackInfo"));
  SettingsTerms::SetLabel(_feedbackTypeHere, SettingsTerms::Text("FeedbackTypeHere"));
  SettingsTerms::SetLabel(_feedbackSend, SettingsTerms::Upper("Send"));
}

void FeedbackPopup::OnEmailValueChanged(const std::string& /*text*/) {
  UpdateSendButton();
}

void FeedbackPopup::OnFeedbackValueChanged(const std::string& /*text*/) {
  UpdateSendButton();
}

// Asks only that both fields hold some text. The address format is not checked here: a malformed
// one still enables the button and is dealt with in BuildFields.
void FeedbackPopup::UpdateSendButton() {
  if (!_sendButton) { return; }
  const bool email = _emailInputField && !_emailInputField->GetText().empty();
  const bool feedback = _feedbackInputField && !_feedbackInputField->GetText().empty();
  _sendButton->SetInteractable(email && feedback);
}

void FeedbackPopup::Close() {
  if (_popupDisplayHandler) {
    _popupDisplayHandler->OnClose();
  } else {
    // Without a display handler the popup disappears at once, with no fade.
    GetGameObject()->SetActive(false);
  }
}

void FeedbackPopup::SendButtonTapped() {
  Close();
  // Both texts are copied out before the fields are emptied below, so the request keeps what the
  // player typed.
  const std::string email = _emailInputField ? _emailInputField->GetText() : std::string();
  const std::string feedback = _feedbackInputField ? _feedbackInputField->GetText() : std::string();
  OperationServices* operations = OperationServices::MainOperationServices();
  std::shared_ptr<Qavix::Core::Net::IWebClient> client;
  // Without operation services the client stays null, and Send reports that as a failure.
  if (operations) { client = operations->WebClient(); }
  Send(client, Engine::Settings::Get(WebAddressSetting), BuildFields(SettingsServices::PlayerId(), email, feedback));
  if (_emailInputField) { _emailInputField->SetText(""); }
  if (_feedbackInputField) { _feedbackInputField->SetText(""); }
}

bool FeedbackPopup::IsValid(std::string_view text) {
  std::string_view address = Trim(text);
  // "Display Name <local@domain>": the address is what the angle brackets hold.
  if (!address.empty() && address.back() == '>') {
    const std::size_t open = address.rfind('<');
    if (open == std::string_view::npos) { return false; }
    // For "X <a@b>" the size is 7 and the bracket is at 2, so three characters from index 3
    // remain: a@b.
    address = address.substr(open + 1, address.size() - open - 2);
  }
  // The last @ is the separator, because a quoted local part may contain one itself. Nothing
  // before it or nothing after it makes the address invalid.
  const std::size_t at = address.rfind('@');
  if (at == std::string_view::npos || at == 0 || at + 1 >= address.size()) { return false; }
  const std::string_view local = address.substr(0, at);
  const std::string_view domain = address.substr(at + 1);
  return (IsDotAtom(local) || IsQuotedLocal(local)) && IsDomain(domain);
}

Qavix::Core::Net::WebParameters FeedbackPopup::BuildFields(const std::string& playerId, const std::string& emailText,
                                                           const std::string& feedback) {
  Qavix::Core::Net::WebParameters fields;
  fields.Set("qid", playerId);
  // A malformed address is replaced by the placeholder, so the message is still sent. A valid one
  // goes as typed, with any display name or outer spaces that IsValid skipped over.
  fields.Set("email",
             IsValid(emailText) ? emailText : Engine::Settings::Get(PlaceholderEmailSetting, DefaultPlaceholderEmail));
  fields.Set("feedback", feedback);
  // When no logs can be read, the field is still present, with an empty value.
  fields.Set("logs", Logger::ReadLogs().value_or(std::string()));
  fields.Set("device_type", FeedbackDeviceType());
  fields.Set("game_id", AppSettings::AppId());
  fields.Set("version", BuildInfo::Version());
  fields.Set("locale", Qavix::Core::Platform::DeviceInfo::LocaleCode());
  return fields;
}

bool FeedbackPopup::Send(const std::shared_ptr<Qavix::Core::Net::IWebClient>& client, const std::string& webAddress,
                         const Qavix::Core::Net::WebParameters& fields) {
  std::string address = webAddress;
  // Strips every trailing slash before Path is appended. An address made of slashes alone becomes
  // empty and fails like a missing one.
  while (!address.empty() && address.back() == '/') { address.pop_back(); }
  std::shared_ptr<Qavix::Core::Net::WebRequestBase> request =
      client && !address.empty() ? client->CreateRequest(address + Path, fields) : nullptr;
  // A null client, an empty address and a refused request all end here, so each of them broadcasts
  // the failure.
  if (!request) {
    Logger::Error("Feedback failed with unknown error");
    SolitaireMessenger::Broadcast<>(Events::FeedbackFailed);
    return false;
  }
  Qavix::Core::Tasks::QTaskExtensions::Callback(request->Send(), &FeedbackPopup::HandleReply);
  // True means only that the request was started; its outcome arrives later through HandleReply.
  return true;
}

// Empty only when the text is not a JSON object. A member that is missing or of the wrong type
// leaves the default in FeedbackResult, so a "success" given as a string is ignored.
std::optional<FeedbackResult> FeedbackPopup::ReadResult(std::string_view text) {
  namespace Json = Qavix::Core::Json;
  const Json::JsonValue root = JsonRecordReading::Parse(text);
  const Json::JsonObject* object = root.Object();
  if (!object) { return std::nullopt; }
  FeedbackResult result;
  if (const Json::JsonValue* success = object->Find("success")) {
    if (const bool* flag = success->AsBool()) { result.success = *flag; }
  }
  if (const Json::JsonValue* error = object->Find("error")) {
    if (const std::string* message = error->AsString()) { result.error = *message; }
  }
  return result;
}

void FeedbackPopup::HandleReply(const Engine::Tasks::Task<Qavix::Core::Net::WebResult>& task) {
  const auto fail = [](const std::string& line) {
    Logger::Error(line);
    SolitaireMessenger::Broadcast<>(Events::FeedbackFailed);
  };
  // Checked before the result is read, since a failed or cancelled task has none to give.
  if (!task.IsCompletedSuccessfully()) { return fail("Feedback failed with unknown error"); }
  const Qavix::Core::Net::WebResult& result = task.Result();
  const std::shared_ptr<Qavix::Core::Net::IWebResponse>& response = result.Response();
  // A missing response counts as status 0, which lies outside 200 to 299 and so is handled as a
  // failure.
  const int status = response ? response->Status() : 0;
  if (!result.IsSuccessful() || !response || status < 200 || status >= 300) {
    // The status only: the request holds the player's address and log, which stay out of the log.
    Logger::Warn("Feedback reply status: " + std::to_string(status));
    return fail("Feedback failed with unknown error");
  }
  const std::optional<FeedbackResult> reply = ReadResult(response->Text());
  // A body that is not a JSON object is no answer to the form: the handling ends there, silently.
  if (!reply) { return; }
  if (reply->success) {
    Logger::Info("Feedback sent");
    SolitaireMessenger::Broadcast<>(Events::FeedbackSent);
    return;
  }
  // The server refused the form: its error text goes to the log only, and the broadcast carries no
  // detail.
  fail("Feedback failed with error: " + reply->error.value_or(std::string()));
}
