#pragma once
// The trace: every observable event as one line, the simulated time first ("12.350 scene X").
// Tests and the --trace option read it; nothing in the game depends on it being on.
#include <cstdarg>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace eng::trace {

using Sink = std::function<void(std::string_view line)>;

// Where lines go; an empty sink turns tracing off (the default).
void setSink(Sink sink);
bool enabled();
// Writes every line to the given stream (stdout for --trace).
void toStream(std::FILE* out);

// The clock that stamps each line; the director installs the simulated clock.
void setClock(std::function<double()> seconds);
double now();

// Emits "<time> <text>", formatted printf-style; does nothing when tracing is off.
void event(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void eventText(std::string_view text);

// printf-style formatting into a string (shared by the trace and the log).
std::string formatV(const char* fmt, va_list args);

// Quotes a name for the trace: "name" with quotes and backslashes escaped.
std::string quoted(std::string_view text);

}  // namespace eng::trace
