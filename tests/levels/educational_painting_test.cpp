// The educational level's painting view on the real game: the strip that shows itself, one
// painting a visit and five to a round, colours and the eraser, strokes without gaps, paint
// kept inside the picture, a strip drag that neither paints nor picks, the brush sound, and
// the end of the chain left through the menu.
#include <set>

#include "engine/media/ClippingNode.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/ScrollView.h"
#include "hud/CoinPanel.h"
#include "tests/levels/EducationalFixture.h"

namespace {
constexpr double kSlack = 1.0 / 60.0 + 1e-6;
constexpr eng::Color4B kYellow{245, 205, 70, 255};
constexpr eng::Color4B kWhite{255, 255, 255, 255};
}  // namespace

class Painting : public Educational {
 protected:
  void SetUp() override {
    Educational::SetUp();
    openPainting();
  }
  // After the strip's demonstration, with pot n chosen.
  void choose(int n) {
    wait(7.5 - sinceStart());
    tapPot(n);
  }
  float stripOffset() const { return painting()->colourStrip()->contentOffset().x; }
  static bool same(eng::Color4B a, eng::Color4B b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
  }
};

TEST_F(Painting, ThePaintingComesAndTheStripShowsItsOtherEnd) {
  EXPECT_EQ(painting()->stencil()->position(), eng::Vec2(10000, 10000));
  wait(0.3 + kSlack);
  const int k = shared::paintingIndex;
  ASSERT_GE(k, 1);
  ASSERT_LE(k, 5);
  EXPECT_EQ(painting()->stencil()->position(), eng::Vec2(392, 533));
  EXPECT_EQ(painting()->linePicture()->position(), eng::Vec2(392, 533));
  EXPECT_EQ(painting()->stencil()->pictureName(), "WhitePainting_" + std::to_string(k) + "_Quor.png");
  EXPECT_EQ(painting()->linePicture()->pictureName(), std::to_string(k) + "_painting.png");
  EXPECT_EQ(painting()->clipping()->stencil(), painting()->stencil());
  EXPECT_FLOAT_EQ(painting()->clipping()->alphaThreshold(), 0.2f);
  // Done waits above the screen, hidden, until there is something to finish; so does the coin
  // panel's next button, put a little aside when the view opens.
  EXPECT_EQ(painting()->donePicture()->position(), eng::Vec2(693, 1200));
  EXPECT_FALSE(painting()->donePicture()->isVisible());
  EXPECT_EQ(CoinPanel::current()->nextButton()->position(), eng::Vec2(320, 1200));
  EXPECT_FALSE(CoinPanel::current()->nextButton()->isVisible());

  // The strip: still for 0.5 s, at its right end 3 s later, half a second there, and back at
  // the left end 3 s after that.
  EXPECT_EQ(stripOffset(), 0);
  wait(0.5 - sinceStart());
  EXPECT_EQ(stripOffset(), 0);
  wait(3.5 + kSlack - sinceStart());
  EXPECT_FLOAT_EQ(stripOffset(), 768 - 1650);
  wait(4 - kSlack - sinceStart());
  EXPECT_FLOAT_EQ(stripOffset(), 768 - 1650);
  wait(4.5 - sinceStart());
  EXPECT_GT(stripOffset(), 768 - 1650);
  wait(7 + kSlack - sinceStart());
  EXPECT_FLOAT_EQ(stripOffset(), 0);
}

TEST_F(Painting, FiveVisitsShowFiveDifferentPaintingsAndTheSixthStartsANewRound) {
  std::set<int> seen;
  for (int visit = 1; visit <= 6; ++visit) {
    SCOPED_TRACE(visit);
    if (visit > 1) openPainting();
    wait(1);
    EXPECT_EQ(painting()->stencil()->position(), eng::Vec2(392, 533));
    if (visit <= 5) {
      EXPECT_TRUE(seen.insert(shared::paintingIndex).second);
    }
    if (visit == 5) {
      EXPECT_EQ(shared::paintingCount, 0);
      for (int k = 1; k <= 5; ++k) EXPECT_EQ(shared::paintingOrder[k], 0);
    }
  }
  EXPECT_EQ(shared::paintingCount, 1);
}

TEST_F(Painting, NothingShowsBeforeAColourAndTheColourPaintsAboveTheFinger) {
  wait(7.5);
  down(300, 500);
  move(400, 500);
  up();
  EXPECT_EQ(paintAt(350, 560).a, 0);
  EXPECT_EQ(count("paint_sound.mp3"), 0);
  EXPECT_EQ(painting()->donePicture()->position(), eng::Vec2(693, 1200));

  clearTrace();
  tapPot(3);
  EXPECT_EQ(painting()->chosenColour(), 3);
  EXPECT_EQ(count("starTouch.mp3"), 1);
  EXPECT_EQ(painting()->donePicture()->position(), eng::Vec2(317, 951));
  down(300, 500);
  move(400, 500);
  up();
  EXPECT_TRUE(same(paintAt(350, 560), kYellow));
  EXPECT_EQ(paintAt(350, 500).a, 0) << "the paint comes 60 above the finger, 30 wide";
}

TEST_F(Painting, AFastStrokeLeavesNoGaps) {
  choose(4);
  down(150, 450);
  move(550, 450);  // 400 units in one move
  up();
  for (float x = 150; x < 550; x += 5) ASSERT_NE(paintAt(x, 510).a, 0) << "gap at " << x;
}

TEST_F(Painting, PaintOutsideThePictureLeavesNoMark) {
  choose(1);
  wait(1);
  eng::ClippingNode* clip = painting()->clipping();
  ASSERT_EQ(painting()->paint()->parent(), clip);
  // Beside the picture: painted on the canvas, but the clipping node shows none of it.
  down(700, 640);
  move(740, 640);
  up();
  EXPECT_NE(paintAt(720, 700).a, 0);
  EXPECT_FALSE(clip->passes(painting()->convertToWorldSpace({720, 700})));
  // Inside the white silhouette the paint shows.
  bool someInside = false;
  for (float y = 300; y < 800 && !someInside; y += 20)
    for (float x = 200; x < 600 && !someInside; x += 20)
      someInside = clip->passes(painting()->convertToWorldSpace({x, y}));
  EXPECT_TRUE(someInside);
}

TEST_F(Painting, TheEraserPaintsWhiteUntilAColourIsTappedAndAColourTwiceKeepsPainting) {
  choose(3);
  clearTrace();
  tap(711, 155);
  EXPECT_TRUE(painting()->eraserOn());
  EXPECT_EQ(count("starTouch.mp3"), 1);
  wait(0.1 - 2 * kSlack);  // its wobble: wider for 0.1 s, ...
  EXPECT_GT(painting()->eraser()->scaleX(), 1.05f);
  EXPECT_EQ(painting()->eraser()->scaleY(), 1);
  wait(0.6);  // ... and back to its size after 0.6 s
  EXPECT_EQ(painting()->eraser()->scaleX(), 1);
  tap(711, 155);  // already on: nothing
  EXPECT_EQ(count("starTouch.mp3"), 1);
  down(300, 600);
  move(400, 600);
  up();
  EXPECT_TRUE(same(paintAt(350, 660), kWhite));

  tapPot(3);
  tapPot(3);
  EXPECT_EQ(count("starTouch.mp3"), 3);
  EXPECT_FALSE(painting()->eraserOn());
  EXPECT_EQ(painting()->chosenColour(), 3);
  down(300, 600);
  move(400, 600);
  up();
  EXPECT_TRUE(same(paintAt(350, 660), kYellow));
}

TEST_F(Painting, ADragOfTheStripNeitherPaintsNorPicksAColour) {
  struct Case {
    const char* what;
    int chosenFirst;
  };
  for (const Case c : {Case{"no colour yet", 0}, Case{"a colour chosen", 3}}) {
    SCOPED_TRACE(c.what);
    boot();
    openPainting();
    wait(7.5);
    if (c.chosenFirst) tapPot(c.chosenFirst);
    clearTrace();
    const eng::Vec2 pot = potOnScreen(4);
    down(pot.x, pot.y);
    for (int i = 1; i <= 30; ++i) {
      move(pot.x - 10.0f * i, pot.y);
      frames(1);
    }
    up();
    EXPECT_LT(stripOffset(), -200);
    EXPECT_EQ(painting()->chosenColour(), c.chosenFirst);
    EXPECT_EQ(count("starTouch.mp3"), 0);
    for (float x = pot.x - 300; x <= pot.x; x += 10) EXPECT_EQ(paintAt(x, pot.y + 60).a, 0);
  }
}

TEST_F(Painting, TheBrushSoundComesAtMostEveryPointEightySixSecondsAndStopsWithTheFinger) {
  choose(5);
  wait(0.5);
  clearTrace();
  // Off the picture: no sound.
  down(60, 900);
  move(70, 900);
  up();
  EXPECT_EQ(count("paint_sound.mp3"), 0);
  down(300, 500);
  for (int i = 0; i < 120; ++i) {  // 2 s of painting over the picture
    move(300 + static_cast<float>(i % 40) * 5, 500);
    frames(1);
  }
  const double first = timeOf("paint_sound.mp3");
  ASSERT_GE(first, 0);
  auto plays = traceWith("sound play \"paint_sound.mp3\"");
  EXPECT_EQ(plays.size(), 3u);  // at 0, 0.86 and 1.72 s
  up();
  EXPECT_TRUE(traced(stopLine(idIn(plays.back()))));
}

TEST_F(Painting, DoneEndsTheChainWithTheCelebrationAndTheMenuLeaves) {
  choose(2);
  clearTrace();
  tap(317, 951);
  EXPECT_EQ(painting()->donePicture()->position(), eng::Vec2(2000, 2000));
  for (eng::Node* n : {static_cast<eng::Node*>(painting()->colourPanel()),
                       static_cast<eng::Node*>(painting()->colourStrip()),
                       static_cast<eng::Node*>(painting()->eraser()),
                       static_cast<eng::Node*>(painting()->colourPot(1))})
    EXPECT_EQ(n->scaleX(), 0);
  wait(1 - 2 * kSlack);
  EXPECT_FALSE(traced("cheer.mp3"));
  wait(2 * kSlack);
  EXPECT_TRUE(traced("sound play \"cheer.mp3\""));
  EXPECT_EQ(painting()->celebrationBurst()->localZOrder(), 101);
  EXPECT_FALSE(traced("Quor 16"));
  // Nothing leads on: no next button, no level counter, and the pots are gone.
  wait(3);
  EXPECT_EQ(CoinPanel::current()->nextButton()->position(), eng::Vec2(320, 1200));
  EXPECT_FALSE(CoinPanel::current()->nextButton()->isVisible());
  EXPECT_EQ(shared::levelNumber, 0);
  tapPot(2);
  tap(711, 155);
  EXPECT_EQ(count("starTouch.mp3"), 0);

  // The child still paints, and the back key mid-stroke asks to leave; yes goes to level
  // selection with every sound stopped, and the level's view is reset for the next visit.
  down(300, 500);
  move(350, 500);
  back();
  EXPECT_TRUE(shared::exitPopUpOpen);
  up();
  tap(132, 80);  // yes
  frames(1);
  EXPECT_EQ(sceneName(), "levelScreen");
  EXPECT_TRUE(traced("sound stopall"));
  EXPECT_EQ(shared::educationalView, shared::EducationalView::Shapes);
  clearTrace();
  wait(5);
  EXPECT_EQ(count("paint_sound.mp3"), 0);
}

// Under a top banner the level is squashed; the paint still comes 60 above the finger in the
// picture's own space, not at the finger's unsquashed design point.
TEST_F(Painting, UnderABannerThePaintStaysWithTheFinger) {
  bootDevice(768, 1024, 120);
  openPainting();
  wait(2);  // the banner's height is read and the level squashed
  ASSERT_LT(painting()->scaleY(), 1);
  choose(1);
  down(300, 500);
  move(400, 500);
  up();
  const eng::Vec2 finger = painting()->convertToNodeSpace({350, 500});
  EXPECT_NE(paintAt(finger.x, finger.y + 60).a, 0);
  EXPECT_EQ(paintAt(350, 560).a, 0);
}
