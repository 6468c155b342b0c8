/*
 * Plays the care half of the bath, from the powder to the done badge. The touch handlers offer a
 * touch to the tools; when one reaches its target, its method plays the effects and calls
 * finishStep or startStep with the next step number. Those numbers match the rows of toolComes_
 * and toolBacks_, which bring the next tool and clear away the last. Tool states decide what a
 * touch may do, and the hidden powderTarget_ serves both the powder and the comb.
 */
#include "levels/bath/CareView.h"

#include "engine/base/Log.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/ProgressTimer.h"
#include "engine/media/Sprite.h"
#include "kit/Moves.h"
#include "kit/Opacity.h"

using namespace eng;
using namespace eng::act;

namespace {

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

constexpr int kLegZ = 3;

using moves::slide;

}  // namespace

// ---- layout ------------------------------------------------------------------------------------

void CareView::buildView() {
  eng::log("hello");
  // The puppy sits 140 lower than in the tub.
  constexpr float dy = 140;
  addPicture("bgForBabyCare.png", {384, 512});
  addPicture("tail_puppyChar.png", {478, 429 - dy});
  addPicture("body_puppyChar.png", {391, 374 - dy});
  addPicture("face_puppyChar.png", {392, 614 - dy});
  // These points are already in this view's lowered layout, so dy is not taken off them.
  diaper_.buildDirtyDiaper({391, 194}, {397, 160});
  Node* leg = addPicture("leg_puppyChar.png", {389, 370 - dy}, kLegZ);
  moves::blinkForever(addPicture("eye1_puppyChar.png", {393, 609 - dy}));
  expression_ = addPicture("exp1_puppyChar.png", {398, 605 - dy});
  addPicture("nose_puppyChar.png", {397, 608 - dy});
  // Needs the leg and the expression, so it can only come after both are built.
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
  // The loop starts on pick-up, so both ways out of the hand have to stop it: a miss through
  // onMiss, and the finished combing in combHead.
  comb_.onPickUp = [this] {
    loop_.start("brush_comb_hair1.mp3");
  };
  comb_.onMiss = [this] { loop_.stop(); };

  pacifier_.button = addPicture("2_btn_sleeping.png", tray::kOffTray);
  pacifier_.inHand = addPicture("2_pacifier.png", tray::kOffTray);
  pacifier_.hint = 4;
  Node* mouth = addPicture("round-indicator_quor.png", {392, 323});
  mouth->setVisible(false);
  feeding_.setUp(mouth, expression_);

  toys_.build(kToys);
}

// ---- the tray, step by step --------------------------------------------------------------------

void CareView::buildSteps() {
  // The rows copy the button pointers as they are now, so buildView has to run first;
  // BathLevel::init keeps that order. Row 8 also slides the blank slot back to its place, because
  // row 8 of toolBacks_ sends it away with the clean diaper.
  toolComes_ = {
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
  // A row is keyed by the step that follows its tool: the powder comes in at step 5 and leaves
  // under 6. There is no row 7, since taking off the dirty diaper leaves no tool to clear and goes
  // straight to startStep(7).
  toolBacks_ = {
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

void CareView::startView() {
  // The care's first row in toolComes_ is step 5.
  startStep(5, 1.0f);
  // The hand, the tools and the arrow pass in front of the leg.
  for (Node* n : {handPointer_, powder_.inHand, comb_.inHand, pacifier_.inHand, arrow_[1]})
    n->setLocalZOrder(kLegZ + 1);
}

void CareView::touchBegan() {
  // The chain stops at the first taker, so one touch starts at most one thing.
  tryPickUp(powder_) || takeOffDirtyDiaper() || tryPickUp(diaper_.cleanDiaper()) ||
      tryPickUp(comb_) || tryPickUp(pacifier_) || toys_.tapToy() || touchDone();
}

void CareView::touchMoved() {
  if (drag(powder_)) powderOn();
  if (diaper_.putOnOnContact()) cleanDiaperOn();
  if (drag(comb_)) combHead();
  if (drag(pacifier_)) givePacifier();
}

void CareView::touchEnded() {
  // The drop is offered to all four tools, and their states tell which one was really in hand.
  // Tools without an in-hand picture are skipped.
  for (Tool* t : {&powder_, &diaper_.cleanDiaper(), &comb_, &pacifier_})
    if (t->inHand) missedDrop(*t);
}

// ---- the story ---------------------------------------------------------------------------------

void CareView::powderOn() {
  if (!touches(powder_.inHand, powderTarget_)) return;
  // Set at once, so that further moves of the finger leave the powder alone while it follows its
  // path.
  powder_.state = Tool::kAtWork;
  // Runs on the layer beside the tool's own path below. The dust and sound start at 0.5 s, when
  // the first turn is done, and end at 4.5 s, after the four moves of 1 s.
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
  // Takes 5.5 s in all: 0.5 to turn, 4 to move, 0.5 to turn back and 0.5 to slide home. The powder
  // flies home by itself here, so the button and the blank slot are switched by hand at the end.
  p->runAction(seq(rotateTo(0.5, -135), moveTo(1.0, {521, 512}), moveTo(1.0, {304, 380}),
                   moveTo(1.0, {497, 300}), moveTo(1.0, {287, 215}), rotateTo(0.5, 0),
                   slide(0.5, toolHome_), hide(), call([this] {
                     powder_.button->setVisible(true);
                     blankSlot_->setVisible(false);
                   })));
  schedulePraise(5.0f);
  // Two separate timers on the expression: happy at 5 s, back to the resting face at 7 s.
  face("exp2_puppyChar.png", 5.0f);
  face("exp1_puppyChar.png", 7.0f);
  // 6 s leaves half a second between the powder's return at 5.5 s and the end of the step.
  finishStep(6, 6.0f);
}

bool CareView::takeOffDirtyDiaper() {
  // Only once the powder has settled.
  if (powder_.state != kPowderSettled || !diaper_.takeOffOnTap()) return false;
  // Skips finishStep, as no button has to leave the tray.
  startStep(7, 1.0f);
  return true;
}

void CareView::cleanDiaperOn() {
  // The diaper stays on the puppy, so row 8 of toolBacks_ names no button.
  finishStep(8, 1.0f);
}

void CareView::combHead() {
  // The hidden target's opacity counts the strokes.
  if (touches(comb_.inHand, powderTarget_) && powderTarget_->opacity() > 10) {
    loop_.contact();
    // One point per stroke. Counted from 255, the 236 strokes that take an empty bar to 96 % leave
    // 19, so the bar is full before the target reaches its limit of 10.
    opacity::fadeStep(powderTarget_, 1, 10);
    addToBar(kRubPerMove);
  }
  // The end is judged by the bar alone; it is then set to 100 so that it looks full.
  if (bar_->percentage() < 96) return;
  bar_->setPercentage(100);
  comb_.state = Tool::kAtWork;
  loop_.stop();
  largeBurstAt({392, 583});
  schedulePraise(0.1f);
  returnHome(comb_);
  face("exp2_puppyChar.png");
  face("exp1_puppyChar.png", 2.0f);
  finishStep(9, 1.0f);
}

void CareView::givePacifier() {
  // kPacifier has no looks, so the picture stays the same for the full 5 s at the mouth.
  if (!feeding_.feedOnContact(pacifier_, kPacifier)) return;
  // The pacifier is home after 5.5 s, so the step ends half a second later.
  finishStep(10, 6.0f);
}

bool CareView::touchDone() {
  // tapDone returns true only once, so the last step cannot be finished twice.
  if (!toys_.tapDone()) return false;
  // Row 11 sends the toy button and the badge away and ends the level's steps.
  finishStep(11, 0);
  return true;
}

