#include <cmath>
#include <numbers>

#include "EngineFixture.h"

using eng::Rect;
using eng::Vec2;

namespace {
void expectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.minX(), x, 1e-3);
  EXPECT_NEAR(r.minY(), y, 1e-3);
  EXPECT_NEAR(r.size.width, w, 1e-3);
  EXPECT_NEAR(r.size.height, h, 1e-3);
}
}  // namespace

TEST(Geometry, RectContainsEdgesAndIntersects) {
  Rect r(10, 20, 30, 40);
  EXPECT_TRUE(r.containsPoint({10, 20}));
  EXPECT_TRUE(r.containsPoint({40, 60}));
  EXPECT_FALSE(r.containsPoint({40.01f, 30}));
  EXPECT_TRUE(r.intersectsRect({40, 60, 5, 5}));  // touching corners count
  EXPECT_FALSE(r.intersectsRect({41, 20, 5, 5}));
  EXPECT_TRUE(r.intersectsRect({0, 0, 100, 100}));  // containment
}

TEST(Geometry, TransformInverseRoundTrips) {
  eng::AffineTransform t{0.5f, -0.8f, 0.3f, 1.2f, 7, -3};
  Vec2 p{12, 34};
  Vec2 q = t.inverse()->apply(t.apply(p));
  EXPECT_NEAR(q.x, p.x, 1e-4);
  EXPECT_NEAR(q.y, p.y, 1e-4);
}

class NodeSpace : public EngineTest {};

struct BoxCase {
  const char* what;
  Vec2 anchor;
  float sx, sy, rotation;
  Rect expected;  // for a 100 x 50 node at (200, 300)
};

TEST_F(NodeSpace, BoundingBoxFollowsAnchorScaleAndRotation) {
  const float h = 75 / std::sqrt(2.0f);
  const BoxCase cases[] = {
      {"plain, anchor bottom-left", {0, 0}, 1, 1, 0, {200, 300, 100, 50}},
      {"centred", {0.5f, 0.5f}, 1, 1, 0, {150, 275, 100, 50}},
      {"scaled x2 / x0.5 around the centre", {0.5f, 0.5f}, 2, 0.5f, 0, {100, 287.5f, 200, 25}},
      {"quarter turn around the centre", {0.5f, 0.5f}, 1, 1, 90, {175, 250, 50, 100}},
      {"45 degrees", {0.5f, 0.5f}, 1, 1, 45, {200 - h, 300 - h, 2 * h, 2 * h}},
      {"squashed from the bottom", {0.5f, 0}, 1, 0.5f, 0, {150, 300, 100, 25}},
      {"flipped by negative scale", {0, 0}, -1, 1, 0, {100, 300, 100, 50}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* n = node(100, 50);
    n->setPosition(200, 300);
    n->setAnchorPoint(c.anchor);
    n->setScale(c.sx, c.sy);
    n->setRotation(c.rotation);
    expectRect(n->boundingBox(), c.expected.minX(), c.expected.minY(), c.expected.size.width,
               c.expected.size.height);
  }
}

TEST_F(NodeSpace, RotationIsClockwiseOnScreen) {
  auto* n = node(10, 10);
  n->setRotation(90);
  // With y up, a clockwise quarter turn sends the local +x axis to world -y.
  Vec2 p = n->convertToWorldSpace({1, 0});
  EXPECT_NEAR(p.x, 0, 1e-5);
  EXPECT_NEAR(p.y, -1, 1e-5);
}

// A node spun by whole quarter turns stands exactly straight (or exactly across): its picture
// is then drawn as a straight copy, never as turned triangles. Other angles turn as ever.
TEST_F(NodeSpace, WholeQuarterTurnsAreExact) {
  struct Case {
    float degrees;
    float a, b, c, d;
  };
  const Case cases[] = {{0, 1, 0, 0, 1},     {360, 1, 0, 0, 1},   {720, 1, 0, 0, 1},
                        {-1080, 1, 0, 0, 1}, {90, 0, -1, 1, 0},   {450, 0, -1, 1, 0},
                        {180, -1, 0, 0, -1}, {-90, 0, 1, -1, 0},  {270, 0, 1, -1, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.degrees);
    auto* n = node(10, 10);
    n->setScale(0.9f);
    n->setRotation(k.degrees);
    const eng::AffineTransform t = n->nodeToParentTransform();
    EXPECT_EQ(t.a, 0.9f * k.a);
    EXPECT_EQ(t.b, 0.9f * k.b);
    EXPECT_EQ(t.c, 0.9f * k.c);
    EXPECT_EQ(t.d, 0.9f * k.d);
  }
  auto* n = node(10, 10);
  n->setRotation(30);
  EXPECT_NEAR(n->nodeToParentTransform().a, std::cos(std::numbers::pi_v<float> / 6), 1e-6);
  EXPECT_NEAR(n->nodeToParentTransform().c, 0.5f, 1e-6);
}

TEST_F(NodeSpace, NestedConversionsUseTheWholeChain) {
  auto* parent = node(200, 200);
  parent->setAnchorPoint({0.5f, 0.5f});
  parent->setPosition(400, 500);
  parent->setScale(2);
  parent->setRotation(90);
  auto* child = parent->addChild(eng::Node::create());
  child->setContentSize({10, 10});
  child->setPosition(150, 100);  // 50 right of the parent's centre

  // Parent centre sits at (400, 500); +50 local x, doubled and turned clockwise: 100 down.
  Vec2 w = child->convertToWorldSpace({0, 0});
  EXPECT_NEAR(w.x, 400, 1e-3);
  EXPECT_NEAR(w.y, 400, 1e-3);
  Vec2 back = child->convertToNodeSpace(w);
  EXPECT_NEAR(back.x, 0, 1e-3);
  EXPECT_NEAR(back.y, 0, 1e-3);
}

TEST_F(NodeSpace, SquashedLayerKeepsItsBottomEdge) {
  auto* l = add(eng::Layer::create());
  l->setAnchorPoint({0.5f, 0});
  l->setScaleY(1 - 90.0f / 1920.0f);
  expectRect(l->boundingBox(), 0, 0, 768, 1024 * 0.953125f);
  // A touch near the top of the screen lands higher up in the squashed layer's own space.
  Vec2 inLayer = l->convertToNodeSpace({384, 976});
  EXPECT_NEAR(inLayer.y, 976 / 0.953125f, 1e-2);
}

TEST_F(NodeSpace, DrawingOrderUsesZThenArrivalThenGlobalOrder) {
  auto* a = node();
  auto* b = node();
  auto* c = node();
  c->setLocalZOrder(-1);
  auto* top = node();
  top->setGlobalZOrder(10);
  auto* under = b->addChild(eng::Node::create(), -5);
  std::vector<eng::Node*> order;
  scene_->collectInDrawingOrder(order);
  std::vector<eng::Node*> expected{c, scene_, a, under, b, top};
  EXPECT_EQ(order, expected);
}

TEST_F(NodeSpace, ALayerIsCalledByTheNameItDeclares) {
  EXPECT_EQ(eng::Layer::create()->traceName(), "Layer");
  EXPECT_EQ(eng::Layer("Spa_View").traceName(), "Spa_View");
}

// A box with no area (a node squashed to a line or a point) holds no point, not even its own
// centre; it still meets a box lying over it, so a target shrunk to nothing marks its spot.
TEST(Geometry, ABoxWithoutAreaContainsNothingButStillMarksItsSpot) {
  struct Case {
    const char* what;
    Rect box;
  };
  const Case cases[] = {
      {"a point", {50, 50, 0, 0}},
      {"no width", {50, 40, 0, 20}},
      {"no height", {40, 50, 20, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(c.box.isEmpty());
    EXPECT_FALSE(c.box.containsPoint({50, 50}));
    EXPECT_FALSE(c.box.containsPoint(c.box.origin));
    EXPECT_TRUE(c.box.intersectsRect({0, 0, 100, 100}));
    EXPECT_TRUE(Rect(0, 0, 100, 100).intersectsRect(c.box));
    EXPECT_FALSE(Rect(60, 60, 10, 10).intersectsRect(c.box));
  }
  EXPECT_FALSE(Rect(0, 0, 1, 1).isEmpty());
}

TEST(Geometry, ASingularTransformHasNoInverse) {
  EXPECT_TRUE((eng::AffineTransform{2, 0, 0, 3, 5, 5}).isInvertible());
  EXPECT_FALSE((eng::AffineTransform{0, 0, 0, 0, 5, 5}).isInvertible());
  EXPECT_FALSE((eng::AffineTransform{1, 0, 0, 0, 5, 5}).isInvertible());
}

// Nodes under a pop-up that is scaled to nothing, or squashed on one axis: nothing in it may
// be hit, in world space or by a box test in the pop-up's own space, wherever the touch is,
// and no tool reaches it. A node that is itself at scale 0 takes no touch but still marks the
// spot where it will grow.
TEST_F(NodeSpace, NothingUnderAScaleZeroAncestorIsHit) {
  struct Case {
    const char* what;
    float popUpSX, popUpSY, itemScale;
    bool touched, reached;
  };
  const Case cases[] = {
      {"pop-up shown", 1, 1, 1, true, true},
      {"pop-up half grown", 0.5f, 0.5f, 1, true, true},
      {"pop-up at scale 0", 0, 0, 1, false, false},
      {"pop-up squashed flat", 1, 0, 1, false, false},
      {"pop-up squashed thin", 0, 1, 1, false, false},
      {"the node itself at scale 0", 1, 1, 0, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* outer = node(0, 0);  // a plain holder between the scene and the pop-up
    auto* popUp = outer->addChild(eng::Node::create());
    popUp->setContentSize({768, 1024});
    popUp->setAnchorPoint({0.5f, 0.5f});
    popUp->setPosition(384, 512);
    popUp->setScale(c.popUpSX, c.popUpSY);
    auto* item = popUp->addChild(eng::Node::create());
    item->setContentSize({100, 100});
    item->setAnchorPoint({0.5f, 0.5f});
    item->setPosition(500, 500);
    item->setScale(c.itemScale);
    const Vec2 onItem = popUp->convertToWorldSpace({500, 500});
    for (Vec2 touch : {onItem, Vec2{50, 50}, Vec2{384, 512}}) {
      const bool expected = c.touched && touch == onItem;
      EXPECT_EQ(item->containsWorldPoint(touch), expected) << touch.x << "," << touch.y;
      EXPECT_EQ(item->boundingBox().containsPoint(popUp->convertToNodeSpace(touch)), expected)
          << touch.x << "," << touch.y;
    }
    EXPECT_EQ(item->isCollapsed(), !c.touched);
    EXPECT_EQ(item->hasCollapsedAncestor(), !c.reached);
    auto* tool = node(768, 1024);  // covers the whole screen
    EXPECT_EQ(tool->meetsInWorld(item), c.reached);
    EXPECT_EQ(item->meetsInWorld(tool), c.reached);
    tool->removeFromParent();
    outer->removeFromParent();
  }
}

// Boxes compared in world space agree however their parents are scaled: a tool held in the
// level meets a target inside a pop-up that is still growing.
TEST_F(NodeSpace, WorldBoundingBoxIsTheContentRectThroughTheWholeChain) {
  auto* popUp = node(400, 400);
  popUp->setAnchorPoint({0.5f, 0.5f});
  popUp->setPosition(384, 512);
  popUp->setScale(0.5f);
  popUp->setRotation(90);
  auto* target = popUp->addChild(eng::Node::create());
  target->setContentSize({100, 50});
  target->setPosition(300, 200);  // 100 right of the pop-up's centre, then rotated down
  // Local (300..400, 200..250) -> centred (100..200, 0..50) -> halved (50..100, 0..25) ->
  // clockwise quarter turn: x' = y, y' = -x -> (0..25, -100..-50) -> moved to the centre.
  expectRect(target->worldBoundingBox(), 384, 412, 25, 50);
  EXPECT_TRUE(target->containsWorldPoint({390, 450}));
  EXPECT_FALSE(target->containsWorldPoint({380, 450}));

  auto* tool = node(20, 20);
  tool->setPosition(400, 440);
  EXPECT_TRUE(tool->worldBoundingBox().intersectsRect(target->worldBoundingBox()));
  // In their own parents' spaces the two boxes miss each other: the reason to compare in world.
  EXPECT_FALSE(tool->boundingBox().intersectsRect(target->boundingBox()));
}

// A position, scale or turn that is not a number would hide a node for good (and poison every
// move that adds to it); the node keeps its last good value instead.
TEST_F(NodeSpace, PlacementRefusesValuesThatAreNotNumbers) {
  auto* n = node();
  n->setPosition(10, 20);
  n->setScale(2);
  n->setRotation(30);
  const float nan = std::nanf(""), inf = INFINITY;
  n->setPosition(nan, 5);
  n->setPosition({5, inf});
  n->setPositionX(nan);
  n->setScale(nan);
  n->setScale(1, inf);
  n->setScaleY(nan);
  n->setRotation(inf);
  EXPECT_EQ(n->position(), Vec2(10, 20));
  EXPECT_EQ(n->scaleX(), 2);
  EXPECT_EQ(n->scaleY(), 2);
  EXPECT_EQ(n->rotation(), 30);
}
