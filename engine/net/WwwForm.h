#pragma once

// The engine's form encoder: text fields, in the order added, encoded as
// "application/x-www-form-urlencoded" in UTF-8.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Net {

class WwwForm {
 public:
  void AddField(const std::string& name, const std::string& value);
  // "name=value&..." with spaces as '+' and every byte outside [A-Za-z0-9-._~*] as %XX.
  std::vector<std::uint8_t> Data() const;
  // The headers a request with this body needs.
  std::vector<std::pair<std::string, std::string>> Headers() const;

  static std::string Escape(const std::string& text);

 private:
  std::vector<std::pair<std::string, std::string>> _fields;
};

}  // namespace Engine::Net
