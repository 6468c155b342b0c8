// The host a platform drives the game through, beyond what scripts reach: the drawing surface
// changing size under a running game, the frame drawn into the phone's pixel buffer, and
// input from another thread waiting in the host's queue for the frame's thread.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "GameFixture.h"
#include "engine/core/Director.h"
#include "engine/host/Host.h"
#include "engine/host/HostQueue.h"

namespace {

class HostTest : public GameFixture {
 protected:
  eng::Host& host() { return session().host(); }
  // The title's play button (523, 581) in the pixels of a surface of w x h.
  eng::Vec2 playButtonOn(float w, float h) { return {523 * w / 768, (1024 - 581) * h / 1024}; }
  void toTitle() {
    wait(7.5);
    tap(660, 335);
    ASSERT_EQ(sceneName(), "mainScreen");
    wait(1);
  }
};

TEST_F(HostTest, TouchesFollowTheSurfaceOnceItChangesSize) {
  toTitle();
  host().surfaceChanged({1080, 1920});
  EXPECT_EQ(host().surface().width, 1080);
  // Sizes a surface being torn down reports are not screens.
  host().surfaceChanged({0, 1920});
  host().surfaceChanged({1080, -1});
  EXPECT_EQ(host().surface().height, 1920);

  const eng::Vec2 play = playButtonOn(1080, 1920);
  host().touchBegan(play);
  host().step();
  host().touchEnded(play);
  EXPECT_EQ(sceneName(), "levelScreen");
}

TEST_F(HostTest, TheFrameFillsTheSurfaceAndFollowsItsSize) {
  toTitle();
  auto frame = host().drawPixels();
  ASSERT_EQ(frame.size(), 768u * 1024u);
  // Opaque everywhere: the title's backdrop covers the screen.
  for (uint32_t argb : {frame.front(), frame[frame.size() / 2], frame.back()})
    EXPECT_EQ(argb >> 24, 0xffu);

  host().surfaceChanged({540, 960});
  EXPECT_EQ(host().drawPixels().size(), 540u * 960u);
  EXPECT_EQ(host().pixelsSize().width, 540);
}

TEST_F(HostTest, InputFromAnotherThreadWaitsForTheFrameAndKeepsItsOrder) {
  toTitle();
  eng::HostQueue queue;
  const eng::Vec2 play = playButtonOn(768, 1024);
  std::thread([&] { queue.touchBegan(play); }).join();
  EXPECT_EQ(queue.waiting(), 1u);
  EXPECT_FALSE(eng::Director::get()->isTouching()) << "applied before the frame";
  queue.applyTo(host());
  host().step();
  EXPECT_TRUE(eng::Director::get()->isTouching());

  // In the order posted, across threads taking turns; a call posted while the queue is being
  // applied waits for the next frame.
  std::vector<int> order;
  std::thread([&] {
    for (int i = 0; i < 3; ++i) queue.post([&order, i](eng::Host&) { order.push_back(i); });
    queue.post([&](eng::Host&) { queue.post([&order](eng::Host&) { order.push_back(9); }); });
    queue.touchEnded(play);
  }).join();
  queue.applyTo(host());
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(sceneName(), "levelScreen");
  queue.applyTo(host());
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 9}));
}

TEST_F(HostTest, AQueueNobodyAppliesStopsGrowing) {
  eng::HostQueue queue;
  for (size_t i = 0; i < eng::HostQueue::kMaxWaiting + 10; ++i) queue.touchMoved({1, 1});
  EXPECT_EQ(queue.waiting(), eng::HostQueue::kMaxWaiting);
  queue.clear();
  EXPECT_EQ(queue.waiting(), 0u);
}

TEST_F(HostTest, OneHostLivesAtATime) {
  EXPECT_EQ(eng::Host::liveCount(), 1);
  boot();
  EXPECT_EQ(eng::Host::liveCount(), 1);
}

}  // namespace
