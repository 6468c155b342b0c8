// The game's frame is drawn at the design size with the screen layer at its full size, then
// stretched once over the part of the output the layer covers: below the banner's band when
// the layer is squashed under one.
#include "MediaFixture.h"
#include "engine/media/Sprite.h"
#include "engine/render/FramePlacement.h"
#include "engine/render/PixelFrame.h"

using namespace eng;

namespace {

// Builds one simple screen and reads back where its frame lands and what its pixels are, with and
// without a band above it.
class DesignFrameTest : public MediaTest {
 protected:
  // A screen layer with a blue backdrop and a red 20 x 20 square at its top-left corner.
  Layer* addScreen() {
    writePng("blue.png", 768, 1024, SDL_Color{0, 0, 255, 255});
    writePng("red.png", 20, 20, SDL_Color{255, 0, 0, 255});
    auto* layer = add(Layer::create());
    // Design points run upwards, so a 20 point square centred at (10, 1014) spans y 1004 to 1024,
    // the top edge. It is added after the backdrop so that it shows on top.
    layer->addChild(Sprite::create("blue.png"))->setPosition(384, 512);
    layer->addChild(Sprite::create("red.png"))->setPosition(10, 1014);
    layer->setScreenView(true);
    return layer;
  }
  // The bottom anchor keeps the lower edge in place, so the gap opens at the top. With a share of
  // 90/1920 the scale is 0.953125: 1024 points shrink to 976, and the 48 left free are 90 pixels
  // of a 1920 high output.
  static void squash(Node* layer, float share) {
    layer->setAnchorPoint({0.5f, 0});
    layer->setScaleY(1 - share);
  }
  // Also stores the frame's place in shownAt_, which the next call overwrites. The pixels are
  // copied out because the frame they come from ends with this function.
  std::vector<uint32_t> designFrame(Size surface) {
    render::PixelFrame frame;
    EXPECT_TRUE(frame.drawDesign(Director::get()->runningScene(), surface));
    shownAt_ = frame.shownAt();
    auto px = frame.pixels();
    return {px.begin(), px.end()};
  }
  Rect shownAt_;
};

TEST_F(DesignFrameTest, WherePlacementPutsTheFrame) {
  Layer* layer = addScreen();
  struct Case {
    const char* what;
    std::function<void()> arrange;
    Size output;
    float band;  // output pixels left above the frame
    bool screenLifted;
  } cases[] = {
      {"no squash: the whole output", [] {}, {1080, 1920}, 0, false},
      {"squashed under 90 of 1920 pixels", [&] { squash(layer, 90.0f / 1920); }, {1080, 1920}, 90, true},
      {"the same share of a smaller output", [&] { squash(layer, 90.0f / 1920); }, {540, 960}, 45, true},
      {"squashed sideways too: drawn as it stands",
       [&] { squash(layer, 0.1f); layer->setScaleX(0.9f); }, {768, 1024}, 0, false},
      {"turned: drawn as it stands",
       [&] { squash(layer, 0.1f); layer->setRotation(5); }, {768, 1024}, 0, false},
      {"not the screen view: drawn as it stands",
       [&] { squash(layer, 0.1f); layer->setScreenView(false); }, {768, 1024}, 0, false},
  };
  for (const Case& c : cases) {
    // The cases share one layer, so the sideways scale, rotation and screen flag of one would leak
    // into the next. The anchor is not reset, but every case after the first sets it again through
    // squash().
    layer->setScale(1, 1);
    layer->setRotation(0);
    layer->setScreenView(true);
    c.arrange();
    const render::FramePlacement f = render::placeFrame(Director::get()->runningScene(), c.output);
    EXPECT_EQ(f.design.width, 768) << c.what;
    EXPECT_EQ(f.design.height, 1024) << c.what;
    EXPECT_EQ(f.screen != nullptr, c.screenLifted) << c.what;
    // Output pixels count down from the top, so minY is the height of the band: 90/1920 of 960
    // gives 45.
    EXPECT_FLOAT_EQ(f.onOutput.minY(), c.band) << c.what;
    EXPECT_FLOAT_EQ(f.onOutput.maxY(), c.output.height) << c.what;
    EXPECT_FLOAT_EQ(f.onOutput.size.width, c.output.width) << c.what;
  }
}

TEST_F(DesignFrameTest, UnderABannerTheFrameIsTheUnsquashedPictureAndTheLayerIsLeftAsItWas) {
  Layer* layer = addScreen();
  const std::vector<uint32_t> plain = designFrame({1080, 1920});
  EXPECT_EQ(shownAt_.minY(), 0);
  ASSERT_EQ(plain.size(), 768u * 1024u);
  // Row 5, column 5, counted from the top left. The mask drops the top byte and leaves red, green
  // and blue.
  EXPECT_EQ(plain[5 * 768 + 5] & 0xFFFFFFu, 0xFF0000u) << "the red square at the frame's corner";

  squash(layer, 90.0f / 1920);
  const std::vector<uint32_t> squashed = designFrame({1080, 1920});
  EXPECT_EQ(squashed, plain) << "pictures at scale 1 are straight copies, as without a banner";
  EXPECT_FLOAT_EQ(shownAt_.minY(), 90);
  EXPECT_FLOAT_EQ(shownAt_.size.height, 1830);
  EXPECT_FLOAT_EQ(layer->scaleY(), 1 - 90.0f / 1920) << "only the drawing saw it at full size";
}

TEST_F(DesignFrameTest, AtTheDeviceSizeTheBandIsBlackAndTheGameFillsTheRest) {
  Layer* layer = addScreen();
  squash(layer, 90.0f / 1920);
  render::PixelFrame frame;
  ASSERT_TRUE(frame.draw(Director::get()->runningScene(), {540, 960}));
  auto px = frame.pixels();
  // Rows are 540 pixels wide here, the output's width and not the design's.
  const auto at = [&](int x, int y) { return px[static_cast<size_t>(y) * 540 + x] & 0xFFFFFFu; };
  EXPECT_EQ(at(200, 2), 0x000000u);
  // The band ends at row 45, so rows 43 and 48 lie on either side of it. The red square shrinks to
  // about 14 pixels across, which makes x = 3 red and x = 200 blue.
  EXPECT_EQ(at(200, 43), 0x000000u);
  EXPECT_EQ(at(3, 48), 0xFF0000u) << "the layer's top-left corner just under the band";
  EXPECT_EQ(at(200, 48), 0x0000FFu);
  EXPECT_EQ(at(200, 958), 0x0000FFu);
}

TEST_F(DesignFrameTest, WithoutABandAtTheDesignSizeTheFrameIsDrawnStraightIntoTheOutput) {
  addScreen();
  render::PixelFrame full;
  ASSERT_TRUE(full.draw(Director::get()->runningScene(), {768, 1024}));
  const std::vector<uint32_t> design = designFrame({768, 1024});
  // The form with four iterators compares the lengths as well.
  EXPECT_TRUE(std::equal(design.begin(), design.end(), full.pixels().begin(), full.pixels().end()));
}

}  // namespace
