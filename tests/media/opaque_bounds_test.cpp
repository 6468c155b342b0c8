// Pictures read from files know the box their opaque pixels lie in, and drawing leaves the
// transparent margins out without changing a single pixel of the frame or the picture's size.
#include <cstring>

#include "MediaFixture.h"
#include "engine/media/PictureFile.h"
#include "engine/media/ProgressTimer.h"
#include "engine/media/Sprite.h"
#include "engine/render/Renderer.h"

using namespace eng;

namespace {

// A 60 x 40 picture, clear but for a soft-edged block from (13, 7) to (41, 29) that has every
// colour and alpha along it.
SDL_Color marginPicture(int x, int y) {
  if (x < 13 || x > 41 || y < 7 || y > 29) return {0, 0, 0, 0};
  return {uint8_t(x * 6), uint8_t(y * 8), uint8_t(255 - x * 4), uint8_t(40 + (x + y) * 3)};
}

std::vector<uint8_t> drawn(Scene* scene) {
  SDL_Surface* s = eng::render::newFrameSurface(768, 1024);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(s);
  {
    render::Renderer r(sdl);
    r.drawScene(scene, render::designToPixels({768, 1024}), {20, 40, 60, 255});
    SDL_RenderFlush(sdl);
  }
  SDL_DestroyRenderer(sdl);
  const auto* p = static_cast<const uint8_t*>(s->pixels);
  std::vector<uint8_t> out(p, p + s->pitch * s->h);
  SDL_FreeSurface(s);
  return out;
}

// The same pixels in a picture made in memory, which knows no opaque bounds: drawn whole.
TexturePtr withoutKnownBounds(const TexturePtr& picture) {
  const int w = picture->width(), h = picture->height();
  auto whole = std::make_shared<Texture>("whole", w, h);
  for (int y = 0; y < h; ++y)
    std::memcpy(whole->pixels() + y * whole->pitch(), picture->pixels() + y * picture->pitch(),
                static_cast<size_t>(w) * 4);
  whole->touch();
  return whole;
}

// Where and how a picture is drawn, every way the renderer draws one.
struct Placement {
  const char* what;
  std::function<void(Sprite*)> place;
};
std::vector<Placement> placements() {
  return {
      {"at a whole point", [](Sprite* s) { s->setPosition(200, 300); }},
      {"between pixels", [](Sprite* s) { s->setPosition(100.37f, 200.61f); }},
      {"flipped", [](Sprite* s) { s->setPosition(400.5f, 500.25f), s->setFlippedX(true); }},
      {"upside down", [](Sprite* s) { s->setPosition(401, 99.7f), s->setFlippedY(true); }},
      {"scaled", [](Sprite* s) { s->setPosition(300, 300), s->setScale(1.7f, 0.6f); }},
      {"mirrored by scale", [](Sprite* s) { s->setPosition(300, 300), s->setScale(-1, 1); }},
      {"turned", [](Sprite* s) { s->setPosition(300, 300), s->setRotation(33); }},
      {"faded and tinted",
       [](Sprite* s) { s->setPosition(250.5f, 250), s->setOpacity(100), s->setColor({255, 128, 0}); }},
      {"added as light",
       [](Sprite* s) { s->setPosition(260, 610), s->setBlendMode(BlendMode::Additive); }},
      {"half off the screen", [](Sprite* s) { s->setPosition(-10.4f, 1020); }},
  };
}

}  // namespace

TEST_F(MediaTest, PicturesFromFilesKnowTheirOpaqueBounds) {
  struct Case {
    const char* name;
    int w, h;
    std::function<SDL_Color(int, int)> pixels;
    Texture::PixelBox box;
  };
  const Case cases[] = {
      {"margins.png", 60, 40, marginPicture, {13, 7, 29, 23}},
      {"solid.png", 9, 5, [](int, int) { return SDL_Color{1, 2, 3, 255}; }, {0, 0, 9, 5}},
      {"clear.png", 9, 5, [](int, int) { return SDL_Color{255, 255, 255, 0}; }, {0, 0, 0, 0}},
      {"corner.png", 9, 5,
       [](int x, int y) { return SDL_Color{0, 0, 0, uint8_t(x == 8 && y == 4 ? 1 : 0)}; },
       {8, 4, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writePng(c.name, c.w, c.h, c.pixels);
    auto t = TextureCache::get()->addImage(c.name);
    EXPECT_EQ(t->opaqueBounds(), c.box);
    EXPECT_EQ(t->size(), (Size{float(c.w), float(c.h)}));  // the hit box stays the picture's
    EXPECT_EQ(Sprite::create(c.name)->contentSize(), t->size());
    t->touch();  // painted into: anything may be opaque now
    EXPECT_EQ(t->opaqueBounds(), (Texture::PixelBox{0, 0, c.w, c.h}));
  }
}

TEST_F(MediaTest, ATrimmedPictureDrawsExactlyTheFrameTheWholeOneDoes) {
  writePng("margins.png", 60, 40, marginPicture);
  TexturePtr trimmed = TextureCache::get()->addImage("margins.png");
  ASSERT_NE(trimmed->opaqueBounds().w, 60);
  TexturePtr whole = withoutKnownBounds(trimmed);

  for (const Placement& c : placements()) {
    SCOPED_TRACE(c.what);
    auto* s = scene_->addChild(Sprite::createWithTexture(trimmed));
    c.place(s);
    const std::vector<uint8_t> cut = drawn(scene_);
    s->setTexture(whole);
    EXPECT_TRUE(cut == drawn(scene_));
    s->removeFromParent();
  }
}

// A bar shows part of its picture: the part cuts across the opaque box, and what is drawn of it
// must still be the frame the whole picture gives.
TEST_F(MediaTest, APartOfATrimmedPictureDrawsExactlyWhatTheWholeOneDoes) {
  writePng("margins.png", 60, 40, marginPicture);
  TexturePtr trimmed = TextureCache::get()->addImage("margins.png");
  TexturePtr whole = withoutKnownBounds(trimmed);
  struct Case {
    Vec2 midpoint, rate;
    float percent;
  };
  const Case cases[] = {{{0, 0}, {1, 0}, 35}, {{1, 0}, {1, 0}, 70},  {{0, 0}, {0, 1}, 40},
                        {{0, 1}, {0, 1}, 55}, {{0, 0}, {1, 0}, 10},  {{0, 0}, {1, 0}, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.percent << "% along " << c.rate.x << "," << c.rate.y);
    auto bar = ProgressTimer::create(Sprite::createWithTexture(trimmed));
    bar->setType(ProgressTimer::Type::Bar);
    bar->setMidpoint(c.midpoint);
    bar->setBarChangeRate(c.rate);
    bar->setPercentage(c.percent);
    bar->setPosition(300.5f, 400.25f);
    auto* shown = scene_->addChild(std::move(bar));
    const std::vector<uint8_t> cut = drawn(scene_);
    shown->setSprite(Sprite::createWithTexture(whole));
    EXPECT_TRUE(cut == drawn(scene_));
    shown->removeFromParent();
  }
}

namespace {

std::string chunk(const std::string& type, const std::string& data) {
  auto be = [](uint32_t v) {
    return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
  };
  return be(uint32_t(data.size())) + type + data + be(picture::chunkChecksum(type + data));
}
std::string be32(int32_t v) {
  const auto u = uint32_t(v);
  return std::string{char(u >> 24), char(u >> 16), char(u >> 8), char(u)};
}
// A PNG's bytes with chunks put in right after its header.
std::string withChunks(const std::string& png, const std::string& chunks) {
  constexpr size_t afterHeader = 8 + 8 + 13 + 4;
  return png.substr(0, afterHeader) + chunks + png.substr(afterHeader);
}
std::string marginsChunks(int x, int y, int w, int h) {
  return chunk("oFFs", be32(x) + be32(y) + std::string(1, '\0')) +
         chunk("vpAg", be32(w) + be32(h) + std::string(1, '\0'));
}

}  // namespace

// A file may store only the box inside a picture's clear margins and say where it sits: the
// game then holds, decodes and uploads only the box, and everything else is the whole picture's.
TEST_F(MediaTest, APictureStoredAsItsBoxIsTheWholePictureEverywhere) {
  writePng("whole.png", 60, 40, marginPicture);
  writePng("box.png", 29, 23, [](int x, int y) { return marginPicture(x + 13, y + 7); });
  writeFile("cut.png", withChunks(readFile("box.png"), marginsChunks(13, 7, 60, 40)));
  TexturePtr whole = TextureCache::get()->addImage("whole.png");
  TexturePtr cut = TextureCache::get()->addImage("cut.png");
  ASSERT_FALSE(cut->isPlaceholder());
  EXPECT_EQ(cut->size(), whole->size());  // laid out and hit-tested as the whole
  EXPECT_EQ(Sprite::create("cut.png")->contentSize(), whole->size());
  EXPECT_EQ(cut->opaqueBounds(), whole->opaqueBounds());
  EXPECT_EQ(cut->pixelBytes(), size_t(29 * 23 * 4));
  for (int y = -1; y <= 40; ++y)
    for (int x = -1; x <= 60; ++x) ASSERT_EQ(cut->pixel(x, y), whole->pixel(x, y)) << x << "," << y;

  for (const Placement& c : placements()) {
    SCOPED_TRACE(c.what);
    auto* s = scene_->addChild(Sprite::createWithTexture(cut));
    c.place(s);
    const std::vector<uint8_t> fromBox = drawn(scene_);
    s->setTexture(whole);
    EXPECT_TRUE(fromBox == drawn(scene_));
    s->removeFromParent();
  }
  // Drawn scaled or turned, the box was widened to the whole once (the same pixels).
  EXPECT_EQ(cut->pixelBytes(), size_t(60 * 40 * 4));
  EXPECT_EQ(std::memcmp(cut->pixels(), whole->pixels(), 60 * 40 * 4), 0);

  // Straight, unscaled draws read the box as it is stored.
  writeFile("cut2.png", readFile("cut.png"));
  TexturePtr straight = TextureCache::get()->addImage("cut2.png");
  auto* s = scene_->addChild(Sprite::createWithTexture(straight));
  s->setPosition(200.5f, 300);
  const std::vector<uint8_t> fromBox = drawn(scene_);
  EXPECT_EQ(straight->pixelBytes(), size_t(29 * 23 * 4));
  s->setTexture(whole);
  EXPECT_TRUE(fromBox == drawn(scene_));
}

TEST_F(MediaTest, AFileWhoseMarginsDoNotAddUpIsReportedAndShownAsThePlaceholder) {
  writePng("box.png", 29, 23, [](int x, int y) { return marginPicture(x + 13, y + 7); });
  const std::string box = readFile("box.png");
  struct Case {
    const char* name;
    std::string chunks;
    const char* report;  // null: read, at the size given
    int w, h;
  };
  const Case cases[] = {
      {"offsets-alone.png", chunk("oFFs", be32(13) + be32(7) + std::string(1, '\0')), nullptr, 29, 23},
      {"size-alone.png", chunk("vpAg", be32(60) + be32(40) + std::string(1, '\0')), nullptr, 60, 40},
      {"past-the-edge.png", marginsChunks(32, 7, 60, 40), "stored box outside the picture", 0, 0},
      {"before-the-corner.png", marginsChunks(-1, 0, 60, 40), "stored box outside the picture", 0, 0},
      {"short-chunk.png", chunk("vpAg", be32(60) + be32(40)), "margins chunk", 0, 0},
      {"in-microns.png", chunk("oFFs", be32(13) + be32(7) + std::string(1, '\1')) +
                             chunk("vpAg", be32(60) + be32(40) + std::string(1, '\0')),
       "margins chunk", 0, 0},
      {"huge.png", marginsChunks(0, 0, 60000, 40), "too large", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(c.name, withChunks(box, c.chunks));
    TexturePtr t = TextureCache::get()->addImage(c.name);
    t->settle();
    if (!c.report) {
      EXPECT_FALSE(t->isPlaceholder());
      EXPECT_EQ(t->size(), (Size{float(c.w), float(c.h)}));
    } else {
      EXPECT_TRUE(t->isPlaceholder());
      const std::string report = std::string("picture ") + c.name + ": ";
      EXPECT_EQ(logLinesContaining(report), 1);
      EXPECT_EQ(logLinesContaining(report + "damaged PNG (" + c.report) +
                    logLinesContaining(report + "PNG " + c.report),
                1);
    }
  }
}
