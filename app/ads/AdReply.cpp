/*
 * Turns raw reply text into a bool or an int, falling back to false or 0.
 */
#include "app/ads/AdReply.h"

#include <charconv>

namespace ads {

bool replyIsYes(const std::optional<std::string>& reply) { return reply && *reply == "YES"; }

int replyAsInt(const std::optional<std::string>& reply) {
  if (!reply || reply->empty()) return 0;
  const char* first = reply->data();
  const char* last = first + reply->size();
  int value = 0;
  auto [end, err] = std::from_chars(first, last, value);
  // For "12abc" the parse succeeds with 12 but stops at 'a', so end differs from last.
  if (err != std::errc() || end != last) return 0;
  return value;
}

}  // namespace ads
