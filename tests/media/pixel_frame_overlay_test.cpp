// A shell's overlay (the web page's and the window's advertisements) drawn into the host's
// pixel buffer: in the launch device's pixels, origin bottom-left, stretched with the game
// over a buffer of another size, on top of the game.
#include "MediaFixture.h"
#include "engine/media/Sprite.h"
#include "engine/render/PixelFrame.h"

using namespace eng;

TEST_F(MediaTest, OverlayLandsInDevicePixelsOverTheGame) {
  writePng("red.png", 20, 20, SDL_Color{255, 0, 0, 255});
  writePng("blue.png", 768, 1024, SDL_Color{0, 0, 255, 255});
  auto* back = add(Sprite::create("blue.png"));
  back->setPosition(384, 512);

  auto overlay = Node::create();
  auto* corner = overlay->addChild(Sprite::create("red.png"));
  corner->setPosition(10, 10);  // the device's bottom-left 20 x 20 pixels

  render::PixelFrame frame;
  ASSERT_TRUE(frame.draw(Director::get()->runningScene(), {384, 512}, overlay.get(), {768, 1024}));
  auto px = frame.pixels();
  ASSERT_EQ(px.size(), 384u * 512u);
  const auto at = [&](int x, int y) { return px[static_cast<size_t>(y) * 384 + x] & 0xFFFFFFu; };
  // Half the size: the corner is the buffer's bottom-left 10 x 10, the game blue around it.
  EXPECT_EQ(at(2, 509), 0xFF0000u);
  EXPECT_EQ(at(8, 503), 0xFF0000u);
  EXPECT_EQ(at(2, 498), 0x0000FFu);
  EXPECT_EQ(at(14, 509), 0x0000FFu);
  EXPECT_EQ(at(200, 10), 0x0000FFu);

  // Without one, only the game.
  ASSERT_TRUE(frame.draw(Director::get()->runningScene(), {384, 512}));
  EXPECT_EQ(frame.pixels()[static_cast<size_t>(509) * 384 + 2] & 0xFFFFFFu, 0x0000FFu);
}
