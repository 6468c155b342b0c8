#pragma once
// File names with a number in them, as the levels' numbered pictures are spelled
// ("fruitThumb_quor3.png", "2_footMassage.png"), written once.
#include <string>
#include <vector>

namespace names {

// `pattern` with its one "%d" replaced by n: numbered("%d_colour.png", 3) is "3_colour.png".
std::string numbered(const char* pattern, int n);
// numbered(pattern, 1) .. numbered(pattern, count), the frames of an animation.
std::vector<std::string> numberedFrom1(const char* pattern, int count);

}  // namespace names
