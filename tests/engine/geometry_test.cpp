#include <cmath>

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
  Vec2 q = t.inverse().apply(t.apply(p));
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

TEST_F(NodeSpace, ClassNameIsTheDynamicType) {
  auto layer = eng::Layer::create();
  EXPECT_EQ(layer->className(), "Layer");
}
