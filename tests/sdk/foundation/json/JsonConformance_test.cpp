// Conformance vectors (kept under tests/testdata): every entry point gives every document a clean
// answer (a value or one of the documented failures), accepts the valid documents, refuses the invalid
// ones but those its own rules accept, and reads a document the same way however its text arrives.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "sdk/foundation/json/Json.h"
#include "sdk/foundation/json/JsonReader.h"
#include "sdk/foundation/json/JsonValidator.h"
#include "sdk/foundation/json/JsonWriter.h"
#include "sdk/foundation/util/SystemExceptions.h"

namespace Qavix::Core::Json {
namespace {

namespace fs = std::filesystem;

struct Document {
  std::string name;
  std::string text;
};

std::vector<Document> LoadDocuments() {
  std::vector<Document> documents;
  for (const char* folder : {"test_parsing", "test_transform"}) {
    fs::path dir = fs::path(RUZARUVI_TESTDATA_DIR) / "jsontestsuite" / folder;
    for (const auto& entry : fs::directory_iterator(dir)) {
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream buffer;
      buffer << in.rdbuf();
      documents.push_back({entry.path().filename().string(), buffer.str()});
    }
  }
  std::sort(documents.begin(), documents.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return documents;
}

const std::vector<Document>& Documents() {
  static const std::vector<Document> documents = LoadDocuments();
  return documents;
}

// The answer of one entry point as text: the compact value, or the kind of failure.
std::string Answer(const std::function<std::string()>& read) {
  try {
    return "value " + read();
  } catch (const ParseException&) { return "ParseException"; } catch (const IndexOutOfRangeException&) {
    return "IndexOutOfRange";
  } catch (const OverflowException&) { return "Overflow"; } catch (const FormatException&) {
    return "Format";
  } catch (const ArgumentException&) { return "Argument"; }
}

std::string PullRead(std::string_view text) {
  return Answer([&] {
    JsonReader reader = JsonReader::Borrow(text);
    JsonValue value = reader.ReadObject();
    std::string out = Serialize(value);
    // Decoding every string is part of the answer (bad escapes fail when decoded).
    return out;
  });
}

// Delivers a text in two reads split at a position.
class SplitBuffer : public std::streambuf {
 public:
  SplitBuffer(const std::string& text, size_t split) : _first(text.substr(0, split)), _second(text.substr(split)) {
    setg(_first.data(), _first.data(), _first.data() + _first.size());
  }

 protected:
  int_type underflow() override {
    if (!_onSecond) {
      _onSecond = true;
      setg(_second.data(), _second.data(), _second.data() + _second.size());
      if (!_second.empty()) return traits_type::to_int_type(_second[0]);
    }
    return traits_type::eof();
  }

 private:
  std::string _first, _second;
  bool _onSecond = false;
};

bool StartsWith(const std::string& text, const char* prefix) {
  return text.rfind(prefix, 0) == 0;
}

bool IsValue(const std::string& answer) {
  return StartsWith(answer, "value");
}

bool IsJsonWhite(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The pull reader reads one value from a position and leaves what follows to its caller; a whole
// document is that value and nothing but white space after it.
void ExpectOnlyWhiteAfter(const JsonReader& reader, const std::string& text) {
  for (auto at = static_cast<size_t>(reader.Position()); at < text.size(); ++at) {
    if (!IsJsonWhite(text[at])) throw FormatException();
  }
}

std::string PullReadDocument(const std::string& text) {
  return Answer([&] {
    JsonReader reader = JsonReader::Borrow(text);
    std::string out = Serialize(reader.ReadObject());
    ExpectOnlyWhiteAfter(reader, text);
    return out;
  });
}

std::string SkipDocument(const std::string& text) {
  return Answer([&] {
    JsonReader reader = JsonReader::Borrow(text);
    reader.IgnoreObject();
    ExpectOnlyWhiteAfter(reader, text);
    return std::string();
  });
}

// The object model answers malformed structure with the empty value.
std::string ReadObjectModel(const std::string& text) {
  return Answer([&] {
    JsonValue value = Deserialize(text);
    size_t first = 0;
    while (first < text.size() && IsJsonWhite(text[first])) ++first;
    if (value.IsNull() && text.compare(first, 4, "null") != 0) throw FormatException();
    return Serialize(value);
  });
}

// Invalid documents each entry point accepts by its own rules.
// The pull reader: leading zeros, a bare "-", a number ending in a point or an exponent mark (read as
// zero exponent), unescaped control characters in strings and a form feed as white space. It reads
// what the services write and leaves these checks out for speed. It also reads the words the writers
// write for NaN and the infinities.
const std::set<std::string> kPullReaderAccepts = {"n_array_just_minus.json",
                                                  "n_number_-01.json",
                                                  "n_number_-2..json",
                                                  "n_number_-NaN.json",
                                                  "n_number_0.3e+.json",
                                                  "n_number_0.3e.json",
                                                  "n_number_0.e1.json",
                                                  "n_number_0_capital_E+.json",
                                                  "n_number_0_capital_E.json",
                                                  "n_number_0e+.json",
                                                  "n_number_0e.json",
                                                  "n_number_1.0e+.json",
                                                  "n_number_1.0e-.json",
                                                  "n_number_1.0e.json",
                                                  "n_number_2.e+3.json",
                                                  "n_number_2.e-3.json",
                                                  "n_number_2.e3.json",
                                                  "n_number_9.e+.json",
                                                  "n_number_NaN.json",
                                                  "n_number_infinity.json",
                                                  "n_number_minus_infinity.json",
                                                  "n_number_neg_int_starting_with_zero.json",
                                                  "n_number_neg_real_without_int_part.json",
                                                  "n_number_real_without_fractional_part.json",
                                                  "n_number_with_leading_zero.json",
                                                  "n_string_unescaped_ctrl_char.json",
                                                  "n_string_unescaped_newline.json",
                                                  "n_string_unescaped_tab.json",
                                                  "n_structure_whitespace_formfeed.json"};

// Skipping a value does not decode its strings, so bad escapes go unnoticed as well.
const std::set<std::string> kPullReaderSkipAccepts = [] {
  std::set<std::string> accepts = kPullReaderAccepts;
  accepts.insert({"n_string_1_surrogate_then_escape_u.json", "n_string_1_surrogate_then_escape_u1.json",
                  "n_string_1_surrogate_then_escape_u1x.json", "n_string_backslash_00.json", "n_string_escape_x.json",
                  "n_string_escaped_ctrl_char_tab.json", "n_string_escaped_emoji.json",
                  "n_string_incomplete_escaped_character.json", "n_string_incomplete_surrogate.json",
                  "n_string_incomplete_surrogate_escape_invalid.json", "n_string_invalid-utf-8-in-escape.json",
                  "n_string_invalid_backslash_esc.json", "n_string_invalid_unicode_escape.json",
                  "n_string_invalid_utf8_after_escape.json", "n_string_unicode_CapitalU.json"});
  return accepts;
}();

// The tolerant object model skips commas it does not need, ignores text after the first value, drops
// unknown escapes, keeps raw control characters, ends an unterminated string at the end of the text
// reads the number forms of the pull reader and the words the writers write for NaN and the infinities.
const std::set<std::string> kObjectModelAccepts = {"n_array_1_true_without_comma.json",
                                                   "n_array_comma_after_close.json",
                                                   "n_array_comma_and_number.json",
                                                   "n_array_double_comma.json",
                                                   "n_array_double_extra_comma.json",
                                                   "n_array_extra_close.json",
                                                   "n_array_extra_comma.json",
                                                   "n_array_inner_array_no_comma.json",
                                                   "n_array_just_comma.json",
                                                   "n_array_missing_value.json",
                                                   "n_array_number_and_comma.json",
                                                   "n_array_number_and_several_commas.json",
                                                   "n_number_-01.json",
                                                   "n_number_-2..json",
                                                   "n_number_-NaN.json",
                                                   "n_number_0.e1.json",
                                                   "n_number_1_000.json",
                                                   "n_number_2.e+3.json",
                                                   "n_number_2.e-3.json",
                                                   "n_number_2.e3.json",
                                                   "n_number_NaN.json",
                                                   "n_number_infinity.json",
                                                   "n_number_minus_infinity.json",
                                                   "n_number_neg_int_starting_with_zero.json",
                                                   "n_number_neg_real_without_int_part.json",
                                                   "n_number_real_without_fractional_part.json",
                                                   "n_number_with_leading_zero.json",
                                                   "n_object_lone_continuation_byte_in_key_and_trailing_comma.json",
                                                   "n_object_several_trailing_commas.json",
                                                   "n_object_trailing_comma.json",
                                                   "n_object_trailing_comment.json",
                                                   "n_object_trailing_comment_open.json",
                                                   "n_object_trailing_comment_slash_open.json",
                                                   "n_object_trailing_comment_slash_open_incomplete.json",
                                                   "n_object_two_commas_in_a_row.json",
                                                   "n_object_with_trailing_garbage.json",
                                                   "n_string_1_surrogate_then_escape_u.json",
                                                   "n_string_1_surrogate_then_escape_u1.json",
                                                   "n_string_1_surrogate_then_escape_u1x.json",
                                                   "n_string_backslash_00.json",
                                                   "n_string_escape_x.json",
                                                   "n_string_escaped_ctrl_char_tab.json",
                                                   "n_string_escaped_emoji.json",
                                                   "n_string_incomplete_escaped_character.json",
                                                   "n_string_incomplete_surrogate.json",
                                                   "n_string_incomplete_surrogate_escape_invalid.json",
                                                   "n_string_invalid-utf-8-in-escape.json",
                                                   "n_string_invalid_backslash_esc.json",
                                                   "n_string_invalid_unicode_escape.json",
                                                   "n_string_invalid_utf8_after_escape.json",
                                                   "n_string_single_doublequote.json",
                                                   "n_string_unescaped_ctrl_char.json",
                                                   "n_string_unescaped_newline.json",
                                                   "n_string_unescaped_tab.json",
                                                   "n_string_unicode_CapitalU.json",
                                                   "n_string_with_trailing_garbage.json",
                                                   "n_structure_array_trailing_garbage.json",
                                                   "n_structure_array_with_extra_array_close.json",
                                                   "n_structure_close_unopened_array.json",
                                                   "n_structure_double_array.json",
                                                   "n_structure_object_followed_by_closing_object.json",
                                                   "n_structure_object_with_trailing_garbage.json",
                                                   "n_structure_trailing_#.json"};

// An empty text (or only white space) is nothing to copy: the copy writes nothing and succeeds.
const std::set<std::string> kCopyAccepts = {"n_single_space.json", "n_structure_no_data.json"};

// One way into the JSON code, with the invalid documents it accepts by its own rules. Every other
// invalid document must be refused, so a new acceptance shows up here as a failure.
struct EntryPoint {
  const char* name;
  std::function<std::string(const std::string&)> read;
  std::set<std::string> acceptedInvalid;
};

std::string Copy(const std::string& text, bool pretty) {
  return Answer([&] {
    std::string out;
    JsonWriter writer(&out, pretty);
    writer.WriteSerialized(text);
    return out;
  });
}

const std::vector<EntryPoint>& EntryPoints() {
  static const std::vector<EntryPoint> entryPoints = {
      {"pull reader", PullReadDocument, kPullReaderAccepts},
      {"pull reader skip", SkipDocument, kPullReaderSkipAccepts},
      {"object model", ReadObjectModel, kObjectModelAccepts},
      {"validated copy", [](const std::string& text) { return Copy(text, false); }, kCopyAccepts},
      {"pretty validated copy", [](const std::string& text) { return Copy(text, true); }, kCopyAccepts},
      {"strict check",
       [](const std::string& text) {
         return JsonValidator::IsValid(text) ? std::string("value") : std::string("refused");
       },
       {}},
  };
  return entryPoints;
}

TEST(JsonConformanceTest, EachEntryPointAcceptsTheValidAndRefusesTheInvalidButItsListedExceptions) {
  ASSERT_GT(Documents().size(), 300u) << "the conformance vectors are missing";
  for (const auto& entry : EntryPoints()) {
    SCOPED_TRACE(entry.name);
    std::set<std::string> accepted;
    for (const auto& doc : Documents()) {
      SCOPED_TRACE(doc.name);
      // Every document gets a clean answer: a value or one of the documented failures (anything
      // else escapes Answer and fails the test); "i_" documents may go either way.
      const std::string answer = entry.read(doc.text);
      if (StartsWith(doc.name, "y_")) {
        EXPECT_TRUE(IsValue(answer)) << answer;
      } else if (StartsWith(doc.name, "n_") && IsValue(answer)) {
        accepted.insert(doc.name);
      }
    }
    EXPECT_EQ(accepted, entry.acceptedInvalid);
  }
}

TEST(JsonConformanceTest, PrettyCopyOfDeepOpenNestingIsRefusedQuickly) {
  // 250 KB of `[{"":` grew the pretty copy quadratically until memory ran out.
  std::string text;
  for (int i = 0; i < 50000; ++i) text += "[{\"\":";
  std::string out;
  JsonWriter writer(&out, true);
  EXPECT_THROW(writer.WriteSerialized(text), ArgumentException);
  EXPECT_LT(out.size(), 512u * 600u);
  EXPECT_EQ(writer.Depth(), 0);
}

TEST(JsonConformanceTest, WriterValidationAcceptsValidDocuments) {
  for (const auto& doc : Documents()) {
    if (doc.name.rfind("y_", 0) != 0) continue;
    SCOPED_TRACE(doc.name);
    std::string out;
    JsonWriter writer(&out, false);
    EXPECT_NO_THROW(writer.WriteSerialized(doc.text));
    // The compacted copy reads back as the same value.
    EXPECT_EQ(PullRead(out), PullRead(doc.text));
  }
}

TEST(JsonConformanceTest, DeserializeAnswersTheSameHoweverTheTextArrives) {
  for (const auto& doc : Documents()) {
    if (doc.name.rfind("y_", 0) != 0) continue;
    SCOPED_TRACE(doc.name);
    std::string whole = Answer([&] { return Serialize(Deserialize(doc.text)); });
    EXPECT_EQ(whole.rfind("value", 0), 0u) << whole;
    for (size_t split = 0; split <= doc.text.size(); ++split) {
      SplitBuffer buffer(doc.text, split);
      std::istream in(&buffer);
      std::string answer = Answer([&] { return Serialize(Deserialize(in)); });
      ASSERT_EQ(answer, whole) << "split at " << split;
    }
  }
}

TEST(JsonConformanceTest, PullReaderReadsTheSameAtAnyOffset) {
  for (const auto& doc : Documents()) {
    if (doc.name.rfind("y_", 0) != 0) continue;
    SCOPED_TRACE(doc.name);
    std::string whole = PullRead(doc.text);
    for (size_t prefix : {1u, 7u, 64u}) {
      std::string shifted = std::string(prefix, '#') + doc.text;
      std::string answer = Answer([&] {
        JsonReader reader = JsonReader::Borrow(shifted, static_cast<int>(prefix));
        return Serialize(reader.ReadObject());
      });
      EXPECT_EQ(answer, whole);
    }
  }
}

}  // namespace
}  // namespace Qavix::Core::Json
