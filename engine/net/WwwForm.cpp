/*
 * Collects name and value pairs and joins them into a URL-encoded request body. Names and values
 * are both escaped, so a '&' or '=' inside them cannot be taken for a separator.
 */
#include "engine/net/WwwForm.h"

namespace Engine::Net {

void WwwForm::AddField(const std::string& name, const std::string& value) {
  _fields.emplace_back(name, value);
}

std::string WwwForm::Escape(const std::string& text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(text.size());
  // Bytes are read unsigned, so the shift below gives an index from 0 to 15: byte 0xE9 becomes
  // "%E9".
  for (unsigned char c : text) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~' || c == '*';
    if (plain) {
      escaped += static_cast<char>(c);
    } else if (c == ' ') {
      escaped += '+';
    } else {
      escaped += '%';
      escaped += hex[c >> 4];
      escaped += hex[c & 15];
    }
  }
  return escaped;
}

std::vector<std::uint8_t> WwwForm::Data() const {
  std::string body;
  for (const auto& [name, value] : _fields) {
    // A field adds at least its '=', so a non-empty body means another field came before.
    if (!body.empty()) body += '&';
    body += Escape(name);
    body += '=';
    body += Escape(value);
  }
  return std::vector<std::uint8_t>(body.begin(), body.end());
}

std::vector<std::pair<std::string, std::string>> WwwForm::Headers() const {
  return {{"Content-Type", "application/x-www-form-urlencoded"}};
}

}  // namespace Engine::Net
