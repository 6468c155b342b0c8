// The shared moves: a flight into place and the small loops levels run on their pictures.
#include "KitFixture.h"
#include "kit/Moves.h"

using eng::Vec2;

namespace {
// The start lies below the bottom edge of the screen, so the button flies in from outside.
constexpr Vec2 kFrom{115, -70}, kTo{115, 75};
}

TEST_F(KitTest, AFlightWaitsThenHopsTurnsMovesAndScalesTogetherThenPulses) {
  build();
  eng::Node* button = level->addPicture("btnForDressUp_1.png", kFrom);
  button->setScale(0);
  moves::fly(button, {.to = kTo, .scale = 0.8f, .wait = 0.5f, .pulse = {{0.9f, 0.8f}}});
  wait(0.45);
  EXPECT_EQ(playedCount("button_press.mp3"), 0);
  EXPECT_FLOAT_EQ(button->position().y, kFrom.y);
  EXPECT_EQ(button->localZOrder(), 0);
  wait(0.1);  // started: the sound and the z-order at once
  EXPECT_EQ(playedCount("button_press.mp3"), 1);
  EXPECT_EQ(button->localZOrder(), 10);
  // Halfway: half the turn, half the move, and the hop 200 above the straight line.
  frames(12);
  // Progress is read from the turn, and the other values are compared with it, so a frame more or
  // less does not matter. By count it is 27 + 6 + 12 = 45 frames, 30 of them waiting, so 15 of the
  // flight's 30.
  double k = button->rotation() / 720;
  ASSERT_NEAR(k, 0.5, 0.05);
  EXPECT_NEAR(button->scale(), 0.8 * k, 0.01);
  // At k = 0.5 the line is at -70 + 145 * 0.5 = 2.5, so the button must be above 192.5. The 10
  // points below the full hop allow for k being slightly off the half.
  double straight = kFrom.y + (kTo.y - kFrom.y) * k;
  EXPECT_GT(button->position().y, straight + 190);
  // Stops on the frame the turn is complete, before the pulse has changed the scale noticeably.
  for (int i = 0; i < 30 && button->rotation() < 720; ++i) frames(1);  // landed
  EXPECT_NEAR(button->position().x, kTo.x, 0.01);
  EXPECT_NEAR(button->position().y, kTo.y, 0.01);
  EXPECT_FLOAT_EQ(button->rotation(), 720);
  EXPECT_NEAR(button->scale(), 0.8f, 0.005);
  wait(1.0);  // the pulse: up to 0.9 in a second, back to 0.8 in the next
  EXPECT_NEAR(button->scale(), 0.9f, 0.01);
  wait(1.0);
  EXPECT_NEAR(button->scale(), 0.8f, 0.01);
  EXPECT_EQ(playedCount("button_press.mp3"), 1);
  EXPECT_EQ(button->numberOfRunningActions(), 1);  // the pulse runs on
}

TEST_F(KitTest, AFlightHomeEndsStillAndReplacesAPulse) {
  build();
  eng::Node* item = level->addPicture("1_fruitPanel.png", {560, 944});
  item->setScale(0.9f);
  item->runAction(moves::pulse(0.8f, 0.9f));
  wait(0.5);
  // With no pulse given, nothing may be left running afterwards; a null sound keeps the flight
  // silent.
  moves::fly(item, {.to = tray::kSlot, .scale = 0, .sound = nullptr});
  wait(0.55);
  EXPECT_NEAR(item->position().x, tray::kSlot.x, 0.01);
  EXPECT_NEAR(item->position().y, tray::kSlot.y, 0.01);
  EXPECT_FLOAT_EQ(item->scale(), 0);
  EXPECT_EQ(item->numberOfRunningActions(), 0);
  EXPECT_EQ(playedCount("button_press.mp3"), 0);
}

TEST_F(KitTest, ClosedEyesBlinkForASecondEveryTwoAndAHalf) {
  build();
  eng::Node* eyes = level->addPicture("eyeclose.png", {286, 639});
  moves::blinkForever(eyes);
  struct At {
    double t;
    bool shut;
  };
  double start = now();
  // A cycle is 1.5 s open and 1 s shut, so 4.1 and 5.1 repeat 1.6 and 2.6 one cycle later. The
  // picture shows closed eyes, so visible means shut.
  for (At at : {At{0.1, false}, At{1.6, true}, At{2.4, true}, At{2.6, false}, At{4.1, true},
                At{5.1, false}}) {
    wait(at.t - (now() - start));
    EXPECT_EQ(eyes->isVisible(), at.shut) << "at " << at.t;
  }
}

TEST_F(KitTest, APictureSwappedInForAWhileComesBackToTheRestingOne) {
  build();
  eng::Sprite* face = level->addPicture("sad.png", {256, 292});
  face->runAction(moves::swapPictureFor(face, "laugh.png", 2.0, "sad.png"));
  frames(1);
  EXPECT_EQ(face->pictureName(), "laugh.png");
  wait(2.05);
  EXPECT_EQ(face->pictureName(), "sad.png");
}

TEST_F(KitTest, ASlideEasesPastItsPointAndLandsOnIt) {
  build();
  eng::Node* n = level->addPicture("1_Comb.png", tray::kOffTray);
  n->runAction(moves::slide(1.0, tray::kSlot));
  // The slide runs to the left, so the smallest x tells how far it overshot, which the final place
  // cannot show.
  float leftmost = 1e9f;
  for (int i = 0; i < 62; ++i) {
    frames(1);
    leftmost = std::min(leftmost, n->position().x);
  }
  EXPECT_LT(leftmost, tray::kSlot.x - 1);  // back-in-out overshoots before it settles
  EXPECT_FLOAT_EQ(n->position().x, tray::kSlot.x);
}
