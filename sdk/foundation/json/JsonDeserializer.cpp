/*
 * Reads one JSON value by recursive descent. NextToken classifies what comes next, ParseByToken
 * picks the matching parser, and objects and arrays call back into these for their contents. All
 * of them share _position, so each must leave it exactly where the next one expects it. Broken
 * structure yields empty values, nesting that is too deep sets _failed and unwinds every level,
 * and malformed numbers throw straight out of Parse.
 */
#include "sdk/foundation/json/JsonDeserializer.h"

#include <limits>
#include <string>

#include "engine/text/Utf8Writer.h"
#include "sdk/foundation/json/JsonString.h"
#include "sdk/foundation/json/JsonValidator.h"
#include "sdk/foundation/util/NumberText.h"
#include "sdk/foundation/util/SystemExceptions.h"

namespace Qavix::Core::Json {
namespace {

bool IsWhite(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Decides where a bare word or number ends, so "12]" gives the word "12" and leaves the bracket
// for the container.
bool IsWordBreak(char c) {
  switch (c) {
    case ' ':
    case '\t':
    case '\n':
    case '\r':
    case '{':
    case '}':
    case '[':
    case ']':
    case ',':
    case ':':
    case '"':
      return true;
    default:
      return false;
  }
}

// The words the writers put down for NaN and the infinities: what they write reads back.
bool IsNonFiniteWord(std::string_view word) {
  return word == "NaN" || word == "Infinity";
}

using Engine::Text::AppendUtf8;

}  // namespace

// Too deep a nesting empties the whole result. Other broken structure empties just the container
// it occurs in, and an enclosing one reads on from that position.
JsonValue JsonDeserializer::Parse() {
  JsonValue value = ParseValue(0);
  return _failed ? JsonValue() : value;
}

void JsonDeserializer::EatWhitespace() {
  while (!AtEnd() && IsWhite(_text[_position])) ++_position;
}

std::string_view JsonDeserializer::NextWord() {
  size_t start = _position;
  while (!AtEnd() && !IsWordBreak(_text[_position])) ++_position;
  return _text.substr(start, _position - start);
}

// Closing brackets, commas and the words true, false and null are consumed here. Opening brackets,
// quotes, colons and numbers are left in place for the caller, which steps over them or reads them
// itself.
JsonDeserializer::Token JsonDeserializer::NextToken() {
  EatWhitespace();
  if (AtEnd()) return Token::None;
  switch (_text[_position]) {
    case '{':
      return Token::CurlyOpen;
    case '}':
      ++_position;
      return Token::CurlyClose;
    case '[':
      return Token::SquaredOpen;
    case ']':
      ++_position;
      return Token::SquaredClose;
    case ',':
      ++_position;
      return Token::Comma;
    case '"':
      return Token::String;
    case ':':
      return Token::Colon;
    case '-':
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
      return Token::Number;
    default:
      break;
  }
  const size_t start = _position;
  std::string_view word = NextWord();
  if (word == "false") return Token::False;
  if (word == "true") return Token::True;
  if (word == "null") return Token::Null;
  if (IsNonFiniteWord(word)) {
    // Goes back to the start of the word because ParseNumber reads it again. "-Infinity" does not
    // come this way, as its minus sign already made it a number.
    _position = start;
    return Token::Number;
  }
  // The unknown word has been consumed by now; the caller sees the same token as at the end of the
  // text.
  return Token::None;
}

JsonValue JsonDeserializer::ParseValue(int depth) {
  return ParseByToken(NextToken(), depth);
}

JsonValue JsonDeserializer::ParseByToken(Token token, int depth) {
  if (_failed) return JsonValue();
  switch (token) {
    case Token::String:
      return JsonValue(ParseString());
    case Token::Number:
      return ParseNumber();
    case Token::CurlyOpen:
      // The outermost container has depth 1, so 512 levels are read and the 513th sets _failed.
      return ParseObject(depth + 1);
    case Token::SquaredOpen:
      return ParseArray(depth + 1);
    case Token::True:
      return JsonValue(true);
    case Token::False:
      return JsonValue(false);
    default:
      return JsonValue();
  }
}

// Members go straight into their structure as they are read. Gathering them on the pull reader's
// scratch lists reads faster, but json_bench's writer then serializes the model it makes markedly slower.
JsonValue JsonDeserializer::ParseObject(int depth) {
  if (depth > MaxDepth) {
    _failed = true;
    return JsonValue();
  }
  ++_position;  // the opening brace
  auto table = std::make_shared<JsonObject>();
  for (;;) {
    if (_failed) return JsonValue();
    switch (NextToken()) {
      case Token::None:
        return JsonValue();
      case Token::Comma:
        // Commas are skipped wherever they stand, so {,"a":1,} reads like {"a":1}.
        continue;
      case Token::CurlyClose:
        return JsonValue(std::move(table));
      default: {
        std::string name = ParseString();
        if (NextToken() != Token::Colon) return JsonValue();
        ++_position;  // the colon
        JsonValue value = ParseValue(depth);
        table->Set(std::move(name), std::move(value));
      }
    }
  }
}

JsonValue JsonDeserializer::ParseArray(int depth) {
  if (depth > MaxDepth) {
    _failed = true;
    return JsonValue();
  }
  ++_position;  // the opening bracket
  auto array = std::make_shared<JsonArray>();
  for (;;) {
    if (_failed) return JsonValue();
    Token token = NextToken();
    switch (token) {
      case Token::None:
        return JsonValue();
      case Token::Comma:
        continue;
      case Token::SquaredClose:
        return JsonValue(std::move(array));
      // A colon is never consumed by a value, so an array holding one could never end: it is malformed.
      case Token::Colon:
        return JsonValue();
      default:
        // Passes on the token already taken. Calling ParseValue here would fetch another one and
        // lose a consumed word such as true.
        array->push_back(ParseByToken(token, depth));
    }
  }
}

// Expects _position at the opening quote and leaves it after the closing one. If the text ends
// first, what was gathered so far is returned without an error.
std::string JsonDeserializer::ParseString() {
  std::string s;
  ++_position;  // the opening quote (or whatever stands where it was expected)
  while (!AtEnd()) {
    // The plain stretch up to the next quote or backslash in one piece.
    const size_t stop = JsonString::FindQuoteOrBackslash(_text.data(), _position, _text.size());
    s.append(_text.data() + _position, stop - _position);
    _position = stop;
    if (AtEnd()) break;
    char c = _text[_position++];
    if (c == '"') break;
    if (AtEnd()) break;
    char e = _text[_position++];
    switch (e) {
      case '"':
      case '\\':
      case '/':
        s += e;
        break;
      case 'b':
        s += '\b';
        break;
      case 'f':
        s += '\f';
        break;
      case 'n':
        s += '\n';
        break;
      case 'r':
        s += '\r';
        break;
      case 't':
        s += '\t';
        break;
      case 'u': {
        // Reads four hex digits without moving _position, so a failed attempt consumes nothing.
        // For "00e9" the unit grows 0, 0, 14, 233.
        auto readUnit = [&](size_t at, uint32_t& unit) {
          if (at + 4 > _text.size()) return false;
          unit = 0;
          for (size_t i = 0; i < 4; ++i) {
            int d = JsonString::ParseHexDigit(_text[at + i]);
            if (d < 0) return false;
            unit = unit * 16 + static_cast<uint32_t>(d);
          }
          return true;
        };
        uint32_t unit = 0;
        // An escape without four hex digits is unknown and dropped with its backslash.
        if (!readUnit(_position, unit)) break;
        _position += 4;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
          uint32_t low = 0;
          // A high surrogate counts only with a low one escaped right after it, and the bounds are
          // checked before the two characters are read.
          if (_position + 1 < _text.size() && _text[_position] == '\\' && _text[_position + 1] == 'u' &&
              readUnit(_position + 2, low) && low >= 0xDC00 && low <= 0xDFFF) {
            _position += 6;
            // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200, which is
            // U+1F600.
            AppendUtf8(s, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
          } else {
            // The position stays behind the first escape, so whatever follows, even another
            // escape, is read on its own.
            AppendUtf8(s, 0xFFFD);
          }
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
          AppendUtf8(s, 0xFFFD);
        } else {
          AppendUtf8(s, unit);
        }
        break;
      }
      default:
        break;  // unknown escapes are dropped
    }
  }
  return s;
}

JsonValue JsonDeserializer::ParseNumber() {
  std::string_view word = NextWord();
  // Checked first because these words hold no digits and would fail as numbers further down.
  if (IsNonFiniteWord(word.substr(word.starts_with('-') ? 1 : 0))) {
    const double value =
        word.ends_with("NaN") ? std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::infinity();
    return JsonValue(word.starts_with('-') ? -value : value);
  }
  // Most numbers are plain integers: up to 18 digits cannot overflow.
  if (const size_t digits = word.size() - (word.starts_with('-') ? 1 : 0); digits > 0 && digits <= 18) {
    int64_t value = 0;
    // Starts behind the sign: "-42" has two digits, so i begins at 1, value becomes 4 and then 42,
    // and is negated at the end. Any other character stops the loop early and the slower paths
    // below take over.
    size_t i = word.size() - digits;
    while (i < word.size() && word[i] >= '0' && word[i] <= '9') value = value * 10 + (word[i++] - '0');
    if (i == word.size()) return JsonValue(word[0] == '-' ? -value : value);
  }
  bool isDouble = word.find('.') != std::string_view::npos;
  // With PointOnly, "1e5" is not taken as a double and goes on to the integer path; with Exponent
  // it reads as 100000.0.
  if (_numbers == Numbers::Exponent) { isDouble = isDouble || word.find_first_of("eE") != std::string_view::npos; }
  if (isDouble) {
    auto value = Util::NumberText::ParseDouble(word);
    // A well-formed number that no double holds is out of range, not malformed.
    if (!value && JsonValidator::IsNumber(word))
      throw OverflowException("Value was either too large or too small for a Double.");
    if (!value) throw FormatException();
    return JsonValue(*value);
  }
  auto value = Util::NumberText::ParseInt64(word);
  if (!value) {
    // Separates the two failures: "9223372036854775808" is all digits and so overflows, while
    // "12a" is malformed. A lone "-" passes the loop, hence the extra test below.
    bool digits = !word.empty();
    for (size_t i = 0; i < word.size(); ++i) {
      char c = word[i];
      if (!((c >= '0' && c <= '9') || (i == 0 && c == '-'))) digits = false;
    }
    if (digits && word != "-") throw OverflowException("Value was either too large or too small for an Int64.");
    throw FormatException();
  }
  return JsonValue(*value);
}

}  // namespace Qavix::Core::Json
