/*
 * Formats each message once, prints it to stderr unless silenced, and passes it quoted to the
 * trace, where a line break inside it is escaped.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/base/Trace.h"

namespace eng {
namespace {
bool g_stderr = true;
}

void setLogToStderr(bool on) { g_stderr = on; }

void log(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string text = trace::formatV(fmt, args);
  va_end(args);
  if (g_stderr) std::fprintf(stderr, "%s\n", text.c_str());
  trace::eventText("log " + trace::quoted(text));
}

}  // namespace eng
