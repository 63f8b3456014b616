/*
 * Fetches experiment assignments and answers lookups on them. A login or a direct call leads to
 * Send, whose continuation stores the reply in _assignments, broadcasts that it is there, or
 * schedules the same request again on failure. The lookups all go through Find on that shared map,
 * and the typed ones then parse the variable's text. Callbacks can outlast the manager, so they
 * check the _alive flag before they touch it.
 */
#include "operations/VexoManager.h"

#include "core/build/BuildInfo.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "operations/OperationServiceUtils.h"
#include "operations/OperationServices.h"
#include "operations/QTrackEvents.h"
#include "operations/QTrackManager.h"
#include "operations/VexoExperiments.h"
#include "sdk/services/common/ServicesCommonPackage.h"
#include "sdk/services/vexo/VexoPackage.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace {

namespace Vexo = Qavix::Qdk::Services::Vexo;

// Narrows the range from both ends, so a text of nothing but white space ends with begin equal to
// end and gives an empty string. The casts matter because isspace is undefined for negative char
// values.
std::string Trimmed(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) { ++begin; }
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) { --end; }
  return text.substr(begin, end - begin);
}

std::string Lower(std::string text) {
  for (char& c : text) { c = static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
  return text;
}

}  // namespace

// Each LoginCompleted message starts a full request; the daily-challenge lists are not part of it
// and wait for their own call.
VexoManager::VexoManager() {
  _listeners.Add(SolitaireMessengerEvents::LoginCompleted, Callback<>(this, &VexoManager::RequestExperiments));
  _ccpaHelper = std::make_unique<CCPAHelper>();
}

// Pending replies and retries hold only weak references to this flag. Clearing it also stops a
// callback that has locked the flag but not yet read it.
VexoManager::~VexoManager() {
  *_alive = false;
}

void VexoManager::RequestExperiments() {
  Send(false);
}

void VexoManager::RequestDailyChallengeListsExperiments() {
  Send(true);
}

// Sends one request, for the lists experiment alone or for all of Requested, and handles its
// reply.
void VexoManager::Send(bool lists) {
  OperationServices* services = OperationServices::MainOperationServices();
  // Without services or a service address nothing is sent, and no retry or error event follows; a
  // later call has to start the request.
  if (!services || !services->ServicesCommon() || !services->HasServiceAddress()) { return; }
  Vexo::VexoPackage package(*services->ServicesCommon());
  // Starts from an empty vector rather than no value, because the names are added through the
  // arrow operator below.
  Vexo::ExperimentNames names = std::vector<std::optional<std::string>>();
  if (lists) {
    names->emplace_back(VexoExperiments::DailyChallengeLists);
  } else {
    for (const char* name : VexoExperiments::Requested) { names->emplace_back(name); }
  }
  Vexo::Attributes attributes = {{"request.client.appversion", BuildInfo::Version()},
                                 {"request.custom.countryCode", QTrackManager::GetCountry()}};
  auto environment =
      BuildInfo::isProductionBuild() ? Vexo::VexoEnvironment::Production : Vexo::VexoEnvironment::Development;
  // Drops the fraction, so a time-out of 10.7 gives a retry interval of 10.
  float interval = std::floor(services->ServicesCommon()->Settings()->ServiceTimeout());
  auto task = package.Service()->Assignments(names, attributes, std::nullopt, environment, false);
  std::weak_ptr<bool> alive = _alive;
  task.ContinueWith([this, alive, lists, interval](const auto& task) {
    // Must come before any use of a member, since the manager may be gone by the time the reply
    // arrives.
    if (auto a = alive.lock(); !a || !*a) { return; }
    // Two layers can fail: the task itself, and the service's answer inside a completed task.
    bool success = task.IsCompletedSuccessfully() && task.Result().IsSuccessful();
    if (success && lists) {
      const auto& reply = task.Result().Assignments();
      if (!reply) { return; }
      auto it = reply->find(VexoExperiments::DailyChallengeLists);
      // A successful reply without the lists entry ends quietly, with neither a broadcast nor a
      // retry.
      if (it == reply->end()) { return; }
      // When the lists arrive before any full reply, this map makes IsExperimentsAvailable true
      // although it holds a single entry.
      if (!_assignments) { _assignments = std::make_shared<AssignmentMap>(); }
      _assignments->insert_or_assign(it->first, it->second);
      SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::DailyChallengeListsExperimentsAvailable);
      return;
    }
    if (success) {
      const auto& reply = task.Result().Assignments();
      // A new map is made even for a reply without assignments, so lookups stop seeing old entries
      // and IsExperimentsAvailable becomes true.
      _assignments = reply ? std::make_shared<AssignmentMap>(*reply) : std::make_shared<AssignmentMap>();
      // Runs before the broadcast, so listeners react after the CCPA helper has been given the new
      // variant. The variant is empty when the experiment was not assigned.
      _ccpaHelper->Save(GetVariantForExperiment(VexoExperiments::CCPAOptStatus));
      SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::ExperimentsAvailable);
      return;
    }
    std::weak_ptr<bool> retryAlive = alive;
    OperationServiceUtils::RetryInIntervals(
        interval,
        [this, retryAlive, lists] {
          // The manager may be destroyed while the retry waits, so the flag is checked again here.
          // The retry repeats the same kind of request.
          if (auto a = retryAlive.lock(); a && *a) { Send(lists); }
        },
        lists ? ListsRetryIdentifier : RetryIdentifier);
    if (lists) { SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::VexoRequestFailed); }
    // Stands in when the task did not complete and so has no result to ask for an error.
    Vexo::VexoServiceError error = Vexo::VexoServiceError::ImplementationError;
    if (task.IsCompletedSuccessfully()) { error = task.Result().ErrorValue(); }
    QTrackEvents::SendError(QTrackEvents::ERROR_GROUP_Vexo, "GetVexoOperation", "requestDidFailWithError",
                            Vexo::ToString(error), static_cast<std::int64_t>(error));
  });
}

// The pointer leads into the stored map, so use it at once and do not keep it past a new reply.
const Vexo::VexoAssignmentResult* VexoManager::Find(const std::string& name) const {
  if (!_assignments) { return nullptr; }
  auto it = _assignments->find(name);
  return it == _assignments->end() ? nullptr : &it->second;
}

// An empty text covers three cases: no reply yet, an experiment that was not assigned, and an
// assignment without a variant.
std::string VexoManager::GetVariantForExperiment(const std::string& name) const {
  const Vexo::VexoAssignmentResult* assignment = Find(name);
  return assignment ? assignment->Variant().value_or(std::string()) : std::string();
}

bool VexoManager::HasVariableValueForExperiment(const std::string& name, const std::string& variable) const {
  const Vexo::VexoAssignmentResult* assignment = Find(name);
  return assignment && assignment->VariablesMap() && assignment->VariablesMap()->count(variable) > 0;
}

std::optional<std::string> VexoManager::GetVariableValueForExperiment(const std::string& name,
                                                                      const std::string& variable) const {
  // This check is what allows the next line to use Find and at without testing for null or a
  // missing key.
  if (!HasVariableValueForExperiment(name, variable)) { return std::nullopt; }
  return Find(name)->VariablesMap()->at(variable);
}

std::shared_ptr<VexoManager::Variables> VexoManager::GetVariablesForExperiment(const std::string& name) const {
  const Vexo::VexoAssignmentResult* assignment = Find(name);
  return assignment ? assignment->VariablesMap() : nullptr;
}

// The whole trimmed text must be a number in int range, otherwise the result is 0: " +42 " gives
// 42, while "12abc" and "99999999999" give 0. The plus sign is skipped by hand because from_chars
// does not accept one.
int VexoManager::ParseInt(const std::string& text) {
  std::string trimmed = Trimmed(text);
  const char* begin = trimmed.data();
  const char* end = begin + trimmed.size();
  if (begin != end && *begin == '+') { ++begin; }
  int value = 0;
  auto [stop, error] = std::from_chars(begin, end, value);
  return error == std::errc() && stop == end && begin != end ? value : 0;
}

namespace {

float ParseFloatText(const std::string& trimmed) {
  const char* begin = trimmed.data();
  const char* end = begin + trimmed.size();
  if (begin != end && *begin == '+') { ++begin; }
  float value = 0.0f;
  auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::general);
  // from_chars also reads words such as "inf" and "nan", so the isfinite test is needed to turn
  // them into 0.
  if (error != std::errc() || stop != end || begin == end || !std::isfinite(value)) { return 0.0f; }
  return value;
}

}  // namespace

float VexoManager::ParseFloat(const std::string& text) {
  return ParseFloatText(Trimmed(text));
}

// No value means the text is neither word, which leaves the default to the caller; " TRUE " reads
// as true, "1" as no value.
std::optional<bool> VexoManager::ParseFlag(const std::string& text) {
  std::string word = Lower(Trimmed(text));
  if (word == "true") { return true; }
  if (word == "false") { return false; }
  return std::nullopt;
}

// A result of 0 may be a real zero, a missing variable or an unreadable text;
// HasVariableValueForExperiment tells the missing case apart.
int VexoManager::GetIntVariableValueForExperiment(const std::string& name, const std::string& variable) const {
  std::optional<std::string> text = GetVariableValueForExperiment(name, variable);
  return text ? ParseInt(*text) : 0;
}

float VexoManager::GetFloatVariableValueForExperiment(const std::string& name, const std::string& variable) const {
  std::optional<std::string> text = GetVariableValueForExperiment(name, variable);
  return text ? ParseFloat(*text) : 0.0f;
}

bool VexoManager::GetBoolVariableValueForExperiment(const std::string& name, const std::string& variable) const {
  std::optional<std::string> text = GetVariableValueForExperiment(name, variable);
  return text ? ParseFlag(*text).value_or(false) : false;
}

// The variant decides first and the "enabled" variable second: "holdout" is off even with
// "enabled" set to "true", and "Variant1" is on without the variable but off when it reads
// "false".
bool VexoManager::IsExperimentEnabled(const std::string& name) const {
  if (!_assignments) { return false; }
  std::string variant = GetVariantForExperiment(name);
  if (variant.empty() || variant == VexoVariants::Holdout || variant == VexoVariants::Control) { return false; }
  std::optional<std::string> enabled = GetVariableValueForExperiment(name, "enabled");
  // A switch that reads as neither word leaves the feature off rather than guessing it on.
  if (enabled) { return ParseFlag(*enabled).value_or(false); }
  return true;
}
