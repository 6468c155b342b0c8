#pragma once
// Reading a whole file that something outside the program may have damaged or replaced: only
// a regular file is read (a FIFO or a device put in its place would hang the read or never
// end), and only up to a limit.
#include <cstddef>
#include <string>

namespace eng {

// The file's bytes, or false with the reason (cannot be opened, not a regular file, larger
// than maxBytes).
bool readRegularFile(const std::string& path, size_t maxBytes, std::string& bytes,
                     std::string& why);

}  // namespace eng
