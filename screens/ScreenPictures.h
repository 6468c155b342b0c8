#pragma once
// The pictures each screen asks for, learned from a whole autoplay of the game and kept in
// ScreenPictures.inc (made by the command at its top; the test qa.screen_pictures_are_current
// fails when a screen or level asks for other pictures than the list says). A screen that knows
// which screen comes next starts decoding that one's pictures while it still runs, so the
// frame that builds the next one finds its pixels ready. A picture the list misses is simply
// decoded where it is first asked for, as always; nothing a player sees or the trace shows
// depends on the list.
#include <initializer_list>
#include <span>
#include <string_view>

// The pictures of the screen or level with that trace name, in the order it first asks for
// them; empty for a name the list does not know.
std::span<const std::string_view> screenPictures(std::string_view traceName);
// Starts decoding them in the background (in place of any earlier screen's list).
void decodeAheadFor(std::string_view traceName);
// The same for several screens at once, their lists one after the other.
void decodeAheadFor(std::initializer_list<std::string_view> traceNames);
