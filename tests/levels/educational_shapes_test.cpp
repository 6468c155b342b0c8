// The educational level's shapes view on the real game: five different outlines matched one by
// one, the drop decided on release, wrong and missed drops, what a busy moment ignores, sloppy
// play that still finishes, and the level's own next picture into the painting view.
#include <set>

#include "engine/media/ParticleSystem.h"
#include "hud/CoinPanel.h"
#include "tests/levels/EducationalFixture.h"

namespace {
constexpr double kSlack = 1.0 / 60.0 + 1e-6;
}

TEST_F(Educational, TheFiveOutlinesComeOneByOneAllDifferentAndEndInTheNextPicture) {
  openShapes();
  wait(0.3 - 2 * kSlack);
  EXPECT_EQ(shownOutline(), 0);
  wait(3 * kSlack);
  ASSERT_NE(shownOutline(), 0) << "the first outline comes 0.3 s after the build";
  EXPECT_EQ(shared::shapeIndex, shownOutline());

  std::set<int> seen;
  double dropped = 0;
  for (int i = 1; i <= ShapesView::kShapes; ++i) {
    SCOPED_TRACE(i);
    waitForOutline();
    const int n = shownOutline();
    EXPECT_TRUE(seen.insert(n).second) << "outline " << n << " came twice";
    clearTrace();
    dropped = now();
    dropPiece(n);
    // It stays on its outline with a burst, and the praise comes on the next frame.
    EXPECT_EQ(shapes()->dragState(), Tool::kAtWork);
    EXPECT_EQ(shapes()->dragPiece(n)->position(), eng::Vec2(kOutlineX, kOutlineY));
    EXPECT_EQ(count("particals_large.mp3"), 1);
    EXPECT_EQ(noVoices(), 0);
    frames(2);
    EXPECT_TRUE(traced("log \"Quor 15\""));
    EXPECT_FALSE(shapes()->trayPiece(n)->isVisible());
    if (i == ShapesView::kShapes) break;
    // Piece and outline leave together after 2 s.
    wait(2 - 2 * kSlack - (now() - dropped));
    EXPECT_TRUE(outlineShown(n));
    wait(2 * kSlack);
    EXPECT_FALSE(outlineShown(n));
    EXPECT_EQ(shapes()->dragPiece(n)->position(), eng::Vec2(2000, 2000));
  }
  EXPECT_EQ(seen.size(), 5u);

  // The celebration 1 s after the fifth, with the level's own next picture.
  wait(1 - 2 * kSlack - (now() - dropped));
  EXPECT_FALSE(traced("cheer.mp3"));
  wait(2 * kSlack);
  EXPECT_TRUE(traced("sound play \"cheer.mp3\""));
  EXPECT_TRUE(traced("log \"Quor 16\""));
  EXPECT_EQ(shapes()->nextPicture()->position(), eng::Vec2(317, 951));
  EXPECT_EQ(shapes()->celebrationBurst()->localZOrder(), 101);
  const double fifth = dropped;
  // After 3.1 s nothing can be dragged any more, and no sixth outline ever comes.
  wait(3.1 - (now() - fifth) + kSlack);
  EXPECT_EQ(shapes()->dragState(), ShapesView::kFinished);
  wait(5);
  EXPECT_EQ(shownOutline(), 0);
  EXPECT_FALSE(shapes()->isScheduled("ShapeCome"));

  // The end of the chain: no next button, the level counter untouched.
  EXPECT_EQ(CoinPanel::current()->nextButton()->position(), eng::Vec2(317, 1200));
  EXPECT_EQ(shared::levelNumber, 0);

  // The next picture opens the painting view, once.
  clearTrace();
  tap(317, 951);
  tap(317, 951);
  EXPECT_EQ(count("toolPickUp.mp3"), 1);
  EXPECT_EQ(shared::educationalView, shared::EducationalView::Painting);
  frames(1);
  EXPECT_EQ(sceneName(), "Educational");
  EXPECT_NE(painting(), nullptr);
}

TEST_F(Educational, APieceThatDoesNotStayFliesBackAndOnlyAWrongOneOnTheOutlineHearsNo) {
  struct Case {
    const char* what;
    bool rightPiece;
    bool onOutline;
    int noVoices;
  };
  for (const Case c : {Case{"right piece beside the outline", true, false, 0},
                       Case{"wrong piece on the outline", false, true, 1},
                       Case{"wrong piece beside the outline", false, false, 0}}) {
    SCOPED_TRACE(c.what);
    boot();
    openShapes();
    waitForOutline();
    const int shown = shownOutline();
    const int n = c.rightPiece ? shown : shown % 5 + 1;
    const eng::Vec2 home = trayPlace(n);
    clearTrace();
    dropPiece(n, c.onOutline ? kOutlineX : 383.0f, c.onOutline ? kOutlineY : 900.0f);
    EXPECT_EQ(count("general_tools_back.mp3"), 1);
    EXPECT_EQ(noVoices(), c.noVoices);
    EXPECT_EQ(shapes()->dragState(), Tool::kFlyingHome);
    EXPECT_EQ(shapes()->placedCount(), 0);
    // Touching the tray while it flies home does nothing.
    tap(home.x, home.y);
    EXPECT_EQ(count("toolPickUp.mp3"), 1);
    wait(0.5 + kSlack);
    EXPECT_EQ(shapes()->dragPiece(n)->position(), home);
    EXPECT_FALSE(shapes()->dragPiece(n)->isVisible());
    EXPECT_TRUE(shapes()->trayPiece(n)->isVisible());
    EXPECT_EQ(shapes()->dragState(), Tool::kInTray);
    EXPECT_TRUE(outlineShown(shown));
    // And it can be taken again.
    dropPiece(shown);
    EXPECT_EQ(shapes()->placedCount(), 1);
  }
}

TEST_F(Educational, NoPieceCanBeTakenForTwoPointSixSecondsAfterAMatch) {
  openShapes();
  matchOne();
  const double matched = now();
  waitForOutline();  // the next outline is there after 2.5 s, the pieces free after 2.6 s
  EXPECT_NEAR(now() - matched, 2.6, 2 * kSlack);
  // Just before that a touch on a piece still in the tray is ignored.
  boot();
  openShapes();
  matchOne();
  wait(2.55);
  int n = 1;
  while (!shapes()->trayPiece(n)->isVisible()) ++n;
  clearTrace();
  dropPiece(n);
  EXPECT_EQ(count("toolPickUp.mp3"), 0);
  EXPECT_EQ(shapes()->dragState(), Tool::kAtWork);
}

// A matched piece has left the tray: its empty place is no piece, so the shape can neither come
// back to the tray nor be counted twice.
TEST_F(Educational, AMatchedPieceCannotBeTakenAgain) {
  openShapes();
  waitForOutline();
  const int first = shownOutline();
  matchOne();
  waitForOutline();
  clearTrace();
  dropPiece(first);
  EXPECT_EQ(count("toolPickUp.mp3"), 0);
  EXPECT_EQ(noVoices(), 0);
  wait(1);
  EXPECT_FALSE(shapes()->trayPiece(first)->isVisible());
  EXPECT_EQ(shapes()->placedCount(), 1);
}

// The outline number carries over from the last visit; a piece let go on the frame before this
// visit's first outline has come is not a match (it would leave that outline unmatchable).
TEST_F(Educational, ADropBeforeTheFirstOutlineIsNotAMatch) {
  shared::shapeIndex = 2;
  openShapes();
  dropPiece(2);
  EXPECT_EQ(shapes()->placedCount(), 0);
  EXPECT_EQ(noVoices(), 1);
  wait(0.6);
  matchAll();
  wait(1.1);
  EXPECT_TRUE(traced("cheer.mp3"));
}

// Every outline of the last round has come (a round left unfinished): the view starts a new
// round instead of drawing for ever, and the child can still finish.
TEST_F(Educational, AShapeRoundLeftFullStartsAgain) {
  for (int k = 1; k <= 5; ++k) shared::shapeOrder[k] = 1;
  shared::shapeCount = 3;
  openShapes();
  wait(0.35);
  EXPECT_NE(shownOutline(), 0);
  matchAll();
  wait(1.1);
  EXPECT_TRUE(traced("cheer.mp3"));
}

TEST_F(Educational, SloppyPlayStillFinishesTheShapes) {
  openShapes();
  waitForOutline();
  // A piece let go on the way.
  eng::Vec2 p = trayPlace(shownOutline());
  down(p.x, p.y);
  move(300, 400);
  up();
  wait(0.6);
  // The back key with a piece in hand, then "no" on the pop-up; the finger lifts meanwhile.
  wait(1.5);
  waitForOutline();
  p = trayPlace(shownOutline());
  down(p.x, p.y);
  move(300, 400);
  back();
  EXPECT_TRUE(shared::exitPopUpOpen);
  up();
  tap(636, 80);  // no
  EXPECT_FALSE(shared::exitPopUpOpen);
  wait(0.6);
  // Background and foreground with a piece in hand, let go on the outline.
  waitForOutline();
  p = trayPlace(shownOutline());
  down(p.x, p.y);
  move(kOutlineX, kOutlineY);
  play("background\nwait 2\nforeground");
  up();
  EXPECT_EQ(shapes()->placedCount(), 1);
  for (int i = 0; i < 4; ++i) matchOne();
  wait(1.1);
  EXPECT_TRUE(traced("cheer.mp3"));
}

// The back key (or the menu) takes the touch away from a piece held over the outline: the
// child never let go, so it is no drop: no match for the right piece, no "no" for a wrong one
// (it would sound after "no" on the pop-up), both fly back to the tray and can be taken again.
TEST_F(Educational, APieceHeldWhenThePopUpOpensIsNoDrop) {
  openShapes();
  wait(2);  // the coin panel listens to the back key from then on
  waitForOutline();
  const int right = shownOutline();
  const int wrong = right % ShapesView::kShapes + 1;
  for (int n : {wrong, right}) {
    wait(2);  // the back key's cool-down
    SCOPED_TRACE(n == right ? "the right piece" : "a wrong piece");
    clearTrace();
    const eng::Vec2 p = trayPlace(n);
    down(p.x, p.y);
    move(kOutlineX, kOutlineY);
    back();
    up();
    EXPECT_TRUE(shared::exitPopUpOpen);
    tap(636, 80);  // no
    wait(0.6);
    EXPECT_EQ(noVoices(), 0);
    EXPECT_EQ(shapes()->placedCount(), 0);
    EXPECT_EQ(count("particals_large.mp3"), 0);
    EXPECT_TRUE(shapes()->trayPiece(n)->isVisible());
    EXPECT_EQ(shapes()->dragState(), Tool::kInTray);
  }
  // And the outline is still there to be matched.
  dropPiece(right);
  EXPECT_EQ(shapes()->placedCount(), 1);
}
