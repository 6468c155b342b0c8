#pragma once
// Reading a picture file before it is decoded. The decoder is handed only a file that is a
// regular file of sane size and, for PNG, whose chunks are whole, checksummed and end where
// they should, with a size the game could ever draw. A damaged file is refused here in time
// and memory bounded by its length, instead of sending the decoder into a long or endless
// loop or a huge allocation.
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
// The size a PNG's header gives, for bytes that passed checkStructure; false for other
// formats.
bool pngSize(std::string_view bytes, int& width, int& height);

}  // namespace eng::picture
