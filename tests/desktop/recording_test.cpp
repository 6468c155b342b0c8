// A person's play in the window, written down with --record, plays again headless to the same
// trace. The person here is events pushed into the window's event queue from another thread,
// as the mouse, keyboard and window manager would put them there, while the window plays the
// game at real speed; the pushes wait on the trace for the screen they are meant for.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Trace.h"
#include "tools/player/Options.h"
#include "tools/player/Windowed.h"

namespace fs = std::filesystem;

namespace {

std::string joined(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& l : v) s += l + "\n";
  return s;
}

// The trace of the windowed run, kept as it comes (on the game's thread) and watched by the
// thread that plays the person.
class TraceWatch {
 public:
  void add(std::string_view line) {
    std::lock_guard lock(mutex_);
    lines_.emplace_back(line);
    changed_.notify_all();
  }
  // Waits until a line containing `text` has come (false after `seconds` of real time).
  bool waitFor(const std::string& text, double seconds = 30) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::duration<double>(seconds), [&] {
      for (const auto& l : lines_)
        if (l.find(text) != std::string::npos) return true;
      return false;
    });
  }
  std::vector<std::string> lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> lines_;
};

// A person at a 768 x 1024 window over a 768 x 1024 device: window pixels are design points
// with y turned down.
class Person {
 public:
  void pause(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  }
  void press(float x, float y) { button(SDL_MOUSEBUTTONDOWN, x, y); }
  void release(float x, float y) { button(SDL_MOUSEBUTTONUP, x, y); }
  void slide(float x, float y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = 0;
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = int(x);
    e.motion.y = int(1024 - y);
    SDL_PushEvent(&e);
  }
  void click(float x, float y) {
    press(x, y);
    pause(0.05);
    release(x, y);
  }
  // Back and forth over a box, one small step about every frame, as a child rubs.
  void rub(float x, float y, float w, int steps) {
    for (int i = 0; i < steps; ++i) {
      const float t = float(i % 20) / 19;
      slide(x - w / 2 + w * (i / 20 % 2 ? 1 - t : t), y + float(i % 7) - 3);
      pause(0.016);
    }
  }
  void backKey() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    SDL_PushEvent(&e);
  }
  void focus(bool gained) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
  }
  void close() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
  }

 private:
  void button(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = int(x);
    e.button.y = int(1024 - y);
    SDL_PushEvent(&e);
  }
};

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// The value after "# NAME " in the recording's header.
std::string headerValue(const std::string& recording, const std::string& name) {
  for (const auto& l : splitLines(recording))
    if (l.rfind("# " + name + " ", 0) == 0) return l.substr(name.size() + 3);
  return {};
}

class RecordingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (ctest runs it under Xvfb)";
    dir_ = fs::temp_directory_path() / ("corvalis_recording_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    if (!dir_.empty() && !HasFailure()) fs::remove_all(dir_);
  }

  // Plays the game in the window, recorded, with `person` pushing events meanwhile; returns
  // the window's trace. No seed is given: the recording must choose one and write it down.
  std::vector<std::string> playInWindow(const std::function<void(Person&, TraceWatch&)>& person) {
    player::Options options;
    options.trace = true;
    options.recordPath = (dir_ / "recording.txt").string();
    options.session.dataDir = (dir_ / "window-data").string();
    options.session.device = {768, 1024};
    player::WindowedOptions window;
    window.quitAfter = 90;  // a person who got stuck: the test still ends
    TraceWatch watch;
    eng::trace::setSink([&](std::string_view line) { watch.add(line); });
    std::thread thread([&] {
      Person p;
      person(p, watch);
    });
    const int status = player::runWindowed(options, window, {});
    thread.join();
    eng::trace::setSink({});
    EXPECT_EQ(status, 0);
    return watch.lines();
  }

  // The recording played headless as its header says, through the program; its trace.
  std::vector<std::string> replayHeadless(const std::string& recording) {
    const std::string seed = headerValue(recording, "seed"),
                      device = headerValue(recording, "device"),
                      banner = headerValue(recording, "banner");
    EXPECT_FALSE(seed.empty());
    EXPECT_EQ(device, "768x1024");
    const fs::path out = dir_ / "replay.txt";
    const std::string command = std::string(CORVALIS_BINARY_DIR) + "/corvalis --headless --script '" +
                                (dir_ / "recording.txt").string() + "' --seed " + seed +
                                " --device " + device + " --banner " + banner + " --data-dir '" +
                                (dir_ / "replay-data").string() + "' --trace > '" + out.string() +
                                "' 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return splitLines(readFile(out));
  }

  fs::path dir_;
};

// From the loading screen to the spa through the title and level selection, the cream rubbed
// on with the mouse (many small moves, some frames two, some none), then back to the title
// and out by the back key.
TEST_F(RecordingTest, APersonsRunInTheWindowReplaysHeadlessToTheSameTrace) {
  auto window = playInWindow([](Person& p, TraceWatch& t) {
    ASSERT_TRUE(t.waitFor("scene Loading_Screen"));
    p.pause(8.5);  // the play button has dropped in by 7 s
    p.click(660, 335 * 934.f / 1024);
    ASSERT_TRUE(t.waitFor("scene mainScreen"));
    p.pause(3.5);  // the title's overlay advertisement closes by itself after 3 s
    p.click(523, 581 * 934.f / 1024);
    ASSERT_TRUE(t.waitFor("scene levelScreen"));
    p.pause(1.5);
    p.click(386, 703 * 934.f / 1024);
    p.pause(3.5);
    p.click(217, 660 * 934.f / 1024);
    ASSERT_TRUE(t.waitFor("scene Spa_View"));
    p.pause(3);
    p.press(629, 89 * 934.f / 1024);
    p.pause(0.1);
    p.rub(344, 673 * 934.f / 1024, 40, 240);
    p.release(344, 673 * 934.f / 1024);
    p.pause(1);
    p.backKey();  // the exit pop-up; yes goes to level selection
    p.pause(1);
    p.click(132, 80 * 934.f / 1024);
    ASSERT_TRUE(t.waitFor("scene levelScreen", 10));
    p.pause(1);
    p.backKey();
    ASSERT_TRUE(t.waitFor("scene mainScreen", 10));
    p.pause(3.5);  // the overlay advertisement again, which a back key would only close
    p.backKey();
    if (!t.waitFor("engine end", 10)) p.close();
  });
  const std::string recording = readFile(dir_ / "recording.txt");
  ASSERT_NE(recording.find("# end of the recording"), std::string::npos);
  EXPECT_GT(std::count(recording.begin(), recording.end(), '\n'), 200) << "the rub's moves";
  EXPECT_NE(recording.find("key back"), std::string::npos);
  ASSERT_NE(joined(window).find("scene Spa_View"), std::string::npos) << "the clicks landed";
  EXPECT_EQ(joined(replayHeadless(recording)), joined(window)) << recording;
}

// Into the spa; the back key's exit pop-up and its no; the window losing the focus (the app
// goes to the background) and getting it back; a tool held while the focus goes (the touch is
// taken away); the menu's pop-up and its yes; out by the back key.
TEST_F(RecordingTest, ARunThroughTheExitPopUpAndTheBackgroundReplaysHeadless) {
  constexpr float kSquash = 934.f / 1024;  // under the person's 90-pixel banner
  auto window = playInWindow([&](Person& p, TraceWatch& t) {
    ASSERT_TRUE(t.waitFor("scene Loading_Screen"));
    p.pause(8.5);
    p.click(660, 335 * kSquash);
    ASSERT_TRUE(t.waitFor("scene mainScreen"));
    p.pause(3.5);
    p.click(523, 581 * kSquash);
    ASSERT_TRUE(t.waitFor("scene levelScreen"));
    p.pause(1.5);
    p.click(386, 703 * kSquash);
    p.pause(3.5);
    p.click(217, 660 * kSquash);
    ASSERT_TRUE(t.waitFor("scene Spa_View"));
    p.pause(2);
    p.backKey();
    p.pause(1);
    p.click(636, 80 * kSquash);  // no: the level goes on
    p.pause(0.5);
    p.focus(false);
    p.pause(1);
    p.focus(true);
    p.pause(2);
    p.press(629, 89 * kSquash);  // the cream jar, held while the app leaves
    p.pause(0.1);
    p.rub(344, 673 * kSquash, 40, 30);
    p.focus(false);
    p.pause(0.5);
    p.release(344, 673 * kSquash);  // the window has no focus: the game hears no up
    p.focus(true);
    p.pause(1.5);
    p.click(197, 951 * kSquash);  // the menu button: the pop-up again, and yes
    p.pause(1);
    p.click(132, 80 * kSquash);
    ASSERT_TRUE(t.waitFor("scene levelScreen", 10));
    p.pause(1);
    p.backKey();
    ASSERT_TRUE(t.waitFor("scene mainScreen", 10));
    p.pause(3.5);
    p.backKey();
    if (!t.waitFor("engine end", 10)) p.close();
  });
  const std::string recording = readFile(dir_ / "recording.txt");
  ASSERT_NE(recording.find("# end of the recording"), std::string::npos);
  EXPECT_NE(recording.find("\nbackground\nwait"), std::string::npos) << recording;
  EXPECT_NE(recording.find("\nforeground\n"), std::string::npos) << recording;
  EXPECT_NE(recording.find("up\nbackground"), std::string::npos)
      << "the touch the app left under the finger ends before it goes\n" << recording;
  const std::string trace = joined(window);
  EXPECT_NE(trace.find("engine pause"), std::string::npos) << "the pop-up opened";
  EXPECT_NE(trace.find("engine stop"), std::string::npos) << "the app went to the background";
  EXPECT_NE(trace.find("engine start"), std::string::npos) << "and came back";
  ASSERT_NE(trace.find("scene Spa_View"), std::string::npos) << "the clicks landed";
  EXPECT_EQ(joined(replayHeadless(recording)), trace) << recording;
}

}  // namespace
