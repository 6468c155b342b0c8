// Pictures read from files know the box their opaque pixels lie in, and drawing leaves the
// transparent margins out without changing a single pixel of the frame or the picture's size.
#include <cstring>

#include "MediaFixture.h"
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

  struct Case {
    const char* what;
    std::function<void(Sprite*)> place;
  };
  const Case cases[] = {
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
  for (const Case& c : cases) {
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
