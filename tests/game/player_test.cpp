// The corvalis program as other people's tests and scripts use it: exit statuses, the trace
// and its determinism, and the input scripts' commands.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "GameFixture.h"
#include "app/Globals.h"
#include "app/Pexora.h"

namespace {

// The status stays -1 when the pipe cannot be opened or the shell does not exit normally. Real
// exit statuses lie from 0 to 255, so -1 cannot match an expected one.
struct ProgramRun {
  int status = -1;
  std::string out;
};

// Empties the directory on each call, so asking for the same name again destroys what was written
// there before. The process id in the path keeps test processes that run at the same time apart.
std::string tempDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() /
             ("corvalis-player-" + std::to_string(::getpid())) / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

// Runs the program with these arguments; stdout is kept, stderr goes to a file.
ProgramRun corvalis(const std::string& args, const std::string& stdinText = "") {
  const std::string dir = tempDir("run");
  const std::string in = dir + "/stdin.txt";
  // The unnamed stream closes at the end of this statement, so the text is written out before the
  // shell opens the file.
  std::ofstream(in) << stdinText;
  const std::string cmd = std::string(CORVALIS_BINARY_DIR) + "/corvalis " + args + " <" + in +
                          " 2>" + dir + "/stderr.txt";
  ProgramRun r;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  // The pipe is read to its end before pclose waits, since a program blocked on a full pipe would
  // never exit.
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
  const int raw = ::pclose(p);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream err(dir + "/stderr.txt");
  std::string line, all;
  while (std::getline(err, line)) all += line + "\n";
  // With stderr after stdout, one search covers both streams, and a check at position 0 still sees
  // the first trace line.
  r.out += "\n--stderr--\n" + all;
  return r;
}

// Each name has its own directory, so scripts with different names exist side by side; the same
// name replaces the earlier script.
std::string script(const std::string& name, const std::string& text) {
  const std::string path = tempDir(name) + "/script.txt";
  std::ofstream(path) << text;
  return path;
}

const std::string kNavigation = std::string(CORVALIS_SOURCE_DIR) + "/qa/navigation.txt";

}  // namespace

// Status 0 is a run that finished, 1 a script whose expect failed, and 2 a script, option or value
// the program refused.
TEST(Player, ExitStatusSaysHowTheRunEnded) {
  struct Case {
    std::string args;
    int status;
    std::string inOutput;
  };
  const std::string failing =
      script("failing", "wait 1\n# a comment\nexpect scene mainScreen\nwait 1\n");
  const Case cases[] = {
      {"--headless --script " + kNavigation, 0, ""},
      {"--headless --script -", 0, ""},  // an empty script from stdin
      {"--headless --script " + failing, 1, "script.txt:3: expect scene mainScreen"},
      {"--headless --script /no/such/script", 2, "cannot read"},
      {"--headless --script " + script("bad", "wait 1\njump 3 4\n"), 2, ":2: unknown command"},
      {"--headless --seed x", 2, "--seed"},
      {"--headless --device 1080", 2, "--device"},
      {"--headless --frobnicate", 2, "unknown option"},
      {"--headless --at 3", 2, "--screenshot"},
      {"--quit-after 0", 2, "--quit-after"},
      {"--help", 0, "--script FILE|-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    // The data directory is emptied before each case, so nothing one run leaves there can affect
    // the next.
    const ProgramRun r = corvalis(c.args + " --data-dir " + tempDir("data"));
    EXPECT_EQ(r.status, c.status) << r.out;
    EXPECT_NE(r.out.find(c.inOutput), std::string::npos) << r.out;
  }
}

TEST(Player, WhatTheRunnerCannotHonourIsRefusedWithTheLineNamed) {
  // Each of these once crashed, hung or passed in no time; now each is exit 2 at once.
  struct Case {
    // May hold two commands: where a rub follows a down, the refused command is on the second
    // line, hence ":2:".
    std::string line, inOutput;
  };
  const Case cases[] = {
      {"down 100 100\nrub 300 300 1e12 1e12", ":2: rub needs a box"},
      {"down 100 100\nrub 300 300 1e12 40", ":2: rub needs a box"},
      {"down 100 100\nrub 300 300 40 40 2000000000", ":2: rub needs a whole number of moves"},
      {"rub 1e12 300 40 40", ":1: points must lie"},
      {"wait 1e9", ":1: wait needs a time from 0 to 86400"},
      {"tap 1e30 5", ":1: points must lie"},
      {"drag 1 1 2 2 1e9", ":1: drag needs a time"},
      {"banner -5", ":1: banner needs whole pixels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ProgramRun r =
        corvalis("--headless --script " + script("limits", c.line + "\n") + " --data-dir " +
                 tempDir("data"));
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_NE(r.out.find(c.inOutput), std::string::npos) << r.out;
  }
  // A directory exists but cannot be read as a script, so it must be refused just as a missing
  // file is.
  const std::string folder = tempDir("a_folder");
  const std::pair<std::string, std::string> options[] = {
      {"--headless --script " + folder, "cannot read"},
      {"--headless --screenshot --data-dir " + folder, "--screenshot needs a value"},
      {"--headless --script --trace", "--script needs a value"},
      {"--headless --screenshot out.png --at 1e12", "--at needs a time"},
  };
  for (const auto& [args, inOutput] : options) {
    SCOPED_TRACE(args);
    const ProgramRun r = corvalis(args);
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_NE(r.out.find(inOutput), std::string::npos) << r.out;
  }
}

// A script is text of a bounded size, from a file or stdin: what is not (an endless device,
// a binary file, one endless line) is refused with a message saying why, before the game runs.
TEST(Player, ScriptsAreBoundedTextOrRefused) {
  const std::string nul = std::string("wait 0\n") + '\0' + "tap 1 2\n";
  std::string large;
  while (large.size() <= 8u << 20) large += "wait 0\n";
  struct Case {
    std::string what, args, stdinText;
    int status;
    std::string inOutput;
  };
  const Case cases[] = {
      {"an endless device", "--script /dev/zero", "", 2, "/dev/zero:1: a NUL byte"},
      {"a NUL byte from stdin", "--script -", nul, 2, "(stdin):2: a NUL byte"},
      {"a NUL byte in a file", "--script " + script("nul", nul), "", 2, ":2: a NUL byte"},
      {"one endless line", "--script -", "wait 0\n#" + std::string(5000, 'x') + "\n", 2,
       "(stdin):2: a line longer than 4096"},
      {"over 8 MiB from stdin", "--script -", large, 2, "(stdin): larger than 8 MiB"},
      {"just under the limits", "--script -", "#" + std::string(4000, 'x') + "\nwait 0\n", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProgramRun r =
        corvalis("--headless " + c.args + " --data-dir " + tempDir("data"), c.stdinText);
    EXPECT_EQ(r.status, c.status) << r.out.substr(0, 2000);
    EXPECT_NE(r.out.find(c.inOutput), std::string::npos) << r.out.substr(0, 2000);
  }
}

// A rub moves a finger that is down: without one it would move nothing and pass unnoticed.
TEST(Player, ARubWithNoFingerDownIsRefusedWithItsLine) {
  struct Case {
    std::string text;
    int status;
    std::string inOutput;
  };
  const Case cases[] = {
      {"rub 300 300 40 40 5", 2, ":1: rub needs a finger down"},
      {"down 300 300\nup\nrub 300 300 40 40 5", 2, ":3: rub needs a finger down"},
      {"tap 300 300\nrub 300 300 40 40 5", 2, ":2: rub needs a finger down"},
      {"drag 1 1 300 300\nrub 300 300 40 40 5", 2, ":2: rub needs a finger down"},
      {"down 300 300\nrub 300 300 40 40 5\nrub 300 300 40 40 5\nup", 0, ""},
      {"down 300 300\nbackground\nforeground\nrub 300 300 40 40 5\nup", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ProgramRun r = corvalis("--headless --script " + script("rub", c.text + "\n") +
                                  " --data-dir " + tempDir("data"));
    EXPECT_EQ(r.status, c.status) << r.out;
    EXPECT_NE(r.out.find(c.inOutput), std::string::npos) << r.out;
  }
}

TEST(Player, SameScriptAndSeedGiveTheSameTraceByteForByte) {
  const std::string args = "--headless --trace --seed 42 --script " + kNavigation + " --data-dir ";
  // Separate, freshly emptied data directories keep the second run from starting with anything the
  // first one left.
  const ProgramRun a = corvalis(args + tempDir("a"));
  const ProgramRun b = corvalis(args + tempDir("b"));
  ASSERT_EQ(a.status, 0) << a.out;
  EXPECT_EQ(a.out, b.out);
  EXPECT_NE(a.out.find("scene Baby_Bath_Care"), std::string::npos);
  // Every line starts with its simulated time.
  EXPECT_EQ(a.out.rfind("0.000 sound preload \"bring2.mp3\"", 0), 0u);
}

TEST(Player, ACopyOutsideTheBuildFolderStillPlaysWithTheCheckoutsAssets) {
  // A program copied (or built) elsewhere, run from elsewhere, with no CORVALIS_ASSETS: it
  // finds no assets/ beside it and falls back to the checkout it was built from. Its trace is
  // the one the build folder's program gives, without a single missing file.
  const std::string away = tempDir("away");
  std::filesystem::copy_file(std::string(CORVALIS_BINARY_DIR) + "/corvalis", away + "/corvalis");
  const std::string args = " --headless --trace --seed 1 --script " + kNavigation + " --data-dir ";
  const std::string err = away + "/stderr.txt";
  const std::string cmd = "cd " + away + " && env -u CORVALIS_ASSETS ./corvalis" + args + away +
                          "/data 2>" + err;
  std::string out;
  FILE* p = ::popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  const int raw = ::pclose(p);
  std::ifstream errIn(err);
  const std::string errors{std::istreambuf_iterator<char>(errIn), {}};
  ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << errors;
  EXPECT_EQ(errors.find("not found"), std::string::npos) << errors;
  const ProgramRun here = corvalis(args + tempDir("here"));
  EXPECT_EQ(out, here.out.substr(0, here.out.find("\n--stderr--\n")));
}

// The expected numbers fit a 100 x 100 icon centred at (685, 904.5) in a 768 x 1024 design, where
// 904.5 is 949 * (1 - 90 / 1920). Width is 100 * 1080 / 768 = 140, height 100 * 1920 / 1024 = 187,
// left 963.3 - 70.3 = 892, and top, measured downwards, 1920 - 1696 - 93.75 = 130, with fractions
// dropped.
TEST(Player, DeviceAndBannerOptionsReachTheGame) {
  const std::string s = script("icon", "icon on\nwait 7.5\ntap 660 335\nwait 0.1\ntap 523 581\n");
  const ProgramRun r = corvalis("--headless --trace --device 1080x1920 --banner 90 --script " + s +
                                " --data-dir " + tempDir("d"));
  ASSERT_EQ(r.status, 0) << r.out;
  // Level selection places the icon for a 90 px banner on a 1080 x 1920 device.
  EXPECT_NE(r.out.find("ad showIconAd 892 130 140 187"), std::string::npos) << r.out;
}

// These run the game inside the test process, so they can read its globals, clock and parser
// directly instead of searching a program's output.
class Scripts : public GameFixture {};

TEST_F(Scripts, NavigationPlaysThroughInProcessToo) {
  playOk(readQa("navigation.txt"));
  EXPECT_EQ(sceneName(), "Baby_Bath_Care");
  EXPECT_EQ(shared::totalCoins, 120);
}

TEST_F(Scripts, ParseErrorsNameTheirLine) {
  struct Case {
    const char* text;
    int line;
  };
  const Case cases[] = {{"wait", 1},
                        {"tap 1", 1},
                        {"tap 1 2 3", 1},
                        {"\n\nwait -1", 3},
                        {"key home", 1},
                        {"icon maybe", 1},
                        {"expect coins 1.5", 1},
                        {"expect level 3", 1},
                        {"rub 1 2 3 4 2.5", 1},
                        {"drag 1 2 3 4 x", 1},
                        {"banner 9.5", 1},
                        {"wait 1 # fine\nup now", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto parsed = player::parseScript(c.text);
    EXPECT_EQ(parsed.errorLine, c.line) << parsed.error;
    EXPECT_TRUE(parsed.commands.empty());
  }
  const auto ok =
      player::parseScript("# only\n\n  wait 1  # trailing\r\ndrag 1 2 3 4\nrub 1 2 3 4\n");
  ASSERT_TRUE(ok.ok()) << ok.error;
  ASSERT_EQ(ok.commands.size(), 3u);
  EXPECT_EQ(ok.commands[1].numbers.back(), 0.5);  // default drag time
  EXPECT_EQ(ok.commands[2].numbers.back(), 300);  // default rub moves
  EXPECT_EQ(ok.commands[2].line, 5);
}

TEST_F(Scripts, RubSweepsRowsDownAndBackUp) {
  // A 16 x 16 box: three rows of three points, from the top down and back up.
  const auto path = player::rubPath(100, 100, 16, 16, 15);
  const std::vector<std::pair<double, double>> expected{
      {92, 108},  {100, 108}, {108, 108},  // top row, left to right
      {108, 100}, {100, 100}, {92, 100},   // right to left
      {92, 92},   {100, 92},  {108, 92},   // bottom row
      {108, 100}, {100, 100}, {92, 100},   // back up
      {92, 108},  {100, 108}, {108, 108},  // and round again
  };
  EXPECT_EQ(path, expected);
}

TEST_F(Scripts, DragMovesOncePerFrameAndEndsExactlyAtItsPoint) {
  std::vector<eng::Vec2> seen;
  eng::TouchListener l;
  l.onBegan = [&](const eng::Touch& t) { return seen.push_back(t.location), true; };
  l.onMoved = [&](const eng::Touch& t) { seen.push_back(t.location); };
  l.onEnded = [&](const eng::Touch& t) { seen.push_back(t.location); };
  director().input().addTouchListener(layer(), l);
  const double start = now();
  drag(100, 100, 200, 300);
  // The drag takes the default half second, which at 60 frames a second makes the 30 moves counted
  // below.
  EXPECT_NEAR(now() - start, 0.5, 1e-6);
  ASSERT_EQ(seen.size(), 1u + 30u + 1u);  // down, 30 moves, up
  EXPECT_NEAR(seen[1].x, 100 + 100.0 / 30, 1e-3);
  // Index 0 is the press, 1 to 30 are the moves and 31 is the release. The comparison is exact, so
  // the last move must land on the target without rounding drift.
  EXPECT_EQ(seen[30], eng::Vec2(200, 300));
  EXPECT_EQ(seen[31], eng::Vec2(200, 300));
}

TEST_F(Scripts, AdCommandsAndExpectsSpeakToTheRunningGame) {
  auto r = play("banner 90\nicon on\nexpect coins 100\nexpect scene Loading_Screen\n");
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_EQ(Pexora::getBannerHeight(), 90);
  EXPECT_TRUE(Pexora::isIconADLoaded());
  r = play("wait 1\nexpect coins 110\nwait 1\n");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.line, 2);
  EXPECT_EQ(r.message, "expect coins 110: the coin total is 100");
  EXPECT_NEAR(now(), 1, 1e-6);  // the run stopped at the failed line
}

TEST(Player, ScreenshotIsSavedAsPngOrTheRunSaysItCannot) {
  const std::string dir = tempDir("shot");
  // The script ends at 1 s; the run goes on to 5 s for the picture.
  const ProgramRun r = corvalis("--headless --trace --script " + script("s", "wait 1\n") +
                                " --screenshot " + dir + "/x.png --at 5 --data-dir " + dir);
  ASSERT_EQ(r.status, 0) << r.out;
  std::ifstream png(dir + "/x.png", std::ios::binary);
  // Zeroed, so a missing file fails the check below instead of comparing stray bytes. A PNG file
  // has one byte before the letters.
  char magic[8] = {};
  png.read(magic, 8);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  const ProgramRun bad = corvalis("--headless --screenshot /no/such/dir/x.png --at 1");
  EXPECT_EQ(bad.status, 2) << bad.out;
  EXPECT_NE(bad.out.find("cannot write the screenshot"), std::string::npos);
}

TEST(Player, ShowNamesWritesOnTheFramesOnlyAndIsOffByDefault) {
  // The same run with and without the overlay: the same trace line for line, a frame that
  // differs (the names drawn over the pictures), and the help says how to ask for it.
  auto run = [](const std::string& name, const std::string& extra) {
    const std::string dir = tempDir(name);
    ProgramRun r = corvalis("--headless --trace --seed 1 --script " + kNavigation + " --screenshot " + dir +
                            "/f.png --at 12 --data-dir " + dir + extra);
    std::ifstream png(dir + "/f.png", std::ios::binary);
    // Stream buffer iterators copy each byte as it is, where formatted reading would skip those
    // that look like white space.
    std::string bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
    return std::pair{r, bytes};
  };
  const auto [plain, plainFrame] = run("plain", "");
  const auto [named, namedFrame] = run("named", " --show-names");
  // A second plain run shows that frames repeat exactly; without it, the difference from the named
  // frame could be chance variation.
  const auto [again, againFrame] = run("again", "");
  ASSERT_EQ(plain.status, 0) << plain.out;
  ASSERT_EQ(named.status, 0) << named.out;
  EXPECT_EQ(plain.out, named.out);
  // A file that could not be read gives an empty string, and two of those would pass the equality
  // check below.
  ASSERT_FALSE(plainFrame.empty());
  EXPECT_NE(plainFrame, namedFrame);
  EXPECT_EQ(plainFrame, againFrame);
  EXPECT_NE(corvalis("--help").out.find("--show-names"), std::string::npos);
}
