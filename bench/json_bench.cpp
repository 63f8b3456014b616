// JSON reading and writing on the two shapes the services handle: one large reply (about 1 MB, like an
// experiments reply) and many small track-call records (one JSON object a line, as in the queue files).
// Each measure runs beside RapidJSON (the reference a C++ user would pick) and nlohmann::json on the
// same text in the same run, each pair doing the same work; compare the bytes/second:
// - event readers: every key and string decoded, every number converted, nothing kept;
// - object models: the whole text into a model, the model dropped within the iteration;
// - writers: a prebuilt model to text, and track records streamed from plain structs (nlohmann has
//   no streaming writer: its case dumps objects built before the timing).

#include <benchmark/benchmark.h>

#include <rapidjson/document.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "sdk/foundation/json/Json.h"
#include "sdk/foundation/json/JsonReader.h"
#include "sdk/foundation/json/JsonWriter.h"

namespace {

using namespace Qavix::Core::Json;

// Builds the shared large text by appending records until it reaches 1,000,000 bytes. The writer
// appends to `out` as it goes, so the loop can use `out.size()` as its stop test. The size is
// looked at only between records, so the text ends past the mark by at most one record plus the
// closing brackets. No input is random, so each run parses the same bytes.
std::string MakeLargeReply() {
  std::string out;
  JsonWriter w(&out, false);
  w.ObjectBegin();
  w.Put("status", "ok");
  w.ObjectKey("assignments");
  w.ArrayBegin();
  for (int i = 0; out.size() < 1'000'000; ++i) {
    w.ObjectBegin();
    w.Put("name", "experiment_" + std::to_string(i));
    // Two records in three carry quotes that must be escaped, so readers have to decode this
    // string rather than just copy it: i = 0 gives `control`, i = 1 and 2 the quoted one.
    w.Put("variant", i % 3 == 0 ? "control" : "treatment \"B\"");
    // Too large for 32 bits, so readers and writers take their 64-bit integer path here.
    w.Put("id", int64_t{1700000000000} + i);
    // Eighths from 0 to 0.875 are exact in binary and short in text (i = 3 gives 0.375), unlike
    // most values of `ratio` below.
    w.Put("weight", 0.125 * (i % 8));
    w.Put("active", (i & 1) != 0);
    w.ObjectKey("variables");
    w.ObjectBegin();
    // The escapes are the UTF-8 bytes of an e with an acute accent (two bytes) and the euro sign
    // (three), which puts multi-byte text in front of each string decoder.
    w.Put("title", "Caf\xC3\xA9 du jour \xE2\x82\xAC " + std::to_string(i));
    w.Put("limit", i * 7);
    // Adding 3 keeps the divisor above zero, and most of these quotients need many digits (i = 0
    // gives one third), which makes number conversion do real work.
    w.Put("ratio", 1.0 / (i + 3));
    w.ObjectKey("levels");
    w.ArrayBegin();
    for (int k = 0; k < 6; ++k) w.Write(k * i);
    w.ArrayEnd();
    w.PutNull("note");
    w.ObjectEnd();
    w.ObjectEnd();
  }
  w.ArrayEnd();
  w.ObjectEnd();
  return out;
}

// The source of one track line. MakeRecords fills it by position, so reordering the fields means
// reordering that initializer too.
struct TrackRecord {
  std::string type, counter, kingdom, phylum;
  int64_t ts;
  int value;
  std::string version;
};

// Yields 5,000 records that repeat identically on each call. The newline in `phylum` forces an
// escape in every record, and the escaped form keeps each record on one line. For i = 20 the
// suffix is 3, `value` is 0 and `version` is 1.4.2.
std::vector<TrackRecord> MakeRecords() {
  std::vector<TrackRecord> records;
  for (int i = 0; i < 5000; ++i) {
    records.push_back({"count", "errors", "identity", "requestDidFailWithError\n" + std::to_string(i % 17),
                       1700000000123 + i, i % 5, "1.4." + std::to_string(i % 9)});
  }
  return records;
}

// Defines the record's JSON shape for both the reader input and the JsonWriter measure.
// BM_Rapid_Writer_Records and BM_Nlohmann_Dump_Records spell out the same fields by hand, so a
// change here must be made there as well or the writers no longer do equal work.
void WriteRecord(JsonWriter& w, const TrackRecord& r) {
  w.ObjectBegin();
  w.Put("type", r.type);
  w.Put("counter", r.counter);
  w.Put("kingdom", r.kingdom);
  w.Put("phylum", r.phylum);
  w.Put("ts", r.ts);
  w.Put("value", r.value);
  w.ObjectKey("attrs");
  w.ObjectBegin();
  w.Put("app_version", r.version);
  w.ObjectEnd();
  w.ObjectEnd();
}

// Each record gets its own string and writer, without a line terminator, so every element is a
// complete JSON text that can be parsed alone.
std::vector<std::string> MakeRecordLines() {
  std::vector<std::string> lines;
  for (const auto& r : MakeRecords()) {
    std::string line;
    JsonWriter w(&line, false);
    WriteRecord(w, r);
    lines.push_back(std::move(line));
  }
  return lines;
}

// Built on the first call and kept until exit, so the large-reply cases share one text. Each of
// them calls this ahead of its timed loop, which keeps the building out of the measurement.
const std::string& LargeReply() {
  static const std::string text = MakeLargeReply();
  return text;
}

const std::vector<std::string>& RecordLines() {
  static const std::vector<std::string> lines = MakeRecordLines();
  return lines;
}

// Adds up the lines anew on each call, so the benchmarks call it once, after their timed loop.
size_t RecordBytes() {
  size_t n = 0;
  for (const auto& l : RecordLines()) n += l.size();
  return n;
}

// A reply parser's walk: every key and string decoded, every number converted.
size_t PullWalk(JsonReader& r) {
  // The tally adds the length of each decoded key and string, and 1 for each nonzero number or
  // `true`. It gives the caller a result that depends on all the decoding:
  // {"a":"xy","b":2,"c":false} gives 3 for the keys, 2 for the string and 1 for the number, 6 in
  // all.
  size_t n = 0;
  switch (r.Peek()) {
    case JsonToken::ObjectBegin:
      r.ReadObjectStart();
      // The recursive call consumes exactly the value that belongs to the key, which leaves the
      // reader at the next key or at the object's end, where ReadKey yields nothing and the loop
      // stops.
      while (auto key = r.ReadKey()) {
        n += key->ToString().size();
        n += PullWalk(r);
      }
      return n;
    case JsonToken::ArrayBegin:
      r.ReadArrayStart();
      // The loop below reads an element before it asks for another, so an empty array has to leave
      // here.
      if (!r.ReadArrayInitial()) return n;
      do { n += PullWalk(r); } while (r.ReadArrayNext());
      return n;
    case JsonToken::String:
      return r.ReadString()->ToString().size();
    case JsonToken::Number:
      // Integers go through the double conversion too; the ids stay far below 2^53, so they remain
      // exact.
      return static_cast<size_t>(*r.ReadDouble() != 0);
    case JsonToken::True:
    case JsonToken::False:
      return static_cast<size_t>(*r.ReadBool());
    default:
      r.ReadNull();
      return 0;
  }
}

// The same walk through nlohmann's event parser: strings and keys arrive decoded.
struct CountingSax : nlohmann::json_sax<nlohmann::json> {
  // Same tally as PullWalk. It accumulates across callbacks, so a fresh handler is needed for each
  // text.
  size_t n = 0;
  bool null() override { return true; }
  bool boolean(bool v) override {
    n += v;
    return true;
  }
  // nlohmann reports only negative integers here; those without a minus sign arrive at
  // `number_unsigned`. The comparison binds tighter than `+=`, so at most 1 is added.
  bool number_integer(number_integer_t v) override {
    n += v != 0;
    return true;
  }
  bool number_unsigned(number_unsigned_t v) override {
    n += v != 0;
    return true;
  }
  bool number_float(number_float_t v, const string_t&) override {
    n += v != 0;
    return true;
  }
  bool string(string_t& v) override {
    n += v.size();
    return true;
  }
  // JSON text never produces this event, but the interface declares it pure virtual, so it must be
  // defined.
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t& v) override {
    n += v.size();
    return true;
  }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  // Returning false ends the parse; the other callbacks return true to let it continue.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
};

// The same walk through RapidJSON's event reader: strings and keys arrive decoded.
struct RapidCountingHandler : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, RapidCountingHandler> {
  // RapidJSON calls these methods through the template type, not virtually, so a wrong signature
  // is not caught by `override` as it is in CountingSax.
  size_t n = 0;
  bool Null() { return true; }
  bool Bool(bool v) {
    n += v;
    return true;
  }
  bool Int(int v) {
    n += v != 0;
    return true;
  }
  // RapidJSON picks the narrowest event that fits: small counts arrive here, while an id such as
  // 1700000000000 goes to `Uint64`. The signed pair receives negative values.
  bool Uint(unsigned v) {
    n += v != 0;
    return true;
  }
  bool Int64(int64_t v) {
    n += v != 0;
    return true;
  }
  bool Uint64(uint64_t v) {
    n += v != 0;
    return true;
  }
  bool Double(double v) {
    n += v != 0;
    return true;
  }
  // The length counts decoded bytes. The copy flag can be ignored because the pointer is not kept
  // past the call.
  bool String(const char*, rapidjson::SizeType length, bool) {
    n += length;
    return true;
  }
  bool Key(const char*, rapidjson::SizeType length, bool) {
    n += length;
    return true;
  }
  bool StartObject() { return true; }
  bool EndObject(rapidjson::SizeType) { return true; }
  bool StartArray() { return true; }
  bool EndArray(rapidjson::SizeType) { return true; }
};

// StringStream has no length and stops at the terminating null, hence `c_str()`.
size_t RapidWalk(const std::string& text) {
  RapidCountingHandler handler;
  rapidjson::Reader reader;
  rapidjson::StringStream stream(text.c_str());
  // Full precision asks for correctly rounded doubles; RapidJSON's default conversion is faster
  // but may be off in the last digits, which would make the comparison uneven.
  reader.Parse<rapidjson::kParseFullPrecisionFlag>(stream, handler);
  return handler.n;
}

void BM_PullReader_LargeReply(benchmark::State& state) {
  const std::string& text = LargeReply();
  for (auto _ : state) {
    JsonReader r = JsonReader::Borrow(text);
    benchmark::DoNotOptimize(PullWalk(r));
  }
  // Iterations times input size gives the bytes/second figure, which stays comparable whatever
  // iteration count the library chooses for each case.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_Nlohmann_Sax_LargeReply(benchmark::State& state) {
  const std::string& text = LargeReply();
  for (auto _ : state) {
    CountingSax sax;
    nlohmann::json::sax_parse(text, &sax);
    benchmark::DoNotOptimize(sax.n);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_Rapid_Sax_LargeReply(benchmark::State& state) {
  const std::string& text = LargeReply();
  for (auto _ : state) benchmark::DoNotOptimize(RapidWalk(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// One iteration covers all 5,000 lines, with a new reader for each, so the cost of setting up a
// reader counts as it would for many small texts.
void BM_PullReader_Records(benchmark::State& state) {
  for (auto _ : state) {
    size_t n = 0;
    for (const auto& line : RecordLines()) {
      JsonReader r = JsonReader::Borrow(line);
      n += PullWalk(r);
    }
    benchmark::DoNotOptimize(n);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * RecordBytes()));
}

void BM_Nlohmann_Sax_Records(benchmark::State& state) {
  for (auto _ : state) {
    size_t n = 0;
    for (const auto& line : RecordLines()) {
      CountingSax sax;
      nlohmann::json::sax_parse(line, &sax);
      n += sax.n;
    }
    benchmark::DoNotOptimize(n);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * RecordBytes()));
}

void BM_Rapid_Sax_Records(benchmark::State& state) {
  for (auto _ : state) {
    size_t n = 0;
    for (const auto& line : RecordLines()) n += RapidWalk(line);
    benchmark::DoNotOptimize(n);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * RecordBytes()));
}

void BM_ObjectModel_ReadObject_LargeReply(benchmark::State& state) {
  const std::string& text = LargeReply();
  for (auto _ : state) {
    JsonReader r = JsonReader::Borrow(text);
    // The model is a temporary, destroyed at the end of this statement, so freeing it is part of
    // the measured time.
    benchmark::DoNotOptimize(r.ReadObject());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_ObjectModel_Deserialize_LargeReply(benchmark::State& state) {
  const std::string& text = LargeReply();
  for (auto _ : state) benchmark::DoNotOptimize(Deserialize(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_Nlohmann_Parse_LargeReply(benchmark::State& state) {
  const std::string& text = LargeReply();
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_Rapid_Document_LargeReply(benchmark::State& state) {
  const std::string& text = LargeReply();
  for (auto _ : state) {
    // Declared inside the loop so that the document's memory pool is allocated and released in
    // each iteration, as the other models are.
    rapidjson::Document document;
    document.Parse<rapidjson::kParseFullPrecisionFlag>(text.c_str(), text.size());
    benchmark::DoNotOptimize(document.IsObject());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_ObjectModel_ReadObject_Records(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& line : RecordLines()) {
      JsonReader r = JsonReader::Borrow(line);
      benchmark::DoNotOptimize(r.ReadObject());
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * RecordBytes()));
}

void BM_ObjectModel_Deserialize_Records(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& line : RecordLines()) benchmark::DoNotOptimize(Deserialize(line));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * RecordBytes()));
}

void BM_Nlohmann_Parse_Records(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& line : RecordLines()) benchmark::DoNotOptimize(nlohmann::json::parse(line));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * RecordBytes()));
}

void BM_Rapid_Document_Records(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& line : RecordLines()) {
      // A new document for each line charges the pool's setup to every record, where it weighs far
      // more than on the large reply.
      rapidjson::Document document;
      document.Parse<rapidjson::kParseFullPrecisionFlag>(line.c_str(), line.size());
      benchmark::DoNotOptimize(document.IsObject());
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * RecordBytes()));
}

// The model is parsed before the timing. The rate uses the size of the text produced rather than
// that of LargeReply, since a writer may format the same values at another length; the model never
// changes, so the last iteration's size holds for all.
void BM_Writer_Serialize_LargeReply(benchmark::State& state) {
  JsonValue model = Deserialize(LargeReply());
  size_t bytes = 0;
  for (auto _ : state) {
    std::string out = Serialize(model);
    bytes = out.size();
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_Nlohmann_Dump_LargeReply(benchmark::State& state) {
  nlohmann::json model = nlohmann::json::parse(LargeReply());
  size_t bytes = 0;
  for (auto _ : state) {
    std::string out = model.dump();
    bytes = out.size();
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_Rapid_Writer_LargeReply(benchmark::State& state) {
  rapidjson::Document model;
  model.Parse<rapidjson::kParseFullPrecisionFlag>(LargeReply().c_str(), LargeReply().size());
  size_t bytes = 0;
  for (auto _ : state) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    // Accept walks the model and sends its values to the writer as events, which fill the buffer.
    model.Accept(writer);
    bytes = buffer.GetSize();
    benchmark::DoNotOptimize(buffer.GetString());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_Writer_JsonWriter_Records(benchmark::State& state) {
  const auto records = MakeRecords();
  size_t bytes = 0;
  for (auto _ : state) {
    // Restarted in each iteration so that it ends as the size of one pass; the multiplication by
    // the iteration count below would otherwise count earlier passes again.
    bytes = 0;
    for (const auto& r : records) {
      std::string line;
      JsonWriter w(&line, false);
      WriteRecord(w, r);
      bytes += line.size();
      benchmark::DoNotOptimize(line);
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

// Streams the fields in WriteRecord's order straight from the struct. Passing explicit lengths
// spares RapidJSON a scan for the end of each string.
void BM_Rapid_Writer_Records(benchmark::State& state) {
  const auto records = MakeRecords();
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const auto& r : records) {
      rapidjson::StringBuffer line;
      rapidjson::Writer<rapidjson::StringBuffer> w(line);
      w.StartObject();
      w.Key("type");
      w.String(r.type.c_str(), static_cast<rapidjson::SizeType>(r.type.size()));
      w.Key("counter");
      w.String(r.counter.c_str(), static_cast<rapidjson::SizeType>(r.counter.size()));
      w.Key("kingdom");
      w.String(r.kingdom.c_str(), static_cast<rapidjson::SizeType>(r.kingdom.size()));
      w.Key("phylum");
      w.String(r.phylum.c_str(), static_cast<rapidjson::SizeType>(r.phylum.size()));
      w.Key("ts");
      w.Int64(r.ts);
      w.Key("value");
      w.Int(r.value);
      w.Key("attrs");
      w.StartObject();
      w.Key("app_version");
      w.String(r.version.c_str(), static_cast<rapidjson::SizeType>(r.version.size()));
      w.EndObject();
      w.EndObject();
      bytes += line.GetSize();
      benchmark::DoNotOptimize(line.GetString());
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

// nlohmann has no streaming writer: the objects are built before the timing, only the dump is timed.
void BM_Nlohmann_Dump_Records(benchmark::State& state) {
  std::vector<nlohmann::json> objects;
  for (const auto& r : MakeRecords()) {
    // nlohmann turns a braced list into an object when every element is a pair that starts with a
    // string. The double braces around `app_version` matter: with a single pair, `attrs` would
    // become an array of two strings. Its objects keep keys sorted, so the dumped order differs
    // from the other writers' while the fields are the same.
    objects.push_back({{"type", r.type},
                       {"counter", r.counter},
                       {"kingdom", r.kingdom},
                       {"phylum", r.phylum},
                       {"ts", r.ts},
                       {"value", r.value},
                       {"attrs", {{"app_version", r.version}}}});
  }
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const auto& j : objects) {
      std::string line = j.dump();
      bytes += line.size();
      benchmark::DoNotOptimize(line);
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

}  // namespace

// Cases run in the order registered, so the peers of each comparison stand next to each other and
// run under similar machine conditions.
BENCHMARK(BM_PullReader_LargeReply);
BENCHMARK(BM_Rapid_Sax_LargeReply);
BENCHMARK(BM_Nlohmann_Sax_LargeReply);
BENCHMARK(BM_PullReader_Records);
BENCHMARK(BM_Rapid_Sax_Records);
BENCHMARK(BM_Nlohmann_Sax_Records);
BENCHMARK(BM_ObjectModel_ReadObject_LargeReply);
BENCHMARK(BM_ObjectModel_Deserialize_LargeReply);
BENCHMARK(BM_Rapid_Document_LargeReply);
BENCHMARK(BM_Nlohmann_Parse_LargeReply);
BENCHMARK(BM_ObjectModel_ReadObject_Records);
BENCHMARK(BM_ObjectModel_Deserialize_Records);
BENCHMARK(BM_Rapid_Document_Records);
BENCHMARK(BM_Nlohmann_Parse_Records);
BENCHMARK(BM_Writer_Serialize_LargeReply);
BENCHMARK(BM_Rapid_Writer_LargeReply);
BENCHMARK(BM_Nlohmann_Dump_LargeReply);
BENCHMARK(BM_Writer_JsonWriter_Records);
BENCHMARK(BM_Rapid_Writer_Records);
BENCHMARK(BM_Nlohmann_Dump_Records);

// Supplies `main`, which also reads the library's flags: --benchmark_filter=Records runs just the
// track-record cases.
BENCHMARK_MAIN();
