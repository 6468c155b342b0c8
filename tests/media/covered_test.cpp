// A solid picture drawn over the whole frame hides everything drawn before it, so the software
// renderer leaves that out; the frames must be exactly those drawn with everything, before,
// while and after the cover is up.
#include "MediaFixture.h"
#include "engine/media/Sprite.h"
#include "SoftwareFrames.h"

using namespace eng;

namespace {

// Soft edges with every alpha, where SDL's two ways of blending round differently.
SDL_Color soft(int x, int y) {
  return {uint8_t(x * 5), uint8_t(y * 7), uint8_t(255 - x * 3), uint8_t((x * 9 + y * 5) % 256)};
}
SDL_Color solid(int x, int y) { return {uint8_t(x), uint8_t(y), uint8_t(x ^ y), 255}; }

}  // namespace

TEST_F(MediaTest, WhatASolidPictureCoversIsLeftOutAndTheFramesStayTheSame) {
  writePng("soft.png", 50, 36, soft);
  writePng("faded.png", 50, 36, soft);
  writePng("solid.png", 768, 1024, solid);
  writePng("holed.png", 768, 1024, [](int x, int y) {
    return x == 700 && y == 3 ? SDL_Color{1, 2, 3, 254} : solid(x, y);
  });
  struct Case {
    const char* what;
    const char* cover;
    std::function<void(Sprite*)> place;
    bool leftOut;  // whether the pictures under it are left out
  };
  const Case cases[] = {
      {"solid, straight over the frame", "solid.png", [](Sprite*) {}, true},
      {"moved by whole pixels past the edges", "solid.png",
       [](Sprite* s) { s->setScale(1.0f), s->setPosition(384, 512); }, true},
      {"one pixel not quite opaque", "holed.png", [](Sprite*) {}, false},
      {"faded", "solid.png", [](Sprite* s) { s->setOpacity(254); }, false},
      {"tinted", "solid.png", [](Sprite* s) { s->setColor({255, 254, 255}); }, false},
      {"added as light", "solid.png", [](Sprite* s) { s->setBlendMode(BlendMode::Additive); }, false},
      {"between pixels", "solid.png", [](Sprite* s) { s->setPosition(384.5f, 512); }, false},
      {"a pixel short of the edge", "solid.png", [](Sprite* s) { s->setPosition(385, 512); }, false},
      {"scaled up over the frame", "solid.png", [](Sprite* s) { s->setScale(1.01f); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* pulse = add(Sprite::create("soft.png"));
    pulse->setPosition(200.5f, 300.25f), pulse->setOpacity(150), pulse->setColor({200, 255, 90});
    auto* faded = add(Sprite::create("faded.png"));
    faded->setPosition(500, 700), faded->setOpacity(120), faded->setColor({255, 128, 0});
    auto* turned = add(Sprite::create("soft.png"));
    turned->setPosition(300, 800), turned->setRotation(33);
    auto* cover = add(Sprite::create(c.cover), 5);
    cover->setPosition(384, 512);
    c.place(cover);

    SoftwareFrames everything, leavingOut;
    everything.renderer().leaveOutCovered(false);
    // Under the cover the pulse is drawn scaled (SDL's first scaled copy of it, which changes
    // how SDL copies it from then on), then straight; then the cover goes and both show.
    const std::function<void()> steps[] = {
        [&] { pulse->setScale(1.7f, 0.6f); },
        [&] { pulse->setScale(1); },
        [&] { cover->setVisible(false); },
        [&] { pulse->setScale(1.3f); },
        [&] { pulse->setScale(1), cover->setVisible(true); },
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
      SCOPED_TRACE(testing::Message() << "frame " << i);
      steps[i]();
      EXPECT_TRUE(everything.draw(scene_) == leavingOut.draw(scene_));
      if (i == 1) {  // the straight pictures under the cover were never uploaded
        EXPECT_EQ(leavingOut.renderer().uploadedCount() < everything.renderer().uploadedCount(), c.leftOut);
      }
    }
    scene_->removeAllChildren();
  }
}
