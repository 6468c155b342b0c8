/*
 * Keeps named integers in a map that mirrors one text file. The first access reads the file
 * through ensureLoaded(), which parses into a separate map and adopts it only as a whole. The
 * setters change memory alone; flush() writes everything out through a temporary file and a
 * rename. encodeKey() and decodeKey() keep '=' and line breaks out of the stored keys, which is
 * what lets parse() split the text by line and by '='.
 */
#include "engine/media/Store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"

namespace eng {
namespace fs = std::filesystem;
namespace {

constexpr const char* kHeader = "corvalis-store 1";

std::string defaultDirectory(const std::string& app) {
  if (app.empty()) return ".";
  // A variable that is set but empty counts as unset; joined to an empty base, the folder would
  // become a path relative to the working folder.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return (fs::path(xdg) / app).string();
  if (const char* home = std::getenv("HOME"); home && *home)
    return (fs::path(home) / ".local" / "share" / app).string();
  return ".";
}

// write() may take only part of the data, so the loop goes on from where it stopped. A call
// interrupted by a signal is simply repeated.
bool writeAll(int fd, const std::string& data) {
  const char* p = data.data();
  size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

Store* Store::get() {
  static Store store;
  return &store;
}

// Values not flushed yet are dropped. dir_ has to be set first, because ensureLoaded() takes its
// path from it.
void Store::setDirectory(const std::string& dir) {
  dir_ = dir;
  loaded_ = false;
  values_.clear();
  ensureLoaded();
}

const std::string& Store::directory() {
  if (dir_.empty()) dir_ = defaultDirectory(appFolder_);
  return dir_;
}

std::string Store::filePath() { return (fs::path(directory()) / kFileName).string(); }

// appFolder_ survives, so the next access works out the default directory again and reads the file
// there.
void Store::reset() {
  quietWrites_ = 0;
  dir_.clear();
  loaded_ = false;
  values_.clear();
}

void Store::removeStaleTemporaries() {
  // A write killed half-way leaves its temporary file behind ("store.txt.AbC123"). One that
  // has not been touched for a minute belongs to no write still under way.
  std::error_code ec;
  const std::string prefix = std::string(kFileName) + ".";
  const auto now = fs::file_time_type::clock::now();
  for (const auto& entry : fs::directory_iterator(directory(), ec)) {
    const std::string name = entry.path().filename().string();
    // The prefix is 10 characters and mkostemp fills in 6, so only names of exactly 16 characters
    // qualify; store.txt itself has 9 and is passed over.
    if (name.size() != prefix.size() + 6 || name.rfind(prefix, 0) != 0) continue;
    if (!entry.is_regular_file(ec)) continue;
    const auto written = entry.last_write_time(ec);
    if (!ec && now - written > std::chrono::minutes(1)) fs::remove(entry.path(), ec);
  }
}

void Store::ensureLoaded() {
  if (loaded_) return;
  // Set before the reading, so a missing or damaged file is tried once and not again on each
  // access.
  loaded_ = true;
  values_.clear();
  std::string path = filePath();
  removeStaleTemporaries();
  std::error_code ec;
  // exists() is false for a link whose target is gone. The second test sends such a path on to the
  // read below instead of letting it pass for a first run.
  if (!fs::exists(path, ec) && !fs::is_symlink(path, ec)) return;  // a first run: nothing yet
  std::string text, why;
  if (!readRegularFile(path, kMaxFileBytes, text, why)) {
    log("store: cannot read %s (%s); starting empty", path.c_str(), why.c_str());
    return;
  }
  std::map<std::string, int> parsed;
  if (!parse(text, parsed)) {
    log("store: %s is damaged; starting empty", path.c_str());
    return;
  }
  values_ = std::move(parsed);
}

int Store::getIntegerForKey(const std::string& key, int defaultValue) {
  ensureLoaded();
  auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second;
}

void Store::setIntegerForKey(const std::string& key, int value) {
  // Loading has to come first: a later load would clear the map and lose this value.
  ensureLoaded();
  values_[key] = value;
  trace::event("store %s %d", key.c_str(), value);
}

void Store::setIntegerForKeyQuietly(const std::string& key, int value) {
  ensureLoaded();
  values_[key] = value;
  ++quietWrites_;
}

bool Store::hasKey(const std::string& key) {
  ensureLoaded();
  return values_.count(key) != 0;
}

bool Store::flush() {
  ensureLoaded();
  std::string dir = directory();
  std::error_code ec;
  // An error is not looked at here: without the folder, mkostemp below fails and that is logged.
  fs::create_directories(dir, ec);
  std::string path = filePath();
  std::string data = serialize(values_);

  // A temporary file of our own: a second copy of the game flushing into the same folder at
  // the same moment must not write into it, or the rename would publish a mix of both. It is
  // made readable by its owner only, which suits a player's saved state.
  std::string tmp = path + ".XXXXXX";
  // mkostemp puts the real name into tmp, which the later calls use. The file lies beside its
  // target because rename() works only within one file system.
  int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) {
    log("store: cannot write %s: %s", tmp.c_str(), std::strerror(errno));
    return false;
  }
  // The data must be on disk before the rename, or a power cut could leave the new name on an
  // incomplete file.
  bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
  int err = errno;
  ok = (::close(fd) == 0) && ok;
  if (!ok) {
    log("store: cannot write %s: %s", tmp.c_str(), std::strerror(err));
    ::unlink(tmp.c_str());
    return false;
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    log("store: cannot replace %s: %s", path.c_str(), std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  // The rename itself must reach the disk too, or a power cut could bring back the old file.
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

std::string Store::encodeKey(const std::string& key) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Unsigned, so bytes from 0x80 up are copied as they are; as negative chars they would pass the
  // test for control characters. "a=b" becomes "a%3Db".
  for (unsigned char c : key) {
    if (c == '%' || c == '=' || c < 0x20 || c == 0x7f) {
      out.push_back('%');
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 15]);
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  return out;
}

bool Store::decodeKey(const std::string& text, std::string& key) {
  key.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      key.push_back(text[i]);
      continue;
    }
    // Two digits must follow the '%': "%3D" has size 3 and passes with i = 0, while "%3" has size
    // 2 and is refused.
    if (i + 2 >= text.size()) return false;
    int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
    if (hi < 0 || lo < 0) return false;
    key.push_back(static_cast<char>(hi * 16 + lo));
    i += 2;
  }
  return true;
}

std::string Store::serialize(const std::map<std::string, int>& values) {
  std::string out = kHeader;
  out.push_back('\n');
  for (const auto& [k, v] : values) {
    out += encodeKey(k);
    out.push_back('=');
    out += std::to_string(v);
    out.push_back('\n');
  }
  return out;
}

// On false, values may already hold the entries before the bad line, so the caller must discard
// it. If a key occurs twice, the later line wins.
bool Store::parse(const std::string& text, std::map<std::string, int>& values) {
  values.clear();
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kHeader) return false;
  // Every line, the last one included, ends with a newline: a file cut short is caught.
  if (text.empty() || text.back() != '\n') return false;
  while (std::getline(in, line)) {
    // The first '=' is the separator, since encodeKey() never leaves one in a key.
    size_t eq = line.find('=');
    if (eq == std::string::npos) return false;
    std::string key;
    if (!decodeKey(line.substr(0, eq), key)) return false;
    std::string num = line.substr(eq + 1);
    if (num.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(num.c_str(), &end, 10);
    // errno catches numbers too big for a long, *end catches trailing text as in "12x", and the
    // range test matters where long is wider than int.
    if (errno != 0 || *end != '\0' || v < INT32_MIN || v > INT32_MAX) return false;
    values[key] = static_cast<int>(v);
  }
  return true;
}

}  // namespace eng
