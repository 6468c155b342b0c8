#include "MediaFixture.h"
#include "RenderProbe.h"
#include "engine/core/Action.h"
#include "engine/media/Button.h"
#include "engine/media/ScrollView.h"

using namespace eng;

class TouchTest : public MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    writePng("btn.png", 100, 60, SDL_Color{0, 255, 0, 255});
    writePng("btn_down.png", 100, 60, SDL_Color{0, 0, 255, 255});
  }
  // Touches at design points (the frame is the design size here, y flipped).
  void down(float x, float y) { director().touchDown({x, 1024 - y}); }
  void move(float x, float y) { director().touchMove({x, 1024 - y}); }
  void up(float x, float y) { director().touchUp({x, 1024 - y}); }
  void drag(Vec2 from, Vec2 to, int steps) {
    down(from.x, from.y);
    for (int i = 1; i <= steps; ++i) {
      Vec2 p = from + (to - from) * (float(i) / steps);
      move(p.x, p.y);
      frames(1);
    }
    up(to.x, to.y);
  }
  // Records every touch that reaches the layer below everything.
  int* catchAllBelow() {
    auto* under = add(Node::create(), -1);
    int* count = &caught_;
    TouchListener l;
    l.onBegan = [count](const Touch&) {
      ++*count;
      return true;
    };
    director().input().addTouchListener(under, std::move(l));
    return count;
  }
  static std::string names(const std::vector<Button::TouchEvent>& ev) {
    std::string s;
    for (auto e : ev)
      s += e == Button::TouchEvent::Began ? "B" : e == Button::TouchEvent::Moved ? "M"
           : e == Button::TouchEvent::Ended ? "E" : "C";
    return s;
  }
  int caught_ = 0;
};

TEST_F(TouchTest, AButtonIsHitInItsOwnSpaceOnlyWhileItAndItsAncestorsAreVisible) {
  int* below = catchAllBelow();
  auto* parent = add(Node::create());
  auto* b = parent->addChild(Button::create("btn.png", "btn_down.png"));
  b->setPosition(300, 300);
  b->setRotation(90);  // now 60 wide and 100 tall on screen
  std::vector<Button::TouchEvent> ev;
  b->addTouchEventListener([&](Button*, Button::TouchEvent e) { ev.push_back(e); });

  struct Case {
    const char* what;
    Vec2 at;
    std::function<void()> before;
    bool hit;
  };
  const Case cases[] = {
      {"centre", {300, 300}, [] {}, true},
      {"inside the turned rectangle, outside the unturned one", {300, 345}, [] {}, true},
      {"inside the unturned rectangle only", {345, 300}, [] {}, false},
      {"button hidden", {300, 300}, [b] { b->setVisible(false); }, false},
      {"parent hidden", {300, 300}, [b, parent] { b->setVisible(true); parent->setVisible(false); }, false},
      {"disabled", {300, 300}, [b, parent] { parent->setVisible(true); b->setEnabled(false); }, false},
      {"enabled again", {300, 300}, [b] { b->setEnabled(true); }, true},
      // A pop-up that has not grown yet: its buttons sit nowhere, whatever the touch.
      {"parent at scale 0, touch inside the button's own size", {50, 30}, [parent] { parent->setScale(0); }, false},
      {"parent at scale 0, touch where the button was", {300, 300}, [] {}, false},
      {"parent squashed flat", {300, 300}, [parent] { parent->setScale(1, 0); }, false},
      {"parent grown back", {300, 300}, [parent] { parent->setScale(1); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.before();
    ev.clear();
    int belowBefore = *below;
    down(c.at.x, c.at.y);
    if (c.hit) {
      EXPECT_TRUE(b->isHighlighted());
      EXPECT_EQ(b->pictureName(), "btn_down.png");
    }
    up(c.at.x, c.at.y);
    EXPECT_EQ(names(ev), c.hit ? "BE" : "");
    EXPECT_EQ(*below - belowBefore, c.hit ? 0 : 1);  // a hit is swallowed
    EXPECT_EQ(b->pictureName(), "btn.png");
  }
}

TEST_F(TouchTest, ReleasingOutsideTheButtonCancelsIt) {
  auto* b = add(Button::create("btn.png"));
  b->setPosition(300, 300);
  std::vector<Button::TouchEvent> ev;
  b->addTouchEventListener([&](Button*, Button::TouchEvent e) { ev.push_back(e); });
  down(300, 300);
  move(310, 300);
  move(500, 500);
  up(500, 500);
  EXPECT_EQ(names(ev), "BMMC");
}

class ScrollTest : public TouchTest {
 protected:
  // The painting level's colour strip: 768 x 147 showing 1650 x 147, centred at (383, 68).
  ScrollView* strip() {
    auto* s = add(ScrollView::create({768, 147}, {1650, 147}));
    s->setDirection(ScrollView::Direction::Horizontal);
    s->setAnchorPoint({0.5f, 0.5f});
    s->setPosition(383, 68);
    return s;
  }
};

TEST_F(ScrollTest, OffsetsStayBetweenTheEndsAndGlideThereInTheGivenTime) {
  ScrollView* s = strip();
  EXPECT_EQ(s->minContentOffset(), (Vec2{768 - 1650, 0}));
  EXPECT_EQ(s->contentOffset(), (Vec2{0, 0}));
  s->setContentOffset({-5000, 30});
  EXPECT_EQ(s->contentOffset(), (Vec2{-882, 0}));
  s->setContentOffset({0, 0});

  // The demonstration: wait 0.5 s, to the right end in 3 s, wait 3.5 s, back in 3 s.
  s->runAction(act::seq(act::delay(0.5), act::call([s] { s->scrollToRight(3); }), act::delay(3.5 + 3),
                        act::call([s] { s->scrollToLeft(3); })));
  frames(30);
  EXPECT_EQ(s->contentOffset().x, 0);
  frames(90);  // half-way through the glide, slowing towards the end
  EXPECT_LT(s->contentOffset().x, -882 * 0.5f);
  EXPECT_GT(s->contentOffset().x, -882);
  frames(91);
  EXPECT_FLOAT_EQ(s->contentOffset().x, -882);
  EXPECT_FALSE(s->isScrolling());
  frames(210 + 181);
  EXPECT_FLOAT_EQ(s->contentOffset().x, 0);
}

TEST_F(ScrollTest, DraggingScrollsAndBouncesBackFromTheEnds) {
  ScrollView* s = strip();
  s->setBounceEnabled(true);
  drag({500, 68}, {300, 68}, 10);
  EXPECT_FLOAT_EQ(s->contentOffset().x, -200);
  drag({300, 68}, {500, 68}, 10);
  EXPECT_FLOAT_EQ(s->contentOffset().x, 0);

  // Past the left end: half as far, then back within the spring-back time.
  drag({300, 68}, {500, 68}, 10);
  EXPECT_NEAR(s->contentOffset().x, 100, 10);
  frames(19);
  EXPECT_FLOAT_EQ(s->contentOffset().x, 0);

  s->setBounceEnabled(false);
  drag({500, 68}, {100, 68}, 10);
  drag({500, 68}, {100, 68}, 10);
  drag({500, 68}, {100, 68}, 10);
  EXPECT_FLOAT_EQ(s->contentOffset().x, -882);  // clamped without bounce

  // A touch outside the strip is not the strip's.
  int* below = catchAllBelow();
  drag({500, 400}, {100, 400}, 5);
  EXPECT_EQ(*below, 1);
  EXPECT_FLOAT_EQ(s->contentOffset().x, -882);
}

TEST_F(ScrollTest, ButtonsInTheStripEndOnATapAndCancelOnADrag) {
  ScrollView* s = strip();
  std::vector<std::pair<int, Button::TouchEvent>> ev;
  for (int n = 1; n <= 10; ++n) {
    auto* b = s->addToContent(Button::create("btn.png"));
    b->setTag(n);
    b->setPosition(110 + 160 * (n - 1), 55);
    b->addTouchEventListener([&](Button* who, Button::TouchEvent e) { ev.emplace_back(who->tag(), e); });
  }
  // Button n sits at world x = (383 - 384) + 110 + 160 (n - 1) + offset.
  down(269, 55);  // button 2
  frames(1);
  up(269, 55);
  ASSERT_EQ(ev.size(), 2u);
  EXPECT_EQ(ev[0], std::make_pair(2, Button::TouchEvent::Began));
  EXPECT_EQ(ev[1], std::make_pair(2, Button::TouchEvent::Ended));

  ev.clear();
  drag({269, 55}, {69, 55}, 10);  // a drag starting on button 2 scrolls the strip
  EXPECT_FLOAT_EQ(s->contentOffset().x, -200);
  ASSERT_GE(ev.size(), 2u);
  EXPECT_EQ(ev.front(), std::make_pair(2, Button::TouchEvent::Began));
  EXPECT_EQ(ev.back(), std::make_pair(2, Button::TouchEvent::Canceled));
  int cancels = 0;
  for (auto& e : ev) cancels += e.second == Button::TouchEvent::Canceled;
  EXPECT_EQ(cancels, 1);

  // Colours 9 and 10 are out of view until scrolled to; then they can be tapped.
  ev.clear();
  s->setContentOffset({0, 0});
  down(1549, 55);  // button 10's place, beyond the strip's right edge
  up(1549, 55);
  EXPECT_TRUE(ev.empty());
  s->scrollToRight(0);
  float x10 = -1 + 110 + 160 * 9 - 882;
  down(x10, 55);
  up(x10, 55);
  ASSERT_EQ(ev.size(), 2u);
  EXPECT_EQ(ev[1], std::make_pair(10, Button::TouchEvent::Ended));
}

TEST_F(ScrollTest, TheStripOnlyDrawsInsideItsView) {
  ScrollView* s = strip();
  s->setPosition(383, 300);
  for (int n = 1; n <= 10; ++n)
    s->addToContent(Sprite::create("btn.png"))->setPosition(110 + 160 * (n - 1), 55);
  s->setContentOffset({-50, 0});
  RenderProbe probe(path("strip.png"));
  ASSERT_TRUE(probe.ok());
  // Button 1 at world x 59, y 300 - 73.5 + 55 = 281.5.
  EXPECT_EQ(probe.colourAt(59, 281), 'g');
  EXPECT_EQ(probe.colourAt(59 + 160, 281), 'g');
  EXPECT_EQ(probe.colourAt(59 + 160 * 5, 281), 'k');  // beyond the view's right edge
}
