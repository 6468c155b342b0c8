#include "MediaFixture.h"
#include "RenderProbe.h"
#include "engine/media/ClippingNode.h"
#include "engine/media/DrawNode.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

using namespace eng;

TEST(PaintCanvas, DotsAreRoundBlendOverEachOtherAndSpanTiles) {
  PaintCanvas c;
  c.dot({64, 64}, 30, {1, 0, 0, 1});
  EXPECT_EQ(c.at({64, 64}), (Color4B{255, 0, 0, 255}));
  EXPECT_EQ(c.at({64 + 28, 64}).a, 255);
  EXPECT_EQ(c.at({64 + 32, 64}).a, 0);
  EXPECT_EQ(c.at({64 + 20, 64 + 20}).a, 255);  // 29 from the centre
  EXPECT_EQ(c.at({64 + 23, 64 + 23}).a, 0);    // the corner of the box is not painted

  c.dot({64, 64}, 10, {0, 0, 0, 0});  // no colour chosen yet: leaves no mark
  EXPECT_EQ(c.at({64, 64}), (Color4B{255, 0, 0, 255}));
  c.dot({64, 64}, 10, {1, 1, 1, 1});  // the eraser paints white over it
  EXPECT_EQ(c.at({64, 64}), (Color4B{255, 255, 255, 255}));
  c.dot({200, 200}, 5, {0, 0, 1, 0.5f});  // half-transparent paint on nothing
  EXPECT_EQ(c.at({200, 200}), (Color4B{0, 0, 255, 128}));

  // A dot across the corner of four tiles, also at negative coordinates.
  c.dot({0, 0}, 4, {0, 1, 0, 1});
  EXPECT_EQ(c.at({-2, -2}).g, 255);
  EXPECT_EQ(c.at({2, 2}).g, 255);
  EXPECT_EQ(c.at({-2, 2}).g, 255);
  EXPECT_EQ(c.at({2, -2}).g, 255);
  EXPECT_EQ(c.tiles().size(), 5u);
  EXPECT_EQ(c.dotCount(), 5u);
}

class ClipTest : public MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    // 100 x 100: left half opaque, right half alpha 30 (about 0.12), blue.
    writePng("stencil.png", 100, 100, [](int x, int) {
      return SDL_Color{0, 0, 255, static_cast<uint8_t>(x < 50 ? 255 : 30)};
    });
  }
  // A red stroke from far left to far right through the stencil's middle row.
  static void stroke(DrawNode* d) {
    for (float x = 250; x <= 550; x += 1) d->drawDot({x, 500}, 20, {1, 0, 0, 1});
  }
};

namespace {
// Every pixel of the dot's box blended on its own, the plain way: the canvas must come to the
// same bytes however it gets there.
void referenceDot(std::map<std::pair<int, int>, Color4B>& px, Vec2 c, float radius, Color4F color) {
  if (radius <= 0 || color.a <= 0) return;
  const float sr = std::clamp(color.r, 0.0f, 1.0f) * 255, sg = std::clamp(color.g, 0.0f, 1.0f) * 255,
              sb = std::clamp(color.b, 0.0f, 1.0f) * 255, alpha = std::clamp(color.a, 0.0f, 1.0f);
  for (int y = int(std::floor(c.y - radius - 1)); y <= int(std::ceil(c.y + radius + 1)); ++y)
    for (int x = int(std::floor(c.x - radius - 1)); x <= int(std::ceil(c.x + radius + 1)); ++x) {
      const float dx = x + 0.5f - c.x, dy = y + 0.5f - c.y;
      const float cover = std::clamp(radius + 0.5f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      if (cover <= 0) continue;
      Color4B& p = px.try_emplace({x, y}, Color4B{0, 0, 0, 0}).first->second;
      const float sa = alpha * cover, da = p.a / 255.0f, oa = sa + da * (1 - sa);
      if (oa <= 0) continue;
      const float keep = da * (1 - sa);
      p = {static_cast<uint8_t>((sr * sa + p.r * keep) / oa + 0.5f),
           static_cast<uint8_t>((sg * sa + p.g * keep) / oa + 0.5f),
           static_cast<uint8_t>((sb * sa + p.b * keep) / oa + 0.5f),
           static_cast<uint8_t>(oa * 255 + 0.5f)};
    }
}
}  // namespace

TEST(PaintCanvas, ManyDotsComeToTheSameBytesAsBlendingEveryPixel) {
  // Sizes from a pixel to the eraser's, opaque and see-through, across tile edges and below
  // zero, over each other as a finger's stroke lays them.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> pos(-150, 300), unit(0, 1);
  PaintCanvas canvas;
  std::map<std::pair<int, int>, Color4B> want;
  const float radii[] = {0.4f, 1, 1.5f, 2.2f, 5, 30, 35, 47.3f};
  for (int i = 0; i < 400; ++i) {
    const Vec2 c{pos(random), pos(random)};
    const float radius = radii[i % 8];
    const Color4F colour{unit(random), unit(random), unit(random), i % 3 ? 1.0f : unit(random)};
    for (int step = 0; step < 3; ++step) {
      canvas.dot({c.x + step * 0.7f, c.y - step * 0.3f}, radius, colour);
      referenceDot(want, {c.x + step * 0.7f, c.y - step * 0.3f}, radius, colour);
    }
  }
  int differing = 0;
  for (const auto& [at, colour] : want)
    if (canvas.at({at.first + 0.5f, at.second + 0.5f}) != colour) ++differing;
  EXPECT_EQ(differing, 0);
  size_t painted = 0;  // and nothing outside the dots
  for (const auto& t : canvas.tiles())
    for (int y = 0; y < PaintCanvas::kTile; ++y)
      for (int x = 0; x < PaintCanvas::kTile; ++x) painted += t.pixels->pixel(x, y).a > 0;
  size_t wanted = 0;
  for (const auto& [at, colour] : want) wanted += colour.a > 0;
  EXPECT_EQ(painted, wanted);
}

TEST_F(ClipTest, PaintLandsOnlyWhereTheStencilIsOpaqueEnough) {
  // The painting level's way: the stencil is a child, so it is drawn as content too.
  auto* clip = add(ClippingNode::create());
  clip->setAlphaThreshold(0.2f);
  auto* stencil = clip->addChild(Sprite::create("stencil.png"));
  stencil->setPosition(10000, 10000);
  clip->setStencil(stencil);
  auto* paint = clip->addChild(DrawNode::create());
  stroke(paint);
  {
    RenderProbe probe(path("parked.png"));  // the stencil is still off screen
    ASSERT_TRUE(probe.ok());
    EXPECT_EQ(probe.colourAt(300, 500), 'k');
    EXPECT_EQ(probe.colourAt(375, 500), 'k');
  }
  stencil->setPosition(400, 500);  // covers x 350..450, the opaque half 350..400
  EXPECT_TRUE(clip->passes({375, 500}));
  EXPECT_FALSE(clip->passes({425, 500}));
  EXPECT_FALSE(clip->passes({300, 500}));
  RenderProbe probe(path("clipped.png"));
  ASSERT_TRUE(probe.ok());
  EXPECT_EQ(probe.colourAt(375, 500), 'r');  // paint on the opaque half
  EXPECT_EQ(probe.colourAt(375, 540), 'b');  // the stencil picture itself, unpainted
  EXPECT_EQ(probe.colourAt(425, 500), 'k');  // the faint half passes neither paint nor itself
  EXPECT_EQ(probe.colourAt(300, 500), 'k');  // outside the picture
  EXPECT_EQ(probe.colourAt(500, 500), 'k');

  // A new painting: the stencil gets another picture, opaque on the right, in the same place.
  writePng("stencil2.png", 100, 100, [](int x, int) {
    return SDL_Color{0, 0, 255, static_cast<uint8_t>(x >= 50 ? 255 : 0)};
  });
  stencil->setTexture("stencil2.png");
  RenderProbe again(path("repainted.png"));
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(again.colourAt(375, 500), 'k');
  EXPECT_EQ(again.colourAt(425, 500), 'r');
}

TEST_F(ClipTest, AnOwnedStencilFollowsTheClippingNodeAndIsNotDrawn) {
  auto* clip = add(ClippingNode::create(Sprite::create("stencil.png")));
  clip->setAlphaThreshold(0.2f);
  clip->stencil()->setPosition(100, 0);
  clip->setPosition(300, 500);  // the stencil centre lands on (400, 500)
  auto* paint = clip->addChild(DrawNode::create());
  paint->setPosition(-300, -500);  // paint in world coordinates
  stroke(paint);
  RenderProbe probe(path("owned.png"));
  ASSERT_TRUE(probe.ok());
  EXPECT_EQ(probe.colourAt(375, 500), 'r');
  EXPECT_EQ(probe.colourAt(375, 540), 'k');  // not drawn as content
  EXPECT_EQ(probe.colourAt(425, 500), 'k');
  EXPECT_EQ(probe.colourAt(340, 500), 'k');
}

TEST_F(ClipTest, HalfTransparentPaintKeepsItsColourThroughTheClip) {
  auto* clip = add(ClippingNode::create(Sprite::create("stencil.png")));
  clip->setAlphaThreshold(0.2f);
  clip->stencil()->setPosition(400, 500);
  auto* paint = clip->addChild(DrawNode::create());
  paint->drawDot({375, 500}, 10, {1, 1, 1, 0.5f});
  RenderProbe probe(path("half.png"));
  ASSERT_TRUE(probe.ok());
  SDL_Color c = probe.at(375, 500);
  EXPECT_NEAR(c.r, 128, 4);  // white at half strength over black, not darkened twice
  EXPECT_NEAR(c.g, 128, 4);
}
