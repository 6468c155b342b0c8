/*
 * Exercises the key-value store through its file on disk: round trips, damaged or unreadable
 * files, failed flushes, and leftover temporary files. The tests share the one store behind
 * Store::get(), point it at a directory under the fixture's path, and call setDirectory again
 * whenever the file must be read afresh. Two tests fork child processes that flush while the
 * parent kills them or reads alongside, then judge the file's bytes with Store::parse instead of
 * the parent's own store.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>

#include "MediaFixture.h"
#include "engine/media/Store.h"

using namespace eng;

// The store outlives a single test, so it is reset on both sides of each one; otherwise keys and
// the directory could leak into the next. The base fixture is set up before the store is touched
// and torn down after it.
class StoreTest : public MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    Store::get()->reset();
  }
  void TearDown() override {
    Store::get()->reset();
    MediaTest::TearDown();
  }
};

TEST_F(StoreTest, ValuesSurviveAFlushAndAReloadAndEveryWriteIsTraced) {
  Store* s = Store::get();
  s->setDirectory(path("data"));
  EXPECT_EQ(s->getIntegerForKey("TotalGameCoin", 100), 100);
  s->setIntegerForKey("TotalGameCoin", 110);
  // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
  // would have a wider type.
  s->setIntegerForKey("LowestEver", -2147483647 - 1);
  ASSERT_TRUE(s->flush());
  s->setDirectory(path("data"));  // reads the file afresh
  EXPECT_EQ(s->getIntegerForKey("TotalGameCoin"), 110);
  EXPECT_EQ(s->getIntegerForKey("LowestEver"), -2147483647 - 1);
  EXPECT_EQ(events()[0], "store TotalGameCoin 110");
  // Keys come out sorted, not in the order they were set: LowestEver was written second but stands
  // first.
  EXPECT_EQ(readFile("data/store.txt"),
            "corvalis-store 1\nLowestEver=-2147483648\nTotalGameCoin=110\n");
}

TEST_F(StoreTest, KeysThatLookLikeTheFormatRoundTrip) {
  // The fifth key is the telling one: written unescaped, its line break would start a second line
  // that parses as TotalGameCoin=999.
  std::map<std::string, int> values = {
      {"a=b", 1}, {"line\nbreak", 2}, {"100%", 3}, {"", 4}, {"x=1\nTotalGameCoin=999", 5},
      {"tab\tand \x7f", 6}};
  std::map<std::string, int> back;
  std::string text = Store::serialize(values);
  ASSERT_TRUE(Store::parse(text, back));
  EXPECT_EQ(back, values);
  EXPECT_EQ(back.count("TotalGameCoin"), 0u);
}

TEST_F(StoreTest, ADamagedFileIsReportedOnceAndReadAsEmpty) {
  // The zero bytes need an explicit length of 4, since a string built from the bare literal would
  // end at the first zero and merely repeat the empty case.
  const std::string cases[] = {
      "corvalis-store 1\nTotalGameCoin=11",          // cut short mid-line
      "corvalis-store 1\nTotalGameCoin=1x\n",        // not a number
      "corvalis-store 1\nTotalGameCoin=99999999999\n",  // out of range
      "corvalis-store 1\nTotalGameCoin\n",           // no value
      "corvalis-store 1\nbad%4=1\n",                 // broken escape
      std::string("\0\0\0\0", 4),                    // zeroes after a crash
      "",                                            // empty
  };
  std::filesystem::create_directories(path("data"));
  for (const auto& bytes : cases) {
    SCOPED_TRACE(bytes);
    lines_.clear();
    writeFile("data/store.txt", bytes);
    Store::get()->setDirectory(path("data"));
    EXPECT_EQ(Store::get()->getIntegerForKey("TotalGameCoin", -1), -1);
    // The second read shows that asking again adds no further log line; lines_ is cleared for each
    // case, so the count covers this one alone.
    EXPECT_EQ(Store::get()->getIntegerForKey("TotalGameCoin", -1), -1);
    EXPECT_EQ(logLinesContaining("store:"), 1);
  }
  // Flushing over a damaged file repairs it.
  Store::get()->setIntegerForKey("TotalGameCoin", 5);
  ASSERT_TRUE(Store::get()->flush());
  Store::get()->setDirectory(path("data"));
  EXPECT_EQ(Store::get()->getIntegerForKey("TotalGameCoin"), 5);
}

TEST_F(StoreTest, AnUnwritableDirectoryFailsTheFlushWithoutLosingMemory) {
  // A path beneath a regular file cannot be created by any user, whereas permission bits would not
  // stop a test run as root.
  writeFile("plainfile", "x");
  Store::get()->setDirectory(path("plainfile/sub"));
  Store::get()->setIntegerForKey("TotalGameCoin", 3);
  EXPECT_FALSE(Store::get()->flush());
  EXPECT_EQ(Store::get()->getIntegerForKey("TotalGameCoin"), 3);
  EXPECT_GE(logLinesContaining("store: cannot write"), 1);
}

// A writer killed at random moments mid-flush: the file always reads back as a value that was
// completely flushed (never torn, never older than the last acknowledged flush).
TEST_F(StoreTest, AKilledWriterNeverLeavesATornFile) {
  const std::string dir = path("crash");
  std::filesystem::create_directories(dir);
  int lastAcked = 0;
  for (int round = 0; round < 25; ++round) {
    // The child sends each value through this pipe only after its flush has returned, so what the
    // parent reads is what was acknowledged.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      trace::setSink(nullptr);
      Store::get()->setDirectory(dir);
      for (int v = lastAcked + 1;; ++v) {
        Store::get()->setIntegerForKey("TotalGameCoin", v);
        // A longer key list makes each write take more than one syscall's worth of time.
        for (int k = 0; k < 200; ++k) Store::get()->setIntegerForKey("pad" + std::to_string(k), v);
        if (!Store::get()->flush()) _exit(3);
        if (write(fds[1], &v, sizeof v) != sizeof v) _exit(4);
      }
    }
    // With the parent's copy of the write end closed, a dead child means end of file. Without
    // this, the draining loop below would block forever.
    close(fds[1]);
    // Wait for one completed flush so every round makes progress even on a slow disk, then
    // kill at a moment that lands somewhere in the following writes.
    int v = 0;
    ASSERT_EQ(read(fds[0], &v, sizeof v), static_cast<ssize_t>(sizeof v));
    lastAcked = v;
    // Steps through seven delays, from 100 to 2800 microseconds.
    std::this_thread::sleep_for(std::chrono::microseconds(100 + 450 * (round % 7)));
    kill(pid, SIGKILL);
    int status = 0;
    // Reaping the child first ensures that it can write no more, so the drain sees its last
    // acknowledgement.
    waitpid(pid, &status, 0);
    while (read(fds[0], &v, sizeof v) == sizeof v) lastAcked = v;
    close(fds[0]);

    std::ifstream in(dir + "/store.txt", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    std::map<std::string, int> values;
    ASSERT_TRUE(Store::parse(text, values)) << "round " << round;
    // A missing key gives 0 here, which fails the next check because lastAcked is at least 1.
    int stored = values["TotalGameCoin"];
    EXPECT_GE(stored, lastAcked) << "round " << round;
    // The kill can fall between a finished flush and its acknowledgement: with 41 acknowledged and
    // 42 already flushed, the file rightly holds 42.
    EXPECT_LE(stored, lastAcked + 1) << "round " << round;
    // The padding keys carry the same number as the coins, so a mix of two flushes would show as a
    // mismatch.
    for (int k = 0; k < 200; ++k) ASSERT_EQ(values["pad" + std::to_string(k)], stored);
    // The next child continues above what is on disk, keeping values rising across rounds.
    lastAcked = stored;
  }
  EXPECT_GT(lastAcked, 0);
}

// Two copies of the game on one machine share the data folder: flushes from both at once must
// still leave a whole file of one of them at every moment, and neither flush may fail.
TEST_F(StoreTest, TwoProgramsFlushingAtOnceNeverTearTheFile) {
  const std::string dir = path("shared");
  std::filesystem::create_directories(dir);
  pid_t writers[2];
  for (int w = 0; w < 2; ++w) {
    writers[w] = fork();
    ASSERT_GE(writers[w], 0);
    if (writers[w] == 0) {
      trace::setSink(nullptr);
      Store::get()->setDirectory(dir);
      // Different lengths, so an interleaving of the two would show as a broken line.
      const int base = w == 0 ? 1 : 1000000000;
      auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
      for (int v = 0; std::chrono::steady_clock::now() < until; ++v) {
        for (int k = 0; k < 50; ++k)
          Store::get()->setIntegerForKey("pad" + std::to_string(k), base + v);
        // _exit ends the child without running the test framework's code inherited from the
        // parent; status 3 reaches the check after waitpid.
        if (!Store::get()->flush()) _exit(3);
      }
      _exit(0);
    }
  }
  int torn = 0;
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
  while (std::chrono::steady_clock::now() < until) {
    std::ifstream in(dir + "/store.txt", std::ios::binary);
    // Until the first flush lands there is no file, which does not count as torn.
    if (!in) continue;
    std::string text((std::istreambuf_iterator<char>(in)), {});
    std::map<std::string, int> values;
    // Both writers use the same 50 keys, so a whole file has exactly 50 entries whoever wrote it.
    if (!Store::parse(text, values) || values.size() != 50) ++torn;
  }
  for (pid_t pid : writers) {
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a flush failed";
  }
  EXPECT_EQ(torn, 0);
}

TEST_F(StoreTest, OnlyASmallRegularFileIsReadAndTheLaunchNeverWaitsOnIt) {
  namespace fs = std::filesystem;
  // Opening a FIFO for reading normally waits for a writer, and /dev/zero never ends, so a plain
  // read of either would hang.
  struct Case {
    const char* what;
    std::function<void(const std::string& file)> make;
  } cases[] = {
      {"a FIFO", [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
      {"a link to /dev/zero", [](const std::string& f) { fs::create_symlink("/dev/zero", f); }},
      {"a folder", [](const std::string& f) { fs::create_directories(f); }},
      {"a huge file",
       [](const std::string& f) {
         // The header line puts the file 17 bytes over the limit.
         std::ofstream(f) << "corvalis-store 1\n" << std::string(Store::kMaxFileBytes, '#');
       }},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string dir = path("case" + std::to_string(n++));
    fs::create_directories(dir);
    c.make(dir + "/" + Store::kFileName);
    Store* s = Store::get();
    s->reset();
    s->setDirectory(dir);
    EXPECT_EQ(s->getIntegerForKey("TotalGameCoin", 100), 100);
    // Log lines pile up across the cases, so the count is tied to this case's own directory.
    EXPECT_EQ(logLinesContaining("store: cannot read " + dir), 1);
  }
}

TEST_F(StoreTest, TemporaryFilesLeftByKilledWritesAreCleanedUpButNotOnesInFlight) {
  namespace fs = std::filesystem;
  const std::string dir = path("data");
  fs::create_directories(dir);
  const std::string stale = dir + "/store.txt.Ab12Cd", fresh = dir + "/store.txt.Zz98Yy",
                    other = dir + "/store.txt.old";
  for (const auto& f : {stale, fresh, other}) std::ofstream(f) << "corvalis-store 1\n";
  fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::hours(1));
  // Backdated as well, so that only its name, not its age, can be what spares it.
  fs::last_write_time(other, fs::file_time_type::clock::now() - std::chrono::hours(1));
  Store::get()->setDirectory(dir);
  // The value is ignored; asking for it makes sure the store has turned to the directory before
  // the checks.
  Store::get()->getIntegerForKey("TotalGameCoin");
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(fresh)) << "a second copy of the game may be writing it now";
  EXPECT_TRUE(fs::exists(other)) << "not a name the store makes";
}
