#include "shell/settings/SettingsTerms.h"

#include "engine/resources/Localization.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

namespace {

constexpr std::pair<std::string_view, std::string_view> EnglishTexts[] = {
    {"Settings", "Settings"},
    {"Features", "Features"},
    {"Draw3Card", "Draw 3 Cards"},
    {"RightHand", "Right Hand"},
    {"TimeScoreMove", "Time / Score / Moves"},
    {"Animations", "Animations"},
    {"Slow", "Slow"},
    {"Fast", "Fast"},
    {"Off", "Off"},
    {"DCDeckCustomization", "Deck Customization"},
    {"BackgroundCustomization", "Background Customization"},
    {"GameSettings", "Game Settings"},
    {"Scoring", "Scoring"},
    {"Statistics", "Statistics"},
    {"Volume", "Volume"},
    {"Feedback", "Feedback"},
    {"ShareApp", "Share App"},
    {"Information", "Information"},
    {"Legal", "Legal"},
    {"WasteToFoundation", "Waste to Foundation"},
    {"WasteToTableau", "Waste to Tableau"},
    {"FlipTableauCard", "Turn over Tableau card"},
    {"Every30Seconds", "Every 30 seconds"},
    {"FoundationToTableau", "Foundation to Tableau"},
    {"RecycleWaste", "Recycle waste"},
    {"BonusTitle", "Finishing a game quickly earns a time bonus."},
    {"Stats", "Statistics"},
    {"Card1", "Draw 1"},
    {"Card3", "Draw 3"},
    {"Reset", "Reset"},
    {"Yes", "Yes"},
    {"No", "No"},
    {"StatsReset_Header", "Reset statistics"},
    {"StatsReset_Content", "All your statistics will be set to zero. Are you sure?"},
    {"FeedbackDesc", "Tell us what you think or what went wrong."},
    {"FeedbackEmail", "Your e-mail"},
    {"FeedbackTypeHere", "Type here..."},
    {"FeedbackInfo", "The game's log is sent with your message."},
    {"Send", "Send"},
    {"Error", "Error"},
    {"OK", "OK"},
    {"Thanks", "Thanks"},
    {"FeedbackConditionPin", "Feedback needs an account. Please try again once you are logged in."},
    {"FeedbackConditionOnline", "Feedback needs an internet connection."},
    {"FeedbackResultSuccess", "Your feedback has been sent."},
    {"FeedbackResultFailure", "Your feedback could not be sent. Please try again later."},
    {"PinErrorDesc", "The PIN could not be requested. Please try again later."},
    {"ShareAppDesc", "Play Solitaire with me"},
    {"TermsOfServices", "Terms of Service"},
    {"PrivacyPolicy", "Privacy Policy"},
    {"PersonalDataRequest", "Personal Data Request"},
    {"CCPAOptOut", "Do Not Sell My Personal Information"},
    {"CCPAOptIn", "Allow Selling My Personal Information"},
    {"Close", "Close"},
    {"Cancel", "Cancel"},
    {"QavixCustomerService", "Customer Service"},
    {"PdrDialogParagraph1", "Use this ID and PIN to ask for your personal data."},
    {"PdrDialogParagraph2", "Open the personal data portal:"},
    {"PdrDialogFooter", "or write to customer service."},
    {"Privacy", "Privacy"},
    {"MandatoryTosPpDesc",
     "We have updated our Terms of Service and Privacy Policy. Please read and accept them to go on playing."},
    {"Accept", "Accept"},
    {"Share", "Share"},
    {"StatusDialogSuspendedTitle", "Account suspended"},
    {"StatusDialogSuspendedParagraph1", "Your account is suspended. Please contact customer service."},
    {"PendingDialogRequestParagraph1", "Deletion pending"},
    {"PendingDialogRequestParagraph2", "Your request to delete your data is being processed."},
    {"CheckStatus", "Check status"},
    {"StatusDialogDeletedTitle", "Data deleted"},
    {"StatusDialogDeletedParagraph1", "Your personal data has been deleted."},
    {"Ok", "OK"},
    {"CoppaTitle", "Data deleted"},
    {"CoppaDescription", "Your data has been deleted to protect children's privacy."},
};

}  // namespace

std::string_view SettingsTerms::English(std::string_view term) {
  for (const auto& [key, text] : EnglishTexts) {
    if (key == term) { return text; }
  }
  return {};
}

void SettingsTerms::Register() {
  Engine::Localization& localization = Engine::Localization::Current();
  std::map<std::string, std::string> missing;
  for (const auto& [term, text] : EnglishTexts) {
    if (!localization.HasTerm(term)) { missing.emplace(term, text); }
  }
  if (!missing.empty()) { localization.AddTerms(Engine::Localization::Fallback, missing); }
}

std::string SettingsTerms::Text(std::string_view term) {
  Engine::Localization& localization = Engine::Localization::Current();
  if (localization.HasTerm(term)) { return localization.GetTranslation(term); }
  std::string_view english = English(term);
  return std::string(english.empty() ? term : english);
}

std::string SettingsTerms::Upper(std::string_view term) {
  std::string text = Text(term);
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

void SettingsTerms::SetLabel(Engine::UI::Label* label, const std::string& text) {
  if (label) { label->SetText(text); }
}
