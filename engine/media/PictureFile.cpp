/*
 * Checks the chunks of PNG bytes before decoding and works out the picture's full size and where
 * its stored box sits. checkStructure walks chunk by chunk, verifying lengths, checksums and
 * header limits, and on reaching the end chunk has readLayout judge the margins. pngLayout and
 * pngSize run the same readLayout again without verifying checksums, so they expect bytes that
 * checkStructure has accepted. Failures come back as false, with a reason where the caller passes
 * a string for it.
 */
#include "engine/media/PictureFile.h"

#include "engine/base/Files.h"

#include <array>
#include <cstdint>

namespace eng::picture {
namespace {

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

// The index is not checked, so callers must know that four bytes remain from it. Going through
// uint8_t keeps a byte such as 0x89 from being sign-extended where char is signed.
uint32_t bigEndian(std::string_view b, size_t at) {
  return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) |
         (uint32_t(uint8_t(b[at + 2])) << 8) | uint32_t(uint8_t(b[at + 3]));
}

}  // namespace

// The table holds the effect of each byte value's eight shift steps, so the loop over the data
// needs one lookup a byte. It is built on the first call only.
uint32_t chunkChecksum(std::string_view data) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t c = 0xffffffffu;
  for (char ch : data) c = table[(c ^ uint8_t(ch)) & 0xff] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

namespace {

int32_t signedBigEndian(std::string_view b, size_t at) { return static_cast<int32_t>(bigEndian(b, at)); }

// The chunks after the header up to the picture data, each given with its data.
template <typename Visit>
void eachChunkBeforeData(std::string_view b, Visit visit) {
  size_t at = kPngSignature.size();
  // Each chunk has 12 bytes besides its data: length, type and checksum, four each. The unsigned
  // subtraction relies on the position never passing the end, which the length test below ensures.
  while (b.size() - at >= 12) {
    const uint32_t length = bigEndian(b, at);
    if (length > b.size() - at - 12) return;
    const std::string_view type = b.substr(at + 4, 4);
    if (type == "IDAT" || type == "IEND") return;
    visit(type, b.substr(at + 8, length));
    // A 13-byte header chunk at 8 moves this to 8 + 12 + 13 = 33.
    at += 12 + length;
  }
}

// Reads the margins chunks; false when one is there but malformed or places the box outside
// the whole, or the whole is too large.
bool readLayout(std::string_view b, Layout& l, std::string& why) {
  l = {};
  l.storedWidth = l.width = static_cast<int>(bigEndian(b, kPngSignature.size() + 8));
  l.storedHeight = l.height = static_cast<int>(bigEndian(b, kPngSignature.size() + 12));
  bool offsets = false, whole = false, bad = false;
  long long x = 0, y = 0, w = 0, h = 0;
  eachChunkBeforeData(b, [&](std::string_view type, std::string_view data) {
    if (type == "oFFs") {
      // Two four-byte numbers and a unit byte, which must be 0. If the chunk is repeated, the last
      // one counts.
      if (data.size() != 9 || data[8] != 0) bad = true;
      else x = signedBigEndian(data, 0), y = signedBigEndian(data, 4), offsets = true;
    } else if (type == "vpAg") {
      if (data.size() != 9 || data[8] != 0) bad = true;
      else w = bigEndian(data, 0), h = bigEndian(data, 4), whole = true;
    }
  });
  if (bad) return why = "damaged PNG (margins chunk)", false;
  // Offsets alone place a picture on a printed page; only with the whole size do they cut
  // margins.
  if (!whole) return true;
  // The sides are held as long long, so the product cannot overflow. The area is a limit of its
  // own: 8192 x 8192 passes the side test but is refused here.
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide || w * h > kMaxPixels)
    return why = "PNG too large (" + std::to_string(w) + "x" + std::to_string(h) + ")", false;
  if (x < 0 || y < 0 || x + l.storedWidth > w || y + l.storedHeight > h)
    return why = "damaged PNG (stored box outside the picture)", false;
  l.width = static_cast<int>(w);
  l.height = static_cast<int>(h);
  l.x = static_cast<int>(x);
  l.y = static_cast<int>(y);
  return true;
}

}  // namespace

bool readFile(const std::string& path, std::string& bytes, std::string& why) {
  return readRegularFile(path, kMaxFileBytes, bytes, why);
}

bool checkStructure(std::string_view b, std::string& why) {
  if (b.substr(0, kPngSignature.size()) != kPngSignature) return true;
  size_t at = kPngSignature.size();
  bool sawHeader = false, sawData = false;
  while (true) {
    if (b.size() - at < 12) return why = "truncated PNG (no end chunk)", false;
    const uint32_t length = bigEndian(b, at);
    const std::string_view type = b.substr(at + 4, 4);
    if (length > b.size() - at - 12) return why = "truncated PNG (a chunk runs past the end)", false;
    const std::string_view typeAndData = b.substr(at + 4, 4 + length);
    // The checksum covers type and data but not the length, and follows the data directly.
    if (chunkChecksum(typeAndData) != bigEndian(b, at + 8 + length))
      return why = "damaged PNG (chunk checksum)", false;
    if (!sawHeader) {
      if (type != "IHDR" || length != 13) return why = "damaged PNG (no header)", false;
      const uint32_t w = bigEndian(b, at + 8), h = bigEndian(b, at + 12);
      if (w == 0 || h == 0) return why = "damaged PNG (empty size)", false;
      if (w > uint32_t(kMaxSide) || h > uint32_t(kMaxSide) ||
          static_cast<long long>(w) * h > kMaxPixels)
        return why = "PNG too large (" + std::to_string(w) + "x" + std::to_string(h) + ")", false;
      sawHeader = true;
    } else if (type == "IDAT") {
      sawData = true;
    } else if (type == "IEND") {
      if (!sawData) return why = "damaged PNG (no picture data)", false;
      Layout layout;
      return readLayout(b, layout, why);
    }
    at += 12 + length;
  }
}

bool pngLayout(std::string_view b, Layout& layout) {
  if (b.size() < kPngSignature.size() + 16 || b.substr(0, kPngSignature.size()) != kPngSignature)
    return false;
  // The header chunk comes first: length, "IHDR", then width and height.
  std::string why;
  // A header side above the int range turns negative in the layout and is refused here.
  return readLayout(b, layout, why) && layout.storedWidth > 0 && layout.storedHeight > 0;
}

bool pngSize(std::string_view b, int& width, int& height) {
  Layout layout;
  if (!pngLayout(b, layout)) return false;
  width = layout.width;
  height = layout.height;
  return true;
}

}  // namespace eng::picture
