#pragma once

// The text of one track call or request body in the making: JSON key-value pairs appended
// compactly, with the SDK writer's escaping. A track call's fragment has no surrounding braces,
// so calls can be merged into batch records without parsing them again; every analytics event
// passes through here on the main thread, which is why it appends to one string and checks no
// nesting.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Qavix::Qdk::Services::Track {

class TrackJsonFragment {
 public:
  TrackJsonFragment() { _text.reserve(256); }
  explicit TrackJsonFragment(std::string text) : _text(std::move(text)), _comma(!_text.empty()) {}

  void PutNull(std::string_view key);
  void Put(std::string_view key, std::string_view value);
  void Put(std::string_view key, const char* value) { Put(key, std::string_view(value)); }
  void Put(std::string_view key, const std::string& value) { Put(key, std::string_view(value)); }
  void Put(std::string_view key, std::int64_t value);
  void Put(std::string_view key, int value) { Put(key, static_cast<std::int64_t>(value)); }
  void Put(std::string_view key, double value);
  void Put(std::string_view key, bool value);
  // A JSON array of texts.
  void Put(std::string_view key, const std::vector<std::string>& values);
  // Already-serialized JSON copied as the value, without validation.
  void PutSerialized(std::string_view key, std::string_view json);

  // Helpers of the call writers: write only when set (texts: when not empty).
  void PutIfSet(std::string_view key, const std::optional<std::string>& value);
  void PutIfSet(std::string_view key, const std::optional<std::int64_t>& value);
  void PutIfSet(std::string_view key, const std::optional<int>& value);
  void PutIfSet(std::string_view key, const std::optional<double>& value);
  void PutIfSet(std::string_view key, const std::optional<bool>& value);

  // Raw appends for bodies that hold groups.
  void Raw(std::string_view text) { _text.append(text); }
  void Key(std::string_view key);
  void Separator();

  const std::string& ToString() const { return _text; }
  std::string&& TakeText() { return std::move(_text); }
  bool Empty() const { return _text.empty(); }

  bool operator==(const TrackJsonFragment& other) const { return _text == other._text; }

  static void AppendEscaped(std::string& out, std::string_view text);
  static std::string Number(double value);

 private:
  std::string _text;
  bool _comma = false;
};

}  // namespace Qavix::Qdk::Services::Track
