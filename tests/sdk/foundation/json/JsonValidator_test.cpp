#include "sdk/foundation/json/JsonValidator.h"

#include <gtest/gtest.h>

#include <string>

namespace Qavix::Core::Json {
namespace {

// The members check decides whether a stored queue line may join a batch: whatever a strict server
// would refuse must be refused here.
TEST(JsonValidatorTest, MembersAreCheckedStrictly) {
  struct Case {
    std::string members;
    bool valid;
  };
  const Case cases[] = {
      {R"("a":1,"b":{"c":[1,2.5e+3,-0.5]},"d":"x,y")", true},
      {"", true},
      {R"( "a" : true , "b" : null )", true},
      {R"("a":"\u00e9\n")", true},
      {R"("a":"\x")", false},
      {"\"a\":\"\x01\"", false},
      {R"("a":1 "b":2)", false},
      {R"("a":01)", false},
      {R"("a":1,)", false},
      {R"("a":1} trailing)", false},
      {R"("a")", false},
      {R"(a:1)", false},
      {R"("a":+1)", false},
      {R"("a":1.)", false},
      {R"("a":"open)", false},
      {"\"a\":\"\xC3\"", false},
      {R"("a":[1,])", false},
      {R"("a":tru)", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.members);
    EXPECT_EQ(JsonValidator::IsValidMembers(c.members), c.valid);
    EXPECT_EQ(JsonValidator::IsValid("{" + c.members + "}"), c.valid);
  }
}

TEST(JsonValidatorTest, NestingStopsAtTheReadersLimit) {
  auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(JsonValidator::IsValid(nested(512)));
  EXPECT_FALSE(JsonValidator::IsValid(nested(513)));
  EXPECT_FALSE(JsonValidator::IsValid(std::string(100000, '[')));
}

TEST(JsonValidatorTest, NumbersFollowTheStandardGrammar) {
  for (const char* good : {"0", "-0", "12", "1.5", "1e5", "1E+15", "-2.5e-3"})
    EXPECT_TRUE(JsonValidator::IsNumber(good)) << good;
  for (const char* bad : {"", "-", "+1", "01", "1.", ".5", "1e", "1e+", "1x", "Infinity", "0x10"})
    EXPECT_FALSE(JsonValidator::IsNumber(bad)) << bad;
}

}  // namespace
}  // namespace Qavix::Core::Json
