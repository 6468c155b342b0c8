#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "engine/base/Trace.h"

namespace eng {
namespace {
bool g_stderr = true;
}

void setLogToStderr(bool on) { g_stderr = on; }

void log(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  std::vector<char> buf(n > 0 ? n + 1 : 1);
  std::vsnprintf(buf.data(), buf.size(), fmt, args);
  va_end(args);
  std::string_view text(buf.data(), n > 0 ? n : 0);
  if (g_stderr) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  trace::eventText("log " + trace::quoted(text));
}

}  // namespace eng
