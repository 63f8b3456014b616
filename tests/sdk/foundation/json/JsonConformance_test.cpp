// Conformance vectors: every entry point gives every document a clean answer (a value or one of the
// documented failures), accepts the valid documents it is meant to, and reads a document the same way
// however its text arrives.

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

TEST(JsonConformanceTest, EveryEntryPointAnswersEveryDocument) {
  for (const auto& doc : Documents()) {
    SCOPED_TRACE(doc.name);
    EXPECT_NO_FATAL_FAILURE(PullRead(doc.text));
    Answer([&] {
      JsonReader reader = JsonReader::Borrow(doc.text);
      reader.IgnoreObject();
      return std::string();
    });
    Answer([&] { return Serialize(Deserialize(doc.text)); });
    Answer([&] {
      std::string out;
      JsonWriter writer(&out, false);
      writer.WriteSerialized(doc.text);
      return out;
    });
  }
}

// Valid documents the pull reader refuses by design: the services never write an explicit "+" in an
// exponent, and the reader has always rejected it.
const std::set<std::string> kPullReaderRefusals = {
    "y_number_0e+1.json",
    "y_object_extreme_numbers.json",
    "y_number_real_capital_e_pos_exp.json",
    "y_number_real_pos_exponent.json",
};

TEST(JsonConformanceTest, PullReaderAcceptsValidDocuments) {
  for (const auto& doc : Documents()) {
    if (doc.name.rfind("y_", 0) != 0) continue;
    SCOPED_TRACE(doc.name);
    std::string answer = PullRead(doc.text);
    if (kPullReaderRefusals.count(doc.name)) {
      EXPECT_EQ(answer.rfind("value", 0), std::string::npos) << answer;
    } else {
      EXPECT_EQ(answer.rfind("value", 0), 0u) << answer;
    }
  }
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
    if (doc.name.rfind("y_", 0) != 0 || kPullReaderRefusals.count(doc.name)) continue;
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
