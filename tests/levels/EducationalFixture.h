#pragma once
// The educational level on the real game: its shapes view and its painting view, with the
// child's moves as helpers.
#include <string>

#include "app/Globals.h"
#include "engine/media/DrawNode.h"
#include "engine/media/Sprite.h"
#include "levels/educational/PaintingView.h"
#include "levels/educational/ShapesView.h"
#include "tests/game/GameFixture.h"

class Educational : public GameFixture {
 protected:
  static constexpr float kOutlineX = 383, kOutlineY = 654;

  ShapesView* shapes() const { return layerAs<ShapesView>(); }
  PaintingView* painting() const { return layerAs<PaintingView>(); }
  int noVoices() const { return count("Noo.mp3") + count("Oho.mp3") + count("no.mp3"); }

  // The level as level selection opens it (both views start from the launch values).
  void openShapes() {
    shared::educationalView = shared::EducationalView::Shapes;
    openLevel(10);
    ASSERT_NE(shapes(), nullptr);
    start_ = now();
  }
  void openPainting() {
    shared::educationalView = shared::EducationalView::Painting;
    openLevel(10);
    ASSERT_NE(painting(), nullptr);
    start_ = now();
  }
  double sinceStart() const { return now() - start_; }

  // --- shapes ------------------------------------------------------------------------------
  eng::Vec2 trayPlace(int n) const { return shapes()->trayPiece(n)->position(); }
  bool outlineShown(int n) const {
    return shapes()->outline(n)->position() == eng::Vec2(kOutlineX, kOutlineY);
  }
  // The outline on show now, 0 while none.
  int shownOutline() const {
    for (int n = 1; n <= ShapesView::kShapes; ++n)
      if (outlineShown(n)) return n;
    return 0;
  }
  // Piece n from the tray to (x, y), let go there; no time passes between.
  void dropPiece(int n, float x = kOutlineX, float y = kOutlineY) {
    eng::Vec2 p = trayPlace(n);
    down(p.x, p.y);
    move(x, y);
    up();
  }
  // Waits until an outline is on show and a piece can be taken (at most `limit` seconds).
  void waitForOutline(double limit = 4) {
    for (double t = 0; t < limit; t += kFrame) {
      if (shapes()->dragState() == Tool::kInTray && shownOutline() != 0 &&
          shapes()->trayPiece(shownOutline())->isVisible())
        return;
      frames(1);
    }
    FAIL() << "no outline to match";
  }
  // Matches the outline on show with its piece.
  void matchOne() {
    waitForOutline();
    dropPiece(shownOutline());
  }
  void matchAll() {
    for (int i = 0; i < ShapesView::kShapes; ++i) matchOne();
  }

  // --- painting ----------------------------------------------------------------------------
  // Where pot n is on screen now (the strip scrolls).
  eng::Vec2 potOnScreen(int n) const {
    return onLayer(painting()->colourPot(n));
  }
  void tapPot(int n) { tapOn(painting()->colourPot(n)); }
  // The paint under a point of the layer, as the canvas holds it (before clipping).
  eng::Color4B paintAt(float x, float y) const { return painting()->paint()->canvas().at({x, y}); }

  double start_ = 0;
};
