/*
 * Decides what request and response text may show in logs. Header values are judged by name and
 * bodies by words found in them; an encoded body is inflated first and then goes through the same
 * word check.
 */
#include "sdk/foundation/net/NetRedaction.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>

#include "sdk/foundation/util/AsciiCase.h"

namespace Qavix::Core::Net {

namespace {

std::string Lower(const std::string& text) {
  return Util::_detail::AsciiLower(text);
}

}  // namespace

bool NetRedaction::IsSecretHeader(const std::string& name) {
  const std::string lower = Lower(name);
  return lower == "authorization" || lower == "app-secret" || lower == "x-api-key";
}

std::string NetRedaction::HeaderValue(const std::string& name, const std::string& value) {
  return IsSecretHeader(name) ? std::string(Redacted) : value;
}

// A plain substring search, so a harmless word such as "tokenizer" also hides the whole body.
bool NetRedaction::CarriesSecret(const std::string& text) {
  const std::string lower = Lower(text);
  return lower.find("secret") != std::string::npos || lower.find("token") != std::string::npos ||
         lower.find("password") != std::string::npos;
}

std::string NetRedaction::BodyText(const std::string& text) {
  return CarriesSecret(text) ? std::string(Redacted) : text;
}

bool NetRedaction::EncodedBodyCarriesSecret(const std::vector<std::uint8_t>& bytes) {
  z_stream stream{};
  // 15 is zlib's largest window, and adding 32 makes it detect a gzip or zlib header by itself.
  if (inflateInit2(&stream, 15 + 32) != Z_OK) return CarriesSecret(std::string(bytes.begin(), bytes.end()));
  std::string inflated;
  stream.next_in = const_cast<Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  char chunk[4096];
  int status = Z_OK;
  // Bounded, so a hostile body cannot make a log line expensive.
  while (status == Z_OK && inflated.size() < (1u << 22)) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk);
    stream.avail_out = sizeof chunk;
    status = inflate(&stream, Z_NO_FLUSH);
    // Only the filled part is taken: with 4000 bytes still free, 96 are appended.
    inflated.append(chunk, sizeof chunk - stream.avail_out);
  }
  inflateEnd(&stream);
  // Plain text fails at the header with no output, so its raw bytes are judged. A body cut short
  // is judged by what did inflate.
  if (status != Z_STREAM_END && inflated.empty()) return CarriesSecret(std::string(bytes.begin(), bytes.end()));
  return CarriesSecret(inflated);
}

}  // namespace Qavix::Core::Net
