// The corvalis program: plays the game headless from an input script, with a trace of what
// happens and screenshots. See usageText() in Options.cpp.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Trace.h"
#include "engine/core/Director.h"
#include "engine/media/Assets.h"
#include "engine/render/PictureNames.h"
#include "engine/media/TextureCache.h"
#include "engine/render/Renderer.h"
#include "game/Assembly.h"
#include "tools/player/Autoplay.h"
#include "tools/player/Options.h"
#include "tools/player/Script.h"
#include "tools/player/ScriptRecorder.h"
#include "tools/player/Session.h"
#include "tools/player/Windowed.h"

namespace {

constexpr int kOk = 0, kExpectFailed = 1, kBadInput = 2;

int fail(const std::string& message) {
  std::fprintf(stderr, "corvalis: %s\n", message.c_str());
  return kBadInput;
}

// Reads at most one byte more than a script may hold: enough for the parser to refuse a
// longer one, and an endless source (a device, a pipe that never closes) ends there.
bool readAtMost(std::istream& in, std::string& text) {
  text.resize(player::kLongestScript + 1);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  return !in.bad();
}

bool readScript(const std::string& path, std::string& text) {
  if (path == "-") return readAtMost(std::cin, text);
  // A folder opens as a stream on some systems and reads as empty: that is no script.
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  return readAtMost(in, text);
}

// $CORVALIS_ASSETS and the folders beside the program come first; a program built or copied
// outside the checkout falls back to the assets of the source tree it was built from. False
// when there is no asset folder at all: the game would only say "not found" for every file.
bool findAssets() {
#ifdef CORVALIS_SOURCE_ASSETS
  eng::assets::addFallbackFolder(CORVALIS_SOURCE_ASSETS);
#endif
  nameProductFolders();
  return !eng::assets::searchPath().empty();
}

// Saves one frame: the first one at or after `at`, or the last one of the run.
class Screenshot {
 public:
  Screenshot(std::string path, std::optional<double> at) : path_(std::move(path)), at_(at) {}
  void afterFrame() {
    if (!taken_ && at_ && eng::Director::get()->time() + 1e-6 >= *at_) take();
  }
  bool finish(player::Session& session) {
    if (taken_) return ok_;
    if (at_ && !session.hasEnded()) {
      const double left = *at_ - eng::Director::get()->time();
      if (left > 0) session.runner().advance(left);
    }
    if (!taken_) take();
    return ok_;
  }

 private:
  void take() {
    taken_ = true;
    eng::Scene* scene = eng::Director::get()->runningScene();
    ok_ = scene && eng::render::renderToPNG(scene, path_);
  }
  std::string path_;
  std::optional<double> at_;
  bool taken_ = false, ok_ = false;
};

// The pictures each screen asked for, as lines of a C++ table: {"screen", "picture"},
bool writePictureList(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  out << "// Made by: corvalis --headless --autoplay --seed 1 --picture-list "
         "screens/ScreenPictures.inc\n"
         "// The pictures each screen asks for, in the order it first does; do not edit.\n";
  for (const auto& [screen, picture] : eng::TextureCache::get()->recordedUses())
    out << "{\"" << screen << "\", \"" << picture << "\"},\n";
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  player::Options opts;
  std::string error;
  std::vector<std::string> args(argv + 1, argv + argc);
  player::WindowedOptions windowed;
  if (!player::takeWindowedOptions(args, windowed, error) ||
      !player::parseOptions(args, opts, error))
    return fail(error + " (see corvalis --help)");
  if (opts.help) {
    std::fputs(player::usageText(), stdout);
    std::fputs(player::windowedUsageText(), stdout);
    return kOk;
  }

  std::string scriptName = "(no script)";
  player::ParsedScript script;
  if (opts.scriptPath) {
    scriptName = *opts.scriptPath == "-" ? "(stdin)" : *opts.scriptPath;
    std::string text;
    if (!readScript(*opts.scriptPath, text)) return fail("cannot read the script " + scriptName);
    script = player::parseScript(text);
    if (!script.ok()) return fail(script.errorText(scriptName));
  }

  if (!findAssets())
    return fail("no asset folder found: put the game's assets/ folder beside the program or "
                "name it in CORVALIS_ASSETS");
  eng::render::setPictureNamesShown(opts.showNames);
  if (opts.trace) eng::trace::toStream(stdout);
  std::function<int(player::Session&)> play;
  if (opts.autoplay)
    play = [](player::Session& s) { return player::runAutoplay(s, player::findQaDir(), std::cerr); };
  else if (opts.scriptPath)
    play = player::playScript(script.commands, scriptName);
  if (!opts.headless) return player::runWindowed(opts, windowed, play);

  if (opts.recordPath && !opts.session.seed) opts.session.seed = player::ScriptRecorder::chooseSeed();
  player::Session session(opts.session);
  player::ScriptRecorder recorder(session);
  if (opts.recordPath && !recorder.create(*opts.recordPath, error)) return fail(error);
  std::optional<Screenshot> shot;
  if (opts.screenshotPath) {
    shot.emplace(*opts.screenshotPath, opts.screenshotAt);
    eng::Director::get()->setAfterFrame([&shot] { shot->afterFrame(); });
  }
  if (opts.pictureListPath) eng::TextureCache::get()->recordUses(true);
  if (!session.launch()) return fail("the game did not launch");
  if (recorder.recording()) {
    recorder.start();
    session.setRecorder(&recorder);
  }

  if (opts.autoplay) {
    int status = play(session);
    if (shot && !shot->finish(session) && status == kOk) status = kBadInput;
    if (opts.pictureListPath && !writePictureList(*opts.pictureListPath))
      status = fail("cannot write the picture list " + *opts.pictureListPath);
    recorder.finish();
    eng::trace::setSink({});
    return status;
  }
  const player::ScriptResult result = player::runScript(script.commands, session);

  int status = kOk;
  if (!result.ok) {
    std::fprintf(stderr, "%s:%d: %s\n", scriptName.c_str(), result.line, result.message.c_str());
    status = result.badInput ? kBadInput : kExpectFailed;
  }
  if (shot && !shot->finish(session)) {
    std::fprintf(stderr, "corvalis: cannot write the screenshot %s\n",
                 opts.screenshotPath->c_str());
    if (status == kOk) status = kBadInput;
  }
  if (opts.pictureListPath && !writePictureList(*opts.pictureListPath))
    status = fail("cannot write the picture list " + *opts.pictureListPath);
  recorder.finish();  // after the screenshot, which may run the game on to its time
  eng::trace::setSink({});
  return status;
}
