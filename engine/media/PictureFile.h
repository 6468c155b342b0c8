#pragma once
// Reading a picture file before it is decoded. The decoder is handed only a file that is a
// regular file of sane size and, for PNG, whose chunks are whole, checksummed and end where
// they should, with a size the game could ever draw. A damaged file is refused here in time
// and memory bounded by its length, instead of sending the decoder into a long or endless
// loop or a huge allocation.
#include <cstdint>
#include <string>
#include <string_view>

namespace eng::picture {

// The largest side and area a picture may have; the game's largest is a few thousand pixels.
inline constexpr int kMaxSide = 8192;
inline constexpr long long kMaxPixels = 4096LL * 4096LL;
// The largest file read at all.
inline constexpr size_t kMaxFileBytes = 64u << 20;

// The file's bytes, or false with the reason (missing, not a regular file, too large).
bool readFile(const std::string& path, std::string& bytes, std::string& why);
// For PNG data: true when the chunk structure is sound and the size is within the limits.
// Other formats are left to the decoder (true).
bool checkStructure(std::string_view bytes, std::string& why);
// A picture whose transparent margins were cut off when the file was made stores only the
// box inside them, and says where it sits in the whole with two ancillary chunks that any
// decoder skips: "oFFs" (the box's corner, in pixels) and "vpAg" (the whole picture's size,
// in pixels). The whole is what the game lays out, hit-tests and draws; every pixel outside
// the box is fully transparent black.
struct Layout {
  int width = 0, height = 0;                   // the whole picture
  int x = 0, y = 0, storedWidth = 0, storedHeight = 0;  // the stored box within it
  bool trimmed() const { return storedWidth != width || storedHeight != height; }
};
// The layout of PNG bytes that passed checkStructure (the whole header size and no box when
// the chunks are absent); false for other formats.
bool pngLayout(std::string_view bytes, Layout& layout);
// The checksum a PNG chunk ends with, of its type and data.
uint32_t chunkChecksum(std::string_view typeAndData);
// The whole picture's size; false for other formats.
bool pngSize(std::string_view bytes, int& width, int& height);

}  // namespace eng::picture
