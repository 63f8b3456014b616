/*
 * Exercises JsonReader as a forward cursor over a text: start calls open an object or array,
 * ReadKey and ReadArrayNext step through it, and typed reads take the values. Other tests let the
 * reader build a whole JsonValue, skip a value, or feed the JsonReaderUtils callbacks. Malformed
 * text is expected to raise ParseException, text that stops too early IndexOutOfRangeException,
 * and a bad escape ArgumentException once the string is decoded. Exact messages and positions are
 * compared, so rewording an error breaks these tests.
 */
#include "sdk/foundation/json/JsonReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "sdk/foundation/json/Json.h"
#include "sdk/foundation/json/JsonReaderUtils.h"
#include "sdk/foundation/json/JsonWriter.h"
#include "sdk/foundation/util/SystemExceptions.h"

namespace Qavix::Core::Json {
namespace {

TEST(JsonReaderTest, KeysWithAndWithoutCommas) {
  // The missing comma before "b" is accepted, and at the closing brace ReadKey returns empty,
  // which is how a member loop ends.
  JsonReader reader(R"({"a":1 "b":2})");
  ASSERT_TRUE(reader.ReadObjectStart());
  auto a = reader.ReadKey();
  ASSERT_TRUE(a);
  EXPECT_EQ(*a, "a");
  EXPECT_EQ(reader.ReadInt(), 1);
  auto b = reader.ReadKey();
  ASSERT_TRUE(b);
  EXPECT_EQ(*b, "b");
  EXPECT_EQ(reader.ReadInt(), 2);
  EXPECT_FALSE(reader.ReadKey());

  // A comma commits the reader to another key, so a brace straight after it is an error and not
  // the end of the object.
  JsonReader trailing(R"({"a":1,})");
  trailing.ReadObjectStart();
  trailing.ReadKey();
  trailing.ReadInt();
  try {
    trailing.ReadKey();
    FAIL();
  } catch (const ParseException& e) { EXPECT_STREQ(e.what(), "Unexpected token 'ObjectEnd' expected 'String'"); }
}

TEST(JsonReaderTest, Numbers) {
  struct Case {
    const char* text;
    std::function<void(JsonReader&)> check;
  };
  // Integer reads drop the fraction toward zero, so -5.7 gives -5, and the range check still
  // applies to what remains: 3000000000.5 overflows ReadInt. The limits are tried on both sides,
  // as with 2147483647 and 2147483648. ReadDouble does not throw on overflow; 1e400 becomes
  // infinity.
  const Case cases[] = {
      {"-5.7", [](JsonReader& r) { EXPECT_EQ(r.ReadInt(), -5); }},
      {"2147483647", [](JsonReader& r) { EXPECT_EQ(r.ReadInt(), 2147483647); }},
      {"2147483648", [](JsonReader& r) { EXPECT_THROW(r.ReadInt(), OverflowException); }},
      {"3000000000.5", [](JsonReader& r) { EXPECT_THROW(r.ReadInt(), OverflowException); }},
      {"3000000000", [](JsonReader& r) { EXPECT_EQ(r.ReadLong(), 3000000000LL); }},
      {"9223372036854775807", [](JsonReader& r) { EXPECT_EQ(r.ReadLong(), INT64_MAX); }},
      {"-9223372036854775808", [](JsonReader& r) { EXPECT_EQ(r.ReadLong(), INT64_MIN); }},
      {"9223372036854775808", [](JsonReader& r) { EXPECT_THROW(r.ReadLong(), OverflowException); }},
      {"1700000000123.9", [](JsonReader& r) { EXPECT_EQ(r.ReadLong(), 1700000000123LL); }},
      {"1e-3", [](JsonReader& r) { EXPECT_EQ(r.ReadDouble(), 0.001); }},
      {"0.1", [](JsonReader& r) { EXPECT_EQ(r.ReadDouble(), 0.1); }},
      {"1E2", [](JsonReader& r) { EXPECT_EQ(r.ReadDouble(), 100.0); }},
      {"-0.5e-1", [](JsonReader& r) { EXPECT_EQ(r.ReadDouble(), -0.05); }},
      {"123456789012345678901234567890", [](JsonReader& r) { EXPECT_EQ(r.ReadDouble(), 1.2345678901234568e29); }},
      {"1e400", [](JsonReader& r) { EXPECT_TRUE(std::isinf(*r.ReadDouble())); }},
      {"2.5", [](JsonReader& r) { EXPECT_EQ(r.ReadFloat(), 2.5f); }},
      {"null", [](JsonReader& r) { EXPECT_FALSE(r.ReadDouble()); }},
      // The writer prints large doubles as "1E+15"; the reader must take them back.
      {"1e+3", [](JsonReader& r) { EXPECT_EQ(r.ReadDouble(), 1000.0); }},
      {"1E+15", [](JsonReader& r) { EXPECT_EQ(r.ReadLong(), 1000000000000000LL); }},
      {"+1", [](JsonReader& r) { EXPECT_THROW(r.ReadDouble(), ParseException); }},
      {"12a", [](JsonReader& r) { EXPECT_THROW(r.ReadInt(), ParseException); }},
      {"\"1\"", [](JsonReader& r) { EXPECT_THROW(r.ReadInt(), ParseException); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    JsonReader reader(c.text);
    c.check(reader);
  }
}

TEST(JsonReaderTest, BareNumberAtEndOfText) {
  // Nothing follows the digits, so the end of the text has to close the number without an index
  // error, leaving the position just past the last digit.
  JsonReader reader("42");
  EXPECT_EQ(reader.ReadInt(), 42);
  EXPECT_EQ(reader.Position(), 2);
  JsonReader object("7");
  EXPECT_EQ(object.ReadObject(), JsonValue(7.0));
}

// A number the writers write reads back, the ones that are not finite too: through every read of a
// number, as an element, a member and a whole text. A word they never write is refused.
TEST(JsonReaderTest, EveryWordTheWritersWriteForANonFiniteNumberReadsBack) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* word;
    double value;
    int32_t asInt;
    int64_t asLong;
  };
  // Integer reads of these words do not throw as finite overflow does: infinities clamp to the
  // limits of the type and NaN becomes 0.
  const Case cases[] = {{"NaN", nan, 0, 0},
                        {"Infinity", inf, INT32_MAX, INT64_MAX},
                        {"-Infinity", -inf, INT32_MIN, INT64_MIN},
                        {"-NaN", nan, 0, 0}};
  // NaN compares unequal to itself, so an expected NaN is tested with isnan.
  auto same = [](double read, double expected) { return std::isnan(expected) ? std::isnan(read) : read == expected; };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    std::string streamed;
    {
      // The inner scope ends the writer's life before streamed is read.
      JsonWriter writer(&streamed, false);
      writer.ArrayBegin();
      writer.Write(c.value);
      writer.Write(static_cast<float>(c.value));
      writer.ArrayEnd();
    }
    const std::string serialized = Serialize(JsonValue(JsonArray{c.value, c.value}));
    const std::string word = c.word;
    // The "-NaN" row passes the same value as the first row, so the writers give "NaN" for it and
    // the word cannot match.
    if (word != "-NaN") {
      EXPECT_EQ(streamed, "[" + word + "," + word + "]");
      EXPECT_EQ(serialized, streamed);
    }
    // The second text is built from the word itself, with blanks around the comma. That is how
    // "-NaN" reaches the reader here, and it shows that a blank ends a word as well as a comma or
    // bracket does.
    for (const std::string& text : {streamed, "[" + word + " , " + word + "]"}) {
      SCOPED_TRACE(text);
      JsonReader doubles(text);
      ASSERT_TRUE(doubles.ReadArrayStart());
      EXPECT_TRUE(same(*doubles.ReadDouble(), c.value));
      ASSERT_TRUE(doubles.ReadArrayNext());
      EXPECT_TRUE(same(*doubles.ReadFloat(), c.value));
      EXPECT_FALSE(doubles.ReadArrayNext());

      JsonReader integers(text);
      integers.ReadArrayStart();
      EXPECT_EQ(integers.ReadInt(), c.asInt);
      integers.ReadArrayNext();
      EXPECT_EQ(integers.ReadLong(), c.asLong);
      EXPECT_FALSE(integers.ReadArrayNext());

      JsonReader model(text);
      const JsonValue list = model.ReadObject();
      ASSERT_TRUE(list.IsArray());
      ASSERT_EQ(list.Array()->size(), 2u);
      for (const JsonValue& element : *list.Array()) EXPECT_TRUE(same(*element.AsDouble(), c.value));
      EXPECT_EQ(Serialize(list), serialized);

      // Skipping has to recognise the same words, and must stop exactly at the end of the text.
      JsonReader skipped(text);
      skipped.IgnoreObject();
      EXPECT_EQ(skipped.Position(), static_cast<int>(text.size()));
    }
    JsonReader member(std::string(R"({"rate":)") + c.word + R"(,"n":1})");
    const auto dictionary = member.ReadDictionary();
    ASSERT_TRUE(dictionary);
    EXPECT_TRUE(same(*dictionary->Find("rate")->AsDouble(), c.value));
    EXPECT_EQ(*dictionary->Find("n"), JsonValue(1.0));
    JsonReader whole(word);
    EXPECT_TRUE(same(*whole.ReadDouble(), c.value));
    EXPECT_EQ(whole.Position(), static_cast<int>(word.size()));
  }
  // The words fail through wrong case, extra letters, a cut-off end or a plus sign. Each is tried
  // as a bare number, as an element and while skipping, so no route is more lenient than another.
  for (const char* refused : {"Nan", "NaNa", "Inf", "-Inf", "Infinit", "Infinityx", "+Infinity", "N", "-I"}) {
    SCOPED_TRACE(refused);
    JsonReader number(refused);
    EXPECT_THROW(number.ReadDouble(), ParseException);
    JsonReader element(std::string("[") + refused + "]");
    EXPECT_THROW(element.ReadObject(), ParseException);
    JsonReader skipped(std::string("[") + refused + "]");
    EXPECT_THROW(skipped.IgnoreObject(), ParseException);
  }
}

TEST(JsonReaderTest, StringsDecodeToUtf8) {
  struct Case {
    const char* text;
    const char* decoded;
    int length;
    int escapedLength;
  };
  const Case cases[] = {
      {R"("a\u0041")", "aA", 2, 7},          {R"("tab\tend")", "tab\tend", 7, 8},
      {R"("\u00e9")", "\xC3\xA9", 2, 6},     {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80", 4, 12},
      {R"("\ud83d")", "\xEF\xBF\xBD", 3, 6}, {R"("\ude00x")", "\xEF\xBF\xBDx", 4, 7},
      {R"("ends\\")", "ends\\", 5, 6},       {R"("q\"q")", "q\"q", 3, 4},
      {"\"\xC3\xA9\"", "\xC3\xA9", 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    JsonReader reader(c.text);
    auto s = reader.ReadString();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->ToString(), c.decoded);
    EXPECT_EQ(s->Length(), c.length);
    EXPECT_EQ(s->EscapedLength(), c.escapedLength);
    EXPECT_TRUE(*s == std::string_view(c.decoded));
  }
}

TEST(JsonReaderTest, BadEscapesAreArgumentErrors) {
  JsonReader reader(R"("a\qb")");
  // ReadString stands outside the try block because it must succeed: the escape is examined only
  // when ToString decodes it. Positions count from the opening quote as 0, which puts 'q' at 3.
  auto s = reader.ReadString();
  try {
    s->ToString();
    FAIL();
  } catch (const ArgumentException& e) {
    EXPECT_STREQ(e.what(), "Invalid escape sequence 'q' at pos 3.  String: \"a\\qb\"");
  }
  JsonReader hex(R"("\u12G4")");
  auto h = hex.ReadString();
  try {
    h->ToString();
    FAIL();
  } catch (const ArgumentException& e) {
    EXPECT_STREQ(e.what(), "Invalid hex character at position 5.  String: \"\\u12G4\"");
  }
}

TEST(JsonReaderTest, HashAndEquality) {
  JsonReader reader(R"(["ab","a\u0062"])");
  auto list = JsonReaderUtils::ParseList(reader, [](JsonReader& r) { return r.ReadString()->ToString(); });
  ASSERT_TRUE(list);
  EXPECT_EQ(*list, (std::vector<std::string>{"ab", "ab"}));
  JsonReader again(R"(["ab","a\u0062"])");
  again.ReadArrayStart();
  auto first = again.ReadString();
  again.ReadArrayNext();
  auto second = again.ReadString();
  EXPECT_TRUE(*first == *second);
  EXPECT_EQ(first->GetHashCode(), second->GetHashCode());
  // The hash starts at 1 and multiplies by 33 before adding each character: (33 + 97) * 33 + 98 =
  // 4388.
  EXPECT_EQ(first->GetHashCode(), (1 * 33 + 'a') * 33 + 'b');
}

TEST(JsonReaderTest, LiteralsAndStarts) {
  JsonReader reader("null");
  // A null where an object could start returns false and is consumed, so the position is 4 and the
  // caller must not go on to read keys.
  EXPECT_FALSE(reader.ReadObjectStart());
  EXPECT_EQ(reader.Position(), 4);
  JsonReader bad("nulx");
  try {
    bad.ReadNull();
    FAIL();
  } catch (const ParseException& e) { EXPECT_STREQ(e.what(), "Unexpected string when null expected at '0'"); }
  // The text runs out in the middle of the word, which raises an index error; "nulx" above has
  // enough characters but a wrong one, which is a parse error.
  JsonReader flag(" fals");
  EXPECT_THROW(flag.ReadBool(), IndexOutOfRangeException);
  JsonReader yes("[true,false,null]");
  yes.ReadArrayStart();
  EXPECT_EQ(yes.ReadBool(), true);
  yes.ReadArrayNext();
  EXPECT_EQ(yes.ReadBool(), false);
  yes.ReadArrayNext();
  EXPECT_EQ(yes.ReadBool(), std::nullopt);
  EXPECT_FALSE(yes.ReadArrayNext());
}

TEST(JsonReaderTest, ParseErrorLocation) {
  JsonReader reader("[1,\n2,\nabcde]");
  reader.ReadArrayStart();
  reader.ReadInt();
  reader.ReadArrayNext();
  reader.ReadInt();
  reader.ReadArrayNext();
  try {
    reader.IgnoreObject();  // 'a' cannot start a value
    FAIL();
  } catch (const ParseException& e) {
    EXPECT_STREQ(e.what(), "Unexpected token: Undefined");
    // Line counts from 0, while Column is the number of characters already consumed on that line,
    // here just 'a'. ToString prints the column first. In the context, line breaks become blanks
    // and ^ marks the place reached.
    EXPECT_EQ(e.Location().Line, 2);
    EXPECT_EQ(e.Location().Column, 1);
    EXPECT_EQ(e.Location().Context, "[1, 2, a^bcde]");
    EXPECT_EQ(e.Location().ToString(), "(1,2) [1, 2, a^bcde]");
    EXPECT_EQ(e.LastToken(), "a");
  }
  // Index 11 is 'j'. The last line starts at index 6, so the column is 11 - 6 = 5 and the mark
  // falls before 'j'.
  TextLocation location = TextLocation::Create("ab\ncd\nefghij", 0, 11, 32);
  EXPECT_EQ(location.Line, 2);
  EXPECT_EQ(location.Column, 5);
  EXPECT_EQ(location.ToString(), "(5,2) ab cd efghi^j");
}

TEST(JsonReaderTest, ExpectationTexts) {
  // A null message means that the read must end in IndexOutOfRangeException instead of
  // ParseException, as for the cut-off "tru".
  struct Case {
    const char* text;
    std::function<void(JsonReader&)> read;
    const char* message;
  };
  // Unlike object members, list elements need their comma: "[1 2]" is refused.
  const Case cases[] = {
      {"[1 2]", [](JsonReader& r) { r.ReadList(); }, "Unexpected token 'Number' expected 'Comma'"},
      {"{}", [](JsonReader& r) { r.ReadArrayStart(); }, "Unexpected token 'ObjectBegin' expected 'Null, ArrayBegin'"},
      {"1", [](JsonReader& r) { r.ReadBool(); }, "Unexpected token 'Number' expected 'Null, True, False'"},
      {"{\"a\" 1}", [](JsonReader& r) { r.ReadDictionary(); }, "Unexpected token 'Number' expected 'Colon'"},
      {"]", [](JsonReader& r) { r.ReadObject(); }, "Unexpected token: ArrayEnd"},
      {"tru", [](JsonReader& r) { r.IgnoreObject(); }, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    JsonReader reader(c.text);
    try {
      c.read(reader);
      // ADD_FAILURE records the miss and carries on, so the remaining rows still run.
      ADD_FAILURE() << "no failure";
    } catch (const ParseException& e) {
      ASSERT_NE(c.message, nullptr) << e.what();
      EXPECT_STREQ(e.what(), c.message);
    } catch (const IndexOutOfRangeException&) { EXPECT_EQ(c.message, nullptr); }
  }
}

TEST(JsonReaderTest, ObjectModel) {
  JsonReader reader(R"({"n":1,"s":"x","b":true,"z":null,"l":[1.5,{}],"n":2})");
  JsonValue value = reader.ReadObject();
  ASSERT_TRUE(value.IsObject());
  const JsonObject& o = *value.Object();
  // Six members are written but "n" occurs twice, which leaves five.
  EXPECT_EQ(o.size(), 5u);
  EXPECT_EQ(*o.Find("n"), JsonValue(2.0));  // a repeated key keeps the last value
  EXPECT_EQ(*o.Find("s"), JsonValue("x"));
  EXPECT_EQ(*o.Find("b"), JsonValue(true));
  EXPECT_TRUE(o.Find("z")->IsNull());
  ASSERT_TRUE(o.Find("l")->IsArray());
  EXPECT_EQ(o.Find("l")->Array()->size(), 2u);
  EXPECT_TRUE((*o.Find("l")->Array())[0].IsDouble());
  // Members keep the order in which they first appeared, and replacing the value of "n" does not
  // move it; in sorted order "b" would come first.
  EXPECT_EQ(o.begin()->first, "n");
}

TEST(JsonReaderTest, IgnoreObjectSkipsWholeValues) {
  // The skipped value hides an escaped quote and a brace inside a string, so counting braces
  // without following strings would stop too early. Its 21-digit number would overflow a long, but
  // skipping does not convert it.
  JsonReader reader(R"({"skip":{"a":[1,2,{"b":"c\"}"}],"big":123456789012345678901},"keep":5})");
  reader.ReadObjectStart();
  reader.ReadKey();
  reader.IgnoreObject();
  auto key = reader.ReadKey();
  ASSERT_TRUE(key);
  EXPECT_EQ(*key, "keep");
  EXPECT_EQ(reader.ReadInt(), 5);
}

TEST(JsonReaderTest, NestingIsBounded) {
  // The brackets balance, so depth is the sole reason to fail. Each recursive entry point has to
  // enforce the limit itself.
  std::string deep(600, '[');
  deep += std::string(600, ']');
  for (int entry = 0; entry < 3; ++entry) {
    SCOPED_TRACE(entry);
    JsonReader reader(deep);
    try {
      if (entry == 0) reader.ReadObject();
      if (entry == 1) reader.IgnoreObject();
      if (entry == 2) reader.ReadList();
      FAIL();
    } catch (const ParseException& e) { EXPECT_STREQ(e.what(), "Nesting deeper than 512 levels"); }
  }
  // Exactly 512 levels must still pass, which fixes the limit as inclusive.
  std::string ok(512, '[');
  ok += std::string(512, ']');
  JsonReader reader(ok);
  EXPECT_NO_THROW(reader.ReadObject());
}

TEST(JsonReaderTest, EndOfTextIsAnIndexError) {
  // The texts stop at different stages: before a value, after a bracket, colon or comma, inside a
  // string and after a key. Only IndexOutOfRangeException is caught, so a different exception
  // fails the test.
  for (const char* text : {"", "   ", "[", "{\"a\":", "\"open", "[1,", "{\"a\"", "-"}) {
    SCOPED_TRACE(text);
    JsonReader reader(text);
    try {
      reader.ReadObject();
      if (std::string(text) != "-") ADD_FAILURE();
    } catch (const IndexOutOfRangeException&) {}
  }
}

TEST(JsonReaderTest, OffsetAndCopies) {
  JsonReader reader("xx[1,2]", 2);
  // A copy has its own cursor: reading the list through the first reader leaves the copy at 2.
  // Positions count from the start of the text, including the part skipped by the offset.
  JsonReader copy(reader);
  EXPECT_EQ(reader.ReadList()->size(), 2u);
  EXPECT_EQ(copy.Position(), 2);
  EXPECT_EQ(copy.ReadList()->size(), 2u);
  std::string text = R"({"k":"v"})";
  JsonReader borrowed = JsonReader::Borrow(text);
  borrowed.ReadObjectStart();
  // Equal pointers show that a borrowing reader, and the key it returns, refer to the caller's
  // buffer without copying. The text must therefore outlive both and stay unchanged.
  EXPECT_EQ(borrowed.ReadKey()->BaseString().data(), text.data());
}

TEST(JsonReaderUtilsTest, DictionaryAndNull) {
  JsonReader reader(R"({"a":1,"b":2})");
  // The callback must consume exactly one value, because the helper continues from wherever it
  // leaves the shared reader.
  auto dict = JsonReaderUtils::ParseDictionary(reader, [](JsonReader& r) { return *r.ReadInt(); });
  ASSERT_TRUE(dict);
  EXPECT_EQ(dict->at("b"), 2);
  JsonReader none("null");
  // A null text gives an empty result and not an empty dictionary, so callers can tell the two
  // apart.
  EXPECT_FALSE(JsonReaderUtils::ParseDictionary(none, [](JsonReader& r) { return *r.ReadInt(); }));
}

}  // namespace
}  // namespace Qavix::Core::Json
