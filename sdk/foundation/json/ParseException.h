#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "sdk/foundation/json/TextLocation.h"

namespace Qavix::Core::Json {

// A reading failure of the pull reader, with where it happened and the text of the last token.
class ParseException : public std::runtime_error {
 public:
  ParseException(const std::string& message, TextLocation location, std::string lastToken)
      : std::runtime_error(message), _location(std::move(location)), _lastToken(std::move(lastToken)) {}

  const TextLocation& Location() const { return _location; }
  const std::string& LastToken() const { return _lastToken; }

 private:
  TextLocation _location;
  std::string _lastToken;
};

}  // namespace Qavix::Core::Json
