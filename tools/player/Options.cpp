/*
 * Turns the command-line words into an Options value and holds the help text that goes with them.
 * parseOptions walks the words once from left to right, stores a setting as soon as its value has
 * passed the checks, and stops at the first bad one with a message in error. The helpers above it
 * accept a word only when the whole of it is a number. Rules that join two options wait until the
 * walk is over, so the options can come in any order.
 */
#include "tools/player/Options.h"

#include <charconv>
#include <cmath>

namespace player {
namespace {

// A day of simulated time: far more than any run needs, and few enough frames to count.
constexpr double kLongestRun = 86400;

// from_chars stops at the first character that does not fit, so the end pointer has to be compared
// too: "12px" parses as 12 but stops at the p and is refused. Empty text, a leading plus or space,
// and a number too big for long long fail as well. A minus sign is accepted, so callers check the
// range themselves.
bool toInt64(const std::string& s, long long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

bool toDouble(const std::string& s, double& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // from_chars also reads "inf" and "nan". NaN has to be stopped here, because it is neither below
  // 0 nor above the limit and would pass the caller's range check.
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// "1080x1920": both sides whole, positive and of a sane size.
bool toDevice(const std::string& s, eng::Size& out) {
  const auto x = s.find('x');
  if (x == std::string::npos) return false;
  long long w = 0, h = 0;
  // The split is at the first x, so in "10x20x30" the second part is "20x30" and fails as a
  // number. "x1920" fails too, since its first part is empty.
  if (!toInt64(s.substr(0, x), w) || !toInt64(s.substr(x + 1), h)) return false;
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
  // Written only after both sides have passed, so a refused size leaves the old one in place.
  // Whole numbers up to 16384 are exact as floats.
  out = {static_cast<float>(w), static_cast<float>(h)};
  return true;
}

}  // namespace

// out is not reset first: options that are not given keep the values the caller passed in, a
// repeated option takes its last value, and after a false return the settings before the bad word
// are already stored.
bool parseOptions(const std::vector<std::string>& args, Options& out, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // An option's value is the next word, unless that word is itself an option: then the
    // value was left out ("--screenshot --data-dir d" must not save to a file "--data-dir").
    auto value = [&](std::string& v) {
      // rfind with position 0 tests only the start of the word. A single dash passes, which
      // "--script -" needs, and so does "-5", which then gets the option's own range message.
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
        error = a + " needs a value";
        return false;
      }
      // Moving i on here keeps the loop from reading the value as an option of its own.
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      // Parsing goes on after help, so a bad word later on the line still makes the call fail.
      out.help = true;
    } else if (a == "--headless") {
      out.headless = true;
    } else if (a == "--autoplay") {
      out.autoplay = true;
    } else if (a == "--trace") {
      out.trace = true;
    } else if (a == "--parental-gate") {
      out.session.parentalGate = true;
    } else if (a == "--locale") {
      if (!value(v)) return false;
      out.session.locale = v;
    } else if (a == "--show-names") {
      out.showNames = true;
    } else if (a == "--script") {
      if (!value(v)) return false;
      out.scriptPath = v;
    } else if (a == "--record") {
      if (!value(v)) return false;
      // An empty word gets through value(), so options that need a real path refuse it here. The
      // comma sets the message first and then returns false.
      if (v.empty()) return error = "--record needs a file", false;
      out.recordPath = v;
    } else if (a == "--seed") {
      long long seed = 0;
      if (!value(v)) return false;
      // The seed is read as a signed number, so the largest one accepted is 9223372036854775807.
      // With negatives refused, the cast below keeps the value.
      if (!toInt64(v, seed) || seed < 0)
        return error = "--seed needs a whole number of 0 or more", false;
      out.session.seed = static_cast<uint64_t>(seed);
    } else if (a == "--device") {
      if (!value(v)) return false;
      if (!toDevice(v, out.session.device))
        return error = "--device needs WxH in pixels, like 1080x1920", false;
    } else if (a == "--banner") {
      long long px = 0;
      if (!value(v)) return false;
      // Both ends are allowed, and the upper one also keeps the cast to int from losing anything.
      if (!toInt64(v, px) || px < 0 || px > 16384)
        return error = "--banner needs pixels, 0 or more", false;
      out.session.bannerPx = static_cast<int>(px);
    } else if (a == "--data-dir") {
      if (!value(v)) return false;
      if (v.empty()) return error = "--data-dir needs a folder", false;
      out.session.dataDir = v;
    } else if (a == "--screenshot") {
      if (!value(v)) return false;
      if (v.empty()) return error = "--screenshot needs a file", false;
      out.screenshotPath = v;
    } else if (a == "--picture-list") {
      if (!value(v)) return false;
      if (v.empty()) return error = "--picture-list needs a file", false;
      out.pictureListPath = v;
    } else if (a == "--at") {
      double t = 0;
      if (!value(v)) return false;
      if (!toDouble(v, t) || t < 0 || t > kLongestRun)
        return error = "--at needs a time in seconds, from 0 to a day", false;
      out.screenshotAt = t;
    } else {
      // A stray word with no dashes ends up here as well.
      return error = "unknown option: " + a, false;
    }
  }
  // Checked after the loop because --at may come before its --screenshot.
  if (out.screenshotAt && !out.screenshotPath) return error = "--at goes with --screenshot", false;
  if (out.autoplay && out.scriptPath) return error = "--autoplay plays its own scripts; leave out --script", false;
  return true;
}

// The text is a literal, so the pointer stays valid for the whole run and must not be freed. It is
// kept by hand: an option or limit changed in parseOptions has to be changed here too.
const char* usageText() {
  return R"(usage: corvalis [options]

  --autoplay             play the whole game from launch, every level with a solution script
                         in qa/, through the level chain (in the window unless --headless)
  --headless             no window, no sound device, a virtual clock (as fast as it runs)
  --script FILE|-        feed input from a script (- reads standard input); exits when it ends
  --trace                print every observable event to standard output, one a line
  --record FILE          write the run down as a script (with the seed, device and banner it
                         needs at the top) that plays it again exactly; a seed is chosen
                         when none is given
  --seed N               seed every random source (default: from the operating system)
  --device WxH           the simulated device size in pixels (default 768x1024)
  --banner PX            the ad service's top banner height in device pixels (default 0)
  --data-dir DIR         where the key-value store lives (default: the user's data folder)
  --screenshot FILE      save a frame as PNG (works headless)
  --at T                 ... the frame at simulated time T seconds (default: the last frame);
                         the run goes on until T if the script ends earlier
  --parental-gate        the grown-ups' gate before the more-games page and the parents'
                         corner: on for a person in the window, off for --script and
                         --autoplay unless this is given
  --locale LANG          the device's language (fr-FR, de, pt_BR; default: LC_ALL,
                         LC_MESSAGES or LANG): the voices' and the gate's language
  --show-names           draw each picture's file name small at its place, on top of every
                         frame (window and screenshots); changes nothing else, nor the trace
  --picture-list FILE    write down the pictures each screen asked for, in order (headless;
                         with --autoplay --seed 1 it makes screens/ScreenPictures.inc)
  --help                 this text

Headless without --script, the run ends right after the launch (or at --at, for a
screenshot).

A script is text (no NUL bytes) of at most 8 MiB, each line at most 4096 characters.
Script commands, one a line, # starts a comment; points are design points of the 768 x 1024
portrait space (origin bottom-left, y up); time passes in whole frames of 1/60 s:
  wait S                 advance S seconds
  tap X Y                touch down, one frame, touch up
  down X Y | move X Y | up
  drag X1 Y1 X2 Y2 [S]   down, one move a frame for S seconds (default 0.5) ending at X2 Y2, up
  rub X Y W H [N]        N moves (default 300), one a frame, row by row over the W x H box
                         centred at X Y (8 units apart); the finger must already be down
                         (a down line before it, no up since), else exit 2 naming the line
  key back               the device back key
  background | foreground  the app leaves / comes back
  banner PX              the ad service reports a top banner of PX pixels from now on
  icon on|off            the ad service reports the icon advertisement loaded or not
  expect scene NAME      the running screen's layer class is NAME, else exit 1
  expect coins N         the coin total is N, else exit 1

Exit status: 0 when the run ends normally (the script ends, or the game closes itself);
1 when an expect fails (stderr names the script line); 2 for a bad command line, an
unreadable, malformed or oversized script, a rub with no finger down, no asset folder at
all, or a screenshot that cannot be written. Assets are read from $CORVALIS_ASSETS, assets/
beside the program or up to three folders above it, assets/ in the working folder, and last
the checkout the program was built from.
)";
}

}  // namespace player
