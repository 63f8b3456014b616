/*
 * Answers customization and the daily missions from one object that serves both interfaces.
 * Experiment questions go to the root's experiment client, while notices and the loading cover go
 * to the screens' object. Analytics events arrive as a name with text arguments, which SendEvent
 * looks up in a fixed table, checks by count and has converted before QTrackEvents is called.
 * Install puts the object behind both seams and Remove takes it away from both.
 */
#include "operations/CustomizationOperationsFeed.h"

#include "core/log/Logger.h"
#include "operations/ICustomizationOperations.h"
#include "operations/IDailyMissionConfiguration.h"
#include "operations/OperationServices.h"
#include "operations/QTrackEvents.h"
#include "operations/VexoManager.h"

#include <charconv>
#include <functional>
#include <map>

namespace {

using Arguments = std::vector<std::string>;
using Text = QTrackEvents::Text;

// Only the exact lower-case "true" counts; "True", "1" and an empty text are all false.
bool Bool(const std::string& text) {
  return text == "true";
}

// Reads the leading number and reports no error: "12" and "12a" both give 12, while an empty text,
// one without a leading number or one too large for int leaves 0.
int Int(const std::string& text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// An empty text stands for a value the event leaves out.
Text Optional(const std::string& text) {
  return text.empty() ? Text() : Text(text);
}

// The senders index their arguments unchecked, so arity must be one more than the highest index
// used; SendEvent compares it before it calls send.
struct EventForm {
  std::size_t arity;
  std::function<void(const Arguments&)> send;
};

// The customization catalogue's events by name, their arguments in the order the coordinators give them.
const std::map<std::string, EventForm, std::less<>>& Catalogue() {
  // Built on the first event and shared from then on. A new event needs its exact name, its
  // argument count and a sender that converts each text to the parameter's type.
  static const std::map<std::string, EventForm, std::less<>> catalogue = {
      {"SendCustomizationUseEvent",
       {6,
        [](const Arguments& a) {
          QTrackEvents::SendCustomizationUseEvent(Bool(a[0]), Bool(a[1]), a[2], Int(a[3]), a[4], Bool(a[5]));
        }}},
      {"SendCustomizationPanelSeenFromTabEvent",
       {2, [](const Arguments& a) { QTrackEvents::SendCustomizationPanelSeenFromTabEvent(Bool(a[0]), Bool(a[1])); }}},
      {"SendCustomizationPanelSeenFromTooltipEvent",
       {3,
        [](const Arguments& a) {
          QTrackEvents::SendCustomizationPanelSeenFromTooltipEvent(Bool(a[0]), Bool(a[1]), a[2]);
        }}},
      {"SendCustomizationTooltipResponseEvent",
       {4,
        [](const Arguments& a) {
          QTrackEvents::SendCustomizationTooltipResponseEvent(Bool(a[0]), Bool(a[1]), Int(a[2]), a[3]);
        }}},
      {"SendPreviewTappedEvent",
       {3, [](const Arguments& a) { QTrackEvents::SendPreviewTappedEvent(Bool(a[0]), a[1], Bool(a[2])); }}},
      {"SendAdWatchClicked",
       {3, [](const Arguments& a) { QTrackEvents::SendAdWatchClicked(a[0], Optional(a[1]), Optional(a[2])); }}},
      {"SendAdStarted",
       {3, [](const Arguments& a) { QTrackEvents::SendAdStarted(a[0], Optional(a[1]), Optional(a[2])); }}},
      {"SendCustomizationTooltipResponseEvent",
       {4,
        [](const Arguments& a) {
          QTrackEvents::SendCustomizationTooltipResponseEvent(Bool(a[0]), Bool(a[1]), Int(a[2]), a[3]);
        }}},
      {"SendCustomizationPanelSeenFromTooltipEvent",
       {3,
        [](const Arguments& a) {
          QTrackEvents::SendCustomizationPanelSeenFromTooltipEvent(Bool(a[0]), Bool(a[1]), a[2]);
        }}},
      {"SendAdNotStarted",
       {3, [](const Arguments& a) { QTrackEvents::SendAdNotStarted(a[0], Optional(a[1]), Optional(a[2])); }}},
  };
  return catalogue;
}

// The root outlives every call: Remove runs before its experiment client is released.
class RootCustomizationOperations final : public ICustomizationOperations, public IDailyMissionConfiguration {
 public:
  RootCustomizationOperations(OperationServices& root, std::shared_ptr<ICustomizationOperations> screens)
      : _root(root), _screens(std::move(screens)) {}

  bool IsExperimentsAvailable() override {
    // Asked of the root on every call, since the client can be absent; that reads as no
    // experiments.
    const VexoManager* vexo = _root.VexoManager();
    return vexo != nullptr && vexo->IsExperimentsAvailable();
  }

  std::optional<std::string> GetVariableValueForExperiment(const std::string& experiment,
                                                           const std::string& variable) override {
    VexoManager* vexo = _root.VexoManager();
    return vexo ? vexo->GetVariableValueForExperiment(experiment, variable) : std::nullopt;
  }

  void SendEvent(const std::string& name, const Arguments& arguments) override {
    const auto& catalogue = Catalogue();
    const auto found = catalogue.find(name);
    // An unknown name or a wrong count is logged and dropped: "SendAdStarted" takes three texts,
    // so a call with two never reaches the sender, which would read past the end.
    if (found == catalogue.end() || found->second.arity != arguments.size()) {
      Logger::Error("Customization event \"" + name + "\" with " + std::to_string(arguments.size()) +
                    " arguments is not in the catalogue");
      return;
    }
    found->second.send(arguments);
  }

  // The screens' half; without one, no cover is shown and a notice closes at once.
  void ActivateLoadingScreen(bool waitForDeck, bool waitForBackground) override {
    Screens().ActivateLoadingScreen(waitForDeck, waitForBackground);
  }

  void ShowNotice(Notice notice, const std::string& text, std::function<void()> closed,
                  std::function<void()> button) override {
    Screens().ShowNotice(notice, text, std::move(closed), std::move(button));
  }

  void HideLoadingScreen() override { Screens().HideLoadingScreen(); }

 private:
  ICustomizationOperations& Screens() {
    // A plain base object stands in when no screens were given, so the callers above need no null
    // check; it is static because a reference to it is returned.
    static ICustomizationOperations none;
    return _screens ? *_screens : none;
  }

  OperationServices& _root;
  std::shared_ptr<ICustomizationOperations> _screens;
};

}  // namespace

namespace CustomizationOperationsFeed {

void Install(OperationServices& root, std::shared_ptr<ICustomizationOperations> screens) {
  auto operations = std::make_shared<RootCustomizationOperations>(root, std::move(screens));
  ICustomizationOperations::Install(operations);
  IDailyMissionConfiguration::Install(operations);
}

void Remove() {
  // Both have to be cleared: either one left in place would still reach the root through the
  // object's reference.
  ICustomizationOperations::Install(nullptr);
  IDailyMissionConfiguration::Install(nullptr);
}

}  // namespace CustomizationOperationsFeed
