/*
 * Checks id text on construction and stores it only when all the checks pass.
 */
#include "sdk/services/common/Snuid.h"

#include "sdk/foundation/results/MultiPreconditions.h"

namespace Qavix::Qdk::Services::Common {

Snuid::Snuid(const std::optional<std::string>& text) {
  Qavix::Core::MultiPreconditions checks;
  checks.NotNullOrEmpty(text);
  // The test of text comes first because an absent id reaches this line too and must not be
  // dereferenced.
  checks.True(!(text && *text == "0"), "'0' is invalid Snuid");
  checks.True(!(text && *text == "1"), "'1' is invalid Snuid");
  if (checks.IsSuccessful()) _snuid = text;
}

}  // namespace Qavix::Qdk::Services::Common
