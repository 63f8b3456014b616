#include "sdk/services/common/Gzip.h"

#include <zlib.h>

#include <limits>

namespace Qavix::Qdk::Services::Common {

namespace {

// Setting up deflate costs far more than compressing a small request body, so each thread keeps one
// stream and resets it between bodies (about 270 KB of zlib state per thread that compresses).
class DeflateStream {
 public:
  DeflateStream() {
    // 15 window bits plus 16 selects the gzip wrapper.
    _ready = deflateInit2(&_stream, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) == Z_OK;
  }
  ~DeflateStream() {
    if (_ready) deflateEnd(&_stream);
  }
  DeflateStream(const DeflateStream&) = delete;
  DeflateStream& operator=(const DeflateStream&) = delete;

  z_stream* Reset() {
    if (!_ready || deflateReset(&_stream) != Z_OK) return nullptr;
    return &_stream;
  }

 private:
  z_stream _stream{};
  bool _ready = false;
};

}  // namespace

std::optional<std::vector<std::uint8_t>> GzipCompress(const std::vector<std::uint8_t>& data) {
  if (data.size() > std::numeric_limits<uInt>::max() / 2) return std::nullopt;
  thread_local DeflateStream deflater;
  z_stream* stream = deflater.Reset();
  if (stream == nullptr) return std::nullopt;
  std::vector<std::uint8_t> out(deflateBound(stream, static_cast<uLong>(data.size())) + 32);
  stream->next_in = const_cast<Bytef*>(data.data());
  stream->avail_in = static_cast<uInt>(data.size());
  stream->next_out = out.data();
  stream->avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(stream, Z_FINISH);
  const auto written = stream->total_out;
  stream->next_in = nullptr;
  if (rc != Z_STREAM_END) return std::nullopt;
  out.resize(written);
  return out;
}

}  // namespace Qavix::Qdk::Services::Common
