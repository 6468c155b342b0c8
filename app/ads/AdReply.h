#pragma once
// Reading the service's string replies. Every service hands Pexora the raw reply, so these
// rules hold the same on the device, headless and on the desktop.
#include <optional>
#include <string>
#include <string_view>

namespace ads {

// True only for exactly "YES" (no case folding, no spaces): anything else means not loaded.
bool replyIsYes(const std::optional<std::string>& reply);

// The reply as a whole decimal int ("90", "-3"); 0 for no reply, an empty reply, trailing or
// leading junk ("12abc", " 12", "+12"), non-ASCII digits, or a value out of int range.
int replyAsInt(const std::optional<std::string>& reply);

}  // namespace ads
