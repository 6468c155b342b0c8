/*
 * Reads a whole regular file into a string, taking type and size from the open descriptor rather
 * than the path, so that the file checked is the file read.
 */
#include "engine/base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace eng {

bool readRegularFile(const std::string& path, size_t maxBytes, std::string& bytes,
                     std::string& why) {
  // Non-blocking: opening a FIFO for reading would otherwise wait for a writer.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return why = "cannot be opened", false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return why = "not a regular file", false;
  }
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    ::close(fd);
    return why = "larger than " + std::to_string(maxBytes) + " bytes", false;
  }
  bytes.resize(static_cast<size_t>(st.st_size));
  size_t got = 0;
  // A read may return fewer bytes than asked, so the loop goes on from got; an empty file skips
  // it.
  while (got < bytes.size()) {
    ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  const bool failed = got < bytes.size() && errno != 0 && errno != EAGAIN;
  ::close(fd);
  // Cuts off the zero bytes from the first resize that no read filled.
  bytes.resize(got);
  if (failed) return why = "read failed", false;
  return true;
}

}  // namespace eng
