#pragma once

// What a stored record that did read held outside its domain: one phrase per value, naming it and the fallback it
// is read as. Reported once like any damaged stored value (DamagedStoredValue: a line on stderr and in the file
// log, the text kept aside); storing the record with its fallbacks, so the next start has nothing to say, is the
// store's own business.

#include <string>
#include <string_view>

namespace Engine {

class StoredRangeFaults {
 public:
  void Add(const std::string& what);
  // A whole number outside [low, high] is replaced by `fallback` and named ("NAME VALUE OF (read as FALLBACK)").
  void Check(int& value, int low, int high, int fallback, const std::string& name, const std::string& of = "");
  bool Empty() const { return _text.empty(); }
  const std::string& Text() const { return _text; }

  // With anything found: Stored "KEY" holds values outside their range: ...; it is kept aside ... and FALLBACK.
  // Returns whether anything was found (and so reported).
  bool Report(std::string_view key, std::string_view text, std::string_view fallback) const;

 private:
  std::string _text;
};

}  // namespace Engine
