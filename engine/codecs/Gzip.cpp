/*
 * Compresses and decompresses whole gzip buffers in memory through zlib. Both directions hand the
 * input over in slices and drain the output through a small stack buffer into a growing vector.
 * The z_stream holds memory that zlib allocates, so once initialisation has succeeded, each return
 * must be preceded by deflateEnd or inflateEnd. The text overloads only convert between characters
 * and bytes.
 */
#include "engine/codecs/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"

namespace engine {
namespace {

// zlib counts in uInt; feed it in slices so huge buffers cannot overflow its counters.
constexpr size_t kSlice = 1u << 20;
constexpr int kGzipWindowBits = 31;  // 15 bits of window + 16 for the gzip wrapper

std::optional<std::vector<uint8_t>> Fail(std::string_view why) {
  Log::Error("gzip: " + std::string(why));
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<uint8_t>> Gzip::Compress(std::span<const uint8_t> data) {
  z_stream zs{};
  if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    return Fail("cannot start the compressor");
  std::vector<uint8_t> out;
  out.reserve(data.size() / 2 + 64);
  uint8_t buf[16384];
  size_t offset = 0;
  int rc = Z_OK;
  // The body runs at least once, so empty input still reaches Z_FINISH and gives a complete, empty
  // gzip stream.
  do {
    size_t chunk = std::min(kSlice, data.size() - offset);
    // zlib's next_in is not a pointer to const by default, but the input is only read.
    zs.next_in = const_cast<Bytef*>(data.data() + offset);
    zs.avail_in = static_cast<uInt>(chunk);
    offset += chunk;
    // Only the last slice finishes the stream: 2.5 MiB goes in as 1, 1 and 0.5 MiB, and the third
    // carries Z_FINISH.
    int flush = offset == data.size() ? Z_FINISH : Z_NO_FLUSH;
    // A full buffer means more output may be waiting. Room left over means the slice is used up,
    // so the next pass may replace next_in.
    do {
      zs.next_out = buf;
      zs.avail_out = sizeof buf;
      rc = deflate(&zs, flush);
      // Z_BUF_ERROR is not fatal here: it can only mean that the extra call after an exactly
      // filled buffer had nothing to do.
      if (rc == Z_STREAM_ERROR) {
        deflateEnd(&zs);
        return Fail("compressor error");
      }
      out.insert(out.end(), buf, buf + (sizeof buf - zs.avail_out));
    } while (zs.avail_out == 0);
  } while (offset < data.size());
  deflateEnd(&zs);
  if (rc != Z_STREAM_END) return Fail("compressor did not finish the stream");
  return out;
}

std::optional<std::vector<uint8_t>> Gzip::Compress(std::string_view text) {
  return Compress(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<uint8_t>> Gzip::Decompress(std::span<const uint8_t> gz, size_t maxOutput) {
  // A gzip member has at least a 10-byte header and an 8-byte trailer.
  if (gz.size() < 18) return Fail("input too short for a gzip stream");
  z_stream zs{};
  if (inflateInit2(&zs, kGzipWindowBits) != Z_OK) return Fail("cannot start the decompressor");
  std::vector<uint8_t> out;
  uint8_t buf[16384];
  size_t offset = 0;
  bool memberEnded = false;
  // Every pass consumes input or produces output, or zlib reports an error, so this ends.
  for (;;) {
    if (zs.avail_in == 0 && offset < gz.size()) {
      size_t chunk = std::min(kSlice, gz.size() - offset);
      zs.next_in = const_cast<Bytef*>(gz.data() + offset);
      zs.avail_in = static_cast<uInt>(chunk);
      offset += chunk;
    }
    // Tested after the refill, so a member that ends exactly at a slice border is not mistaken for
    // the end of the input.
    if (zs.avail_in == 0 && memberEnded) break;
    if (memberEnded) {
      // Another member may follow; anything else is junk after the stream.
      if (zs.avail_in >= 1 && zs.next_in[0] != 0x1f) {
        inflateEnd(&zs);
        return Fail("unexpected bytes after the gzip stream");
      }
      // The reset keeps next_in and avail_in, so reading goes on at the next member; inflate
      // itself checks the rest of its header.
      if (inflateReset(&zs) != Z_OK) {
        inflateEnd(&zs);
        return Fail("decompressor error");
      }
      memberEnded = false;
    }
    zs.next_out = buf;
    zs.avail_out = sizeof buf;
    uInt inBefore = zs.avail_in;
    int rc = inflate(&zs, Z_NO_FLUSH);
    size_t produced = sizeof buf - zs.avail_out;
    if (rc == Z_NEED_DICT || rc == Z_DATA_ERROR || rc == Z_MEM_ERROR || rc == Z_STREAM_ERROR) {
      std::string why = zs.msg ? zs.msg : "damaged stream";
      inflateEnd(&zs);
      return Fail("damaged stream (" + why + ")");
    }
    // Checked before appending, and out runs on across members, so the limit covers their total.
    // With a limit of 20,000, a first full buffer of 16,384 is kept and a second is refused.
    if (out.size() + produced > maxOutput) {
      inflateEnd(&zs);
      return Fail("output larger than " + std::to_string(maxOutput) + " bytes");
    }
    out.insert(out.end(), buf, buf + produced);
    if (rc == Z_STREAM_END) {
      memberEnded = true;
      continue;
    }
    // Lack of progress is an error only when no input remains; otherwise the next pass refills and
    // goes on.
    if (rc == Z_BUF_ERROR || (produced == 0 && zs.avail_in == inBefore)) {
      // No progress: the input ran out before the stream's end.
      if (zs.avail_in == 0 && offset >= gz.size()) {
        inflateEnd(&zs);
        return Fail("stream cut off before its end");
      }
    }
  }
  inflateEnd(&zs);
  return out;
}

std::optional<std::string> Gzip::DecompressText(std::span<const uint8_t> gz, size_t maxOutput) {
  auto bytes = Decompress(gz, maxOutput);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

}  // namespace engine
