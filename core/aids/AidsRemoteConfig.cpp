/*
 * Answers the aids' questions about experiments by forwarding them to one installed source and
 * turns variable text into integers. Each lookup reads the source anew, and an empty function in
 * it gives the same answer as no source at all. Text passes through GetVariableValueForExperiment
 * before it is parsed, so missing and empty values are sorted out in one place.
 */
#include "core/aids/AidsRemoteConfig.h"

#include "engine/runtime/ReferenceAudit.h"
#include "engine/runtime/References.h"

#include <charconv>
#include <utility>

namespace {
AidsRemoteConfig::Source& Installed() {
  static AidsRemoteConfig::Source source;
  return source;
}

const Engine::ReferenceAudit::Table table("AidsRemoteConfig", [](Engine::References& refs) {
  AidsRemoteConfig::Source& s = Installed();
  refs.Required("isExperimentsAvailable", s.isExperimentsAvailable);
  refs.Required("isExperimentEnabled", s.isExperimentEnabled);
  refs.Required("variable", s.variable);
});

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
}  // namespace

void AidsRemoteConfig::SetSource(Source source) {
  Installed() = std::move(source);
}

void AidsRemoteConfig::ClearSource() {
  Installed() = Source{};
}

bool AidsRemoteConfig::IsExperimentsAvailable() {
  const Source& s = Installed();
  // The function is tested before the call because calling an empty std::function throws.
  return s.isExperimentsAvailable && s.isExperimentsAvailable();
}

bool AidsRemoteConfig::IsExperimentEnabled(std::string_view experiment) {
  const Source& s = Installed();
  return s.isExperimentEnabled && s.isExperimentEnabled(experiment);
}

std::optional<std::string> AidsRemoteConfig::GetVariableValueForExperiment(std::string_view experiment,
                                                                           std::string_view variable) {
  const Source& s = Installed();
  if (!s.variable) { return std::nullopt; }
  std::optional<std::string> text = s.variable(experiment, variable);
  // Empty text becomes nothing so that callers turn to their backups; the text "0" stays a present
  // value.
  if (!text || text->empty()) { return std::nullopt; }
  return text;
}

int AidsRemoteConfig::GetIntVariableValueForExperiment(std::string_view experiment, std::string_view variable) {
  std::optional<std::string> text = GetVariableValueForExperiment(experiment, variable);
  // The result 0 may mean missing, malformed or a real 0; callers that must tell these apart use
  // the text lookup instead.
  return text ? ParseInt(*text) : 0;
}

int AidsRemoteConfig::ParseInt(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) { text.remove_prefix(1); }
  while (!text.empty() && IsSpace(text.back())) { text.remove_suffix(1); }
  // std::from_chars accepts a leading minus but no plus, so the plus is removed here. Without the
  // check that follows, "+-5" would then be read as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') { return 0; }
  }
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end must be reached as well: " +12 " gives 12, but "12x" stops after two digits and gives
  // 0. Empty text and values outside int also end here.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) { return 0; }
  return value;
}
