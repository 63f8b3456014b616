/*
 * Translates between key names and KeyCode values. Letters and digits are computed from their
 * place in the enum; the other keys go through one table that serves both directions. A name made
 * by KeyCodeName reads back as the same key, because KeyCodeFromName ignores case.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>

namespace Engine {

namespace {

struct Named {
  const char* name;
  KeyCode key;
};

// Order matters: KeyCodeName takes the first entry for a key, so "return" must stay ahead of
// "enter" and "menu" ahead of "application". Names must be lower case to match, and the array size
// has to follow the number of entries.
constexpr std::array<Named, 37> kNames{{
    {"back", KeyCode::Escape},
    {"escape", KeyCode::Escape},
    {"backspace", KeyCode::Backspace},
    {"tab", KeyCode::Tab},
    {"return", KeyCode::Return},
    {"enter", KeyCode::Return},
    {"space", KeyCode::Space},
    {"delete", KeyCode::Delete},
    {"up", KeyCode::UpArrow},
    {"down", KeyCode::DownArrow},
    {"right", KeyCode::RightArrow},
    {"left", KeyCode::LeftArrow},
    {"home", KeyCode::Home},
    {"end", KeyCode::End},
    {"pageup", KeyCode::PageUp},
    {"pagedown", KeyCode::PageDown},
    {"left shift", KeyCode::LeftShift},
    {"right shift", KeyCode::RightShift},
    {"left ctrl", KeyCode::LeftControl},
    {"right ctrl", KeyCode::RightControl},
    {"left alt", KeyCode::LeftAlt},
    {"right alt", KeyCode::RightAlt},
    {"menu", KeyCode::Menu},
    {"ac back", KeyCode::Escape},
    {"f1", KeyCode::F1},
    {"f2", KeyCode::F2},
    {"f3", KeyCode::F3},
    {"f4", KeyCode::F4},
    {"f5", KeyCode::F5},
    {"f6", KeyCode::F6},
    {"f7", KeyCode::F7},
    {"f8", KeyCode::F8},
    {"f9", KeyCode::F9},
    {"f10", KeyCode::F10},
    {"f11", KeyCode::F11},
    {"f12", KeyCode::F12},
    {"application", KeyCode::Menu},
}};

std::string Lower(std::string_view s) {
  std::string r;
  r.reserve(s.size());
  // The unsigned char matters: std::tolower is undefined for negative values other than EOF.
  for (unsigned char c : s) { r.push_back(static_cast<char>(std::tolower(c))); }
  return r;
}

}  // namespace

KeyCode KeyCodeFromName(std::string_view name) {
  std::string n = Lower(name);
  if (n.size() == 1) {
    char c = n[0];
    // Needs A to Z, and below Alpha0 to Alpha9, to be consecutive in the enum: "c" gives A + 2,
    // which is C.
    if (c >= 'a' && c <= 'z') { return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a')); }
    if (c >= '0' && c <= '9') { return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0')); }
  }
  for (const auto& entry : kNames) {
    if (n == entry.name) { return entry.key; }
  }
  return KeyCode::None;
}

std::string KeyCodeName(KeyCode key) {
  int k = static_cast<int>(key);
  if (k >= static_cast<int>(KeyCode::A) && k <= static_cast<int>(KeyCode::Z)) {
    return std::string(1, static_cast<char>('A' + (k - static_cast<int>(KeyCode::A))));
  }
  if (k >= static_cast<int>(KeyCode::Alpha0) && k <= static_cast<int>(KeyCode::Alpha9)) {
    return std::string(1, static_cast<char>('0' + (k - static_cast<int>(KeyCode::Alpha0))));
  }
  for (const auto& entry : kNames) {
    // "back" is skipped so that Escape is reported as "Escape". Only the first letter is raised:
    // LeftShift gives "Left shift".
    if (entry.key == key && std::string_view(entry.name) != "back") {
      std::string r = entry.name;
      r[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(r[0])));
      return r;
    }
  }
  return "None";
}

}  // namespace Engine
