#include "levels/dressup/DressUpLevel.h"

#include <string>
#include <vector>

#include "engine/media/ParticleSystem.h"
#include "engine/media/Sprite.h"
#include "kit/Moves.h"
#include "kit/Names.h"

using namespace eng;
using namespace eng::act;

namespace {
// What differs in this level, in design points.
struct CategoryLook {
  const char* name;  // names its timed lock
  const char* button;
  const char* thumb;  // choice n's thumbnail, %d = n
  const char* piece;  // choice n worn, %d = n
  int wornAtStart;
  Vec2 target;        // where the piece is worn
  bool largeBurstWhenFree;
  float buttonX;
};
constexpr CategoryLook kLook[DressUpLevel::kCategories] = {
    {"T-shirts", "btnForDressUp_1.png", "%d_tishirt_thumb.png", "%d_tishirt.png", 5, {379, 273},
     false, 115},
    {"caps", "btnForDressUp_2.png", "%d_cap_thumb.png", "%d_cap.png", 1, {369, 660}, true, 294},
    {"goggles", "btnForDressUp_3.png", "%d_goggles_thumb.png", "%d_goggles.png", 3, {382, 495},
     false, 473},
    {"belts", "btnForDressUp_4.png", "%d_balt_thumb.png", "%d_balt.png", 6, {381, 314}, true,
     647},
};
constexpr float kButtonsBuiltY = -70;
constexpr float kButtonsY = 75;
constexpr float kButtonScale = 0.8f, kButtonPulse = 0.9f;
constexpr float kThumbScale = 0.8f;
// The right-hand column, bottom to top.
const std::vector<Vec2> kColumn = {{695, 202}, {695, 324}, {695, 445},
                                   {695, 565}, {695, 684}, {695, 803}};
constexpr Vec2 kThumbsBuilt{2000, 2000};
constexpr Vec2 kSparkleBuilt{1200, 659};
constexpr Vec2 kOffScreen{1200, 1200};
// The cap's sixth choice sits a little lower and to the left, and stays there.
constexpr int kCapThatMoves = 6;
constexpr Vec2 kCapMoved{363, 654};

constexpr float kFlight = 1.0f;
constexpr float kCopyRegrowsFrom = 0.2f;

using names::numbered;
}  // namespace

std::unique_ptr<Scene> DressUpLevel::createScene() { return Scene::build<DressUpLevel>(); }

bool DressUpLevel::init() {
  style_.largeBurst = "completeParticles.plist";
  style_.levelNumber = 7;
  style_.hints = {{1, {{434, 138}, {425, 645}}}};  // never shown in this level
  buildCoinPanel();
  buildPuppy();
  buildCategories();
  buildKitPictures();
  applyViewScale();
  startStep(1, 1.0f);
  // Free play: the way on is open from the start.
  handOver();
  registerListeners();
  return true;
}

// ---- layout ------------------------------------------------------------------------------

void DressUpLevel::buildPuppy() {
  auto piece = [](int c) { return numbered(kLook[c].piece, kLook[c].wornAtStart); };
  addPicture("bg_forDressup.png", {384, 512});
  addPicture("tail_puppyChar.png", {471, 319});
  addPicture("body_puppyChar.png", {379, 249});
  addPicture("leg_puppyChar.png", {379, 242});
  worn_[kShirts] = addPicture(piece(kShirts), kLook[kShirts].target);
  worn_[kBelts] = addPicture(piece(kBelts), kLook[kBelts].target);
  addPicture("face_puppyChar.png", {384, 512});
  addPicture("exp1_puppyChar.png", {384, 512});
  addPicture("nose_puppyChar.png", {384, 512});
  worn_[kCaps] = addPicture(piece(kCaps), kLook[kCaps].target);
  worn_[kGoggles] = addPicture(piece(kGoggles), kLook[kGoggles].target);
}

void DressUpLevel::buildCategories() {
  choicePanel_.column = kColumn;
  for (int c = 0; c < kCategories; ++c) {
    Sprite* b = addPicture(kLook[c].button, {kLook[c].buttonX, kButtonsBuiltY});
    b->setScale(0);
    choicePanel_.categories.push_back(
        {.name = kLook[c].name, .button = b, .choices = {},
         .choose = [this, c](int n) { choose(c, n); }});
  }
  for (int c = 0; c < kCategories; ++c)
    for (int n = 1; n <= kChoices; ++n) {
      Sprite* t = addPicture(numbered(kLook[c].thumb, n), kThumbsBuilt);
      t->setScale(kThumbScale);
      choicePanel_.categories[c].choices.push_back(t);
    }
  sparkle_ = addParticles("doneParticles.plist", kSparkleBuilt, -1);
  sparkle_->setVisible(false);
  // Each flight grows from a fifth on its way, the first one too: a piece that started full
  // size would pop up over the column.
  for (int c : {kShirts, kBelts, kCaps, kGoggles}) {
    copy_[c] = addPicture(numbered(kLook[c].piece, kLook[c].wornAtStart), kOffScreen);
    copy_[c]->setScale(kCopyRegrowsFrom);
  }
}

// ---- the buttons come in -----------------------------------------------------------------

void DressUpLevel::bringTool(float) {
  if (step() != 1) return;
  for (int c = 0; c < kCategories; ++c)
    moves::fly(categoryButton(c), {.to = {kLook[c].buttonX, kButtonsY},
                                   .scale = kButtonScale,
                                   .wait = 0.5f * (c + 1),
                                   .pulse = moves::Flight::Pulse{kButtonPulse, kButtonScale}});
}

// ---- touches: a button opens its column, a choice is worn ---------------------------------

void DressUpLevel::touchBegan() { pickFromPanel(); }

// ---- a piece flies onto the puppy --------------------------------------------------------

// The panel has locked the category for a second; when it frees, a burst on the worn piece.
void DressUpLevel::choose(int c, int n) {
  after(kFlight, [this, c] { categoryFree(c); });
  flyPieceOn(c, n);
  trailSparkles(c, n);
  schedulePraise(kFlight);
  if (c == kCaps && n == kCapThatMoves) moveCapForGood();
}

void DressUpLevel::flyPieceOn(int c, int n) {
  const std::string piece = numbered(kLook[c].piece, n);
  const Vec2 target = kLook[c].target;
  Sprite* copy = copy_[c];
  Sprite* worn = worn_[c];
  // The category's lock and its last flight end on the same frame; should a new choice come
  // first all the same, it takes the copy over (the new piece lands in its place).
  copy->stopAllActions();
  copy->setTexture(piece);
  copy->setPosition(thumbnail(c, n)->position());
  // The copy starts small (built at 0.2, and left so by the flight before) and grows.
  copy->runAction(seq(together(scaleTo(kFlight, 1), moveTo(kFlight, target)),
                      call([this, copy, worn, piece, target] {
                        worn->setTexture(piece);
                        largeBurstAt(target);
                        copy->setScale(kCopyRegrowsFrom);
                        copy->setPosition(kOffScreen);
                      })));
}

void DressUpLevel::trailSparkles(int c, int n) {
  // One trail for all categories: it follows the latest flight (an earlier one's moves would
  // pull it off course and park it halfway).
  sparkle_->stopAllActions();
  sparkle_->setVisible(true);
  sparkle_->setPosition(thumbnail(c, n)->position());
  sparkle_->runAction(seq(moveTo(kFlight, kLook[c].target), place(kOffScreen)));
}

void DressUpLevel::categoryFree(int c) {
  Vec2 at = worn_[c]->position();
  if (kLook[c].largeBurstWhenFree)
    largeBurstAt(at);
  else
    smallBurstAt(at);
}

void DressUpLevel::moveCapForGood() {
  worn_[kCaps]->runAction(seq(delay(kFlight), place(kCapMoved)));
}
