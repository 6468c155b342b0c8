#include "MediaFixture.h"
#include "engine/media/Sprite.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace eng;

TEST_F(MediaTest, PicturesDecodeOnceWithTheirSizeAndAlpha) {
  writePng("half.png", 6, 4, [](int x, int) {
    return SDL_Color{10, 20, 30, static_cast<uint8_t>(x < 3 ? 0 : 255)};
  });
  auto t = TextureCache::get()->addImage("half.png");
  ASSERT_TRUE(t);
  EXPECT_FALSE(t->isPlaceholder());
  EXPECT_EQ(t->size(), (Size{6, 4}));
  EXPECT_EQ(t->pixel(0, 0).a, 0);
  EXPECT_EQ(t->pixel(5, 3), (Color4B{10, 20, 30, 255}));
  EXPECT_EQ(TextureCache::get()->addImage("half.png"), t);  // cached by name
}

TEST_F(MediaTest, MissingAndBrokenPicturesGiveAPlaceholderAndOneLogLineEach) {
  writePng("good.png", 9, 9);
  std::string png = readFile("good.png");
  writeFile("truncated.png", png.substr(0, png.size() / 2));
  writeFile("not_a_picture.png", "hello");
  for (const char* name : {"missing.png", "truncated.png", "not_a_picture.png"}) {
    SCOPED_TRACE(name);
    auto t = TextureCache::get()->addImage(name);
    TextureCache::get()->addImage(name);
    TextureCache::get()->removeTexture(name);
    TextureCache::get()->addImage(name);  // asked again after a purge: still reported once
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->isPlaceholder());
    EXPECT_EQ(t->size(), (Size{TextureCache::kPlaceholderSize, TextureCache::kPlaceholderSize}));
    EXPECT_EQ(t->pixel(0, 0).a, 255);  // visible
    EXPECT_EQ(logLinesContaining(std::string("picture ") + name), 1);
  }
}

TEST_F(MediaTest, TheSearchPathFindsTheFirstFolderThatHasTheFile) {
  std::filesystem::create_directories(path("a"));
  std::filesystem::create_directories(path("b"));
  writePng("a/x.png", 2, 2);
  writePng("b/x.png", 3, 3);
  writePng("b/y.png", 4, 4);
  assets::setSearchPath({path("a"), path("b")});
  EXPECT_EQ(TextureCache::get()->addImage("x.png")->width(), 2);
  EXPECT_EQ(TextureCache::get()->addImage("y.png")->width(), 4);
  EXPECT_FALSE(assets::find("z.png"));
  EXPECT_EQ(*assets::find(path("b/x.png")), path("b/x.png"));
}

TEST_F(MediaTest, PicturesOfAFinishedScreenAreLetGo) {
  writePng("kept.png", 2, 2);
  writePng("old.png", 3, 3);
  writePng("new.png", 4, 4);
  auto* s = scene_->addChild(Sprite::create("old.png"));
  (void)s;
  TexturePtr held = TextureCache::get()->addImage("kept.png");
  frames(1);
  EXPECT_TRUE(TextureCache::get()->contains("old.png"));
  director().replaceScene(Scene::create());
  frames(1);
  TextureCache::get()->addImage("new.png");
  EXPECT_FALSE(TextureCache::get()->contains("old.png"));
  EXPECT_TRUE(TextureCache::get()->contains("kept.png"));  // still in use
  EXPECT_TRUE(TextureCache::get()->contains("new.png"));
}

TEST_F(MediaTest, TheDefaultSearchPathStartsWithTheProgramsAssetsVariable) {
  // The engine knows no product: the program names the variable.
  setenv("ENGINE_TEST_ASSETS", dir_.c_str(), 1);
  assets::resetSearchPath();
  for (const auto& d : assets::searchPath()) EXPECT_NE(d, dir_.string()) << "no variable named yet";
  assets::setFolderVariable("ENGINE_TEST_ASSETS");
  ASSERT_FALSE(assets::searchPath().empty());
  EXPECT_EQ(assets::searchPath().front(), dir_.string());
  setenv("ENGINE_TEST_ASSETS", (dir_ / "does_not_exist").c_str(), 1);
  assets::resetSearchPath();
  for (const auto& d : assets::searchPath()) EXPECT_NE(d, (dir_ / "does_not_exist").string());
  unsetenv("ENGINE_TEST_ASSETS");
  assets::setFolderVariable("");
}

TEST_F(MediaTest, AFallbackFolderOutlivesTheSearchPathBeingMadeAgain) {
  // A program built outside the checkout adds the checkout's assets as its fallback before the
  // game names its variable: naming it must not drop them again.
  assets::addFallbackFolder(dir_.string());
  ASSERT_FALSE(assets::searchPath().empty());
  EXPECT_EQ(assets::searchPath().back(), dir_.string());
  assets::setFolderVariable("ENGINE_TEST_ASSETS");
  assets::resetSearchPath();
  ASSERT_FALSE(assets::searchPath().empty());
  EXPECT_EQ(assets::searchPath().back(), dir_.string());
  assets::setFolderVariable("");
}

namespace {
// A real picture of the pack, damaged in the ways a broken download or a full disk does.
std::string packPicture() {
  std::ifstream in(std::string(CORVALIS_SOURCE_DIR) + "/assets/title.png", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void putBigEndian(std::string& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (24 - 8 * i)) & 0xff);
}

uint32_t crcOf(std::string_view data) {
  uint32_t c = 0xffffffffu;
  for (char ch : data) {
    c ^= uint8_t(ch);
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
  }
  return c ^ 0xffffffffu;
}

// The same picture with its data scrambled under a matching checksum: sound to every check
// made before decoding, and it still will not decode.
std::string scrambled(std::string png) {
  const size_t idat = png.find("IDAT");
  if (idat == std::string::npos || idat < 4) return png;
  const uint32_t length = (uint32_t(uint8_t(png[idat - 4])) << 24) |
                          (uint32_t(uint8_t(png[idat - 3])) << 16) |
                          (uint32_t(uint8_t(png[idat - 2])) << 8) | uint32_t(uint8_t(png[idat - 1]));
  for (uint32_t i = 0; i < length; ++i) png[idat + 4 + i] = char(0xA5 ^ i);
  putBigEndian(png, idat + 4 + length, crcOf(std::string_view(png).substr(idat, 4 + length)));
  return png;
}
}  // namespace

TEST_F(MediaTest, DamagedPicturesAreRefusedQuicklyWithAPlaceholder) {
  const std::string png = packPicture();
  ASSERT_GT(png.size(), 1000u);
  std::vector<std::pair<std::string, std::string>> damaged;
  // Cut anywhere: in the header, between chunks, inside the picture data.
  for (int i = 1; i < 40; ++i) {
    size_t cut = png.size() * i / 40;
    damaged.emplace_back("cut" + std::to_string(i) + ".png", png.substr(0, cut));
  }
  damaged.emplace_back("cut_before_end.png", png.substr(0, png.size() - 1));
  // A header that claims 40000 x 40000, with a checksum that matches the lie.
  std::string huge = png;
  putBigEndian(huge, 16, 40000);
  putBigEndian(huge, 20, 40000);
  putBigEndian(huge, 29, crcOf(std::string_view(huge).substr(12, 17)));
  damaged.emplace_back("huge.png", huge);
  std::string flipped = png;
  flipped[png.size() / 2] ^= 0x5a;
  damaged.emplace_back("flipped.png", flipped);
  damaged.emplace_back("empty.png", "");
  for (const auto& [name, bytes] : damaged) writeFile(name, bytes);
  ASSERT_EQ(::mkfifo(path("fifo.png").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", path("zero.png"));
  damaged.emplace_back("fifo.png", "");
  damaged.emplace_back("zero.png", "");

  for (const auto& d : damaged) {
    const std::string& name = d.first;
    SCOPED_TRACE(name);
    auto t = TextureCache::get()->addImage(name);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->isPlaceholder());
    EXPECT_EQ(logLinesContaining("picture " + name), 1);
  }
  writeFile("whole.png", png);
  EXPECT_FALSE(TextureCache::get()->addImage("whole.png")->isPlaceholder());
}

// Pictures are decoded in the background: the size (and so every hit box) is there at once,
// and a file whose chunks are sound but whose picture data will not decode is found out by
// the end of the frame that asked for it, whether or not anything looked at its pixels yet.
TEST_F(MediaTest, APictureThatWillNotDecodeIsReportedByTheEndOfItsFrame) {
  writePng("sound.png", 30, 20, SDL_Color{1, 2, 3, 255});
  writeFile("scrambled.png", scrambled(readFile("sound.png")));

  auto good = TextureCache::get()->addImage("sound.png");
  auto bad = TextureCache::get()->addImage("scrambled.png");
  EXPECT_EQ(good->size(), (Size{30, 20}));
  EXPECT_EQ(bad->size(), (Size{30, 20}));  // from its header, as the sprite will be laid out
  EXPECT_EQ(logLinesContaining("picture scrambled.png"), 0);
  Director::get()->runFrame();
  EXPECT_EQ(logLinesContaining("picture scrambled.png"), 1);
  EXPECT_TRUE(bad->isPlaceholder());
  EXPECT_EQ(bad->pixel(0, 0).a, 255);  // the checker board, plain to see
  EXPECT_FALSE(good->isPlaceholder());
  EXPECT_EQ(good->pixel(29, 19), (Color4B{1, 2, 3, 255}));
  TextureCache::get()->removeTexture("scrambled.png");
  TextureCache::get()->addImage("scrambled.png");
  Director::get()->runFrame();
  EXPECT_EQ(logLinesContaining("picture scrambled.png"), 1);  // reported once
}

TEST_F(MediaTest, PicturesDecodedAheadArriveOnlyWhenAskedFor) {
  writePng("current.png", 2, 2);
  writePng("next.png", 5, 3, SDL_Color{7, 8, 9, 255});
  writePng("sound.png", 30, 20);
  writeFile("scrambled.png", scrambled(readFile("sound.png")));
  scene_->addChild(Sprite::create("current.png"));
  const std::string_view ahead[] = {"next.png", "scrambled.png", "missing.png", "current.png",
                                    "next.png"};
  TextureCache::get()->decodeAhead(ahead);
  frames(1);  // started at the frame's end
  EXPECT_EQ(TextureCache::get()->aheadCount(), 3u);  // the missing one is left to addImage
  EXPECT_FALSE(TextureCache::get()->contains("next.png"));
  frames(2);
  EXPECT_EQ(logLinesContaining("picture "), 0);  // nothing is said before it is asked for

  // The next screen: the current one's picture was held through the clean-up, as it is
  // on the list; what it asks for is what it would have decoded itself.
  director().replaceScene(Scene::create());
  frames(1);
  auto next = TextureCache::get()->addImage("next.png");
  EXPECT_TRUE(TextureCache::get()->contains("current.png"));
  EXPECT_EQ(next->size(), (Size{5, 3}));
  EXPECT_EQ(next->pixel(4, 2), (Color4B{7, 8, 9, 255}));
  EXPECT_EQ(TextureCache::get()->addImage("next.png"), next);
  auto bad = TextureCache::get()->addImage("scrambled.png");
  EXPECT_EQ(logLinesContaining("picture scrambled.png"), 0);
  Director::get()->runFrame();  // reported by the end of the frame that asked, as always
  EXPECT_EQ(logLinesContaining("picture scrambled.png"), 1);
  EXPECT_TRUE(bad->isPlaceholder());
  TextureCache::get()->addImage("missing.png");
  EXPECT_EQ(logLinesContaining("picture missing.png"), 1);
  // All taken but the old screen's own, which is held until the next list.
  EXPECT_EQ(TextureCache::get()->aheadCount(), 1u);

  // A new list lets go of the earlier one's pictures nobody asked for.
  writePng("unasked.png", 4, 4);
  const std::string_view first[] = {"unasked.png"};
  TextureCache::get()->decodeAhead(first);
  frames(1);
  EXPECT_EQ(TextureCache::get()->aheadCount(), 1u);
  TextureCache::get()->decodeAhead({});
  frames(1);
  EXPECT_EQ(TextureCache::get()->aheadCount(), 0u);
}

TEST_F(MediaTest, PicturesAheadStopAtTheirByteCapAndThoseLeftOutStillArriveWhenAsked) {
  writePng("big.png", 10, 10, SDL_Color{1, 2, 3, 255});  // 400 bytes decoded
  writePng("mid.png", 5, 3);                             // 60
  writePng("small.png", 2, 2);                           // 16
  writePng("last.png", 2, 2);                            // 16: one too many
  TextureCache::get()->setAheadBytes(76);
  const std::string_view ahead[] = {"big.png", "mid.png", "small.png", "last.png"};
  TextureCache::get()->decodeAhead(ahead);
  frames(1);
  EXPECT_EQ(TextureCache::get()->aheadCount(), 2u);  // mid and small; big and last wait
  auto big = TextureCache::get()->addImage("big.png");
  frames(1);
  EXPECT_EQ(big->pixel(9, 9), (Color4B{1, 2, 3, 255}));
  EXPECT_EQ(logLinesContaining("picture "), 0);
  TextureCache::get()->setAheadBytes(TextureCache::kAheadBytes);
}

TEST_F(MediaTest, PictureUsesAreWrittenDownOncePerScreenWhereTheyAreAsked) {
  writePng("a.png", 2, 2);
  writePng("b.png", 2, 2);
  TextureCache::get()->recordUses(true);
  TextureCache::get()->addImage("a.png");
  TextureCache::get()->addImage("b.png");
  frames(1);
  TextureCache::get()->addImage("a.png");
  // A screen built within a frame owns what its build asks for.
  auto next = Scene::create();
  next->addChild(std::make_unique<Layer>("Next_View"));
  director().replaceScene(std::move(next));
  TextureCache::get()->addImage("a.png");
  frames(1);
  const std::string here = "Scene";
  using Use = std::pair<std::string, std::string>;
  EXPECT_EQ(TextureCache::get()->recordedUses(),
            (std::vector<Use>{{here, "a.png"}, {here, "b.png"}, {"Next_View", "a.png"}}));
  TextureCache::get()->recordUses(false);
}
