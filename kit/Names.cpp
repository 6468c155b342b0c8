/*
 * Formats in two passes, so no name length is fixed beforehand.
 */
#include "kit/Names.h"

#include <cstdio>

namespace names {

std::string numbered(const char* pattern, int n) {
  // Only measures: "%d_colour.png" with 3 gives 12, without the terminator that the second pass
  // adds.
  int length = std::snprintf(nullptr, 0, pattern, n);
  if (length <= 0) return {};
  std::string name(static_cast<size_t>(length), '\0');
  std::snprintf(name.data(), name.size() + 1, pattern, n);
  return name;
}

std::vector<std::string> numberedFrom1(const char* pattern, int count) {
  std::vector<std::string> out;
  for (int n = 1; n <= count; ++n) out.push_back(numbered(pattern, n));
  return out;
}

}  // namespace names
