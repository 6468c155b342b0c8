/*
 * Checks which listeners hear a touch or a key, and in what order. Listeners belong to nodes, and
 * the drawing order of those nodes decides who is asked first: the last drawn comes first. For a
 * touch, the answer of `onBegan` decides whether the same listener hears the rest of it, and a
 * swallowing listener that claims it hides it from those below. Most tests write names into the
 * shared `log` and compare the whole sequence, so an extra call fails as surely as a lost one.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Input.h"

using namespace eng;

class Input : public EngineTest {
 protected:
  std::vector<std::string> log;
  TouchListener listener(const std::string& name, bool claim, bool swallow) {
    TouchListener l;
    l.swallow = swallow;
    // Captured by copy, because the listener is called long after `name` and `claim` have gone out
    // of scope; `this` is needed to reach `log`.
    l.onBegan = [=, this](const Touch&) {
      log.push_back(name + " began");
      return claim;
    };
    l.onMoved = [=, this](const Touch&) { log.push_back(name + " moved"); };
    l.onEnded = [=, this](const Touch&) { log.push_back(name + " ended"); };
    return l;
  }
};

TEST_F(Input, TopmostFirstAndSwallowingStopsTheRest) {
  // A level (swallowing) with its coin panel on top (not swallowing), and a scene listener
  // below both: the panel and the level see the touch, the scene does not.
  Node* level = node();
  Node* panel = level->addChild(Node::create(), 10);
  // Added from the bottom up, the reverse of the expected calls, so the order of adding cannot
  // explain the result.
  director().input().addTouchListener(scene_, listener("scene", true, false));
  director().input().addTouchListener(level, listener("level", true, true));
  director().input().addTouchListener(panel, listener("panel", true, false));
  director().touchDown({100, 100});
  director().touchMove({110, 100});
  director().touchUp({110, 100});
  EXPECT_EQ(log, std::vector<std::string>({"panel began", "level began", "panel moved",
                                           "level moved", "panel ended", "level ended"}));
}

TEST_F(Input, OnlyListenersThatClaimedGetMovesAndEnds) {
  Node* a = node();
  Node* b = node();
  director().input().addTouchListener(a, listener("a", true, false));
  // `b` is drawn over `a` and is asked first; it refuses the touch, so `a` is still asked and `b`
  // hears no end.
  director().input().addTouchListener(b, listener("b", false, false));
  director().touchDown({1, 1});
  director().touchUp({1, 1});
  EXPECT_EQ(log, std::vector<std::string>({"b began", "a began", "a ended"}));
}

TEST_F(Input, GlobalOrderDecidesPriority) {
  Node* popup = node();
  popup->setGlobalZOrder(10);
  Node* later = node();  // drawn after in the tree, but below by global order
  director().input().addTouchListener(later, listener("later", true, true));
  director().input().addTouchListener(popup, listener("popup", true, true));
  director().touchDown({1, 1});
  // Both listeners swallow, so a single entry shows that the pop-up was asked first.
  EXPECT_EQ(log, std::vector<std::string>({"popup began"}));
}

TEST_F(Input, TouchIsConvertedToDesignSpace) {
  director().setFrameSize({1080, 1920});
  Vec2 seen;
  TouchListener l;
  l.onBegan = [&](const Touch& t) {
    seen = t.location;
    return true;
  };
  director().input().addTouchListener(node(), l);
  director().touchDown({0, 0});  // top-left pixel
  EXPECT_NEAR(seen.x, 0, 1e-4);
  EXPECT_NEAR(seen.y, 1024, 1e-4);
  director().touchUp({540, 960});
  // Pixels count down from the top and design points up from the bottom: x = 540 / 1080 * 768 =
  // 384, and the lowest pixel edge gives y = 0.
  director().touchDown({540, 1920});
  EXPECT_NEAR(seen.x, 384, 1e-3);
  EXPECT_NEAR(seen.y, 0, 1e-3);
}

TEST_F(Input, DestroyedNodesListenersAreGone) {
  Node* a = node();
  director().input().addTouchListener(a, listener("a", true, false));
  KeyListener k;
  k.onReleased = [&](KeyCode) { log.push_back("key"); };
  director().input().addKeyListener(a, k);
  a->removeFromParent();
  frames(1);
  director().touchDown({1, 1});
  director().key(KeyCode::Back);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(director().input().listenerCount(), 0u);
}

TEST_F(Input, AListenerMayRemoveItsOwnNodeWhileHandling) {
  Node* a = node();
  TouchListener l = listener("a", true, false);
  // Replaces only `onBegan`; the helper's `onEnded` stays and would log "a ended" if the touch
  // still reached the removed node. The push after the removal uses this closure's captures, so
  // the closure must outlive its node until the call returns.
  l.onBegan = [&, a](const Touch&) {
    a->removeFromParent();
    log.push_back("removed");
    return true;
  };
  director().input().addTouchListener(a, l);
  director().touchDown({1, 1});
  director().touchUp({1, 1});
  EXPECT_EQ(log, std::vector<std::string>({"removed"}));
}

TEST_F(Input, KeysReachEveryKeyListener) {
  std::vector<KeyCode> got;
  KeyListener k;
  k.onReleased = [&](KeyCode c) { got.push_back(c); };
  director().input().addKeyListener(node(), k);
  director().input().addKeyListener(node(), k);
  director().key(KeyCode::Back);
  // One entry for each listener: hearing a key does not keep it from the next.
  EXPECT_EQ(got, std::vector<KeyCode>({KeyCode::Back, KeyCode::Back}));
}

// The back key goes first to what is drawn on top (the coin panel over its level, the exit
// pop-up over the panel), and among one node's listeners to the one added first.
TEST_F(Input, KeysReachTheTopMostNodeFirstAndOneNodesListenersInTheOrderAdded) {
  Node* level = node();
  Node* panel = node();
  panel->setLocalZOrder(10);
  Node* later = node();  // drawn after the level, under the panel
  auto on = [&](Node* n, const char* name) {
    KeyListener k;
    // `name` is copied as a pointer, which is enough because the callers pass string literals.
    k.onReleased = [this, name](KeyCode) { log.push_back(name); };
    director().input().addKeyListener(n, k);
  };
  on(level, "level");
  on(panel, "panel first");
  on(panel, "panel second");
  on(later, "later");
  director().key(KeyCode::Back);
  EXPECT_EQ(log, (std::vector<std::string>{"panel first", "panel second", "later", "level"}));
}
