#include "sdk/services/common/SecretRedaction.h"

#include <array>
#include <cctype>
#include <string_view>

namespace Qavix::Qdk::Services::Common {

namespace {

constexpr std::array<std::string_view, 6> kSecretKeys = {"token",    "secret",     "sso_token",
                                                         "password", "app_secret", "app-secret"};

bool IsSecretKey(std::string_view key) {
  for (auto k : kSecretKeys) {
    if (k == key) return true;
  }
  return false;
}

// Index of the closing quote of the string whose opening quote is at `open`, or npos.
std::size_t StringEnd(const std::string& text, std::size_t open) {
  for (std::size_t i = open + 1; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
    } else if (text[i] == '"') {
      return i;
    }
  }
  return std::string::npos;
}

std::size_t SkipSpace(const std::string& text, std::size_t i) {
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  return i;
}

}  // namespace

std::string SecretRedaction::RedactJsonText(const std::string& text) {
  // A linear scan over string tokens: a string followed by ":" is a key; when it names a secret and
  // its value is a string, the value is replaced.
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '"') {
      out += text[i++];
      continue;
    }
    const std::size_t close = StringEnd(text, i);
    if (close == std::string::npos) {
      out.append(text, i, std::string::npos);
      break;
    }
    const std::string_view key(text.data() + i + 1, close - i - 1);
    out.append(text, i, close - i + 1);
    i = close + 1;
    std::size_t colon = SkipSpace(text, i);
    if (colon >= text.size() || text[colon] != ':' || !IsSecretKey(key)) continue;
    std::size_t valueStart = SkipSpace(text, colon + 1);
    if (valueStart >= text.size() || text[valueStart] != '"') continue;
    const std::size_t valueEnd = StringEnd(text, valueStart);
    out.append(text, i, valueStart - i);
    out += '"';
    out += Redacted;
    out += '"';
    i = valueEnd == std::string::npos ? text.size() : valueEnd + 1;
  }
  return out;
}

}  // namespace Qavix::Qdk::Services::Common
