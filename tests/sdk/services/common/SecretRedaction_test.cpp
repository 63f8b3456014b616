#include "sdk/services/common/SecretRedaction.h"

#include <gtest/gtest.h>

namespace {

using Qavix::Qdk::Services::Common::SecretRedaction;

struct RedactionCase {
  const char* input;
  const char* expected;
};

constexpr RedactionCase kCases[] = {
    {R"({"token":"abc"})", R"({"token":"[redacted]"})"},
    {R"({"install_credentials":{"id":"5","secret":"s\"x"}})",
     R"({"install_credentials":{"id":"5","secret":"[redacted]"}})"},
    {R"({"sso_token" : "q", "token": "t"})", R"({"sso_token" : "[redacted]", "token": "[redacted]"})"},
    {R"({"tokens":"keep","id":"token"})", R"({"tokens":"keep","id":"token"})"},
    {R"({"token":null,"secret":7})", R"({"token":null,"secret":7})"},
    {R"(["token","secret"])", R"(["token","secret"])"},
    {R"({"password":"p","app-secret":"a","app_secret":"b"})",
     R"({"password":"[redacted]","app-secret":"[redacted]","app_secret":"[redacted]"})"},
    {R"({"token":"unterminated)", R"({"token":"[redacted]")"},
    {"not json at all", "not json at all"},
};

TEST(SecretRedactionTest, RedactsSecretMembersOnly) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(SecretRedaction::RedactJsonText(c.input), c.expected);
  }
}

}  // namespace
