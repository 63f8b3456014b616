/*
 * Pins the exact JSON text of patch operations, singly and in lists. Each operation is held
 * through the JsonPatchOperation base and turned into text with ToJson, so the checks cover the op
 * name, the member order and how an absent path is written. JsonPatchOperationUtil does the same
 * for a whole list.
 */
#include "sdk/foundation/json/JsonPatchOperation.h"

#include <gtest/gtest.h>

#include "sdk/foundation/json/JsonPatchOperationAdd.h"
#include "sdk/foundation/json/JsonPatchOperationCopy.h"
#include "sdk/foundation/json/JsonPatchOperationMove.h"
#include "sdk/foundation/json/JsonPatchOperationRemove.h"
#include "sdk/foundation/json/JsonPatchOperationReplace.h"
#include "sdk/foundation/json/JsonPatchOperationTest.h"
#include "sdk/foundation/json/JsonPatchOperationUtil.h"

namespace Qavix::Core::Json {
namespace {

// The callers pass string literals, whose storage lasts for the whole program, so the view cannot
// dangle.
JsonFragment Value(const char* json) {
  return JsonFragment(std::string_view(json), false);
}

TEST(JsonPatchOperationTest, WritesEachOperation) {
  struct Case {
    std::shared_ptr<const JsonPatchOperation> operation;
    const char* expected;
  };
  // Values are JSON text and appear as given: Value("5") ends up as 5, and Value("\"v\"") brings
  // its own quotes. An absent path or from is still written, as null, and from comes before path.
  const Case cases[] = {
      {std::make_shared<JsonPatchOperationAdd>("/a/0", Value("5")), R"({"op":"add","path":"/a/0","value":5})"},
      {std::make_shared<JsonPatchOperationRemove>("/a"), R"({"op":"remove","path":"/a"})"},
      {std::make_shared<JsonPatchOperationReplace>("/b", Value("{\"x\":[1]}")),
       R"({"op":"replace","path":"/b","value":{"x":[1]}})"},
      {std::make_shared<JsonPatchOperationCopy>("/from", "/to"), R"({"op":"copy","from":"/from","path":"/to"})"},
      {std::make_shared<JsonPatchOperationMove>("/from", "/to"), R"({"op":"move","from":"/from","path":"/to"})"},
      {std::make_shared<JsonPatchOperationTest>("/t", Value("\"v\"")), R"({"op":"test","path":"/t","value":"v"})"},
      {std::make_shared<JsonPatchOperationRemove>(std::nullopt), R"({"op":"remove","path":null})"},
      {std::make_shared<JsonPatchOperationMove>(std::nullopt, "/to"), R"({"op":"move","from":null,"path":"/to"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(c.operation->ToJson().ToString(), c.expected);
  }
}

TEST(JsonPatchOperationTest, WritesLists) {
  JsonPatchOperationUtil::OperationList empty;
  // An empty list and a missing one stay distinct: the first gives "[]", the second "null".
  EXPECT_EQ(JsonPatchOperationUtil::ToJson(empty).ToString(), "[]");
  EXPECT_EQ(JsonPatchOperationUtil::ToJson(nullptr).ToString(), "null");
  JsonPatchOperationUtil::OperationList two{std::make_shared<JsonPatchOperationRemove>("/a"),
                                            std::make_shared<JsonPatchOperationAdd>("/b", Value("true"))};
  // The operations must appear in list order, since a patch is applied from first to last.
  EXPECT_EQ(JsonPatchOperationUtil::ToJson(two).ToString(),
            R"([{"op":"remove","path":"/a"},{"op":"add","path":"/b","value":true}])");
}

}  // namespace
}  // namespace Qavix::Core::Json
