#include "levels/educational/ShapesView.h"

#include "app/Globals.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/media/Random.h"
#include "engine/media/Sprite.h"

using namespace eng;
using namespace eng::act;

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
  piece_.ready = kIdle;
  piece_.held = kDragging;
  piece_.parking = kReturning;
  piece_.hint = 0;  // this level shows no hint after a miss
}

void ShapesView::startView() {
  scheduleOnce([this](float f) { showNextOutline(f); }, kFirstOutline, kOutlineKey);
}

void ShapesView::touchBegan() { openPainting() || pickUpPiece(); }
void ShapesView::touchMoved() { drag(piece_); }
void ShapesView::touchEnded() { dropPiece(); }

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
  if (piece_.state != piece_.ready) return false;
  for (int n = 1; n <= kShapes; ++n) {
    // A matched piece has left the tray: its empty place is not a piece any more.
    if (!tray_[n]->isVisible() || !touchIsOn(tray_[n])) continue;
    picked_ = n;
    piece_.button = tray_[n];
    piece_.inHand = use_[n];
    pickUp(piece_);
    return true;
  }
  return false;
}

// Decided when the finger lifts: the right piece on its outline stays, anything else flies
// back to the tray, and a wrong piece on the outline hears a "no".
void ShapesView::dropPiece() {
  if (piece_.state != piece_.held) return;
  const bool onOutline = touches(piece_.inHand, zone_[picked_]);
  const bool right = onOutline && matchesOutline();
  if (right) {
    placePiece();
  } else {
    missedDrop(piece_);
  }
  if (placed_ == kShapes) finishShapes();
  if (onOutline && !right) sayNo();
}

// The picked piece is the outline on show (not one whose outline has yet to come).
bool ShapesView::matchesOutline() const {
  return picked_ == shared::shapeIndex && outline_[picked_]->position() == kOutlineShown;
}

void ShapesView::placePiece() {
  piece_.state = kPlaced;
  ++placed_;
  Sprite* piece = use_[picked_];
  Sprite* shape = outline_[picked_];
  piece->setPosition(kOutlineShown);
  piece->runAction(seq(delay(kPlacedShows), call([piece, shape] {
                         piece->setPosition(tray::kParked);
                         shape->setPosition(tray::kParked);
                       })));
  largeBurstAt(kOutlineShown);
  schedulePraise(0);
  after(kPiecesFree, [this] { piece_.state = kIdle; });
  scheduleOnce([this](float f) { showNextOutline(f); }, kNextOutline, kOutlineKey);
}

void ShapesView::sayNo() { play(kNoVoices[random32() % 3]); }

void ShapesView::finishShapes() {
  placed_ = 0;
  after(kAllDoneLocks, [this] { piece_.state = kFinished; });
  unschedule(kOutlineKey);
  scheduleCelebration(kCelebration);
}

void ShapesView::handOver() {
  log("Quor 16");
  next_->setPosition(kNextShown);
}

bool ShapesView::openPainting() {
  if (next_->opacity() != 255 || !touchIsOn(next_)) return false;
  next_->setOpacity(254);  // one press only
  play("toolPickUp.mp3");
  shared::educationalView = 2;
  Director::get()->replaceScene(createScene());
  return true;
}
