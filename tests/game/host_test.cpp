// The host a platform drives the game through, beyond what scripts reach: the drawing surface
// changing size under a running game, and the frame drawn into the phone's pixel buffer.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/host/Host.h"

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

TEST_F(HostTest, OneHostLivesAtATime) {
  EXPECT_EQ(eng::Host::liveCount(), 1);
  boot();
  EXPECT_EQ(eng::Host::liveCount(), 1);
}

}  // namespace
