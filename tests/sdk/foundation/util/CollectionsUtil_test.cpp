/*
 * Checks reading typed values out of a parsed JSON dictionary, and turning values into text and
 * back. The getters come in two families: one returns the caller's default, or an empty optional,
 * when a key is missing, null or not convertible, and the other throws an exception that tells
 * these cases apart. Both convert between types where they can, so a number held as text still
 * reads as a number. The same sample dictionary feeds both families, which makes their answers
 * comparable key by key.
 */
#include "sdk/foundation/util/CollectionsUtil.h"

#include <gtest/gtest.h>

#include "sdk/foundation/json/Json.h"
#include "sdk/foundation/util/StringUtil.h"
#include "sdk/foundation/util/SystemExceptions.h"

namespace Qavix::Core::Util {
namespace {

using Json::JsonArray;
using Json::JsonObject;
using Json::JsonValue;

// The raw string runs across the line break, which JSON accepts as white space. The dictionary is
// copied out before the parsed temporary value is destroyed.
JsonObject Sample() {
  return *Json::Deserialize(R"({"digits":"12","letters":"ab","n":7,"d":2.5,"big":3000000000,"t":true,
    "ts":"True","z":null,"o":{"k":1},"l":[1,2]})")
              .Object();
}

TEST(CollectionsUtilTest, GettersWithDefaults) {
  JsonObject d = Sample();
  // The default of -1 occurs nowhere in the sample, so a fallback can't be mistaken for a value.
  // The text "12" converts to 12, while 3000000000 is above the int limit of 2147483647 and falls
  // back instead of wrapping.
  EXPECT_EQ(CollectionsUtil::GetInt(d, "digits", -1), 12);
  EXPECT_EQ(CollectionsUtil::GetInt(d, "letters", -1), -1);
  EXPECT_EQ(CollectionsUtil::GetInt(d, "missing", -1), -1);
  EXPECT_EQ(CollectionsUtil::GetInt(d, "z", -1), -1);
  EXPECT_EQ(CollectionsUtil::GetInt(d, "big", -1), -1);
  EXPECT_EQ(CollectionsUtil::GetInt(d, "d", -1), 2);
  EXPECT_EQ(CollectionsUtil::GetLong(d, "big", -1), 3000000000LL);
  EXPECT_EQ(CollectionsUtil::GetDouble(d, "n", 0), 7.0);
  EXPECT_EQ(CollectionsUtil::GetFloat(d, "d", 0), 2.5f);
  // Text spelling a boolean and a non-zero number both count as true; other text gives the
  // default.
  EXPECT_EQ(CollectionsUtil::GetBool(d, "ts", false), true);
  EXPECT_EQ(CollectionsUtil::GetBool(d, "n", false), true);
  EXPECT_EQ(CollectionsUtil::GetBool(d, "letters", false), false);
  EXPECT_EQ(CollectionsUtil::GetNullableInt(d, "z"), std::nullopt);
  EXPECT_EQ(CollectionsUtil::GetNullableLong(d, "n"), 7);
  EXPECT_EQ(CollectionsUtil::GetNullableBool(d, "t"), true);
  EXPECT_EQ(CollectionsUtil::GetString(d, "d", "x"), "2.5");
  EXPECT_EQ(CollectionsUtil::GetString(d, "t", "x"), "True");
  EXPECT_EQ(CollectionsUtil::GetString(d, "z", "x"), "x");
  EXPECT_EQ(CollectionsUtil::GetDictionary(d, "o", nullptr)->size(), 1u);
  // A list is not a dictionary, so the default comes back, here null. GetDictionaryOrDefault
  // differs: for a missing key it returns an empty dictionary that can be used at once.
  EXPECT_EQ(CollectionsUtil::GetDictionary(d, "l", nullptr), nullptr);
  EXPECT_TRUE(CollectionsUtil::GetDictionaryOrDefault(d, "missing")->empty());
  EXPECT_TRUE(CollectionsUtil::GetObject(d, "missing", JsonValue(5)).Equals(JsonValue(5)));
}

TEST(CollectionsUtilTest, FailingGetters) {
  JsonObject d = Sample();
  struct Case {
    const char* name;
    std::function<void()> call;
    const char* message;
  };
  // The expected texts use .NET type names, and the last one shows that the parsed 7 is held as a
  // 64-bit integer. The lambdas refer to the dictionary above, so it has to outlive this table.
  const Case cases[] = {
      {"missing", [&] { CollectionsUtil::GetIntOrThrow(d, "nope"); },
       "The given dictionary does not have an entry for nope"},
      {"null", [&] { CollectionsUtil::GetStringOrThrow(d, "z"); }, "The value for z in the dictionary was null."},
      {"type", [&] { CollectionsUtil::GetDictionaryOrThrow(d, "n"); },
       "The value for n is not of type System.Collections.Generic.Dictionary`2[System.String,System.Object]: 7, actual "
       "type: System.Int64"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.call();
      // Reached only when the getter returned normally, which is itself the failure.
      ADD_FAILURE();
    } catch (const GeneralException& e) { EXPECT_STREQ(e.what(), c.message); }
  }
  // Unreadable text and a number out of range raise different exceptions here, where the getters
  // with defaults gave -1 for both.
  EXPECT_THROW(CollectionsUtil::GetIntOrThrow(d, "letters"), FormatException);
  EXPECT_THROW(CollectionsUtil::GetIntOrThrow(d, "big"), OverflowException);
  EXPECT_EQ(CollectionsUtil::GetLongOrThrow(d, "big"), 3000000000LL);
  EXPECT_EQ(CollectionsUtil::GetBoolOrThrow(d, "t"), true);
  EXPECT_EQ(CollectionsUtil::GetDoubleOrThrow(d, "digits"), 12.0);
}

TEST(CollectionsUtilTest, TextForms) {
  JsonObject d;
  d.Set("a", nullptr);
  d.Set("b", JsonArray{1, 2});
  // A null entry stays visible as a key, and strings are written without quotes, so this text is
  // not JSON.
  EXPECT_EQ(CollectionsUtil::GetContentsAsString(d), "{ a = null, b = [ 1, 2 ] }");
  JsonObject nested;
  nested.Set("x", JsonObject{{"y", "t"}});
  EXPECT_EQ(CollectionsUtil::GetContentsAsString(nested), "{ x = { y = t } }");
}

TEST(StringUtilTest, InvariantConversions) {
  EXPECT_EQ(StringUtil::ToStringInvariant(true), "True");
  EXPECT_EQ(StringUtil::ToStringInvariant(0.5), "0.5");
  // The cast gives the null a character pointer type, which selects the overload to call.
  EXPECT_EQ(StringUtil::ToStringInvariant(static_cast<const char*>(nullptr)), "");
  EXPECT_EQ(StringUtil::ToStringInvariant(3.14159, "F2"), "3.14");
  EXPECT_EQ(StringUtil::ParseInt("12", 0), 12);
  EXPECT_EQ(StringUtil::ParseInt("x", 4), 4);
  EXPECT_EQ(StringUtil::ParseBool("TRUE", false), true);
  // Surrounding blanks and letter case don't matter, but "1" is not read as true.
  EXPECT_EQ(StringUtil::ParseBool(" false ", true), false);
  EXPECT_EQ(StringUtil::ParseBool("1", false), false);
  EXPECT_EQ(StringUtil::ParseFloat("1e2", 0), 100.0f);
  // A comma is not a decimal point, so the default 9 comes back rather than 1 or 15.
  EXPECT_EQ(StringUtil::ParseFloat("1,5", 9), 9.0f);
}

}  // namespace
}  // namespace Qavix::Core::Util
