/*
 * Turns events into stamped text lines and gives them to one installable sink. event formats its
 * arguments and passes the text to eventText, which adds the clock's time and calls the sink. Sink
 * and clock are process-wide, and both may be unset: without a sink nothing is emitted, without a
 * clock the stamp is 0.000.
 */
#include "engine/base/Trace.h"

#include <cstdarg>

namespace eng::trace {
namespace {
Sink& sink() {
  static Sink s;
  return s;
}
std::function<double()>& clock() {
  static std::function<double()> c;
  return c;
}
}  // namespace

void setSink(Sink s) { sink() = std::move(s); }
bool enabled() { return static_cast<bool>(sink()); }

void toStream(std::FILE* out) {
  // The sink holds the bare pointer, so the stream must stay open while it is installed.
  setSink([out](std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
    std::fflush(out);
  });
}

void setClock(std::function<double()> seconds) { clock() = std::move(seconds); }
double now() { return clock() ? clock()() : 0.0; }

void eventText(std::string_view text) {
  if (!enabled()) return;
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%.3f ", now());
  std::string line(stamp);
  line.append(text);
  sink()(line);
}

std::string formatV(const char* fmt, va_list args) {
  // Measuring uses up a va_list, so the first pass works on a copy and the second on args.
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  if (n <= 0) return {};
  // One extra byte takes the terminator vsnprintf writes; the resize below drops it.
  std::string out(static_cast<size_t>(n) + 1, '\0');
  std::vsnprintf(out.data(), out.size(), fmt, args);
  out.resize(static_cast<size_t>(n));
  return out;
}

void event(const char* fmt, ...) {
  if (!enabled()) return;
  va_list args;
  va_start(args, fmt);
  std::string text = formatV(fmt, args);
  va_end(args);
  eventText(text);
}

std::string quoted(std::string_view text) {
  std::string out = "\"";
  // One event a line: a line break inside a name or a message must not start a new one.
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out.push_back(c);
    }
  }
  out.push_back('"');
  return out;
}

}  // namespace eng::trace
