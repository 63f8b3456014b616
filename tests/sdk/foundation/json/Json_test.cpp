#include "sdk/foundation/json/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "sdk/foundation/json/JsonFrameRoutine.h"
#include "sdk/foundation/json/JsonReader.h"
#include "sdk/foundation/json/JsonToStringWrapper.h"
#include "sdk/foundation/json/JsonWriter.h"
#include "sdk/foundation/util/SystemExceptions.h"

namespace Qavix::Core::Json {
namespace {

TEST(JsonDeserializeTest, Answers) {
  struct Case {
    const char* text;
    const char* expected;  // the compact serialization of the answer
  };
  const Case cases[] = {
      {R"([1, 2.5, "x", true, null])", R"([1,2.5,"x",true,null])"},
      {R"({"a" 1})", "null"},
      {R"("\q")", R"("")"},
      {R"({"a":1,,"b":[,2,]})", R"({"a":1,"b":[2]})"},
      {R"({"a":1)", "null"},
      {R"([1,2)", "null"},
      {R"([1, nope])", "null"},
      {R"({"a":1} trailing garbage)", R"({"a":1})"},
      {R"({"k":"v","k":"w"})", R"({"k":"w"})"},
      {R"("\u00e9\ud83d\ude00")", R"("\u00e9\ud83d\ude00")"},
      {R"("unterminated)", R"("unterminated")"},
      {"   ", "null"},
      {"[:]", "null"},
      {"1e3", "1000"},
      {"-12", "-12"},
      {R"({"big":9223372036854775807})", R"({"big":9223372036854775807})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Serialize(Deserialize(c.text)), c.expected);
  }
}

TEST(JsonDeserializeTest, NumberKinds) {
  JsonValue list = Deserialize("[1,2.5,1e2,-0]");
  const JsonArray& a = *list.Array();
  EXPECT_TRUE(a[0].IsLong());
  EXPECT_TRUE(a[1].IsDouble());
  EXPECT_TRUE(a[2].IsDouble());
  EXPECT_TRUE(a[3].IsLong());
}

TEST(JsonDeserializeTest, MalformedNumbersRaise) {
  EXPECT_THROW(Deserialize("[1-2]"), FormatException);
  EXPECT_THROW(Deserialize("[1.2.3]"), FormatException);
  EXPECT_THROW(Deserialize("99999999999999999999"), OverflowException);
  // Well-formed but beyond a double: out of range, not malformed.
  EXPECT_THROW(Deserialize("[1e400]"), OverflowException);
  EXPECT_THROW(Deserialize("[-1.5E+400]"), OverflowException);
  EXPECT_THROW(Deserialize("[1e400x]"), FormatException);
  EXPECT_THROW(JsonFrameRoutine::Deserialize("1e5"), FormatException);
  EXPECT_EQ(Serialize(JsonFrameRoutine::Deserialize("1.5e1")), "15");
  EXPECT_TRUE(JsonFrameRoutine::Deserialize("").IsNull());
}

// Whatever double the writers write, both readers read it back: the largest doubles' 15-digit
// form rounds past the largest double and read back as an overflow or as infinity.
TEST(JsonDeserializeTest, EveryFiniteDoubleTheWritersWriteReadsBack) {
  const double max = std::numeric_limits<double>::max();
  struct Case {
    const char* name;
    double value;
    bool exact;  // the 15-digit form of the others is close, not exact
  };
  const Case cases[] = {
      {"largest", max, true},
      {"negative largest", -max, true},
      {"one below the largest", std::nextafter(max, 0.0), true},
      {"just past the last 15-digit form that reads back", 1.797693134862315e308, true},
      {"just below it", 1.79769313486231e308, true},
      {"ordinary", 2.5, true},
      {"smallest", std::numeric_limits<double>::denorm_min(), false},
      {"a third", 1.0 / 3.0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string written;
    JsonWriter writer(&written, false);
    writer.ArrayBegin(1);
    writer.Write(c.value);
    writer.ArrayEnd();
    EXPECT_EQ(written, "[" + Serialize(JsonValue(c.value)) + "]");
    double model = 0;
    ASSERT_NO_THROW(model = *(*Deserialize(written).Array())[0].AsDouble()) << written;
    JsonReader reader = JsonReader::Borrow(written);
    ASSERT_TRUE(reader.ReadArrayStart());
    const double pulled = reader.ReadDouble().value_or(0);
    for (double read : {model, pulled}) {
      EXPECT_TRUE(std::isfinite(read)) << written;
      if (c.exact) {
        EXPECT_EQ(read, c.value) << written;
      } else {
        EXPECT_NEAR(read, c.value, std::fabs(c.value) * 1e-14) << written;
      }
    }
  }
}

// NaN and the infinities have no JSON form; the writers put down words for them, and both one-call
// readers take each word back, alone and inside a structure, however the writer was reached.
TEST(JsonDeserializeTest, EveryWordTheWritersWriteForANonFiniteNumberReadsBack) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* word;
    double value;
  };
  const Case cases[] = {{"NaN", nan}, {"Infinity", inf}, {"-Infinity", -inf}, {"-NaN", -nan}};
  auto same = [](double read, double expected) { return std::isnan(expected) ? std::isnan(read) : read == expected; };
  using Reader = JsonValue (*)(std::string_view);
  const Reader readers[] = {static_cast<Reader>(&Deserialize), &JsonFrameRoutine::Deserialize};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    std::string streamed;
    JsonWriter writer(&streamed, false);
    writer.ArrayBegin();
    writer.Write(c.value);
    writer.Write(static_cast<float>(c.value));
    writer.ArrayEnd();
    // The writers' texts, and the word as a bare value, as a member and as an element.
    const std::string texts[] = {Serialize(JsonValue(JsonArray{c.value, c.value})), streamed,
                                 "[" + std::string(c.word) + "," + c.word + "]"};
    for (const std::string& text : texts) {
      SCOPED_TRACE(text);
      for (Reader read : readers) {
        JsonValue model;
        ASSERT_NO_THROW(model = read(text));
        ASSERT_TRUE(model.IsArray());
        ASSERT_EQ(model.Array()->size(), 2u);
        for (const JsonValue& element : *model.Array()) {
          ASSERT_TRUE(element.IsDouble());
          EXPECT_TRUE(same(*element.AsDouble(), c.value)) << *element.AsDouble();
        }
        EXPECT_EQ(Serialize(model), Serialize(JsonValue(JsonArray{c.value, c.value})));
      }
    }
    JsonValue bare = Deserialize(c.word);
    ASSERT_TRUE(bare.IsDouble());
    EXPECT_TRUE(same(*bare.AsDouble(), c.value));
    JsonValue member = Deserialize(std::string(R"({"rate":)") + c.word + R"(,"n":1})");
    ASSERT_TRUE(member.IsObject());
    ASSERT_NE(member.Object()->Find("rate"), nullptr);
    EXPECT_TRUE(same(*member.Object()->Find("rate")->AsDouble(), c.value));
    EXPECT_EQ(Serialize(*member.Object()->Find("n")), "1");
  }
  // Other spellings are no number the writers write: unknown words, as before.
  for (const char* other : {"[Inf]", "[nan]", "[infinity]", "[NaNa]", "[Infinityx]"}) {
    SCOPED_TRACE(other);
    EXPECT_TRUE(Deserialize(other).IsNull());
  }
  for (const char* other : {"[-Inf]", "[-nan]", "[-Infinit]"}) {
    SCOPED_TRACE(other);
    EXPECT_THROW(Deserialize(other), FormatException);
  }
}

TEST(JsonDeserializeTest, DeepNestingIsEmpty) {
  std::string deep(1000, '[');
  deep += std::string(1000, ']');
  EXPECT_TRUE(Deserialize(deep).IsNull());
  std::string objects;
  for (int i = 0; i < 600; ++i) objects += "{\"a\":";
  objects += "1";
  objects += std::string(600, '}');
  EXPECT_TRUE(Deserialize(objects).IsNull());
  std::string ok(512, '[');
  ok += std::string(512, ']');
  EXPECT_FALSE(Deserialize(ok).IsNull());
}

TEST(JsonDeserializeTest, StreamReadsTheSame) {
  std::istringstream in(R"({"a":[1,{"b":null}]})");
  EXPECT_EQ(Serialize(Deserialize(in)), R"({"a":[1,{"b":null}]})");
}

TEST(JsonSerializeTest, Strings) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"plain", "\"plain\""},
      {"q\"b\\", R"("q\"b\\")"},
      {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
      {"\x01\x7f", R"("\u0001\u007f")"},
      {"/", "\"/\""},
      {"\xC3\xA9", R"("\u00e9")"},
      {"\xE2\x82\xAC", R"("\u20ac")"},
      {"\xF0\x9F\x98\x80", R"("\ud83d\ude00")"},
      {"\xFF", R"("\ufffd")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Serialize(JsonValue(c.text)), c.expected);
  }
}

TEST(JsonSerializeTest, NumbersAndStructure) {
  JsonObject o;
  o.Set("i", 5);
  o.Set("d", 0.1);
  o.Set("f", 0.1f);
  o.Set("big", 1e20);
  o.Set("b", false);
  o.Set("n", nullptr);
  o.Set("l", JsonArray{1, "x"});
  EXPECT_EQ(Serialize(JsonValue(o)), R"({"i":5,"d":0.1,"f":0.1,"big":1E+20,"b":false,"n":null,"l":[1,"x"]})");
}

TEST(JsonSerializeTest, HumanReadable) {
  JsonObject o;
  o.Set("k", JsonArray{1, 2});
  EXPECT_EQ(SerializeHumanReadable(JsonValue(o)), "{\n\t\"k\" : [1,2]\n}");
  JsonObject nested;
  nested.Set("a", 1);
  nested.Set("b", JsonObject{{"c", true}});
  EXPECT_EQ(SerializeHumanReadable(JsonValue(nested)), "{\n\t\"a\" : 1,\n\t\"b\" : {\n\t\t\"c\" : true\n\t}\n}");
  auto dictionary = std::make_shared<JsonObject>(o);
  EXPECT_EQ(JsonToStringWrapper(dictionary).ToString(), "{\n\t\"k\" : [1,2]\n}");
}

TEST(JsonObjectTest, ManyKeysKeepOrderAndLookups) {
  JsonObject o;
  for (int i = 0; i < 1000; ++i) o.Set("k" + std::to_string(i), i);
  o.Set("k500", "again");
  EXPECT_EQ(o.size(), 1000u);
  EXPECT_EQ(*o.Find("k500"), JsonValue("again"));
  EXPECT_EQ(*o.Find("k999"), JsonValue(999));
  EXPECT_EQ(o.Find("nope"), nullptr);
  EXPECT_TRUE(o.Remove("k0"));
  EXPECT_EQ(o.begin()->first, "k1");
  EXPECT_EQ(*o.Find("k998"), JsonValue(998));
}

}  // namespace
}  // namespace Qavix::Core::Json
