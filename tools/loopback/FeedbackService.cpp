/*
 * Decodes each URL-encoded form it is handed, stores it and replies with JSON that says whether it
 * held feedback text. Answer runs DecodeForm, which cuts the body into pairs and passes both
 * halves through Unescape. The stored forms are shared between request handling and Forms, so both
 * take the lock.
 */
#include "tools/loopback/FeedbackService.h"

#include <nlohmann/json.hpp>

namespace Loopback {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      // Both digits were checked above, so "%2B" gives 2 * 16 + 11 = 43, a plus sign; an
      // incomplete escape such as "%4" stays as written.
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

// Splitting comes before unescaping, so an encoded separator stays inside its value: "a=x%26y&b"
// gives ("a", "x&y") and ("b", "").
FeedbackService::Form FeedbackService::DecodeForm(const std::string& body) {
  Form form;
  std::size_t start = 0;
  while (start <= body.size() && !body.empty()) {
    std::size_t end = body.find('&', start);
    if (end == std::string::npos) end = body.size();
    const std::string pair = body.substr(start, end - start);
    if (!pair.empty()) {
      const std::size_t equals = pair.find('=');
      form.emplace_back(Unescape(pair.substr(0, equals)),
                        equals == std::string::npos ? std::string() : Unescape(pair.substr(equals + 1)));
    }
    start = end + 1;
  }
  return form;
}

ScriptedReply FeedbackService::Answer(const RecordedRequest& request) {
  Form form = DecodeForm(request.body);
  bool hasFeedback = false;
  for (const auto& [name, value] : form) {
    if (name == "feedback" && !value.empty()) hasFeedback = true;
  }
  {
    std::lock_guard lock(_mutex);
    _forms.push_back(std::move(form));
  }
  nlohmann::ordered_json body;
  body["success"] = hasFeedback;
  if (!hasFeedback) body["error"] = "The feedback is empty.";
  ScriptedReply reply;
  reply.status = 200;
  reply.body = body.dump();
  reply.contentType = "application/json";
  return reply;
}

std::vector<FeedbackService::Form> FeedbackService::Forms() const {
  std::lock_guard lock(_mutex);
  return _forms;
}

}  // namespace Loopback
