#pragma once
// The persistent key-value store (integers), kept in one text file in the data directory.
// flush() replaces the file atomically (temporary file, fsync, rename, fsync of the folder),
// so a crash or power cut mid-write leaves either the old or the new contents, never a mix.
// A file that cannot be read or does not parse is reported once and read as empty.
//
// File format, one entry a line after a header line:
//   corvalis-store 1
//   TotalGameCoin=110
// Keys are written percent-encoded where they hold '%', '=', or control characters, so any key
// the game uses round-trips and none can break the format.
#include <map>
#include <string>

namespace eng {

class Store {
 public:
  static Store* get();

  // Where the file lives; reads it at once. Default: $XDG_DATA_HOME/APP, else
  // ~/.local/share/APP, with the program's folder name APP (setAppFolder); the working folder
  // when the program gave none (the file is read on first use).
  void setDirectory(const std::string& dir);
  void setAppFolder(std::string name) { appFolder_ = std::move(name); }
  const std::string& directory();
  std::string filePath();
  static constexpr const char* kFileName = "store.txt";
  // The store holds a handful of numbers; a larger file is not ours and is not read.
  static constexpr size_t kMaxFileBytes = 64 * 1024;

  int getIntegerForKey(const std::string& key, int defaultValue = 0);
  // Keeps the value in memory and traces "store KEY VALUE"; flush() writes it out.
  void setIntegerForKey(const std::string& key, int value);
  // The same without the trace line: for bookkeeping that must leave the traces of runs that
  // existed before it as they were.
  void setIntegerForKeyQuietly(const std::string& key, int value);
  bool hasKey(const std::string& key);
  // How many quiet writes there were (a shell that saves the store when it changes counts the
  // trace's store lines and these).
  int quietWrites() const { return quietWrites_; }
  // Writes every value to the file atomically; false (and one log line) when it cannot.
  bool flush();

  // Forgets the memory copy and the directory (tests).
  void reset();

  // The text format, exposed for tests and tools.
  static std::string encodeKey(const std::string& key);
  static bool decodeKey(const std::string& text, std::string& key);
  static std::string serialize(const std::map<std::string, int>& values);
  // False when the text is not a store file.
  static bool parse(const std::string& text, std::map<std::string, int>& values);

 private:
  Store() = default;
  void ensureLoaded();
  void removeStaleTemporaries();

  std::string dir_;
  std::string appFolder_;
  bool loaded_ = false;
  int quietWrites_ = 0;
  std::map<std::string, int> values_;
};

}  // namespace eng
