/*
 * Collects the out-of-range values of a stored record as one comma-separated text, mending each in
 * place as it is checked, so a single Report after the checks names them all.
 */
#include "engine/prefs/StoredRangeFaults.h"

#include "engine/prefs/DamagedStoredValue.h"

namespace Engine {

void StoredRangeFaults::Add(const std::string& what) {
  _text += (_text.empty() ? "" : ", ") + what;
}

void StoredRangeFaults::Check(int& value, int low, int high, int fallback, const std::string& name,
                              const std::string& of) {
  if (value >= low && value <= high) { return; }
  Add(name + " " + std::to_string(value) + of + " (read as " + std::to_string(fallback) + ")");
  // Replaced only after the message has quoted the stored value; the fallback itself is not
  // checked against the range.
  value = fallback;
}

bool StoredRangeFaults::Report(std::string_view key, std::string_view text, std::string_view fallback) const {
  if (Empty()) { return false; }
  DamagedStoredValue::Report(key, text, DamagedStoredValue::Problem(key, "holds values outside their range: " + _text),
                             fallback);
  return true;
}

}  // namespace Engine
