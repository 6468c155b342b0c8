#pragma once
// Debug log: one line to stderr, and to the trace as: log "...".
namespace eng {

void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Silences stderr (tests that expect many lines); the trace still gets them.
void setLogToStderr(bool on);

}  // namespace eng
