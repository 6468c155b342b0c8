/*
 * Renders small scenes and compares single points with the colours expected there. Each test
 * builds nodes under the fixture's scene, takes a RenderProbe once the scene is complete, and asks
 * it for colours at design points, where y grows upwards. Sprites come from a half red, half blue
 * picture, which shows turning and mirroring, and a plain green one. In the expectations 'k' is
 * the empty black background. The last test also steps frames to follow an animation.
 */
#include "MediaFixture.h"
#include "RenderProbe.h"
#include "engine/core/Action.h"
#include "engine/media/Sprite.h"

using namespace eng;

class RenderTest : public MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    // 40 x 20: left half red, right half blue.
    writePng("rb.png", 40, 20, [](int x, int) {
      return x < 20 ? SDL_Color{255, 0, 0, 255} : SDL_Color{0, 0, 255, 255};
    });
    writePng("green.png", 30, 30, SDL_Color{0, 255, 0, 255});
  }
  // Captures the scene as it is at the call; later changes to nodes need a new probe.
  RenderProbe render() { return RenderProbe(path("frame.png")); }
};

TEST_F(RenderTest, SpritesAreDrawnWithTheirFullTransform) {
  struct Case {
    const char* what;
    // Receives an empty layer already in the scene and fills it.
    std::function<void(Node* layer)> build;
    // Design points and the colour expected there.
    std::vector<std::tuple<float, float, char>> probes;
  };
  const Case cases[] = {
      {"plain, centred on its position",
       [](Node* l) { l->addChild(Sprite::create("rb.png"))->setPosition(200, 300); },
       {{190, 300, 'r'}, {210, 300, 'b'}, {200, 315, 'k'}, {225, 300, 'k'}}},
      {"rotated 90 degrees clockwise: the left half goes up",
       [](Node* l) {
         auto* s = l->addChild(Sprite::create("rb.png"));
         s->setPosition(200, 300);
         // The 40 x 20 picture now covers x 190 to 210 and y 280 to 320, so x 215 is empty.
         s->setRotation(90);
       },
       {{200, 310, 'r'}, {200, 290, 'b'}, {215, 300, 'k'}}},
      {"scaled x by -1 and y by 3",
       [](Node* l) {
         auto* s = l->addChild(Sprite::create("rb.png"));
         s->setPosition(200, 300);
         // Mirrored, red is on the right; 20 x 3 = 60 high, it spans y 270 to 330, between the
         // probes at 327 and 333.
         s->setScale(-1, 3);
       },
       {{190, 300, 'b'}, {210, 300, 'r'}, {210, 327, 'r'}, {210, 333, 'k'}}},
      {"anchor at the bottom-left corner",
       [](Node* l) {
         auto* s = l->addChild(Sprite::create("rb.png"));
         // The position is now the corner, so the picture covers x 200 to 240 and y 300 to 320.
         s->setAnchorPoint({0, 0});
         s->setPosition(200, 300);
       },
       {{205, 305, 'r'}, {235, 315, 'b'}, {195, 305, 'k'}}},
      {"nested in a moved, scaled parent",
       [](Node* l) {
         auto* parent = l->addChild(Node::create());
         parent->setPosition(100, 100);
         parent->setScale(2);
         // 100 + 2 x 50 = 200 on both axes, and the picture grows to 80 x 40, ending at y 220.
         parent->addChild(Sprite::create("rb.png"))->setPosition(50, 50);  // world (200, 200)
       },
       {{170, 200, 'r'}, {230, 200, 'b'}, {200, 225, 'k'}}},
      {"in a layer squashed to half height from its bottom edge",
       [](Node* l) {
         l->setContentSize({768, 1024});
         l->setAnchorPoint({0.5f, 0});
         l->setPosition(384, 0);
         // With the anchor on the bottom edge, y is simply halved: 800 becomes 400 and the height
         // 20 becomes 10, so y 406 is already outside.
         l->setScaleY(0.5f);
         l->addChild(Sprite::create("rb.png"))->setPosition(384, 800);  // world y 400
       },
       {{374, 400, 'r'}, {394, 400, 'b'}, {384, 800, 'k'}, {384, 406, 'k'}}},
      {"hidden parent hides its children",
       [](Node* l) {
         auto* parent = l->addChild(Node::create());
         parent->addChild(Sprite::create("rb.png"))->setPosition(200, 300);
         parent->setVisible(false);
       },
       {{190, 300, 'k'}, {210, 300, 'k'}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the previous case's layer, whose sprites could otherwise show at this case's points.
    scene_->removeAllChildren();
    frames(1);
    c.build(add(Node::create()));
    RenderProbe probe = render();
    ASSERT_TRUE(probe.ok());
    for (auto [x, y, colour] : c.probes) EXPECT_EQ(probe.colourAt(x, y), colour) << x << "," << y;
  }
}

TEST_F(RenderTest, DrawingOrderFollowsZThenArrivalAndGlobalOrderWins) {
  Node* layer = add(Node::create());
  auto* under = layer->addChild(Sprite::create("green.png"), 1);
  under->setPosition(100, 100);
  layer->addChild(Sprite::create("rb.png"), 0)->setPosition(100, 100);  // lower z: covered
  auto* late = layer->addChild(Sprite::create("rb.png"), 1);             // same z, later: on top
  late->setPosition(300, 100);
  // Shares z 1 with the sprite before it at this place; being added after it, it covers it.
  layer->addChild(Sprite::create("green.png"), 1)->setPosition(300, 100);
  auto* global = layer->addChild(Sprite::create("rb.png"), 5);
  global->setPosition(500, 100);
  // By z alone, 0 against 5, this one would be hidden.
  auto* lifted = layer->addChild(Sprite::create("green.png"), 0);
  lifted->setPosition(500, 100);
  lifted->setGlobalZOrder(1);  // above everything of global order 0
  RenderProbe probe = render();
  ASSERT_TRUE(probe.ok());
  // The probes lie 5 left of each centre, on the red half of the two-coloured picture, so green
  // proves which sprite is on top.
  EXPECT_EQ(probe.colourAt(95, 100), 'g');
  EXPECT_EQ(probe.colourAt(295, 100), 'g');
  EXPECT_EQ(probe.colourAt(495, 100), 'g');
}

TEST_F(RenderTest, OpacityAndColourTintTheDrawing) {
  Node* layer = add(Node::create());
  auto* faded = layer->addChild(Sprite::create("green.png"));
  faded->setPosition(100, 100);
  faded->setOpacity(128);
  auto* parent = layer->addChild(Node::create());
  parent->setOpacity(128);
  // Opacity reaches the children only with this switched on.
  parent->setCascadeOpacityEnabled(true);
  parent->addChild(Sprite::create("green.png"))->setPosition(200, 100);
  auto* notCascaded = layer->addChild(Node::create());
  // Without cascading even 0 leaves the child at full green, 255.
  notCascaded->setOpacity(0);
  notCascaded->addChild(Sprite::create("green.png"))->setPosition(300, 100);
  auto* tinted = layer->addChild(Sprite::create("green.png"));
  tinted->setPosition(400, 100);
  // The tint multiplies the picture: 255 x 128 / 255 = 128.
  tinted->setColor({0, 128, 0});
  RenderProbe probe = render();
  ASSERT_TRUE(probe.ok());
  EXPECT_NEAR(probe.at(100, 100).g, 128, 3);
  EXPECT_NEAR(probe.at(200, 100).g, 128, 3);
  EXPECT_EQ(probe.at(300, 100).g, 255);
  EXPECT_NEAR(probe.at(400, 100).g, 128, 3);
}

TEST_F(RenderTest, AMissingPictureShowsAsAPlaceholderOfFixedSize) {
  auto* s = add(Sprite::create("nowhere.png"));
  s->setPosition(384, 512);
  EXPECT_EQ(s->contentSize(), (Size{64, 64}));
  RenderProbe probe = render();
  ASSERT_TRUE(probe.ok());
  // 28 from the centre is just inside the half size of 32, and 34 below is just outside. The test
  // asks only that something is drawn, not which colour.
  EXPECT_NE(probe.colourAt(384 - 28, 512 + 28), 'k');
  EXPECT_EQ(probe.colourAt(384 - 34, 512), 'k');
}

TEST_F(RenderTest, AFrameAnimationSwapsPicturesAndWithThemTheSize) {
  auto* s = add(Sprite::create("rb.png"));
  // 0.1 s a picture is 6 frames at 60 a second, hence the steps of 6 below.
  s->runAction(act::animate({"green.png", "rb.png", "missing_frame.png"}, 0.1));
  // Running the action changes nothing yet; the first picture appears only once frames are
  // stepped.
  EXPECT_EQ(s->contentSize(), (Size{40, 20}));
  frames(2);  // an action starts stepping on the frame after it was run
  EXPECT_EQ(s->pictureName(), "green.png");
  EXPECT_EQ(s->contentSize(), (Size{30, 30}));
  frames(6);
  EXPECT_EQ(s->contentSize(), (Size{40, 20}));
  frames(6);
  EXPECT_EQ(s->contentSize(), (Size{64, 64}));  // a missing frame shows the placeholder
  EXPECT_EQ(logLinesContaining("missing_frame.png"), 1);
}
