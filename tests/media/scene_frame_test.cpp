// One frame with every kind of node inside a squashed layer: each must land where its full
// transform puts it.
#include <filesystem>

#include "MediaFixture.h"
#include "RenderProbe.h"
#include "engine/core/Action.h"
#include "engine/media/Button.h"
#include "engine/media/ClippingNode.h"
#include "engine/media/DrawNode.h"
#include "engine/media/Label.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/ProgressTimer.h"
#include "engine/media/ScrollView.h"

using namespace eng;

TEST_F(MediaTest, EveryNodeTypeIsDrawnThroughASquashedLayer) {
  std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", path("arial.ttf"));
  writePng("red.png", 80, 40, SDL_Color{255, 0, 0, 255});
  writePng("bar.png", 300, 30, SDL_Color{0, 255, 0, 255});
  writePng("round.png", 200, 200, [](int x, int y) {
    int dx = x - 100, dy = y - 100;
    return SDL_Color{255, 255, 255, static_cast<uint8_t>(dx * dx + dy * dy < 90 * 90 ? 255 : 0)};
  });
  writePng("blue.png", 100, 60, SDL_Color{0, 0, 255, 255});

  // The layer squashed under a banner: bottom edge fixed, scale y 0.5.
  auto* layer = add(Layer::create());
  layer->setAnchorPoint({0.5f, 0});
  layer->setScaleY(0.5f);

  auto* turned = layer->addChild(Sprite::create("red.png"));
  turned->setPosition(150, 1800);  // world y 900
  turned->setRotation(90);

  auto* label = layer->addChild(Label::createWithTTF("42%", "arial.ttf", 60));
  label->setTextColor({255, 255, 255, 255});
  label->setPosition(550, 1800);

  auto* bar = layer->addChild(ProgressTimer::create(Sprite::create("bar.png")));
  bar->setType(ProgressTimer::Type::Bar);
  bar->setMidpoint({0, 1});
  bar->setBarChangeRate({1, 0});
  bar->setPercentage(50);
  bar->setPosition(384, 1400);  // world x 234..534, filled to 384; y 700

  auto* clip = layer->addChild(ClippingNode::create());
  clip->setAlphaThreshold(0.2f);
  auto* stencil = clip->addChild(Sprite::create("round.png"));
  stencil->setPosition(200, 1000);  // world (200, 500), radius 90 x 45
  clip->setStencil(stencil);
  auto* paint = clip->addChild(DrawNode::create());
  for (float x = 50; x < 350; x += 2) paint->drawDot({x, 1000}, 20, {1, 0, 0, 1});

  ParticleConfig fire;
  fire.maxParticles = 50;
  fire.emissionRate = 100;
  fire.lifeSpan = 1;
  fire.speed = 60;
  fire.angle = 90;
  fire.angleVar = 20;
  fire.startSize = 16;
  fire.startColor = {1, 1, 0, 1};
  fire.endColor = {1, 0, 0, 0.5f};
  auto* ps = layer->addChild(ParticleSystem::createWithConfig(fire));
  ps->setPosition(550, 1000);

  auto* strip = layer->addChild(ScrollView::create({400, 100}, {1000, 100}));
  strip->setPosition(300, 200);  // world y 100..150
  for (int n = 0; n < 6; ++n)
    strip->addToContent(Button::create("blue.png"))->setPosition(60 + 160 * n, 50);
  strip->setContentOffset({-100, 0});

  auto* faded = layer->addChild(Node::create());
  faded->setOpacity(128);
  faded->setCascadeOpacityEnabled(true);
  faded->addChild(Sprite::create("red.png"))->setPosition(650, 400);  // world y 200

  frames(30);
  RenderProbe probe(path("everything.png"));
  ASSERT_TRUE(probe.ok());
  EXPECT_EQ(probe.colourAt(150, 915), 'r');  // turned: 40 wide, 80 tall, halved: 40 tall
  EXPECT_EQ(probe.colourAt(175, 900), 'k');
  EXPECT_EQ(probe.colourAt(150, 925), 'k');
  EXPECT_EQ(probe.colourAt(250, 700), 'g');  // bar filled half-way
  EXPECT_EQ(probe.colourAt(450, 700), 'k');
  EXPECT_EQ(probe.colourAt(200, 500), 'r');  // paint inside the round stencil
  EXPECT_EQ(probe.colourAt(200, 520), 'w');  // the stencil picture itself
  EXPECT_EQ(probe.colourAt(320, 500), 'k');  // paint outside it is clipped away
  EXPECT_NE(probe.colourAt(550, 510), 'k');  // particles rose from (550, 500)
  EXPECT_EQ(probe.colourAt(550, 560), 'k');
  // Buttons at content x 60 + 160 n, scrolled by -100, the view spanning world x 300..700.
  EXPECT_EQ(probe.colourAt(305, 125), 'b');  // the first, mostly scrolled out
  EXPECT_EQ(probe.colourAt(295, 125), 'k');
  EXPECT_EQ(probe.colourAt(420, 125), 'b');
  EXPECT_EQ(probe.colourAt(695, 125), 'b');  // the fourth, cut by the view's right edge
  EXPECT_EQ(probe.colourAt(720, 125), 'k');
  EXPECT_NEAR(probe.at(650, 200).r, 128, 4);  // half opacity through the parent
  int text = 0;
  for (float x = 480; x < 620; x += 1)
    for (float y = 885; y < 915; y += 1) text += probe.colourAt(x, y) == 'w';
  EXPECT_GT(text, 100);
}
