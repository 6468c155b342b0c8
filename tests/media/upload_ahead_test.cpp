// Pictures decoded ahead of the next screen are uploaded by the software renderer in the
// frames before it, so that screen's first frame finds them uploaded; nothing drawn changes.
#include <string_view>

#include "MediaFixture.h"
#include "engine/media/Sprite.h"
#include "SoftwareFrames.h"

using namespace eng;

namespace {

SDL_Color layer(int x, int y) {
  if (x < 100 || x > 300 || y < 200 || y > 260) return {0, 0, 0, 0};
  return {uint8_t(x), uint8_t(y), 90, uint8_t(60 + x % 190)};
}

}  // namespace

TEST_F(MediaTest, PicturesDecodedAheadAreUploadedBeforeTheirScreenDrawsThemTheSame) {
  writePng("next-layer.png", 768, 1024, layer);
  writePng("next-tile.png", 120, 80, [](int x, int y) { return SDL_Color{uint8_t(x * 2), uint8_t(y * 3), 7, 255}; });
  writePng("here.png", 60, 60);
  add(Sprite::create("here.png"))->setPosition(50, 50);
  const std::string_view next[] = {"next-layer.png", "next-tile.png"};
  TextureCache::get()->decodeAhead(next);
  frames(1);  // the frame that asked starts them
  for (int i = 0; i < 500 && TextureCache::get()->readyAhead().size() < 2; ++i) SDL_Delay(10);
  ASSERT_EQ(TextureCache::get()->readyAhead().size(), 2u);

  // However slow the build: the test is what is uploaded when, not how fast.
  SoftwareFrames ahead, whenDrawn;
  ahead.renderer().uploadPicturesAhead(true, 1e6);
  whenDrawn.renderer().uploadPicturesAhead(false);
  for (int i = 0; i < 3; ++i) {
    frames(1);
    EXPECT_TRUE(ahead.draw(scene_) == whenDrawn.draw(scene_));
  }
  // Both pictures are up before anything shows them: the layer's opaque part (for a straight
  // copy) and the whole (for a scaled one), the solid tile whole.
  EXPECT_EQ(ahead.renderer().uploadedCount(), whenDrawn.renderer().uploadedCount() + 3);

  auto* layerShown = add(Sprite::create("next-layer.png"));
  layerShown->setPosition(384, 512);
  auto* tile = add(Sprite::create("next-tile.png"));
  tile->setPosition(600.5f, 300), tile->setScale(1.4f);  // scaled: takes the whole
  frames(1);
  const size_t uploaded = ahead.renderer().uploadedCount();
  EXPECT_TRUE(ahead.draw(scene_) == whenDrawn.draw(scene_));
  EXPECT_EQ(ahead.renderer().uploadedCount(), uploaded);  // the screen's first frame uploaded nothing
}
