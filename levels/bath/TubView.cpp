/*
 * Runs the tub scene as a fixed chain of steps, in which finishing one starts the next. Touches
 * drive whichever tool is in hand, and its handler changes picture opacities that are both what
 * the child sees and the record of the work left. The shower water picture links two steps:
 * rinsing fades it in and drying fades it out again. The step tables handle most of the tray's
 * comings and goings, but the shampooing animation itself sends the shampoo off and brings the
 * soap hand in. The progress bar decides when rubbing, rinsing and drying are done.
 */
#include "levels/bath/TubView.h"

#include "app/Globals.h"
#include "engine/core/Director.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/ProgressTimer.h"
#include "engine/media/Sprite.h"
#include "kit/Moves.h"
#include "kit/Opacity.h"

using namespace eng;
using namespace eng::act;

namespace {

// Keep exactly kBubbles entries: a shorter list still compiles and leaves the remaining bubbles at
// a default position. A new count also changes the total that kSoapPerMove is worked out from.
constexpr Vec2 kBubbleAt[TubView::kBubbles] = {
    {318, 713}, {296, 689}, {343, 688}, {343, 657}, {307, 645}, {275, 630}, {245, 601},
    {254, 569}, {232, 545}, {274, 535}, {254, 513}, {291, 503}, {301, 473}, {322, 512},
    {355, 495}, {340, 470}, {357, 527}, {446, 518}, {461, 492}, {495, 482}, {487, 514},
    {525, 505}, {521, 533}, {539, 568}, {524, 597}, {523, 627}, {492, 643}, {389, 557},
    {414, 541}, {408, 582}, {380, 601}, {413, 621}, {380, 637}, {350, 629}, {445, 646},
    {472, 670}, {434, 673}, {406, 668}, {378, 678}, {422, 701}, {369, 709}, {398, 728},
    {397, 700}, {350, 732}, {453, 703}, {432, 730}, {479, 718}, {494, 693}, {511, 665},
    {465, 464}, {430, 459}, {402, 446}, {369, 450}, {420, 492}};

constexpr Vec2 kRewardOnHead{393, 588};
constexpr Vec2 kNextShown{317, 951};
constexpr float kSoapPerMove = 0.007592592592592592f;  // 54 bubbles x 240 moves ~ 98.4 %

using moves::slide;

}  // namespace

// ---- layout ------------------------------------------------------------------------------------

void TubView::buildPuppyFace(Node* parent) {
  addPicture("face_puppyChar.png", {392, 614}, 0, parent);
  moves::blinkForever(addPicture("eye1_puppyChar.png", {393, 609}, 0, parent));
  expression_ = addPicture("exp1_puppyChar.png", {398, 605}, 0, parent);
  addPicture("nose_puppyChar.png", {397, 608}, 0, parent);
}

// Pictures built later are drawn over earlier ones at the same depth, so this order puts the
// bubbles over the shampoo foam and the soap hand over the bubbles.
void TubView::buildView() {
  buildTub();
  buildPuppyInTub();
  buildBlankSlot();
  buildShampoo();
  buildBubbles();
  buildSoapHand();
  buildShower();
  buildTowel();
}

void TubView::buildTub() {
  addPicture("1_bath_view.png", {384, 512});
  tubWater_ = addPicture("water_bath_view.png", {565, 497});
  // Scaling works about the anchor, so the water spreads from its upper right, the side where the
  // tap is, when turnTap grows it.
  tubWater_->setAnchorPoint({0.8f, 0.9f});
  tubWater_->setScale(0);
  tapStream_ = addParticles("Kelvo_Blue_water_2.plist", {611, 557}, -1);
  tapStream_->setVisible(false);
  tap_ = addPicture("tap_bath_view.png", {649, 493});
}

void TubView::buildPuppyInTub() {
  // The puppy sits in the water behind the tub's front wall with its head above the rim, so it
  // comes in two halves around the wall; the wall is there from the start, in front of the
  // water while the tub fills.
  puppyBody_ = addChild(Layer::create());
  puppyBody_->setScale(0);
  addPicture("tail_puppyChar.png", {478, 429}, 0, puppyBody_);
  addPicture("body_puppyChar.png", {391, 374}, 0, puppyBody_);
  addPicture("leg_puppyChar.png", {389, 370}, 0, puppyBody_);
  addPicture("waterpart_bath_view.png", {401, 545}, 0, puppyBody_);
  addPicture("2_bath_view.png", {384, 512});
  puppyHead_ = addChild(Layer::create());
  puppyHead_->setScale(0);
  buildPuppyFace(puppyHead_);
  dirt_ = addPicture("dirt_on_puppy.png", {397, 608}, 0, puppyHead_);
  splash_ = addParticles("waterSplash1.plist", {389, 300}, -1);
  splash_->setScale(0.8f, 1);
  splash_->setVisible(false);
}

void TubView::buildShampoo() {
  shampoo_.button = addPicture("1_shampooForPuppy.png", tray::kOffTray);
  shampoo_.inHand = addPicture("2_shampooForPuppy.png", {1220, 608});
  shampoo_.placeAtButton = false;  // it waits for the finger's first move
  shampoo_.hint = 1;
  shampooFoam_ = addPicture("3_shampooForPuppy.png", {394, 731});
  shampooFoam_->setScale(0);
  shampooTarget_ = addPicture("round-indicator_quor.png", {403, 783});
  shampooTarget_->setVisible(false);
}

void TubView::buildBubbles() {
  for (int i = 0; i < kBubbles; ++i) {
    // Made far away first, then put in place.
    bubbles_[i] = addPicture("bubble_bath_view.png", {10000, 10000});
    bubbles_[i]->setScale(0.5f);
    // Opacity carries each bubble's progress: rubSoap raises it towards 240 and rinse takes it
    // down again.
    bubbles_[i]->setOpacity(0);
    bubbles_[i]->setPosition(kBubbleAt[i]);
  }
}

void TubView::buildSoapHand() {
  // The soap hand is its own button: it sits in the tray and is held 100 above the finger.
  soap_.inHand = addPicture("Hand_quor.png", tray::kOffTray);
  // The hand has its own ready state, so it cannot be taken while it is still off the tray;
  // shampooOnHead sets that state once the slide has ended.
  soap_.ready = kSoapReady;
  soap_.held = kSoapInHand;
  soap_.hint = 1;
  soap_.usesBar = true;
  soap_.dragOffset = {0, 100};
  // A miss ends only the foam, the pacing and the sound. The bubbles and the bar keep their
  // values, so the child carries on from there.
  soap_.onMiss = [this] {
    soapFoam_->setVisible(false);
    stopPacing();
    stop(rubbingSound_);
  };
  soapFoam_ = addParticles("bubblesSoap.plist", {53.195129f, 109.194031f}, -1, 0, soap_.inHand);
  soapFoam_->setScale(0.8f, 1);
  soapFoam_->setVisible(false);
}

void TubView::buildShower() {
  showerWater_ = addPicture("water_shower.png", {397, 608});
  showerWater_->setOpacity(0);
  shower_.button = addPicture("1_shower.png", tray::kOffTray);
  shower_.inHand = addPicture("2_shower.png", tray::kHandBuilt);
  shower_.inHand->setAnchorPoint({0.7f, 0.85f});
  shower_.hint = 1;
  shower_.usesBar = true;
  shower_.onPickUp = [this] { showerSound_ = play("shower_quor.mp3", true); };
  shower_.onMiss = [this] { stop(showerSound_); };
  // As a child of the in-hand picture the spray moves and hides with it; its position is in that
  // picture's own space.
  auto* spray = addParticles("spa_shower.plist", {373.599274f, 1486.848389f}, -1, 0, shower_.inHand);
  spray->setScale(1, 0.7f);
  spray->setStartColor({105 / 255.f, 1, 1, 1});
  spray->setEndColor({199 / 255.f, 1, 1, 1});
}

void TubView::buildTowel() {
  towel_.button = addPicture("1_towelForPuppCare.png", tray::kOffTray);
  towel_.inHand = addPicture("2_towelForPuppCare.png", tray::kHandBuilt);
  towel_.hint = 1;
  towel_.usesBar = true;
  // The rubbing sound waits, paused, for the towel to touch wet fur.
  towel_.onPickUp = [this] {
    loop_.start("towel.mp3");
  };
  towel_.onMiss = [this] { loop_.stop(); };
}

// ---- the tray, step by step --------------------------------------------------------------------

void TubView::buildSteps() {
  // The rows copy the button pointers as they are now, so buildView must have filled them before
  // this runs.
  toolComes_ = {
      {.step = 1,
       .hint = Hint::hand(1),
       .extra =
           [this] {
             stop(waterSound_);
             for (Node* half : {puppyBody_, puppyHead_}) half->runAction(scaleTo(0.1, 1));
             after(0.2f, [this] {
               play("splash_on_water.mp3");
               splash_->setVisible(true);
             });
             // Step 1 names no button in its row because this sequence slides the shampoo in
             // itself, which lets the end of the slide also hide the splash.
             shampoo_.button->runAction(
                 seq(slide(1.0, tray::kSlot), call([this] { splash_->setVisible(false); })));
           }},
      {.step = 2, .button = shower_.button, .hint = Hint::hand(1)},
      {.step = 3, .button = towel_.button, .hint = Hint::hand(1)},
      {.step = 4, .ends = true},
  };
  // The shampoo has no row here, since shampooOnHead already sends it off the tray.
  toolBacks_ = {
      {.step = 2, .button = soap_.inHand, .barLeaves = true},
      {.step = 3, .button = shower_.button, .barLeaves = true},
      {.step = 4, .button = towel_.button, .barLeaves = true},
  };
}

void TubView::startView() {
  stepNumber_ = 0;  // until the tap is turned
  showArrow(1, 0, 0);
}

void TubView::touchBegan() {
  if (touchNextButton()) return;
  // The chain stops at the first call that takes the touch, so one touch never both turns the tap
  // and picks up a tool.
  turnTap() || tryPickUp(shampoo_) || tryPickUp(soap_) || tryPickUp(shower_) || tryPickUp(towel_);
}

void TubView::touchMoved() {
  if (drag(shampoo_)) shampooOnHead();
  if (drag(soap_)) rubSoap();
  if (drag(shower_)) rinse();
  if (drag(towel_)) dry();
}

void TubView::touchEnded() {
  for (Tool* t : {&shampoo_, &soap_, &shower_, &towel_})
    if (t->inHand) missedDrop(*t);
}

// ---- the story ---------------------------------------------------------------------------------

bool TubView::touchNextButton() {
  if (!nextButton_->isVisible() || !touchIsOn(nextButton_)) return false;
  play("toolPickUp.mp3");
  // Kept outside this layer, because replaceScene drops the scene together with its members.
  shared::bathView = shared::BathView::Care;
  Director::get()->replaceScene(createScene());
  return true;
}


bool TubView::turnTap() {
  // tapTurned_ never goes back to 0, so the tap works once and the filling cannot be started
  // twice.
  if (tapTurned_ != 0 || !touchIsOn(tap_)) return false;
  tapTurned_ = 1;
  play("toolPickUp.mp3");
  hideArrow(1);
  tap_->runAction(rotateBy(2.0, 360));
  tapStream_->runAction(
      seq(delay(2.0), show(), call([this] { waterSound_ = play("shower.mp3", true); })));
  // The water starts with the stream at 2 s and is full at 2 + 5 = 7 s, when the stream and its
  // sound stop; step 1 follows at 7.2 s. Change these times together.
  tubWater_->runAction(seq(delay(2.0), scaleTo(5.0, 1)));
  after(7.0f, [this] {
    tapStream_->setVisible(false);
    stop(waterSound_);
  });
  startStep(1, 7.2f);
  return true;
}

void TubView::shampooOnHead() {
  if (!touches(shampoo_.inHand, shampooTarget_)) return;
  shampoo_.state = Tool::kAtWork;
  Node* bottle = shampoo_.inHand;
  bottle->setPosition({499, 734});
  auto squeeze = [] { return seq(scaleTo(0.5, 0.9f), scaleTo(0.5, 1.0f)); };
  // The parts add up to 0.5 + 1 + 1 + 0.5 + 0.5 = 3.5 s, with drops at 1.5 s and 2.5 s. The tray
  // button is therefore visible again before it slides off at 4.5 s.
  bottle->runAction(seq(rotateTo(0.5, -45), squeeze(), call([this] {
                          play("drop copy.mp3");
                          shampooFoam_->runAction(scaleTo(1.0, 1));
                        }),
                        squeeze(), call([] { play("drop copy.mp3"); }), rotateTo(0.5, 0),
                        slide(0.5, toolHome_), hide(), call([this] {
                          shampoo_.button->setVisible(true);
                          blankSlot_->setVisible(false);
                        })));
  // The shampoo leaves and the soap hand comes, both while the bottle is still squeezing.
  shampoo_.button->runAction(seq(delay(4.5), slide(1.0, tray::kOffTray)));
  playAfter(4.4f, "plate_Come.mp3");
  playAfter(5.6f, "plate_Come.mp3");
  // The slide runs from 5.5 s to 6.5 s, and the hint hand is timed to appear just as the soap can
  // be taken.
  soap_.inHand->runAction(
      seq(delay(5.5), slide(1.0, tray::kSlot), call([this] { soap_.state = soap_.ready; })));
  showHintHand(1, 6.5f);
}

void TubView::rubSoap() {
  Node* hand = soap_.inHand;
  // Each bubble under the hand counts on its own: a move over five of them adds 5 x 0.0076, about
  // 0.038 %, to the bar.
  for (Node* b : bubbles_) {
    if (b->opacity() > 240 || !touches(hand, b)) continue;
    if (paced(0.42f)) rubbingSound_ = play("Oskel_soap_rubbing.mp3");
    soapFoam_->setVisible(true);
    opacity::fillStep(b, 1, 240);
    addToBar(kSoapPerMove);
  }
  // The dirt fades along with the foam, only while the hand is over it. The foam's last step is
  // from 11 or 12 to 9 or 10, so the cast cannot wrap; rinse clears what is left of both.
  if (touches(hand, shampooFoam_) && shampooFoam_->opacity() > 10) {
    shampooFoam_->setOpacity(static_cast<uint8_t>(shampooFoam_->opacity() - 2));
    opacity::fadeStep(dirt_, 2, 0);
  }
  // The limit must stay below the 98.4 % that all bubbles give. 97 % is about 12,776 of the 12,960
  // bubble steps, so a few faint spots do not hold the child up.
  if (bar_->percentage() < 97) return;
  bar_->setPercentage(100);
  soap_.state = kSoapDone;
  soapFoam_->setVisible(false);
  stopPacing();
  stop(rubbingSound_);
  largeBurstAt(kRewardOnHead);
  schedulePraise(0);
  returnHome(soap_);
  finishStep(2, 1.0f);
}

void TubView::rinse() {
  // The water gains 1 per move from 0, so it takes 245 moves on the fur to fill it, and the bar's
  // end waits for that.
  if (touches(shower_.inHand, showerWater_) && showerWater_->opacity() <= 244) {
    bool full = opacity::fillStep(showerWater_, 1, 245);
    addToBar(kRubPerMove);
    if (full) {
      bar_->setPercentage(100);
      shampooFoam_->setOpacity(0);
      dirt_->setVisible(false);
    }
  }
  // At 4 per move a bubble of 240 is down to 8 after 58 moves, long before the water is full.
  // Bubbles the shower missed are cleared when the step ends.
  for (Node* b : bubbles_)
    if (b->opacity() > 10 && touches(shower_.inHand, b))
      b->setOpacity(static_cast<uint8_t>(b->opacity() - 4));
  // Only the water reaching full opacity sets the bar to exactly 100.
  if (bar_->percentage() != 100) return;
  shower_.state = Tool::kAtWork;
  for (Node* b : bubbles_) b->setOpacity(0);
  largeBurstAt(kRewardOnHead);
  schedulePraise(0);
  stop(showerSound_);
  returnHome(shower_);
  face("exp2_puppyChar.png");
  face("exp1_puppyChar.png", 2.0f);
  finishStep(3, 1.0f);
}

void TubView::dry() {
  // Rinsing leaves the water at 245 and drying stops counting at 10, so only 235 moves can add to
  // the bar. Starting from an empty bar, kRubPerMove must be at least about 0.41 to reach the 96
  // below.
  if (touches(towel_.inHand, showerWater_) && showerWater_->opacity() > 10) {
    loop_.contact();
    opacity::fadeStep(showerWater_, 1, 10);
    addToBar(kRubPerMove);
  }
  if (bar_->percentage() < 96) return;
  bar_->setPercentage(100);
  towel_.state = Tool::kAtWork;
  largeBurstAt(kRewardOnHead);
  schedulePraise(0);
  loop_.stop();
  returnHome(towel_);
  // The fade stops at 10, so the last trace of water is removed here.
  showerWater_->setOpacity(0);
  face("exp2_puppyChar.png");
  face("exp1_puppyChar.png", 2.0f);
  finishStep(4, 1.0f);
}


void TubView::handOver() {
  // Until this runs the button is not visible, and touchNextButton turns down touches on it.
  nextButton_->setPosition(kNextShown);
  nextButton_->setVisible(true);
}
