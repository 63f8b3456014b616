#include "sdk/foundation/json/JsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "sdk/foundation/json/JsonFragment.h"
#include "sdk/foundation/json/JsonReader.h"
#include "sdk/foundation/util/SystemExceptions.h"

namespace Qavix::Core::Json {
namespace {

TEST(JsonWriterTest, CompactObject) {
  std::string out;
  JsonWriter writer(&out, false);
  writer.ObjectBegin(1);
  writer.ObjectKey("a");
  writer.ArrayBegin(2);
  writer.Write(1);
  writer.Write(2.5);
  writer.ArrayEnd();
  writer.ObjectEnd();
  EXPECT_EQ(out, R"({"a":[1,2.5]})");
}

TEST(JsonWriterTest, PrettyArray) {
  std::string out;
  JsonWriter writer(&out, true);
  writer.ArrayBegin();
  writer.Write(1);
  writer.Write(2);
  writer.ArrayEnd();
  EXPECT_EQ(out, "[\n\t1,\n\t2\n]");
  std::string object;
  JsonWriter pretty(&object, true);
  pretty.ObjectBegin();
  pretty.Put("a", 1);
  pretty.Put("b", "x");
  pretty.ObjectEnd();
  EXPECT_EQ(object, "{\n\t\"a\":1,\n\t\"b\":\"x\"\n}");
}

TEST(JsonWriterTest, Numbers) {
  struct Case {
    std::function<void(JsonWriter&)> write;
    const char* expected;
  };
  const Case cases[] = {
      {[](JsonWriter& w) { w.Write(-42); }, "-42"},
      {[](JsonWriter& w) { w.Write(int64_t{9007199254740993}); }, "9007199254740993"},
      {[](JsonWriter& w) { w.Write(0.1); }, "0.1"},
      {[](JsonWriter& w) { w.Write(1.0 / 3.0); }, "0.333333333333333"},
      {[](JsonWriter& w) { w.Write(1.0f / 3.0f); }, "0.3333333"},
      {[](JsonWriter& w) { w.Write(1e15); }, "1E+15"},
      {[](JsonWriter& w) { w.Write(123456789012345.0); }, "123456789012345"},
      {[](JsonWriter& w) { w.Write(0.0001); }, "0.0001"},
      {[](JsonWriter& w) { w.Write(0.00001); }, "1E-05"},
      {[](JsonWriter& w) { w.Write(-2.5e-10); }, "-2.5E-10"},
      {[](JsonWriter& w) { w.Write(16777216.0f); }, "1.677722E+07"},
      {[](JsonWriter& w) { w.Write(100.0); }, "100"},
      {[](JsonWriter& w) { w.Write(std::numeric_limits<double>::quiet_NaN()); }, "NaN"},
      {[](JsonWriter& w) { w.Write(std::numeric_limits<double>::infinity()); }, "Infinity"},
      {[](JsonWriter& w) { w.Write(-std::numeric_limits<float>::infinity()); }, "-Infinity"},
      {[](JsonWriter& w) { w.Write(true); }, "true"},
  };
  int i = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(i++);
    std::string out;
    JsonWriter writer(&out, false);
    c.write(writer);
    EXPECT_EQ(out, c.expected);
  }
}

TEST(JsonWriterTest, Escaping) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"tab\t\xC3\xA9", "\"tab\\t\xC3\xA9\""},
      {"q\"b\\s/", R"("q\"b\\s/")"},
      {"\b\f\n\r", R"("\b\f\n\r")"},
      {"\x01\x1f\x7f", R"("\u0001\u001F\u007F")"},
      {"\xC2\x85", R"("\u0085")"},
      {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string out;
    JsonWriter writer(&out, false);
    writer.Write(c.text);
    EXPECT_EQ(out, c.expected);
  }
  std::string out;
  JsonWriter writer(&out, false);
  writer.Write(static_cast<const char*>(nullptr));
  EXPECT_EQ(out, "null");
}

// A member goes down the same whichever way it is written: the interface's key and value calls, or
// the writer's own Put of a key and a text or an integer in one piece, short or long, plain or escaped,
// first in its object or after a comma, compact or pretty.
TEST(JsonWriterTest, MembersReadTheSameHoweverTheyAreWritten) {
  const std::string longText(200, 'x');
  struct Case {
    std::string key;
    std::string text;
  };
  const Case cases[] = {
      {"type", "count"},   {"phylum", "requestDidFailWithError\n3"},
      {"q\"k", "v"},       {"caf\xC3\xA9", "\xE2\x82\xAC 5"},
      {"bad\xFF", "\x01"}, {longText, "v"},
      {"k", longText},     {"", ""},
  };
  for (bool pretty : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.key + " " + c.text + (pretty ? " pretty" : ""));
      std::string byInterface;
      JsonWriter slow(&byInterface, pretty);
      IJsonWriter& each = slow;
      each.ObjectBegin();
      each.ObjectKey("first");
      each.WriteLong(1);
      each.ObjectKey(c.key);
      each.WriteText(c.text);
      each.ObjectKey(c.key);
      each.WriteLong(-42);
      each.ObjectKey(c.key);
      each.WriteText(c.text.c_str());
      each.ObjectEnd();

      std::string byPut;
      JsonWriter fast(&byPut, pretty);
      fast.ObjectBegin();
      fast.Put("first", 1);
      fast.Put(c.key, c.text);
      fast.Put(c.key, int64_t{-42});
      fast.Put(c.key, c.text.c_str());
      fast.ObjectEnd();
      EXPECT_EQ(byPut, byInterface);

      std::string escapedKey, escapedText;
      JsonWriter::WriteStringEscaped(escapedKey, c.key);
      JsonWriter::WriteStringEscaped(escapedText, c.text);
      if (!pretty) {
        EXPECT_EQ(byPut, "{\"first\":1," + escapedKey + ":" + escapedText + "," + escapedKey + ":-42," + escapedKey +
                             ":" + escapedText + "}");
      }
    }
  }
  // A value where a key belongs is refused as before, and the text stays as far as written.
  std::string out;
  JsonWriter writer(&out, false);
  writer.ObjectBegin();
  writer.Put("a", "b");
  EXPECT_THROW(writer.Write("c"), InvalidOperationException);
  EXPECT_EQ(out, R"({"a":"b")");
}

// Texts of every length around and beyond the writer's own block, with escapes and UTF-8 sequences at
// every offset, come out whole as texts, keys and members, and read back as they went in.
TEST(JsonWriterTest, LongTextsComeOutWholeAtEveryLength) {
  const std::string unit = "ab\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\n\"\x01";
  const std::string escapedUnit = "ab\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\\n\\\"\\u0001";
  for (int count = 1; count <= 160; ++count) {
    std::string text, escaped;
    for (int k = 0; k < count; ++k) {
      text += unit;
      escaped += escapedUnit;
    }
    // A plain head of every length shifts the sequences across the block's edges.
    text = std::string(static_cast<size_t>(count), 'x') + text;
    escaped = "\"" + std::string(static_cast<size_t>(count), 'x') + escaped + "\"";
    SCOPED_TRACE(count);
    std::string out;
    JsonWriter writer(&out, false);
    writer.ArrayBegin();
    writer.Write(text);
    writer.ObjectBegin();
    writer.Put(text, text);
    writer.ObjectKey(text);
    writer.Write(count);
    writer.ObjectEnd();
    writer.ArrayEnd();
    ASSERT_EQ(out, "[" + escaped + ",{" + escaped + ":" + escaped + "," + escaped + ":" + std::to_string(count) + "}]");
    std::string alone;
    JsonWriter::WriteStringEscaped(alone, text);
    EXPECT_EQ(alone, escaped);
    JsonReader reader(out);
    reader.ReadArrayStart();
    EXPECT_EQ(reader.ReadString()->ToString(), text);
  }
}

// The sink has the whole text whenever no array or object is open, after Flush, after a failure and
// once the writer is gone; while a group is open it holds a start of it. A fragment's text is always
// all that was written.
TEST(JsonWriterTest, TheSinkHoldsTheTextWheneverNoGroupIsOpen) {
  std::string out;
  std::string whole;
  {
    JsonWriter writer(&out, false);
    writer.ObjectBegin();
    for (int i = 0; i < 200; ++i) { writer.Put("member" + std::to_string(i), i); }
    const std::string start = out;
    writer.Flush();
    EXPECT_EQ(out.substr(0, start.size()), start);
    EXPECT_EQ(out.back(), '9');
    writer.ObjectEnd();
    EXPECT_EQ(out.back(), '}');
    whole = out;
    writer.ArrayBegin();
    writer.Write("left open");
  }
  EXPECT_EQ(out, whole + ",[\"left open\"");
  JsonReader reader(whole);
  const auto members = reader.ReadDictionary();
  ASSERT_TRUE(members);
  EXPECT_EQ(members->size(), 200u);

  std::string failed;
  JsonWriter writer(&failed, false);
  writer.ArrayBegin();
  writer.Write(std::string(600, 'y'));
  writer.Write(2);
  EXPECT_THROW(writer.ObjectEnd(), InvalidOperationException);
  EXPECT_EQ(failed, "[\"" + std::string(600, 'y') + "\",2");

  JsonFragment fragment;
  fragment.ArrayBegin();
  fragment.Write(1);
  EXPECT_EQ(fragment.ToString(), "[1");
  JsonFragment copy = fragment;
  fragment.Write(2);
  copy.Write(3);
  std::string appended;
  fragment.WriteTo(&appended);
  EXPECT_EQ(appended, "[1,2");
  EXPECT_EQ(copy.ToString(), "[1,3");
  EXPECT_NE(copy, fragment);
}

TEST(JsonWriterTest, Misuse) {
  struct Case {
    const char* name;
    std::function<void(JsonWriter&)> write;
    const char* message;
  };
  const Case cases[] = {
      {"value without key",
       [](JsonWriter& w) {
         w.ObjectBegin();
         w.Write(1);
       },
       "Attempted to write a value when an object key was expected."},
      {"end array outside", [](JsonWriter& w) { w.ArrayEnd(); }, "Attempted to end an array while not in an array."},
      {"end object outside", [](JsonWriter& w) { w.ObjectEnd(); },
       "Attempted to end an object while not in an object."},
      {"end array in object",
       [](JsonWriter& w) {
         w.ObjectBegin();
         w.ArrayEnd();
       },
       "Attempted to end an array while inside an object."},
      {"end object in array",
       [](JsonWriter& w) {
         w.ArrayBegin();
         w.ObjectEnd();
       },
       "Attempted to end an object while inside an array."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string out;
    JsonWriter writer(&out, false);
    try {
      c.write(writer);
      ADD_FAILURE();
    } catch (const InvalidOperationException& e) { EXPECT_STREQ(e.what(), c.message); }
  }
}

TEST(JsonWriterTest, SerializedTextIsValidatedAndCompacted) {
  std::string out;
  JsonWriter writer(&out, false);
  writer.ArrayBegin();
  writer.WriteSerialized(" { \"a\" : [ 1 , -2.5e-3 , true ] , \"b\" : null } ");
  writer.Write("x");
  writer.ArrayEnd();
  EXPECT_EQ(out, R"([{"a":[1,-2.5e-3,true],"b":null},"x"])");

  std::string pretty;
  JsonWriter prettyWriter(&pretty, true);
  prettyWriter.WriteSerialized("[1,2]");
  EXPECT_EQ(pretty, "[\n\t1,\n\t2\n]");
}

TEST(JsonWriterTest, SerializedTextFailures) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"[1,2],", "Ending comma in serialized JSON string.  String: [1,2],"},
      {"[1+2]",
       "Serialized json string has + not at beginning or immediately after exponent at index 2.  String: [1+2]"},
      {"[1e+2]", nullptr},
      {"[1.2.3]", "Serialized json string has an unexpected decimal at index 4.  String: [1.2.3]"},
      {"[1e2e3]", "Serialized JSON string has a number with multiple exponents at index 4.  String: [1e2e3]"},
      {"[1x]", "Unexpected character x in serialized JSON string at index 2.  String: [1x]"},
      {"\"\\u12",
       "Unexpected end of string where hex digit is expected in serialized JSON string at index 5.  String: \"\\u12"},
      {"\"\\u12G4\"",
       "Unexpected character G where hex digit expected in serialized JSON string at index 5.  String: \"\\u12G4\""},
      {"\"\\q\"", "Unexpected escape sequence \\q in JSON string at index 2.  String: \"\\q\""},
      {"\"a\tb\"", "Unescaped control character \t found in JSON string at index 2.  String: \"a\tb\""},
      {"1 [", "Unexpected array start in serialized JSON string at index 2.  String: 1 ["},
      {"1[", "Unexpected character [ in serialized JSON string at index 1.  String: 1["},
      {"[1,]", "Serialized JSON string will unexpectedly terminate an array at index 3.  String: [1,]"},
      {"{]", "Serialized JSON string will unexpectedly terminate an array at index 1.  String: {]"},
      {"true{", "Unexpected object start in serialized JSON string at index 4.  String: true{"},
      {"[}", "Serialized JSON string will unexpectedly terminate an object at index 1.  String: [}"},
      {"[1 :2]", "Unexpected colon not after a string terminator for an object key at index 3.  String: [1 :2]"},
      {"{\"a\" :1}", nullptr},
      {"{true:2}", "Unexpected colon not after a string terminator for an object key at index 5.  String: {true:2}"},
      {"[,1]", "Unexpected comma in serialized JSON string at index 1.  String: [,1]"},
      {"nul", "Unexpected token in serialized JSON string at index 3.  String: nul"},
      {"trux", "Unexpected token in serialized JSON string at index 3.  String: trux"},
      {"\"a\"\"b\"", "Unexpected string start in serialized json string at index 3.  String: \"a\"\"b\""},
      {"\"a\"1", "Unexpected number start 1 in serialized json string at index 3.  String: \"a\"1"},
      {"[#]", "Unexpected character '#' in serialized JSON string at index 1.  String: [#]"},
      {"\"open", "String unterminated in serialized JSON string.  String: \"open"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string out;
    JsonWriter writer(&out, false);
    try {
      writer.WriteSerialized(c.text);
      EXPECT_EQ(c.message, nullptr) << out;
    } catch (const ArgumentException& e) {
      ASSERT_NE(c.message, nullptr) << e.what();
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(JsonFragmentTest, BuildsAndEmbeds) {
  JsonFragment inner;
  inner.ObjectBegin();
  inner.Put("x", 1);
  inner.ObjectEnd();
  JsonFragment outer;
  outer.ObjectBegin();
  outer.Put("inner", inner);
  outer.Put("s", std::string("v"));
  outer.ObjectEnd();
  EXPECT_EQ(outer.ToString(), R"({"inner":{"x":1},"s":"v"})");
  JsonFragment copy = outer;
  EXPECT_EQ(copy, outer);
  copy.WriteNull();  // the copy writes into its own text
  EXPECT_NE(copy.ToString(), outer.ToString());
  std::string sink = ">";
  outer.WriteTo(&sink);
  EXPECT_EQ(sink, ">" + outer.ToString());
  outer.WriteTo(nullptr);
}

TEST(JsonFragmentTest, StartsFromValidatedJson) {
  JsonFragment start(std::string_view(" [1, 2] "), false);
  EXPECT_EQ(start.ToString(), "[1,2]");
  JsonFragment empty(std::nullopt, false);
  empty.ObjectBegin();
  empty.ObjectEnd();
  EXPECT_EQ(empty.ToString(), "{}");
  EXPECT_THROW(JsonFragment(std::string_view("[1,"), false), ArgumentException);
  // A validated start is one complete value: a group left open is refused.
  EXPECT_THROW(JsonFragment(std::string_view("{\"a\":"), false), ArgumentException);
}

// Whatever bytes a caller's text holds, what the writers emit is valid UTF-8: a byte that starts no
// well-formed sequence becomes U+FFFD, one for each such byte.
TEST(JsonWriterTest, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
  struct Case {
    const char* name;
    std::string in;
    std::string out;
  };
  const std::string fffd = "\xEF\xBF\xBD";
  const Case cases[] = {
      {"valid two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x82\xA1",
       "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x82\xA1"},
      {"lone continuation byte",
       "a\x80"
       "b",
       "a" + fffd + "b"},
      {"cut-short sequence at the end", "a\xE2\x82", "a" + fffd + fffd},
      {"overlong slash", "\xC0\xAF", fffd + fffd},
      {"encoded surrogate", "\xED\xA0\x80", fffd + fffd + fffd},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},
      {"invalid byte", "\xFF", fffd},
      {"C1 control stays escaped", "\xC2\x85", "\\u0085"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text;
    JsonWriter writer(&text, false);
    writer.WriteText(c.in);
    EXPECT_EQ(text, "\"" + c.out + "\"");
    std::string copy;
    JsonWriter copier(&copy, false);
    copier.WriteSerialized("[\"" + c.in + "\"]");
    if (c.in != "\xC2\x85") { EXPECT_EQ(copy, "[\"" + c.out + "\"]"); }
    std::string key;
    JsonWriter keyed(&key, false);
    keyed.ObjectBegin();
    keyed.ObjectKey(c.in);
    keyed.WriteNull();
    keyed.ObjectEnd();
    EXPECT_EQ(key, "{\"" + c.out + "\":null}");
  }
}

TEST(JsonWriterTest, SerializedObjectsNeedKeysAndColonsAndNumbersInTheStandardForm) {
  const char* refused[] = {
      R"({"x", null})", R"({ "foo" : "bar", "a" })", R"({1:2})", R"({"a" 1})", "[01]", "[-]", "[2.]", "[1.0e+]", "[.5]",
      R"({"a":[1})"};
  for (const char* text : refused) {
    SCOPED_TRACE(text);
    std::string out;
    JsonWriter writer(&out, false);
    EXPECT_THROW(writer.WriteSerialized(text), ArgumentException);
    EXPECT_EQ(writer.Depth(), 0);
  }
  std::string out;
  JsonWriter writer(&out, false);
  writer.WriteSerialized(R"({"a":{"b":[1,-0.5e+3,{}]},"c":"d"})");
  EXPECT_EQ(out, R"({"a":{"b":[1,-0.5e+3,{}]},"c":"d"})");
}

}  // namespace
}  // namespace Qavix::Core::Json
