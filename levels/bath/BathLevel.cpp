#include "levels/bath/BathLevel.h"

#include <string>

#include "app/Globals.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/media/Audio.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/ProgressTimer.h"
#include "engine/media/Sprite.h"
#include "hud/CoinPanel.h"
#include "kit/Moves.h"
#include "kit/Opacity.h"

using namespace eng;
using namespace eng::act;

namespace {

// ---- what this level's kit looks like -----------------------------------------------------
KitStyle bathStyle() {
  KitStyle s;
  s.hints = {{1, {{667, 54}, {431, 677}}},   // tray to the head: shampoo, soap, shower, towel
             {2, {{667, 54}, {418, 558}}},   // powder and comb
             {3, {{667, 54}, {430, 164}}},   // clean diaper
             {4, {{667, 54}, {428, 290}}}};  // pacifier
  s.arrows = {{1, {686, 455}},   // the tap
              {2, {433, 163}},   // the dirty diaper
              {3, {674, 55}}};   // the tray (the toy button)
  s.largeBurst = "All_tool_final_pa.plist";
  s.levelNumber = 5;
  return s;
}

constexpr Vec2 kBubbleAt[BathLevel::kBubbles] = {
    {318, 713}, {296, 689}, {343, 688}, {343, 657}, {307, 645}, {275, 630}, {245, 601},
    {254, 569}, {232, 545}, {274, 535}, {254, 513}, {291, 503}, {301, 473}, {322, 512},
    {355, 495}, {340, 470}, {357, 527}, {446, 518}, {461, 492}, {495, 482}, {487, 514},
    {525, 505}, {521, 533}, {539, 568}, {524, 597}, {523, 627}, {492, 643}, {389, 557},
    {414, 541}, {408, 582}, {380, 601}, {413, 621}, {380, 637}, {350, 629}, {445, 646},
    {472, 670}, {434, 673}, {406, 668}, {378, 678}, {422, 701}, {369, 709}, {398, 728},
    {397, 700}, {350, 732}, {453, 703}, {432, 730}, {479, 718}, {494, 693}, {511, 665},
    {465, 464}, {430, 459}, {402, 446}, {369, 450}, {420, 492}};

// Each toy of the cycle of five: its picture, where it lands and where its burst goes. The done
// button needs a toy of the cycle under way.
const ToyCycle::Setup kToys = {.looks = {{{"1_toy.png", {216, 361}, {176, 324}},
                                          {"2_toy.png", {332, 344}, {629, 304}},
                                          {"3_toy.png", {157, 515}, {118, 482}},
                                          {"4_toy.png", {655, 324}, {626, 297}},
                                          {"5_toy.png", {347, 343}, {613, 293}}}},
                               .arrowType = 3,
                               .doneNeedsToyOfCycle = true};

// The pacifier at the mouth.
const Feed kPacifier = {.heldAt = {393, 325}, .burstAt = {392, 323}, .looks = {}};

constexpr Vec2 kRewardOnHead{393, 588};
constexpr Vec2 kNextShown{317, 951};
constexpr Vec2 kAboveScreen{317, 1200};
constexpr float kSoapPerMove = 0.007592592592592592f;  // 54 bubbles x 240 moves ~ 98.4 %
constexpr float kRubPerMove = 0.4081f;                 // 236 moves reach 96 %
constexpr int kLegZ = 3;

using moves::slide;

}  // namespace

std::unique_ptr<Scene> BathLevel::createScene() { return Scene::build<BathLevel>(); }

bool BathLevel::init() {
  style_ = bathStyle();
  buildCoinPanel();
  Audio::get()->preloadEffect("shower.mp3");
  // Level selection always starts the bath half; only its next button asks for the care half.
  if (shared::bathView == shared::BathView::Care) {
    eng::log("hello");
    buildCareHalf();
  } else {
    buildBathHalf();
  }
  buildProgressBar();
  buildKitPictures();
  // Parked above the layout until the bath half is done, and hidden there: a tall banner
  // squashes the layer enough to bring that place on screen.
  nextButton_ = addPicture("next.png", kAboveScreen);
  nextButton_->setVisible(false);
  applyViewScale();
  buildSteps();
  if (shared::bathView == shared::BathView::Care) {
    startStep(5, 1.0f);
    // The hand, the tools and the arrow pass in front of the leg.
    for (Node* n : {handPointer_, powder_.inHand, comb_.inHand, pacifier_.inHand, arrow_[1]})
      n->setLocalZOrder(kLegZ + 1);
  } else {
    stepNumber_ = 0;
    showArrow(1, 0, 0);
  }
  registerListeners();
  return true;
}

// ---- layout ------------------------------------------------------------------------------------

void BathLevel::buildPuppyFace(Node* parent) {
  addPicture("face_puppyChar.png", {392, 614}, 0, parent);
  moves::blinkForever(addPicture("eye1_puppyChar.png", {393, 609}, 0, parent));
  expression_ = addPicture("exp1_puppyChar.png", {398, 605}, 0, parent);
  addPicture("nose_puppyChar.png", {397, 608}, 0, parent);
}

void BathLevel::buildBathHalf() {
  addPicture("1_bath_view.png", {384, 512});
  tubWater_ = addPicture("water_bath_view.png", {565, 497});
  tubWater_->setAnchorPoint({0.8f, 0.9f});
  tubWater_->setScale(0);
  tapStream_ = addParticles("Kelvo_Blue_water_2.plist", {611, 557}, -1);
  tapStream_->setVisible(false);
  tap_ = addPicture("tap_bath_view.png", {649, 493});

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

  buildBlankSlot();
  shampoo_.button = addPicture("1_shampooForPuppy.png", tray::kOffTray);
  shampoo_.inHand = addPicture("2_shampooForPuppy.png", {1220, 608});
  shampoo_.placeAtButton = false;  // it waits for the finger's first move
  shampoo_.hint = 1;
  shampooFoam_ = addPicture("3_shampooForPuppy.png", {394, 731});
  shampooFoam_->setScale(0);
  shampooTarget_ = addPicture("round-indicator_quor.png", {403, 783});
  shampooTarget_->setVisible(false);

  for (int i = 0; i < kBubbles; ++i) {
    // Made far away first, then put in place.
    bubbles_[i] = addPicture("bubble_bath_view.png", {10000, 10000});
    bubbles_[i]->setScale(0.5f);
    bubbles_[i]->setOpacity(0);
    bubbles_[i]->setPosition(kBubbleAt[i]);
  }

  // The soap hand is its own button: it sits in the tray and is held 100 above the finger.
  soap_.inHand = addPicture("Hand_quor.png", tray::kOffTray);
  soap_.ready = kSoapReady;
  soap_.held = kSoapInHand;
  soap_.hint = 1;
  soap_.usesBar = true;
  soap_.dragOffset = {0, 100};
  soap_.onMiss = [this] {
    soapFoam_->setVisible(false);
    stopPacing();
    stop(rubbingSound_);
  };
  soapFoam_ = addParticles("bubblesSoap.plist", {53.195129f, 109.194031f}, -1, 0, soap_.inHand);
  soapFoam_->setScale(0.8f, 1);
  soapFoam_->setVisible(false);

  showerWater_ = addPicture("water_shower.png", {397, 608});
  showerWater_->setOpacity(0);
  shower_.button = addPicture("1_shower.png", tray::kOffTray);
  shower_.inHand = addPicture("2_shower.png", tray::kHandBuilt);
  shower_.inHand->setAnchorPoint({0.7f, 0.85f});
  shower_.hint = 1;
  shower_.usesBar = true;
  shower_.onPickUp = [this] { showerSound_ = play("shower_quor.mp3", true); };
  shower_.onMiss = [this] { stop(showerSound_); };
  auto* spray = addParticles("spa_shower.plist", {373.599274f, 1486.848389f}, -1, 0, shower_.inHand);
  spray->setScale(1, 0.7f);
  spray->setStartColor({105 / 255.f, 1, 1, 1});
  spray->setEndColor({199 / 255.f, 1, 1, 1});

  towel_.button = addPicture("1_towelForPuppCare.png", tray::kOffTray);
  towel_.inHand = addPicture("2_towelForPuppCare.png", tray::kHandBuilt);
  towel_.hint = 1;
  towel_.usesBar = true;
  // The rubbing sound waits, paused, for the towel to touch wet fur.
  towel_.onPickUp = [this] {
    loopSound_ = play("towel.mp3", true);
    Audio::get()->pauseEffect(loopSound_);
    loopPaused_ = true;
  };
  towel_.onMiss = [this] { stop(loopSound_); };
}

void BathLevel::buildCareHalf() {
  // The puppy sits 140 lower than in the tub.
  constexpr float dy = 140;
  addPicture("bgForBabyCare.png", {384, 512});
  addPicture("tail_puppyChar.png", {478, 429 - dy});
  addPicture("body_puppyChar.png", {391, 374 - dy});
  addPicture("face_puppyChar.png", {392, 614 - dy});
  diaper_.buildDirtyDiaper({391, 194}, {397, 160});
  Node* leg = addPicture("leg_puppyChar.png", {389, 370 - dy}, kLegZ);
  moves::blinkForever(addPicture("eye1_puppyChar.png", {393, 609 - dy}));
  expression_ = addPicture("exp1_puppyChar.png", {398, 605 - dy});
  addPicture("nose_puppyChar.png", {397, 608 - dy});
  diaper_.setUp(leg, expression_);

  buildBlankSlot();
  powder_.button = addPicture("1_powder.png", tray::kOffTray);
  powder_.inHand = addPicture("2_powder.png", tray::kHandBuilt);
  powder_.hint = 2;
  powderTarget_ = addPicture("round-indicator_quor.png", {400, 591});
  powderTarget_->setVisible(false);
  powderDust_ = addParticles("powderDust.plist", {33.799271f, 188.986023f}, -1, 0, powder_.inHand);
  powderDust_->setVisible(false);

  diaper_.buildCleanDiaper({326, 268}, 3);

  comb_.button = addPicture("1_Comb.png", tray::kOffTray);
  comb_.inHand = addPicture("2_Comb.png", tray::kHandBuilt);
  comb_.hint = 2;
  comb_.usesBar = true;
  comb_.onPickUp = [this] {
    loopSound_ = play("brush_comb_hair1.mp3", true);
    Audio::get()->pauseEffect(loopSound_);
    loopPaused_ = true;
  };
  comb_.onMiss = [this] { stop(loopSound_); };

  pacifier_.button = addPicture("2_btn_sleeping.png", tray::kOffTray);
  pacifier_.inHand = addPicture("2_pacifier.png", tray::kOffTray);
  pacifier_.hint = 4;
  Node* mouth = addPicture("round-indicator_quor.png", {392, 323});
  mouth->setVisible(false);
  feeding_.setUp(mouth, expression_);

  toys_.build(kToys);
}

// ---- the tray, step by step --------------------------------------------------------------------

void BathLevel::buildSteps() {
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
             shampoo_.button->runAction(
                 seq(slide(1.0, tray::kSlot), call([this] { splash_->setVisible(false); })));
           }},
      {.step = 2, .button = shower_.button, .hint = Hint::hand(1)},
      {.step = 3, .button = towel_.button, .hint = Hint::hand(1)},
      {.step = 4, .ends = true},
      {.step = 5, .button = powder_.button, .hint = Hint::hand(2)},
      // No tool: the arrow shows the dirty diaper, which can be taken off 1.1 s later.
      {.step = 6,
       .hint = Hint::arrow(2),
       .extra = [this] { after(1.1f, [this] { powder_.state = kPowderSettled; }); },
       .plateSound = false},
      {.step = 7, .button = diaper_.cleanDiaper().button, .hint = Hint::hand(3)},
      {.step = 8,
       .button = comb_.button,
       .hint = Hint::hand(2),
       .extra = [this] { blankSlot_->runAction(slide(1.0, tray::kSlot)); }},
      {.step = 9, .button = pacifier_.button, .hint = Hint::hand(4)},
      {.step = 10, .button = toys_.button(), .hint = Hint::arrow(3)},
  };
  toolBacks_ = {
      {.step = 2, .button = soap_.inHand, .barLeaves = true},
      {.step = 3, .button = shower_.button, .barLeaves = true},
      {.step = 4, .button = towel_.button, .barLeaves = true},
      {.step = 6, .button = powder_.button},
      {.step = 8, .extra = [this] { diaper_.sendBlankSlotAway(); }},
      {.step = 9, .button = comb_.button, .barLeaves = true},
      {.step = 10, .button = pacifier_.button},
      {.step = 11,
       .button = toys_.button(),
       .extra = [this] { toys_.sendDoneAway(); },
       .then = SendToolBackStep::End},
  };
}

void BathLevel::face(const char* picture, float after) {
  std::string name = picture;
  if (after <= 0) {
    expression_->setTexture(name);
    return;
  }
  Sprite* e = expression_;
  expression_->runAction(seq(delay(after), call([e, name] { e->setTexture(name); })));
}

void BathLevel::touchBegan() {
  if (touchNextButton()) return;
  if (shared::bathView == shared::BathView::Care) {
    tryPickUp(powder_) || takeOffDirtyDiaper() || tryPickUp(diaper_.cleanDiaper()) ||
        tryPickUp(comb_) || tryPickUp(pacifier_) || toys_.tapToy() || touchDone();
    return;
  }
  turnTap() || tryPickUp(shampoo_) || tryPickUp(soap_) || tryPickUp(shower_) || tryPickUp(towel_);
}

void BathLevel::touchMoved() {
  if (shared::bathView == shared::BathView::Care) {
    if (drag(powder_)) powderOn();
    if (diaper_.putOnOnContact()) cleanDiaperOn();
    if (drag(comb_)) combHead();
    if (drag(pacifier_)) givePacifier();
    return;
  }
  if (drag(shampoo_)) shampooOnHead();
  if (drag(soap_)) rubSoap();
  if (drag(shower_)) rinse();
  if (drag(towel_)) dry();
}

void BathLevel::touchEnded() {
  for (Tool* t : {&shampoo_, &soap_, &shower_, &towel_, &powder_, &diaper_.cleanDiaper(), &comb_,
                  &pacifier_})
    if (t->inHand) missedDrop(*t);
}

// ---- bath half ---------------------------------------------------------------------------------

bool BathLevel::touchNextButton() {
  if (!nextButton_->isVisible() || !touchIsOn(nextButton_)) return false;
  play("toolPickUp.mp3");
  if (shared::bathView != shared::BathView::Bath) return false;
  shared::bathView = shared::BathView::Care;
  Director::get()->replaceScene(createScene());
  return true;
}

bool BathLevel::turnTap() {
  if (tapTurned_ != 0 || !touchIsOn(tap_)) return false;
  tapTurned_ = 1;
  play("toolPickUp.mp3");
  hideArrow(1);
  tap_->runAction(rotateBy(2.0, 360));
  tapStream_->runAction(
      seq(delay(2.0), show(), call([this] { waterSound_ = play("shower.mp3", true); })));
  tubWater_->runAction(seq(delay(2.0), scaleTo(5.0, 1)));
  after(7.0f, [this] {
    tapStream_->setVisible(false);
    stop(waterSound_);
  });
  startStep(1, 7.2f);
  return true;
}

void BathLevel::shampooOnHead() {
  if (!touches(shampoo_.inHand, shampooTarget_)) return;
  shampoo_.state = Tool::kAtWork;
  Node* bottle = shampoo_.inHand;
  bottle->setPosition({499, 734});
  auto squeeze = [] { return seq(scaleTo(0.5, 0.9f), scaleTo(0.5, 1.0f)); };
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
  soap_.inHand->runAction(
      seq(delay(5.5), slide(1.0, tray::kSlot), call([this] { soap_.state = soap_.ready; })));
  showHintHand(1, 6.5f);
}

void BathLevel::rubSoap() {
  Node* hand = soap_.inHand;
  for (Node* b : bubbles_) {
    if (b->opacity() > 240 || !touches(hand, b)) continue;
    if (paced(0.42f)) rubbingSound_ = play("Oskel_soap_rubbing.mp3");
    soapFoam_->setVisible(true);
    opacity::fillStep(b, 1, 240);
    addToBar(kSoapPerMove);
  }
  if (touches(hand, shampooFoam_) && shampooFoam_->opacity() > 10) {
    shampooFoam_->setOpacity(static_cast<uint8_t>(shampooFoam_->opacity() - 2));
    opacity::fadeStep(dirt_, 2, 0);
  }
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

void BathLevel::rinse() {
  if (touches(shower_.inHand, showerWater_) && showerWater_->opacity() <= 244) {
    bool full = opacity::fillStep(showerWater_, 1, 245);
    addToBar(kRubPerMove);
    if (full) {
      bar_->setPercentage(100);
      shampooFoam_->setOpacity(0);
      dirt_->setVisible(false);
    }
  }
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

void BathLevel::dry() {
  if (touches(towel_.inHand, showerWater_) && showerWater_->opacity() > 10) {
    if (loopPaused_) Audio::get()->resumeEffect(loopSound_);
    loopPaused_ = false;
    opacity::fadeStep(showerWater_, 1, 10);
    addToBar(kRubPerMove);
  }
  if (bar_->percentage() < 96) return;
  bar_->setPercentage(100);
  towel_.state = Tool::kAtWork;
  largeBurstAt(kRewardOnHead);
  schedulePraise(0);
  stop(loopSound_);
  returnHome(towel_);
  showerWater_->setOpacity(0);
  face("exp2_puppyChar.png");
  face("exp1_puppyChar.png", 2.0f);
  finishStep(4, 1.0f);
}

void BathLevel::handOver() {
  if (shared::bathView == shared::BathView::Bath) {
    nextButton_->setPosition(kNextShown);
    nextButton_->setVisible(true);
    return;
  }
  MiniGameLayer::handOver();
}

// ---- care half ---------------------------------------------------------------------------------

void BathLevel::powderOn() {
  if (!touches(powder_.inHand, powderTarget_)) return;
  powder_.state = Tool::kAtWork;
  runAction(seq(delay(0.5), call([this] {
                  powderSound_ = play("powder.mp3", true);
                  powderDust_->setVisible(true);
                }),
                delay(4.0), call([this] {
                  stop(powderSound_);
                  powderDust_->setVisible(false);
                  largeBurstAt({400, 379});
                  powder_.state = kPowderPuffed;
                })));
  // Over the head, down the body and back, puffing.
  Node* p = powder_.inHand;
  p->setPosition({496, 711});
  p->runAction(seq(rotateTo(0.5, -135), moveTo(1.0, {521, 512}), moveTo(1.0, {304, 380}),
                   moveTo(1.0, {497, 300}), moveTo(1.0, {287, 215}), rotateTo(0.5, 0),
                   slide(0.5, toolHome_), hide(), call([this] {
                     powder_.button->setVisible(true);
                     blankSlot_->setVisible(false);
                   })));
  schedulePraise(5.0f);
  face("exp2_puppyChar.png", 5.0f);
  face("exp1_puppyChar.png", 7.0f);
  finishStep(6, 6.0f);
}

bool BathLevel::takeOffDirtyDiaper() {
  // Only once the powder has settled.
  if (powder_.state != kPowderSettled || !diaper_.takeOffOnTap()) return false;
  startStep(7, 1.0f);
  return true;
}

void BathLevel::cleanDiaperOn() {
  finishStep(8, 1.0f);
}

void BathLevel::combHead() {
  // The hidden target's opacity counts the strokes.
  if (touches(comb_.inHand, powderTarget_) && powderTarget_->opacity() > 10) {
    if (loopPaused_) Audio::get()->resumeEffect(loopSound_);
    loopPaused_ = false;
    opacity::fadeStep(powderTarget_, 1, 10);
    addToBar(kRubPerMove);
  }
  if (bar_->percentage() < 96) return;
  bar_->setPercentage(100);
  comb_.state = Tool::kAtWork;
  stop(loopSound_);
  largeBurstAt({392, 583});
  schedulePraise(0.1f);
  returnHome(comb_);
  face("exp2_puppyChar.png");
  face("exp1_puppyChar.png", 2.0f);
  finishStep(9, 1.0f);
}

void BathLevel::givePacifier() {
  if (!feeding_.feedOnContact(pacifier_, kPacifier)) return;
  finishStep(10, 6.0f);
}

bool BathLevel::touchDone() {
  if (!toys_.tapDone()) return false;
  finishStep(11, 0);
  return true;
}
