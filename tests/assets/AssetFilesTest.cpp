// Every row of the asset manifest has its file in assets/, and every file opens as its kind.
// Each test collects all the faulty files so that one run names every one of them.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "Manifest.h"
#include "engine/media/TextureCache.h"

namespace fs = std::filesystem;
using asset_test::Row;

namespace {

// Copies the manifest rows of one kind, in manifest order. The comparison is exact, and a kind
// without rows gives an empty list, so a loop over it runs no checks.
std::vector<Row> rowsOf(const std::string& kind) {
  std::vector<Row> out;
  for (const Row& r : asset_test::readManifest())
    if (r.kind == kind) out.push_back(r);
  return out;
}

std::string path(const Row& r) { return asset_test::assetsDir() + "/" + r.name; }

// Puts a line break before each item, not between items, so the list starts on its own line under
// the message it is streamed after. An empty list gives an empty string.
std::string join(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& x : v) s += "\n  " + x;
  return s;
}

// Binary mode and stream-buffer iterators keep every byte, whitespace included. A file that cannot
// be opened gives an empty vector, which the sound test then reports as a stream of 0 frames.
std::vector<unsigned char> slurp(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(AssetManifest, NamesEachFileOfTheFolderExactlyOnce) {
  std::set<std::string> listed, dupes;
  // A set insert reports false in its second member when the name is already there, so a name
  // listed three times still shows up once in the duplicates.
  for (const Row& r : asset_test::readManifest())
    if (!listed.insert(r.name).second) dupes.insert(r.name);
  EXPECT_TRUE(dupes.empty()) << "listed twice:" << join({dupes.begin(), dupes.end()});

  // The comparison runs both ways: first each manifest name is looked up on disk, then each file
  // on disk is looked up among the names.
  std::vector<std::string> missing, stray;
  for (const auto& name : listed)
    if (!fs::is_regular_file(asset_test::assetsDir() + "/" + name)) missing.push_back(name);
  for (const auto& e : fs::recursive_directory_iterator(asset_test::assetsDir())) {
    if (!e.is_regular_file()) continue;
    // Subfolders are walked too, so the name is taken relative to the assets folder. The generic
    // form uses forward slashes on every platform, to match manifest names such as
    // web/icon-maskable-512.png.
    std::string rel = fs::relative(e.path(), asset_test::assetsDir()).generic_string();
    if (!listed.count(rel)) stray.push_back(rel);
  }
  EXPECT_TRUE(missing.empty()) << "in the manifest but not in assets/:" << join(missing);
  EXPECT_TRUE(stray.empty()) << "in assets/ but not in the manifest:" << join(stray);
}

TEST(AssetManifest, KnowsOnlyFileKindsTheGeneratorMakes) {
  static const std::set<std::string> kinds = {"picture", "sound", "particle", "font", "licence"};
  std::vector<std::string> bad;
  for (const Row& r : asset_test::readManifest()) {
    if (!kinds.count(r.kind)) bad.push_back(r.name + ": kind " + r.kind);
    // Only pictures need a size here; rows of other kinds may leave width and height at zero. The
    // checks are independent, so one row can add several complaints.
    if (r.kind == "picture" && (r.width <= 0 || r.height <= 0)) bad.push_back(r.name + ": no size");
    if (r.what.empty()) bad.push_back(r.name + ": says nothing of what it shows");
  }
  EXPECT_TRUE(bad.empty()) << join(bad);
}

TEST(AssetPictures, DecodeAtTheManifestSizeWithTransparencyAroundShapes) {
  // IMG_Init returns a mask of the formats that are ready, so the PNG bit is tested rather than
  // the whole value.
  ASSERT_NE(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, 0) << IMG_GetError();
  std::vector<std::string> bad;
  for (const Row& r : rowsOf("picture")) {
    // Read as the game reads it: a file that stores only the box inside its clear margins is
    // the whole picture with those margins put back.
    std::string why;
    eng::TexturePtr t = eng::loadTextureFile(path(r), r.name, &why);
    if (!t) {
      bad.push_back(r.name + ": " + why);
      continue;
    }
    if (t->width() != r.width || t->height() != r.height)
      bad.push_back(r.name + ": " + std::to_string(t->width()) + " x " + std::to_string(t->height()) +
                    ", manifest says " + std::to_string(r.width) + " x " + std::to_string(r.height));
    // Everything but the backgrounds is a shape on a see-through canvas, save the few covers
    // drawn to hide all below them edge to edge, and the page's icon that a phone cuts to its
    // own shape (it must fill the square).
    static const std::set<std::string> covers = {"curtain.png", "black_screen.png", "panel_paint.png",
                                                 "web/icon-maskable-512.png"};
    // rfind with start position 0 can match only at the beginning, which makes it a prefix test on
    // the draw recipe.
    if (r.draw.rfind("bg:", 0) != 0 && !covers.count(r.name)) {
      // One pixel with alpha below 255 is enough, and both loops stop at the first one found.
      bool clear = false;
      for (int y = 0; y < t->height() && !clear; ++y)
        for (int x = 0; x < t->width() && !clear; ++x) clear = t->pixel(x, y).a < 255;
      if (!clear) bad.push_back(r.name + ": no transparent pixel");
    }
  }
  IMG_Quit();
  EXPECT_TRUE(bad.empty()) << join(bad);
}

namespace {

// Length in samples of an MPEG audio layer III frame header at p, or 0 when p holds none.
struct Mp3Frame {
  // Size of the whole frame, header included, so adding it to a frame's offset gives the offset of
  // the next. Zero means that no frame was recognised.
  size_t bytes = 0;
  int samples = 0, rate = 0, channels = 0;
};

Mp3Frame mp3Frame(const unsigned char* p, size_t left) {
  Mp3Frame f;
  // A header takes four bytes and begins with eleven set bits: all of the first byte and the top
  // three of the second.
  if (left < 4 || p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return f;
  int version = (p[1] >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
  int layer = (p[1] >> 1) & 3;    // 1: layer III
  int bitIndex = p[2] >> 4, rateIndex = (p[2] >> 2) & 3, padding = (p[2] >> 1) & 1;
  // Refuses the reserved version, other layers, the free-format and invalid bit rates and the
  // reserved sample rate. This also keeps the table lookups below in range: the bit rate tables
  // end at index 14 and the rate table at 2.
  if (version == 1 || layer != 1 || bitIndex == 0 || bitIndex == 15 || rateIndex == 3) return f;
  static const int v1[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
  static const int v2[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
  static const int rates[] = {44100, 48000, 32000};
  int kbps = version == 3 ? v1[bitIndex] : v2[bitIndex];
  // The table holds MPEG-1 rates; MPEG-2 halves them and MPEG-2.5 quarters them, so 44100 becomes
  // 22050 or 11025.
  f.rate = rates[rateIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
  f.samples = version == 3 ? 1152 : 576;
  // Integer division drops the fraction, as the format expects. For MPEG-1 at 128 kbps and 44100
  // Hz: 144 * 128 * 1000 / 44100 gives 417, or 418 with the padding byte.
  f.bytes = static_cast<size_t>(f.samples / 8 * kbps * 1000 / f.rate + padding);
  // Channel mode 3 is mono; the other three modes all carry two channels.
  f.channels = (p[3] >> 6) == 3 ? 1 : 2;
  return f;
}

}  // namespace

TEST(AssetSounds, AreUnbrokenMonoMp3StreamsOfFittingLength) {
  std::vector<std::string> bad;
  for (const Row& r : rowsOf("sound")) {
    std::vector<unsigned char> data = slurp(path(r));
    size_t at = 0;
    // Skips a leading ID3v2 tag: ten header bytes plus a size stored seven bits to a byte. Size
    // bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257, so the audio starts at 267.
    if (data.size() > 10 && data[0] == 'I' && data[1] == 'D' && data[2] == '3')
      at = 10 + ((data[6] & 0x7F) << 21 | (data[7] & 0x7F) << 14 | (data[8] & 0x7F) << 7 | (data[9] & 0x7F));
    size_t end = data.size();
    // An ID3v1 tag is the last 128 bytes of a file and starts with TAG; it is cut off so that the
    // frames must end exactly where it begins.
    if (end >= 128 && data[end - 128] == 'T' && data[end - 127] == 'A' && data[end - 126] == 'G') end -= 128;
    long samples = 0;
    int frames = 0, rate = 0, stereo = 0;
    // Steps from frame to frame with no search for the next sync. At a bad header or a frame
    // running past the end, the offset stays where the trouble is and goes into the message.
    while (at < end) {
      Mp3Frame f = mp3Frame(data.data() + at, end - at);
      if (f.bytes == 0 || at + f.bytes > end) break;
      samples += f.samples;
      rate = f.rate;
      stereo += f.channels == 2;
      at += f.bytes;
      ++frames;
    }
    // Leftover bytes and a cut last frame both leave the offset short of the end. Passing this
    // check also means that a frame set the rate, so the division below cannot be by zero.
    if (frames < 3 || at != end) {
      bad.push_back(r.name + ": not a whole MP3 stream (" + std::to_string(frames) + " frames, stopped at byte " +
                    std::to_string(at) + " of " + std::to_string(end) + ")");
      continue;
    }
    // At 44100 Hz an MPEG-1 frame lasts 1152 / 44100 s, so an effect of 76 frames (1.985 s) passes
    // the two-second limit and one of 77 (2.011 s) does not.
    double seconds = static_cast<double>(samples) / rate;
    bool music = r.draw.rfind("music:", 0) == 0;
    if (music ? (seconds < 8 || seconds > 15.5) : seconds > 2.0)
      bad.push_back(r.name + ": " + std::to_string(seconds) + " s is too " + (seconds > 2 ? "long" : "short"));
    if (stereo) bad.push_back(r.name + ": stereo (mono keeps the pack small)");
  }
  EXPECT_TRUE(bad.empty()) << join(bad);
}

TEST(AssetSounds, DecodeWithTheGamesAudioLibrary) {
  // The desktop backend plays effects and music through SDL_mixer; the dummy driver needs no device.
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  // The driver is chosen during this call, so the variable has to be set before it. The final 0
  // above leaves a driver already named in the environment in force.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  Mix_Init(MIX_INIT_MP3);
  // The device must be open before any chunk is loaded, because Mix_LoadWAV converts samples to
  // the device's format.
  ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
  std::vector<std::string> bad;
  for (const Row& r : rowsOf("sound")) {
    if (Mix_Chunk* chunk = Mix_LoadWAV(path(r).c_str())) {
      if (chunk->alen == 0) bad.push_back(r.name + ": decodes to silence of no length");
      Mix_FreeChunk(chunk);
    } else {
      bad.push_back(r.name + ": " + Mix_GetError());
    }
    // Music rows are loaded a second time through Mix_LoadMUS, since SDL_mixer handles streamed
    // music separately from chunks decoded whole.
    if (r.draw.rfind("music:", 0) == 0) {
      if (Mix_Music* music = Mix_LoadMUS(path(r).c_str()))
        Mix_FreeMusic(music);
      else
        bad.push_back(r.name + " as music: " + Mix_GetError());
    }
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  EXPECT_TRUE(bad.empty()) << join(bad);
}

TEST(AssetParticles, ArePropertyListsWithTheKeysAndATextureOfThePack) {
  static const char* required[] = {
      "maxParticles", "duration", "emitterType", "gravityx", "gravityy", "speed", "speedVariance", "angle",
      "angleVariance", "particleLifespan", "particleLifespanVariance", "startParticleSize",
      "startParticleSizeVariance", "finishParticleSize", "startColorRed", "startColorGreen", "startColorBlue",
      "startColorAlpha", "startColorVarianceRed", "finishColorRed", "finishColorGreen", "finishColorBlue",
      "finishColorAlpha", "sourcePositionVariancex", "sourcePositionVariancey", "radialAcceleration",
      "tangentialAcceleration", "maxRadius", "minRadius", "rotatePerSecond", "textureFileName",
      "blendFuncSource", "blendFuncDestination"};
  // Collected first, so that each particle file's texture name can be looked up among the
  // manifest's pictures.
  std::set<std::string> pictureNames;
  for (const Row& r : rowsOf("picture")) pictureNames.insert(r.name);
  std::vector<std::string> bad;
  for (const Row& r : rowsOf("particle")) {
    pugi::xml_document doc;
    if (!doc.load_file(path(r).c_str())) {
      bad.push_back(r.name + ": not XML");
      continue;
    }
    // pugixml returns null nodes for missing children, so a file without plist or dict reaches the
    // checks with an empty map and is reported for every required key.
    pugi::xml_node dict = doc.child("plist").child("dict");
    std::map<std::string, pugi::xml_node> values;
    // In a property list dict the value is the element right after its key, so each key's next
    // sibling is stored. If a key is repeated, the last value wins.
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) values[k.text().get()] = k.next_sibling();
    for (const char* key : required)
      if (!values.count(key)) bad.push_back(r.name + ": no " + key);
    if (values.count("textureImageData")) bad.push_back(r.name + ": embeds its texture");
    // Covers every key in the file, not just the required ones: apart from the two names, each
    // value must be a real or integer element.
    for (const auto& [key, node] : values) {
      std::string tag = node.name();
      if (key != "textureFileName" && key != "configName" && tag != "real" && tag != "integer")
        bad.push_back(r.name + ": " + key + " is a <" + tag + ">, want a number");
    }
    if (values.count("textureFileName")) {
      std::string tex = values["textureFileName"].text().get();
      if (!pictureNames.count(tex)) bad.push_back(r.name + ": texture '" + tex + "' is not a picture of the pack");
    }
    if (values.count("maxParticles") && values["maxParticles"].text().as_int() <= 0)
      bad.push_back(r.name + ": no particles");
    if (values.count("emitterType")) {
      // The default of -1 makes an empty value fail the check instead of passing as type 0.
      int type = values["emitterType"].text().as_int(-1);
      if (type != 0 && type != 1) bad.push_back(r.name + ": emitterType " + std::to_string(type));
    }
  }
  EXPECT_TRUE(bad.empty()) << join(bad);
}

TEST(AssetFonts, OpenAndMeasureTheTextsTheGameWrites) {
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  std::vector<std::string> bad;
  for (const Row& r : rowsOf("font")) {
    TTF_Font* font = TTF_OpenFont(path(r).c_str(), 30);
    if (!font) {
      bad.push_back(r.name + ": " + TTF_GetError());
      continue;
    }
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, "100%", &w, &h) != 0 || w <= 0 || h <= 0) bad.push_back(r.name + ": cannot measure");
    // Measuring can succeed with a substitute for a missing glyph, so the percent sign is asked
    // for separately.
    if (!TTF_GlyphIsProvided(font, '%')) bad.push_back(r.name + ": lacks the percent sign");
    // Each font is closed before TTF_Quit shuts the library down; one that failed to open has
    // already been skipped.
    TTF_CloseFont(font);
  }
  TTF_Quit();
  EXPECT_TRUE(bad.empty()) << join(bad);
}
