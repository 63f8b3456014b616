#pragma once

// The game's feedback endpoint on the loopback services: POST "/send_feedback.php" with a
// URL-encoded form. It answers {"success":true} when the form holds a non-empty "feedback" field,
// else {"success":false,"error":"..."}. No service headers are needed. Every form it took is kept,
// decoded, in arrival order. Forms of any length are taken: the scripted server reads this route's
// body itself, past the HTTP library's 8 KB limit for URL-encoded bodies.

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "tools/loopback/ScriptedHttpServer.h"

namespace Loopback {

class FeedbackService {
 public:
  using Form = std::vector<std::pair<std::string, std::string>>;
  static constexpr const char* Path = "/send_feedback.php";

  ScriptedReply Answer(const RecordedRequest& request);
  std::vector<Form> Forms() const;

  // The fields of an "application/x-www-form-urlencoded" body, in order ("+" is a space).
  static Form DecodeForm(const std::string& body);

 private:
  mutable std::mutex _mutex;
  std::vector<Form> _forms;
};

}  // namespace Loopback
