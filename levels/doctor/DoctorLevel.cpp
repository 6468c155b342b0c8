/*
 * Plays a visit of fourteen steps, each led on by a touch, a drag or a timer. touchBegan offers
 * the touch to the tools and buttons in turn, touchMoved runs the step method of the tool being
 * dragged, and touchEnded deals with a tool let go too early. A step method tests its hit boxes,
 * moves the tool's state on, times its effects and ends in startStep or finishStep, whose numbers
 * match rows in the two tray tables. Several tools share the bar, the cleaned_ counter and
 * invisible hit boxes, so a step has to leave these ready for the next.
 */
#include "levels/doctor/DoctorLevel.h"

#include <string>

#include "engine/media/Audio.h"
#include "engine/media/Label.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/ProgressTimer.h"
#include "engine/media/Sprite.h"
#include "kit/Moves.h"
#include "kit/Names.h"
#include "kit/Opacity.h"

using namespace eng;
using namespace eng::act;

namespace {
// ---- what differs in this level, in design points ------------------------------------------
constexpr Vec2 kFromTray{665, 47};
constexpr Vec2 kCentre{384, 512};

// Towel over the two face drops.
constexpr Vec2 kDrop1{374, 476}, kDrop2{412, 473};
constexpr float kBarPerWipe = 0.20405f;  // both drops, 2 x 245 wipes: 99.98 %
constexpr float kWipeSoundEvery = 0.65f;
constexpr int kGoneAt = 10;  // a drop, spot or hair at this opacity or less is gone

// The ear close-up, and the tips that follow the finger.
constexpr Vec2 kEarTarget{533, 679};
constexpr Vec2 kEarArrow{569, 639};
constexpr Vec2 kTipOfStick{-33, 91};  // ear tool and nose stick
constexpr float kBarPerEarRub = 0.4081f;  // 241 rubs pass 98 %
constexpr float kEarCleanAt = 98;

// The eye close-up and the drop bottle, which waits beside the tray and is its own button.
constexpr Vec2 kEyeTarget{464, 772};
constexpr Vec2 kBottleSpot{673, 137};
constexpr Vec2 kBottleAway{1200, 137};
constexpr Vec2 kBottleOverEye{466, 803};
constexpr Vec2 kDropFrom{465, 667}, kDropTo{464, 594};
constexpr Vec2 kEyeBurst{458, 598};

// Stethoscope.
constexpr Vec2 kChest{457, 396};
constexpr Vec2 kStethoscopeOnChest{446, 328};
constexpr Vec2 kHeart{646, 419};
constexpr float kListening = 5.0f;

// Light and the nose close-up.
constexpr Vec2 kNoseTarget{394, 539};

// Germs onto the plate.
constexpr Vec2 kPlateAway{-500, 93}, kPlateIn{147, 93};
// Entry 0 is a filler: the germs are numbered from 1, here and in their picture names.
constexpr Vec2 kPlateGerm[NoseCloseUp::kGerms + 1] = {{}, {187, 100}, {218, 101}, {241, 106},
                                                      {250, 92}};
constexpr Vec2 kTipOfPlucker{-100, 31};
constexpr Vec2 kPlateBurst{223, 92};
// The pointer that shows the plate points at its middle (the hand's fingertip is its centre).
constexpr Vec2 kPlateArrow = kPlateIn;

// Stick and trimmer.
constexpr float kStickDirtyAt = 45;
constexpr Vec2 kTipOfTrimmer{-3, 80};
constexpr float kTrimmerTipScale = 3;
constexpr float kTrimSoundEvery = 4.02f;
constexpr Vec2 kCutHairsOnBlade{49.999176f, 191.23242f};

// Syrup, held above the finger so the child sees the spoon.
constexpr Vec2 kHeldAbove{0, 100};
constexpr Vec2 kSyrupAtMouth{471, 460};
constexpr float kSyrupPause = 2.5f;

// Scale and height board.
constexpr Vec2 kHeightBoard{354, 573};
constexpr Vec2 kHeightBarUp{399, 914}, kHeightBarDown{399, 707};
constexpr Vec2 kHeightBurst{396, 710};
constexpr Vec2 kCopyBuilt{10000, 10000};
constexpr float kOnTheScale = 0.8f;

using moves::slide;
// The name is captured by value because the action may run long after the caller's string has
// gone.
ActionPtr picture(const std::string& name) {
  return callN([name](Node* n) { n->setPictureByName(name); });
}
// Changes the opacity in one jump. giveEyeDrops uses it to take the redness away in steps, one for
// each drop.
ActionPtr setOpacityTo(uint8_t o) {
  return callN([o](Node* n) { n->setOpacity(o); });
}
}  // namespace

std::unique_ptr<Scene> DoctorLevel::createScene() { return Scene::build<DoctorLevel>(); }

// The build calls add pictures in drawing order, so moving one changes what covers what.
// setTrayTables copies button pointers into its rows and therefore has to follow all the builds:
// run earlier, it would store pointers that are not set yet.
bool DoctorLevel::init() {
  Audio::get()->preloadEffect("heartbit.mp3");
  setStyle();
  buildCoinPanel();
  buildRoom();
  buildEar();
  buildEye();
  buildStethoscope();
  buildNose();
  buildScaleAndBoard();
  buildProgressBar();
  buildKitPictures();
  setTrayTables();
  return startPlaying(1, 1.0f);
}

void DoctorLevel::setStyle() {
  // The keys are the numbers that the tools' hint fields and Hint::hand refer to, so a renumbered
  // row has to be changed there too.
  style_.hints = {{1, {kFromTray, {430, 420}}},    // towel, ear tool
                  {2, {{715, 181}, {497, 566}}},   // drop bottle
                  {3, {kFromTray, {508, 501}}},    // magnifier
                  {4, {kFromTray, {490, 355}}},    // stethoscope
                  {5, {kFromTray, {430, 444}}}};   // light, plucker, stick, trimmer, syrup
  // Arrow 1 marks the ear, 2 the plate, and 3 the tray while the scale's or the height board's
  // button is in it.
  style_.arrows = {{1, kEarArrow}, {2, kPlateArrow}, {3, kFromTray}};
  style_.largeBurst = "completeParticles.plist";
  style_.ringPicture = "round-indicator_quor (1).png";
  style_.levelNumber = 8;
}

// ---- layout, in drawing order ----------------------------------------------------------------

void DoctorLevel::buildRoom() {
  addPicture("bg_for_doctor.png", kCentre);
  puppy_.emplace(this);
  buildBlankSlot();  // the towel's, the eye's, the stethoscope's, the light's and the syrup's

  drop_[1] = addPicture("drop 2.png", kDrop1);
  // Hung by the middle of its top edge, so that a change of scale lengthens the drop downwards and
  // leaves its top in place.
  drop_[1]->setAnchorPoint({0.5f, 1});
  drop_[1]->setScale(1.1f);
  drop_[1]->runAction(moves::pulse(0.7f, 1.1f, 0.5));
  drop_[2] = addPicture("drop 2.png", kDrop2);
  drop_[2]->setAnchorPoint({0.5f, 1});
  drop_[2]->setRotation(-30);
  drop_[2]->runAction(moves::pulse(1.0f, 0.6f, 0.5));

  towel_.button = addPicture("btn_Towel.png", tray::kOffTray);
  towel_.inHand = addPicture("use_Towel.png", tray::kOffTray);
  towel_.hint = 1;
  towel_.usesBar = true;
}

void DoctorLevel::buildEar() {
  ear_.emplace(this, CloseUp::Pictures{"bg_Ear.png", "popup0_Ear.png", "popup_Ear.png"});

  // The ear tool has a blank of its own because the shared one was added before the close-up and
  // lies beneath it.
  blank2_ = addPicture("button_blank.png", tray::kSlot);
  blank2_->setVisible(false);
  earTool_.button = addPicture("1_Ear.png", tray::kOffTray);
  earTool_.inHand = addPicture("2_Ear.png", tray::kOffTray);
  // This start state is neither ready nor held. openEar moves it on to kEarToolReady, after the
  // close-up has had time to open.
  earTool_.state = kEarClosed;
  earTool_.ready = kEarToolReady;
  earTool_.held = kEarToolInHand;
  earTool_.parking = kCloseUpToolFlyingHome;
  earTool_.hint = 1;
  earTool_.usesBar = true;
  earTool_.blank = blank2_;

  // Only hit boxes: the tip of the ear tool, the stick and the trimmer, and the ear (later the
  // eye) under the close-up.
  toolTip_ = addPicture("round-indicator_quor.png", tray::kOffTray);
  toolTip_->setVisible(false);
  earTool_.tip = toolTip_;
  earTool_.tipOffset = kTipOfStick;
  earTarget_ = addPicture("round-indicator_quor.png", kEarTarget);
  earTarget_->setScale(3);
  earTarget_->setVisible(false);
}

void DoctorLevel::buildEye() {
  eye_.emplace(this, CloseUp::Pictures{"bg_Eye.png", "1_Eye.png", "2_Eye.png"});

  magnifier_.button = addPicture("btn_Eye.png", tray::kOffTray);
  magnifier_.inHand = addPicture("magnifying_newQuor.png", tray::kOffTray);
  magnifier_.hint = 3;
  magnifier_.returnSound = nullptr;

  // The bottle is its own button: it waits beside the tray.
  bottle_.inHand = addPicture("drop1_Eye.png", tray::kOffTray);
  // The bottle starts in a state other than its ready one, and lookIntoEye makes it ready. Until
  // the magnifier has reached the eye there is nothing for the drops to do.
  bottle_.state = kEyeButtonReady;
  bottle_.ready = kBottleReady;
  bottle_.held = kBottleInHand;
  bottle_.parking = kCloseUpToolFlyingHome;
  bottle_.hint = 2;
  fallingDrop_ = addPicture("drop_Eye.png", kDropFrom);
  fallingDrop_->setVisible(false);
}

void DoctorLevel::buildStethoscope() {
  heart_ = addPicture("heart_beat.png", kHeart);
  heart_->setVisible(false);
  stethoscope_.button = addPicture("1_beat.png", tray::kOffTray);
  stethoscope_.inHand = addPicture("2_beat.png", tray::kOffTray);
  stethoscope_.inHand->setAnchorPoint({0.5f, 0.9f});
  stethoscope_.hint = 4;
  stethoscopeTip_ = addPicture("round-indicator_quor.png", tray::kParked);
  stethoscopeTip_->setVisible(false);
  stethoscope_.tip = stethoscopeTip_;  // the bell, under the finger
  stethoscope_.returnSound = nullptr;
  chestTarget_ = addPicture("round-indicator_quor.png", kChest);
  chestTarget_->setVisible(false);
}

void DoctorLevel::buildNose() {
  nose_.emplace(this);
  light_.button = addPicture("btn_light_Tool.png", tray::kOffTray);
  light_.inHand = addPicture("1_light_Tool.png", tray::kOffTray);
  light_.hint = 5;
  light_.returnSound = nullptr;
  noseTarget_ = addPicture("round-indicator_quor.png", kNoseTarget);
  noseTarget_->setVisible(false);

  plate_ = addPicture("plate_nose.png", kPlateAway);
  for (int k = 1; k <= NoseCloseUp::kGerms; ++k) {
    plateGerm_[k] = addPicture(names::numbered("bug%d_nose.png", k), kPlateGerm[k]);
    plateGerm_[k]->setVisible(false);
  }

  blank3_ = addPicture("button_blank.png", tray::kSlot);
  blank3_->setVisible(false);
  plucker_.button = addPicture("btn_nose.png", tray::kOffTray);
  plucker_.inHand = addPicture("plucker_nose.png", tray::kOffTray);
  plucker_.hint = 5;
  plucker_.blank = blank3_;
  plucker_.onPickUp = [this] { showRing(1); };
  plucker_.onMiss = [this] { hideAllRings(); };
  plucker_.returnSound = nullptr;
  pluckerTip_ = addPicture("round-indicator_quor.png", {394, 489});
  pluckerTip_->setVisible(false);
  plucker_.tip = pluckerTip_;
  plucker_.tipOffset = kTipOfPlucker;

  stick_.button = addPicture("1_Ear.png", tray::kOffTray);
  stick_.inHand = addPicture("1_Stick_Nose.png", tray::kOffTray);
  stick_.hint = 5;
  stick_.usesBar = true;
  stick_.blank = blank3_;
  stick_.tip = toolTip_;
  stick_.tipOffset = kTipOfStick;
  stick_.onPickUp = [this] {
    // The stick and the trimmer share this hit box at different sizes, so each sets its own on
    // pick-up: 1 here, 3 for the trimmer. Without this, the size would depend on which tool was
    // used last.
    toolTip_->setScale(1);
    showRing(2);
  };
  stick_.onMiss = [this] { hideAllRings(); };

  trimmer_.button = addPicture("trimerBtn.png", tray::kOffTray);
  trimmer_.inHand = addPicture("TrimerUse.png", tray::kOffTray);
  trimmer_.hint = 5;
  trimmer_.usesBar = true;
  trimmer_.blank = blank3_;
  trimmer_.tip = toolTip_;
  trimmer_.tipOffset = kTipOfTrimmer;
  trimmer_.onPickUp = [this] {
    toolTip_->setScale(kTrimmerTipScale);
    showRing(3);
  };
  // trimHairs ends the sound and the falling hairs only when both hairs are cut. A trimmer let go
  // before that has to end them here, or they would go on without it.
  trimmer_.onMiss = [this] {
    stopPacing();
    stop(rubbingSound_);
    cutHairs_->setVisible(false);
    hideAllRings();
  };
  // Hung on the trimmer's own picture, so the falling hairs follow the blade without being moved
  // in trimHairs.
  cutHairs_ = addParticles("hairFall.plist", kCutHairsOnBlade, -1, 0, trimmer_.inHand);
  cutHairs_->setVisible(false);

  syrup_.button = addPicture("btn_Mossvale_Quor.png", tray::kOffTray);
  syrup_.inHand = addPicture("1_Mossvale_Quor.png", tray::kOffTray);
  syrup_.hint = 5;
  syrup_.dragOffset = kHeldAbove;
  syrup_.returnSound = nullptr;
}

void DoctorLevel::buildScaleAndBoard() {
  scaleButton_ = addPicture("btn_Doctor.png", tray::kOffTray);
  scale_.emplace(this);

  heightButton_ = addPicture("btn_DoctorView_Quor.png", tray::kOffTray);
  heightBoard_ = addPicture("1_DoctorView_Quor.png", kHeightBoard);
  heightBoard_->setVisible(false);
  heightBar_ = addPicture("2_DoctorView_Quor.png", kHeightBarUp);
  heightBar_->setVisible(false);

  // The copy waits far away, collapsed, until it takes the puppy's place.
  copy_ = addChild(Layer::create());
  copy_->setPosition(kCopyBuilt);
  copy_->setScale(0);
  copyFigure_.emplace(copy_);
}

// ---- the tray ----------------------------------------------------------------------------------

void DoctorLevel::setTrayTables() {
  // Rows without a button have only their extra to run: step 2 lets the ear be touched and step 13
  // starts the weighing. The button pointers are copied now, but the lambdas look at the level
  // when their step comes. Step 4 moves the shared target from the ear to the eye, which steps 4
  // and 5 both test.
  toolComes_ = {
      {.step = 1, .button = towel_.button, .hint = Hint::hand(1)},
      {.step = 2,
       .hint = Hint::arrow(1),
       .extra = [this] { earShown_ = true; },
       .plateSound = false},
      {.step = 3, .button = earTool_.button, .hint = Hint::hand(1)},
      {.step = 4,
       .button = magnifier_.button,
       .hint = Hint::hand(3),
       .extra = [this] { earTarget_->setPosition(kEyeTarget); }},
      {.step = 5, .button = bottle_.inHand, .hint = Hint::hand(2), .slot = kBottleSpot},
      {.step = 6, .button = stethoscope_.button, .hint = Hint::hand(4)},
      {.step = 7, .button = light_.button, .hint = Hint::hand(5)},
      {.step = 8, .button = plucker_.button, .hint = Hint::hand(5)},
      {.step = 9, .button = stick_.button, .hint = Hint::hand(5)},
      {.step = 10, .button = trimmer_.button, .hint = Hint::hand(5)},
      {.step = 11, .button = syrup_.button, .hint = Hint::hand(5)},
      {.step = 12, .button = scaleButton_, .hint = Hint::arrow(3)},
      {.step = 13, .extra = [this] { startWeighing(); }, .plateSound = false},
      {.step = 14, .button = heightButton_, .hint = Hint::arrow(3)},
  };
  // A row carries the number of the step that follows, the same number its step method hands to
  // finishStep: the towel of step 1 leaves under 2. Steps 3, 5, 8, 13 and 14 have no row because
  // they are begun with startStep, with no tool to send back first.
  toolBacks_ = {
      {.step = 2, .button = towel_.button, .barLeaves = true},
      {.step = 4,
       .button = earTool_.button,
       .barLeaves = true,
       .extra = [this] { closeCloseUp(ear_->popUp(), 1.0f, true); },
       .thenDelay = 2.5f},
      {.step = 6,
       .button = bottle_.inHand,
       .extra = [this] { closeCloseUp(eye_->popUp(), 0.5f, true); },
       .thenDelay = 2.5f,
       .offTray = kBottleAway},
      {.step = 7, .button = stethoscope_.button},
      {.step = 9,
       .button = plucker_.button,
       .extra = [this] { sendPlateAway(); }},
      {.step = 10, .button = stick_.button, .barLeaves = true},
      {.step = 11,
       .button = trimmer_.button,
       .barLeaves = true,
       .extra = [this] { closeNoseCloseUp(); }},
      {.step = 12,
       .button = syrup_.button,
       .extra = [this] { copyTakesThePuppysPlace(); }},
  };
}

// A close-up shrinks away a second after its tool has gone, with the pop-up's sound or not.
void DoctorLevel::closeCloseUp(Node* popUp, float in, bool sound) {
  popUp->runAction(seq(delay(1.0), call([sound] {
                         if (sound) play("open_the_popup.mp3");
                       }),
                       scaleTo(in, 0)));
}

// The puppy's face comes back as the trimmer leaves, under the closing nose close-up.
void DoctorLevel::closeNoseCloseUp() {
  // lookIntoNose hid the face. It is shown at the same one-second mark at which the close-up
  // begins to shrink, so it is in place before it is uncovered.
  puppy_->face()->runAction(seq(delay(1.0), show()));
  closeCloseUp(nose_->popUp(), 0.5f, false);
}

// The plate leaves with the plucker, the germs on it too.
void DoctorLevel::sendPlateAway() {
  plate_->runAction(slide(1.0, kPlateAway));
  for (int k = 1; k <= NoseCloseUp::kGerms; ++k) {
    // The germs on the plate are children of the level and not of the plate, so each has to be
    // moved by itself. The first goes from x 187 to -313, past the left edge, in the same second
    // as the plate.
    Vec2 p = plateGerm_[k]->position();
    plateGerm_[k]->runAction(slide(1.0, {p.x - 500, p.y}));
  }
}

// The copy stands in for the puppy on the scale and the height board.
void DoctorLevel::copyTakesThePuppysPlace() {
  // Position and scale both have to be set, since the copy was built far off-screen at scale 0.
  // The puppy is hidden in the same call, so the two are never seen together.
  copy_->setPosition({0, 0});
  copy_->setScale(1);
  puppy_->hide();
}

// ---- touches -----------------------------------------------------------------------------------

void DoctorLevel::touchBegan() {
  // The chain stops at the first call that returns true, so one touch starts one thing at most.
  // The order matters only where two of them could accept the same touch.
  tryPickUp(towel_) || openEar() || tryPickUp(earTool_) || tryPickUp(magnifier_) ||
      tryPickUp(bottle_) || tryPickUp(stethoscope_) || tryPickUp(light_) || tryPickUp(plucker_) ||
      tryPickUp(stick_) || tryPickUp(trimmer_) || tryPickUp(syrup_) || weigh() || measureHeight();
}

void DoctorLevel::touchMoved() {
  // Only the first tool whose drag succeeds gets its step method called, so a step method can take
  // it that its tool is in the hand and has just moved.
  if (drag(towel_)) wipeDrops();
  else if (drag(earTool_)) cleanEar();
  else if (drag(magnifier_)) lookIntoEye();
  else if (drag(bottle_)) giveEyeDrops();
  else if (drag(stethoscope_)) listenToHeart();
  else if (drag(light_)) lookIntoNose();
  else if (drag(plucker_)) pluckGerm();
  else if (drag(stick_)) cleanNose();
  else if (drag(trimmer_)) trimHairs();
  else if (drag(syrup_)) giveSyrup();
}

void DoctorLevel::touchEnded() {
  // Stops at the first tool that reports a miss. A new draggable tool has to be listed here as
  // well as in touchBegan and touchMoved, or letting it go would have no effect.
  for (Tool* t : {&towel_, &earTool_, &magnifier_, &bottle_, &stethoscope_, &light_, &plucker_,
                  &stick_, &trimmer_, &syrup_})
    if (missedDrop(*t)) return;
}

// ---- step 1: the towel over the face drops ---------------------------------------------------

void DoctorLevel::wipeDrops() {
  // Both drops are tested on every move, so a towel lying over the two wipes both and fills the
  // bar twice as fast. A drop below opacity 10 is skipped, which keeps it from being counted in
  // cleaned_ again.
  for (int k = 1; k <= 2; ++k) {
    Sprite* d = drop_[k];
    if (!touches(towel_.inHand, d) || d->opacity() < kGoneAt) continue;
    rub("towel.mp3", kWipeSoundEvery);
    addToBar(kBarPerWipe);
    if (opacity::fadeStep(d, 1, kGoneAt)) ++cleaned_;
  }
  if (cleaned_ < 2) return;
  towel_.state = kDone;
  // The stick and the trimmer count with the same variable, so it has to be back at zero before
  // their steps.
  cleaned_ = 0;
  stop(rubbingSound_);
  smallBurstAt(drop_[2]->position());
  schedulePraise(0.1f);
  returnHome(towel_);
  wink();
  finishStep(2, 1.0f);
}

// ---- step 2: a touch on the ear opens its close-up -------------------------------------------

// Only once the towel has left the tray and the arrow is on its way: touched sooner, the ear
// would take the tray over from the towel's step, leave the towel's button and its full bar in
// the tray, and the ear tool would find its bar already full.
bool DoctorLevel::openEar() {
  if (!earShown_ || earTool_.state != kEarClosed || !touchIsOn(earTarget_)) return false;
  // The state changes at once so that a second touch on the ear fails the test above. The tool
  // becomes ready after 1.2 s, when the one-second opening is over and before step 3 is due at 1.5
  // s.
  earTool_.state = kEarOpening;
  after(1.2f, [this] { earTool_.state = kEarToolReady; });
  hideArrow(1);
  play("open_the_popup.mp3");
  ear_->popUp()->runAction(scaleTo(1.0, 1));
  startStep(3, 1.5f);
  return true;
}

// ---- step 3: the ear tool rubs the wax away --------------------------------------------------

void DoctorLevel::cleanEar() {
  Sprite* wax = ear_->cover();
  if (touches(earTool_.hitBox(), wax) && wax->opacity() >= kGoneAt) {
    rub("towel.mp3", kWipeSoundEvery);
    addToBar(kBarPerEarRub);
    opacity::fadeStep(wax, 1, kGoneAt);
  }
  // The bar decides when the ear is clean, not the wax. From an empty bar, 240 rubs give 97.94 and
  // the 241st gives 98.35, so the step ends there. Wax at full opacity allows about 245 rubs,
  // which leaves a few to spare; a smaller step per rub could leave the bar short of 98 with no
  // wax left to rub.
  if (bar_->percentage() < kEarCleanAt) return;
  bar_->setPercentage(100);
  earTool_.state = kEarDone;
  stop(rubbingSound_);
  // The wax is placed in the pop-up's space and the burst in the level's, so the point has to be
  // converted.
  smallBurstAt(fromSpaceOf(ear_->popUp(), wax->position()));
  schedulePraise(0);
  returnHome(earTool_);
  wink();
  finishStep(4, 1.0f);
}

// ---- step 4: the magnifier on the eye opens the eye's close-up -------------------------------

void DoctorLevel::lookIntoEye() {
  if (!touches(magnifier_.inHand, earTarget_)) return;
  // The magnifier is finished here and the bottle, which had been waiting for this, is made ready.
  // Its picture is hidden and its button parked on the spot, which is why the step goes on with
  // startStep and needs no row in toolBacks_.
  magnifier_.state = kDone;
  bottle_.state = kBottleReady;
  magnifier_.inHand->setVisible(false);
  blankSlot_->setVisible(false);
  play("open_the_popup.mp3");
  eye_->popUp()->runAction(scaleTo(1.0, 1));
  magnifier_.button->setPosition(tray::kParked);
  startStep(5, 1.5f);
}

// ---- step 5: three eye drops clear the red eye -----------------------------------------------

void DoctorLevel::giveEyeDrops() {
  if (!touches(bottle_.inHand, earTarget_)) return;
  // The bottle is no longer in the hand from here on, so further moves of the finger neither shift
  // it nor start the drops again.
  bottle_.state = kDropping;
  Node* bottle = bottle_.inHand;
  bottle->setPosition(kBottleOverEye);
  // One round takes 2.2 s, so the three end at 6.6 s. They change only the picture, never the
  // position, so the slide back to the bottle's spot at 5.4 s can run beside them.
  bottle->runAction(repeat(seq(delay(0.2), picture("drop2_Eye.png"),
                               call([] { play("Oskel_drop.mp3"); }), delay(1.0),
                               picture("drop1_Eye.png"), delay(1.0)),
                           3));
  // A round takes 2.3 s: the drop shows at 0.3 s and lands at 1.3 s. It is hidden before it is put
  // back at the top, so the jump upwards is not seen.
  fallingDrop_->runAction(repeat(
      seq(delay(0.3), show(), moveTo(1.0, kDropTo), hide(), place(kDropFrom), delay(1.0)), 3));
  // The redness goes by thirds of 255: 170 at 1.3 s, as the first drop lands, 85 at 2.6 s and 0 at
  // 3.9 s. At 5.4 s the bottle slides back for half a second, and the praise follows at 5.9 s.
  eye_->cover()->runAction(seq(delay(1.3), setOpacityTo(170), delay(1.3), setOpacityTo(85), delay(1.3),
                         setOpacityTo(0), delay(1.5), call([this, bottle] {
                           bottle->runAction(slide(0.5, kBottleSpot));
                           largeBurstAt(kEyeBurst);
                         })));
  schedulePraise(5.9f);
  puppy_->expression()->runAction(seq(delay(8.0), call([this] { wink(); })));
  // Later than the bottle's return at 5.9 s, because the row for step 6 moves the same picture
  // away from beside the tray.
  finishStep(6, 6.5f);
}

// ---- step 6: the stethoscope hears the heart -------------------------------------------------

void DoctorLevel::listenToHeart() {
  if (!touches(stethoscope_.hitBox(), chestTarget_)) return;
  stethoscope_.state = kDone;
  Node* s = stethoscope_.inHand;
  s->setPosition(kStethoscopeOnChest);
  play("intersect.mp3");
  puppy_->expression()->setTexture("exp2_puppyChar.png");
  heartSound_ = play("heartbit.mp3");
  // Beats until it is stopped, once a second. Only the stopAllActions in the timer below ends it;
  // hiding the heart alone would leave the action running and its show() would bring the heart
  // back.
  heart_->runAction(repeatForever(seq(show(), scaleTo(0.5, 0.9f), scaleTo(0.5, 1.0f))));
  // The stethoscope stays on the chest for 5 s and is home at 5.5 s, where the button takes its
  // place. The next step is timed for 6 s so that the button is there to be sent away.
  s->runAction(seq(delay(kListening), slide(0.5, toolHome_), hide(), call([this] {
                     stethoscope_.button->setVisible(true);
                     blankSlot_->setVisible(false);
                   })));
  after(kListening, [this] {
    puppy_->expression()->setTexture("exp1_puppyChar.png");
    heart_->stopAllActions();
    heart_->setVisible(false);
    stop(heartSound_);
  });
  schedulePraise(kListening);
  finishStep(7, 6.0f);
}

// ---- step 7: the light on the nose opens the nose close-up -----------------------------------

void DoctorLevel::lookIntoNose() {
  if (!touches(light_.inHand, noseTarget_)) return;
  light_.state = kDone;
  // This close-up appears at full size in one jump, with a burst over it, while the ear's and the
  // eye's grow for a second. The face is hidden until closeNoseCloseUp brings it back.
  nose_->popUp()->setScale(1);
  largeBurstAt(kCentre);
  schedulePraise(0.1f);
  puppy_->face()->setVisible(false);
  light_.inHand->setVisible(false);
  // With the picture hidden and the button parked, nothing of the light is left to return, so step
  // 8 can begin directly.
  light_.button->setPosition(tray::kParked);
  blankSlot_->setVisible(false);
  startStep(8, 1.0f);
}

// ---- step 8: four germs out of the nose onto the plate ---------------------------------------

void DoctorLevel::pluckGerm() {
  // The plucker holds one germ at a time, and 0 means none. With a germ in it only the plate is
  // tested, so passing over another germ does not catch that one too.
  if (caughtGerm_ != 0) {
    if (touches(plucker_.hitBox(), plate_)) dropGermOnPlate();
    return;
  }
  for (int k = 1; k <= NoseCloseUp::kGerms; ++k) {
    Sprite* g = nose_->germ(k);
    // The scale tells whether a germ is still in the nose: 1 is there, 0 is taken. showRing reads
    // the same mark, so a germ must not be given another size while it can be caught.
    if (g->scale() != 1 || !touches(plucker_.hitBox(), g)) continue;
    caughtGerm_ = k;
    // As long as a germ is held, a miss has to put it back as well as the plucker. The hook is
    // cleared again wherever the germ leaves the plucker, on the plate or in the nose.
    plucker_.missInstead = [this] { missWithGerm(); };
    plucker_.inHand->setPictureByName(names::numbered("plucker_nose_%d.png", k));
    caughtGermHome_ = g->position();
    play("germs_out_2.mp3");
    g->setScale(0);
    hideRing(k);
    // True for the first catch only: once the plate has begun to move, its position differs. A
    // later catch therefore neither calls it again nor shows the arrow a second time.
    if (plate_->position() == kPlateAway) {
      plate_->runAction(moveTo(1.0, kPlateIn));
      playAfter(0.6f, "plate_Come.mp3");
      showArrow(2, 1, 0);
    }
    return;
  }
}

void DoctorLevel::dropGermOnPlate() {
  plucker_.state = kGermFalling;
  ++germsDropped_;
  plucker_.inHand->setPictureByName("plucker_nose.png");
  // caughtGerm_ is the index of the germ that appears on the plate, so it has to be read before
  // the next line clears it.
  plateGerm_[caughtGerm_]->setVisible(true);
  caughtGerm_ = 0;
  plucker_.missInstead = {};
  hideArrow(1);
  returnHome(plucker_);
  largeBurstAt(kPlateBurst);
  schedulePraise(0.1f);
  plucker_.hint = 0;  // no more hint after a miss once a germ is on the plate
  if (germsDropped_ < NoseCloseUp::kGerms) {
    // The plucker can be taken again half a second after it is sent home. After the last germ the
    // method goes past this, so the plucker stays in kGermFalling and out of reach.
    after(0.5f, [this] { plucker_.state = plucker_.ready; });
    return;
  }
  germsDropped_ = 0;
  finishStep(9, 1.0f);
}

void DoctorLevel::missWithGerm() {
  // The germ goes back where it sat, and the plucker home without a sound.
  plucker_.state = plucker_.parking;
  // The germ is looked up before caughtGerm_ is cleared, and scale 1 marks it as catchable again.
  Sprite* g = nose_->germ(caughtGerm_);
  g->setScale(1);
  caughtGerm_ = 0;
  plucker_.missInstead = {};
  // The end of this slide makes the plucker ready. It takes half a second, as long as the
  // plucker's own way home, so the tool cannot be taken while it is still flying.
  g->runAction(seq(slide(0.5, caughtGermHome_), call([this] { plucker_.state = plucker_.ready; })));
  plucker_.inHand->setPictureByName("plucker_nose.png");
  plucker_.inHand->runAction(seq(slide(0.5, toolHome_), hide()));
  // The button and the blank change places just as the plucker arrives, so the slot does not look
  // filled while the tool is in the air.
  plucker_.button->runAction(seq(delay(0.5), show()));
  blank3_->runAction(seq(delay(0.5), hide()));
  hideAllRings();
  showHintHand(plucker_.hint, 0.5f);
}

// ---- step 9: the stick cleans the nostrils ---------------------------------------------------

void DoctorLevel::cleanNose() {
  // Both spots are tested on each move, and each one touched adds its own share to the bar. Its
  // ring goes at the first touch, not when the spot is clean.
  for (int k = 1; k <= NoseCloseUp::kSpots; ++k) {
    Sprite* d = nose_->dirt(k);
    if (!touches(stick_.hitBox(), d) || d->opacity() < kGoneAt) continue;
    hideRing(k);
    rub("towel.mp3", kWipeSoundEvery);
    addToBar(kBarPerWipe);
    // From an empty bar the stick turns dirty at the 221st wipe: 220 make 44.89 and 221 make
    // 45.10. It keeps that picture afterwards, even if it is let go and picked up again.
    if (bar_->percentage() >= kStickDirtyAt) stick_.inHand->setPictureByName("2_Stick_Nose.png");
    if (opacity::fadeStep(d, 1, kGoneAt)) {
      ++cleaned_;
      stick_.hint = 0;  // no more hint after a miss once a spot is clean
      smallBurstAt(fromSpaceOf(nose_->popUp(), d->position()));
      schedulePraise(0.1f);
    }
  }
  if (cleaned_ < 2) return;
  cleaned_ = 0;
  // The wipes add up to 99.98 at best, so the last bit is filled in here and the bar looks full
  // when it leaves.
  bar_->setPercentage(100);
  stick_.state = kDone;
  stop(rubbingSound_);
  returnHome(stick_);
  finishStep(10, 1.0f);
}

// ---- step 10: the trimmer cuts the nose hairs ------------------------------------------------

void DoctorLevel::trimHairs() {
  for (int k = 1; k <= NoseCloseUp::kSpots; ++k) {
    Sprite* h = nose_->hair(k);
    if (!touches(trimmer_.hitBox(), h) || h->opacity() < kGoneAt) continue;
    hideRing(k);
    // The hairs begin to fall at the first touch on a nose hair and keep falling between the two.
    // The end of the step or a miss hides them.
    cutHairs_->setVisible(true);
    rub("Trimmer copy.mp3", kTrimSoundEvery);
    addToBar(kBarPerWipe);
    if (opacity::fadeStep(h, 1, kGoneAt)) {
      ++cleaned_;
      trimmer_.hint = 0;
      smallBurstAt(fromSpaceOf(nose_->popUp(), h->position()));
      schedulePraise(0.1f);
    }
  }
  if (cleaned_ < 2) return;
  cleaned_ = 0;
  bar_->setPercentage(100);
  cutHairs_->setVisible(false);
  trimmer_.state = kDone;
  stop(rubbingSound_);
  returnHome(trimmer_);
  finishStep(11, 1.0f);
}

// ---- step 11: the syrup ----------------------------------------------------------------------

void DoctorLevel::giveSyrup() {
  if (!touches(syrup_.inHand, puppy_->expression())) return;
  syrup_.state = kDone;
  Node* s = syrup_.inHand;
  // Put at the mouth by hand, since the finger holds the syrup 100 points too low and the touch
  // may have come from any side of the face.
  s->setPosition(kSyrupAtMouth);
  play("drink_syrup.mp3");
  wink(kSyrupPause);
  // The second picture is shown after the pause, so the syrup goes home looking used. It arrives
  // at 3 s, half a second before the step is finished.
  s->runAction(seq(delay(kSyrupPause), picture("2_Mossvale_Quor.png"), slide(0.5, toolHome_),
                   hide(), call([this] {
                     syrup_.button->setVisible(true);
                     blankSlot_->setVisible(false);
                   })));
  after(kSyrupPause, [this] { smallBurstAt(puppy_->expression()->position()); });
  schedulePraise(kSyrupPause);
  finishStep(12, 3.5f);
}

// ---- steps 12 and 13: onto the scale, which counts to 16 -------------------------------------

bool DoctorLevel::weigh() {
  // scaleState_ leaves 0 on the first touch and is not set back, so further touches on the button
  // cannot start a second weighing.
  if (scaleState_ != 0 || !touchIsOn(scaleButton_)) return false;
  scaleState_ = 1;
  play("toolPickUp.mp3");
  hideArrow(1);
  scale_->show();
  // The hop starts at 0.5 s and lasts a second, so the copy stands on the scale at 1.5 s, just
  // when step 13 is due to start the count.
  hopCopy(0.5f, kOnTheScale);
  startStep(13, 1.5f);
  return true;
}

void DoctorLevel::startWeighing() {
  // The name is the handle by which weightTick ends this timer, so both places have to use the
  // same one.
  schedule([this](float f) { weightTick(f); }, "WeightMachineDigit", WeighingScale::kTickEvery);
  // Everything leaves together: from 3 s to 4 s the copy hops back to full size and the button
  // slides out, and at 4 s the scale is hidden and step 14 is due. A longer count would need all
  // of these moved.
  runAction(seq(delay(3.0), call([this] { largeBurstAt(scale_->display()->position()); }),
                delay(1.0), call([this] { scale_->hide(); })));
  schedulePraise(3.0f);
  hopCopy(3.0f, 1);
  scaleButton_->runAction(seq(delay(3.0), slide(1.0, tray::kOffTray)));
  startStep(14, 4.0f);
}

void DoctorLevel::weightTick(float) {
  // A false from tick() means that the count is over, and the timer then removes itself.
  if (!scale_->tick()) unschedule("WeightMachineDigit");
}

// ---- step 14: the height board, then the celebration -----------------------------------------

bool DoctorLevel::measureHeight() {
  if (heightState_ != 0 || !touchIsOn(heightButton_)) return false;
  heightState_ = 1;
  play("toolPickUp.mp3");
  hideArrow(1);
  heightBoard_->setVisible(true);
  heightBar_->setVisible(true);
  hopCopy(0.5f, kOnTheScale);
  // Two sequences on the same copy, which must not overlap: the first hop runs from 0.5 to 1.5 s
  // and this one from 4.5 to 5.5 s, when the board is hidden.
  hopCopy(4.5f, 1);
  // The bar waits until the copy has landed, then comes down 207 points between 2 s and 4 s. The
  // burst and the praise are timed for its arrival.
  heightBar_->runAction(
      seq(delay(2.0), call([] { play("popup_close.mp3"); }), moveTo(2.0, kHeightBarDown)));
  heightBoard_->runAction(
      seq(delay(5.5), hide(), call([this] { heightBar_->setVisible(false); })));
  heightButton_->runAction(slide(1.0, tray::kOffTray));
  after(4.0f, [this] { largeBurstAt(kHeightBurst); });
  schedulePraise(4.0f);
  scheduleCelebration(6.0f);
  return true;
}

// ---- shared pieces ---------------------------------------------------------------------------

void DoctorLevel::showRing(int type) {
  // Spinning rings on what is still to do in the nose close-up.
  auto spin = [this](int n, Sprite* on, bool left) {
    if (!left) return;
    Node* r = ring_[n];
    // A ring may still be turning from an earlier pick-up. Without this, a second rotation would
    // be added and the ring would spin faster each time.
    r->stopAllActions();
    // The rings belong to the level, but what they mark is placed in the pop-up's space.
    r->setPosition(fromSpaceOf(nose_->popUp(), on->position()));
    r->runAction(seq(show(), repeatForever(rotateBy(2.0, 360))));
  };
  if (type == 1)
    for (int k = 1; k <= NoseCloseUp::kGerms; ++k) spin(k, nose_->germ(k), nose_->germ(k)->scale() != 0);
  if (type == 2)
    for (int k = 1; k <= NoseCloseUp::kSpots; ++k) spin(k, nose_->dirt(k), nose_->dirt(k)->opacity() != 0);
  if (type == 3)
    for (int k = 1; k <= NoseCloseUp::kSpots; ++k) spin(k, nose_->hair(k), nose_->hair(k)->opacity() != 0);
}

void DoctorLevel::hideAllRings() {
  for (int n = 1; n <= 20; ++n) hideRing(n);
}

void DoctorLevel::rub(const char* sound, float every) {
  // Called on every move while a tool rubs, but a new sound starts only when the pace allows it.
  // The handle of the latest one is kept so that the step's end can stop it.
  if (paced(every)) rubbingSound_ = play(sound);
}

void DoctorLevel::wink(float pause) {
  Sprite* e = puppy_->expression();
  e->runAction(moves::swapPictureFor(e, "exp2_puppyChar.png", pause, "exp1_puppyChar.png"));
}

void DoctorLevel::hopCopy(float wait, float scale) {
  // The jump ends at the origin, where the copy's layer already is, so the copy hops on the spot.
  // Its size changes during the same second.
  copy_->runAction(seq(delay(wait), together(jumpTo(1.0, {0, 0}, 100, 1), scaleTo(1.0, scale),
                                             call([] { play("jumping.mp3"); }))));
}

