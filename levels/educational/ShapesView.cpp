#include "levels/educational/ShapesView.h"

#include "app/Globals.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/media/Random.h"
#include "engine/media/Sprite.h"
#include "kit/Names.h"

using namespace eng;
using namespace eng::act;
using names::numbered;

namespace {
// What differs in this view, in design points.
constexpr Vec2 kFrame{384, 655};
constexpr Vec2 kOutlineShown{383, 654};  // also where a matched piece lands and the drop zones
constexpr Vec2 kTrayPiece[ShapesView::kShapes + 1] = {
    {}, {146, 105}, {389, 105}, {634, 121}, {239, 283}, {517, 283}};
constexpr Vec2 kDragPieceWaits{1200, 210};
constexpr Vec2 kNextShown{317, 951};
constexpr const char* kNoVoices[3] = {"Noo.mp3", "Oho.mp3", "no.mp3"};

constexpr float kFirstOutline = 0.3f;
constexpr float kPlacedShows = 2.0f;     // a matched piece stays on its outline this long
constexpr float kNextOutline = 2.5f;
constexpr float kPiecesFree = 2.6f;      // no piece can be taken until then
constexpr float kAllDoneLocks = 3.1f;
constexpr float kCelebration = 1.0f;
constexpr const char* kOutlineKey = "ShapeCome";
}  // namespace

// ---- layout ------------------------------------------------------------------------------------

void ShapesView::buildView() {
  addPicture("popup_shape.png", kFrame);
  for (int n = 1; n <= kShapes; ++n)
    outline_[n] = addPicture(numbered("%d_shape_quor.png", n), tray::kParked);
  for (int n = 1; n <= kShapes; ++n) tray_[n] = addPicture(numbered("%d_thumb.png", n), kTrayPiece[n]);
  for (int n = 1; n <= kShapes; ++n)
    use_[n] = addPicture(numbered("%d_use.png", n), kDragPieceWaits);
  for (int n = 1; n <= kShapes; ++n) {
    zone_[n] = addPicture("round-indicator_quor.png", kOutlineShown);
    zone_[n]->setVisible(false);  // only a hit box
  }
  for (int n = 1; n <= kShapes; ++n) {
    piece_[n].button = tray_[n];
    piece_[n].inHand = use_[n];
    piece_[n].hint = 0;  // this level shows no hint after a miss
    if (n > 1) piece_[n].shareStateWith(piece_[1]);
  }
}

void ShapesView::startView() {
  scheduleOnce([this](float f) { showNextOutline(f); }, kFirstOutline, kOutlineKey);
}

void ShapesView::touchBegan() { openPainting() || pickUpPiece(); }

void ShapesView::touchMoved() {
  for (int n = 1; n <= kShapes; ++n) drag(piece_[n]);
}

void ShapesView::touchEnded() {
  for (int n = 1; n <= kShapes; ++n) dropPiece(n);
}

void ShapesView::touchCancelled() {
  for (int n = 1; n <= kShapes; ++n) takeBackPiece(n);
}

// ---- the story ---------------------------------------------------------------------------------

void ShapesView::showNextOutline(float) {
  // Every outline has come already (a round left unfinished): a new round, so that one can
  // come at all instead of drawing again every frame for ever.
  bool anyLeft = false;
  for (int k = 1; k <= kShapes; ++k) anyLeft = anyLeft || shared::shapeOrder[k] == 0;
  if (!anyLeft)
    for (int k = 1; k <= kShapes; ++k) shared::shapeOrder[k] = 0;

  const int k = randomInt(1, kShapes);
  shared::shapeIndex = k;
  if (shared::shapeOrder[k] == 0) {
    shared::shapeOrder[k] = 1;
    ++shared::shapeCount;
    outline_[k]->setPosition(kOutlineShown);
  } else {
    scheduleOnce([this](float f) { showNextOutline(f); }, 0, kOutlineKey);
  }
  if (shared::shapeCount == kShapes) {
    shared::shapeCount = 0;
    unschedule(kOutlineKey);
  }
}

bool ShapesView::pickUpPiece() {
  for (int n = 1; n <= kShapes; ++n) {
    // A matched piece has left the tray: its empty place is not a piece any more.
    if (!tray_[n]->isVisible() || !tryPickUp(piece_[n])) continue;
    picked_ = n;
    return true;
  }
  return false;
}

// Decided when the finger lifts: the right piece on its outline stays, anything else flies
// back to the tray, and a wrong piece on the outline hears a "no".
void ShapesView::dropPiece(int n) {
  switch (dropOnRelease(piece_[n], zone_[n], isShownOutline(n))) {
    case Drop::OnTarget:
      placePiece(n);
      break;
    case Drop::Missed:
      if (touches(piece_[n].inHand, zone_[n])) sayNo();
      break;
    case Drop::NotInHand:
      return;
  }
}

// The touch was taken from the child (the back key, the menu) with the piece still held: it
// was never let go, so it is neither a match nor a wrong piece; it flies back to the tray.
void ShapesView::takeBackPiece(int n) { missedDrop(piece_[n]); }

// Outline n is the one on show (not one of a round before whose number is still in the
// shared state, while this visit's first outline has yet to come).
bool ShapesView::isShownOutline(int n) const {
  return n == shared::shapeIndex && outline_[n]->position() == kOutlineShown;
}

void ShapesView::placePiece(int n) {
  ++placed_;
  Sprite* piece = use_[n];
  Sprite* shape = outline_[n];
  piece->setPosition(kOutlineShown);
  piece->runAction(seq(delay(kPlacedShows), call([piece, shape] {
                         piece->setPosition(tray::kParked);
                         shape->setPosition(tray::kParked);
                       })));
  largeBurstAt(kOutlineShown);
  schedulePraise(0);
  after(kPiecesFree, [this] { piece_[1].state = Tool::kInTray; });
  scheduleOnce([this](float f) { showNextOutline(f); }, kNextOutline, kOutlineKey);
  if (placed_ == kShapes) finishShapes();
}

void ShapesView::sayNo() { play(kNoVoices[random32() % 3]); }

void ShapesView::finishShapes() {
  placed_ = 0;
  after(kAllDoneLocks, [this] { piece_[1].state = kFinished; });
  unschedule(kOutlineKey);
  scheduleCelebration(kCelebration);
}

void ShapesView::handOver() {
  log("Quor 16");
  next_->setPosition(kNextShown);
  next_->setVisible(true);
}

bool ShapesView::openPainting() {
  if (!next_->isVisible() || next_->opacity() != 255 || !touchIsOn(next_)) return false;
  next_->setOpacity(254);  // one press only
  play("toolPickUp.mp3");
  shared::educationalView = shared::EducationalView::Painting;
  Director::get()->replaceScene(createScene());
  return true;
}
