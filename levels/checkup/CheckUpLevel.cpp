#include "levels/checkup/CheckUpLevel.h"

#include <string>

#include "engine/core/Director.h"
#include "engine/media/Audio.h"
#include "engine/media/Label.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/ProgressTimer.h"
#include "engine/media/Sprite.h"
#include "kit/MotherFigure.h"
#include "kit/Moves.h"
#include "kit/Opacity.h"
#include "levels/checkup/ClockPopUp.h"
#include "levels/checkup/Curtain.h"

using namespace eng;
using namespace eng::act;

namespace {

// ---- what this level's kit looks like -----------------------------------------------------
KitStyle checkUpStyle() {
  KitStyle s;
  s.hints = {{1, {{667, 54}, {446, 374}}},   // tray to the chest: stethoscope
             {2, {{667, 54}, {466, 559}}},   // tray to the mouth: thermometer
             {3, {{667, 54}, {277, 338}}},   // tray to the arm: cuff
             {4, {{667, 54}, {503, 203}}},   // tray to the belly: gel tube and scanner
             {5, {{715, 177}, {465, 560}}},  // the medicines to the mouth
             {6, {{667, 54}, {465, 560}}}};  // tray to the mouth: oxygen mask
  s.arrows = {{1, {683, 51}},    // the tray (the medicine box)
              {2, {75, 450}},    // the curtain's edge
              {3, {645, 474}}};  // tap anywhere to open the curtain
  s.largeBurst = "All_tool_final_pa.plist";
  s.levelNumber = 4;
  // One lock instead of parking values, until each new tool has settled in the tray.
  s.lockTouches(1.1f);
  return s;
}

// ---- the layout ------------------------------------------------------------------------------

constexpr Vec2 kHeart{646, 519};
constexpr Vec2 kChest{411, 378};
constexpr Vec2 kArm{235, 374};  // the chest ring moves here for the cuff
constexpr Vec2 kMouthA{430, 601};
constexpr Vec2 kMouthB{428, 624};
// The reading lies on the stem of the thermometer in the mouth, along it (the stem leans 7
// degrees off upright, from the bulb at the top left down to the right).
constexpr Vec2 kDisplay{461, 491};
constexpr float kDisplayTurn = 83;
constexpr Vec2 kNeedle{79.89917f, 529.711243f};  // on the cuff, in its own space
constexpr Vec2 kGel{479, 238};
constexpr Vec2 kMonitorAway{1200, 475};
constexpr Vec2 kMonitorShown{616, 475};
constexpr Vec2 kOxygen{394, 546};
// Where in-hand pictures wait, out of sight, until they are taken.
constexpr Vec2 kStethoscopeWaits{1200, 89};
constexpr Vec2 kThermometerWaits{1200, 324};
constexpr Vec2 kToolWaits{1200, 512};
constexpr Vec2 kMaskWaits{1200, -1200};

// ---- the steps -------------------------------------------------------------------------------
constexpr Vec2 kStethoscopeOnChest{411, 345};
constexpr Vec2 kThermometerInMouth{461, 512};
constexpr Vec2 kCuffOnArm{160, 371};
constexpr Vec2 kTubeSqueezes{591, 275};
constexpr Vec2 kMaskOnFace{466, 629};
constexpr Vec2 kTemperatureReward{429, 597};
constexpr Vec2 kMedicineRests[2] = {{680, 219}, {680, 314}};
constexpr Vec2 kMedicineAtLips[2] = {{431, 566}, {437, 537}};
constexpr Vec2 kSwallowed{367, 574};

constexpr double kHeartListens = 5.0;
constexpr int kFirstReading = 91;    // the display's first tick shows 92
constexpr int kHighestReading = 104;
constexpr float kTemperatureTick = 0.2f;
constexpr double kCuffWorks = 4.0;
constexpr float kScanPerMove = 0.4081f;  // about 221 moves over the gel reach 90 %
constexpr float kScanEnough = 90;
constexpr float kScanSoundEvery = 1.06f;
// The monitor's pictures as the scan goes on: at least this far, this picture.
struct MonitorPicture {
  float from;
  const char* picture;
};
constexpr MonitorPicture kMonitorPictures[] = {{80, "5_moniter.png"},
                                               {60, "4_moniter.png"},
                                               {40, "3_moniter.png"},
                                               {20, "2_moniter.png"}};
constexpr double kBoxOpens = 2.0;
constexpr float kMedicineFlies[2] = {0.5f, 1.0f};  // after the box is touched
// A medicine waiting beside the tray breathes in and out.
ActionPtr medicinePulse() { return moves::pulse(0.8f, 0.9f); }
constexpr double kSwallowing = 1.0;
// Behind the curtain: the clock comes 1 s after it closes; the child may open it once the clock
// has gone again (an opening under the clock would leave her crying under the final pop-up).
constexpr double kClockComes = 1.0;
constexpr double kEndingArrow = 8.0;
constexpr double kMaskLeaves = 2.0;
constexpr double kFinalPopUpStays = 4.0;
constexpr double kCelebrationAfter = 5.0;
constexpr const char* kPopSound = "pop_up_open 2.mp3";
constexpr const char* kCurtainSound = "curtain_effect_sound.mp3";

}  // namespace

std::unique_ptr<Scene> CheckUpLevel::createScene() { return Scene::build<CheckUpLevel>(); }

bool CheckUpLevel::init() {
  style_ = checkUpStyle();
  buildCoinPanel();
  Audio::get()->preloadEffect("heartbit.mp3");
  Audio::get()->preloadEffect("NFF-clock-tick.mp3");
  Audio::get()->preloadEffect(kCurtainSound);
  reading_ = kFirstReading;
  addPicture("bg_checkUp.png", {384, 512});
  buildBlankSlot();
  buildMother();
  buildProgressBar();  // stays off-screen: its percentage is how far the scan has come
  buildTools();
  buildMedicines();
  buildEnding();
  buildKitPictures();
  buildSteps();
  return startPlaying(1, 1.0f);
}

void CheckUpLevel::onExit() {
  stopLoops();
  MiniGameLayer::onExit();
}

// ---- layout ------------------------------------------------------------------------------------

void CheckUpLevel::buildMother() {
  expression_ = MotherFigure(this, MotherFigure::kAtCheckUp).expression();
}

void CheckUpLevel::buildTools() {
  heart_ = addPicture("heart_beat.png", kHeart);
  heart_->setVisible(false);

  stethoscope_.button = addPicture("1_beat.png", tray::kOffTray);
  stethoscope_.inHand = addPicture("2_beat.png", kStethoscopeWaits);
  stethoscope_.inHand->setAnchorPoint({0.5f, 0.9f});
  stethoscope_.hint = 1;
  // The stethoscope and the cuff are tested by a ring under the finger, not by their pictures.
  fingerRing_ = addPicture("round-indicator_quor.png", tray::kParked);
  fingerRing_->setVisible(false);
  stethoscope_.tip = fingerRing_;
  chestRing_ = addPicture("round-indicator_quor.png", kChest);
  chestRing_->setVisible(false);

  thermometer_.button = addPicture("1_thermo.png", tray::kOffTray);
  thermometer_.inHand = addPicture("2_thermo.png", kThermometerWaits);
  thermometer_.hint = 2;
  thermometer_.pickUpSound = "genral_click.mp3";
  mouthRingA_ = addPicture("round-indicator_quor.png", kMouthA);
  mouthRingA_->setVisible(false);
  mouthRingA_->setScale(0.5f);
  auto display = Label::createWithTTF("000", "arial.ttf", 22);
  display->setTextColor({255, 255, 255, 255});
  // White figures on a white thermometer: a dark rim keeps them readable.
  display->enableOutline({30, 40, 90, 255}, 2);
  display->setPosition(kDisplay);
  display->setRotation(kDisplayTurn);
  display->setVisible(false);
  display_ = addChild(std::move(display));

  cuff_.button = addPicture("1_bp.png", tray::kOffTray);
  cuff_.inHand = addPicture("2_bp.png", kToolWaits);
  cuff_.hint = 3;
  cuff_.tip = fingerRing_;
  cuff_.pickUpSound = "genral_click.mp3";
  needle_ = addPicture("3_bp.png", kNeedle, 0, cuff_.inHand);
  needle_->setAnchorPoint({0.5f, 0.3f});
  needle_->setRotation(-80);

  // The gel has not been squeezed yet: at scale 0 its box is the point it grows from.
  gel_ = addPicture("2_tube.png", kGel);
  gel_->setScale(0);
  tube_.button = addPicture("btn_tube.png", tray::kOffTray);
  tube_.inHand = addPicture("1_tube.png", kToolWaits);
  tube_.inHand->setRotation(-80);
  tube_.hint = 4;
  tube_.pickUpSound = "genral_click.mp3";

  scanner_.button = addPicture("btn_remote.png", tray::kOffTray);
  scanner_.inHand = addPicture("2_remote.png", kToolWaits);
  scanner_.inHand->setAnchorPoint({0.35f, 0.9f});
  scanner_.hint = 4;
  scanner_.pickUpSound = "genral_click.mp3";
  scanner_.onPickUp = [this] { monitor_->runAction(moves::slide(1.0, kMonitorShown)); };
  scanner_.onMiss = [this] { stopPacing(); };
  monitor_ = addPicture("1_moniter.png", kMonitorAway);

  for (Tool* t : {&stethoscope_, &thermometer_, &cuff_, &tube_, &scanner_})
    t->inHand->setVisible(false);
}

void CheckUpLevel::buildMedicines() {
  mouthRingB_ = addPicture("round-indicator_quor.png", kMouthB);
  mouthRingB_->setVisible(false);
  medicineBox_ = addPicture("madicine.png", tray::kOffTray);
  // Each medicine is its own button: it waits in the box (scale 0) until the box opens. The
  // two share one state with the box: taking one puts the box's medicine in hand.
  medicine_[0].state = kBoxReady;
  medicine_[1].shareStateWith(medicine_[0]);
  for (int i = 0; i < 2; ++i) {
    Tool& m = medicine_[i];
    m.inHand = addPicture(std::to_string(i + 1) + "_madicine.png", tray::kSlot);
    m.inHand->setScale(0);
    m.ready = kMedicineReady;
    m.held = kMedicineHeld;
    m.hint = 5;
    m.onPickUp = [this, i] { medicine_[i].inHand->stopAllActions(); };
    m.onMiss = [this, i] {
      Node* n = medicine_[i].inHand;
      n->runAction(seq(delay(0.5), medicinePulse()));
    };
  }
}

void CheckUpLevel::buildEnding() {
  oxygen_ = addParticles("Oxygen_Particle.plist", kOxygen, -1);
  oxygen_->setVisible(false);
  mask_.button = addPicture("btn_oxygen.png", tray::kOffTray);
  mask_.inHand = addPicture("1_oxygen.png", kMaskWaits);
  mask_.inHand->setAnchorPoint({0.99f, 0.9f});
  mask_.inHand->setVisible(false);
  mask_.hint = 6;
  mask_.pickUpSound = "genral_click.mp3";

  curtain_ = addChild(Curtain::create());
  clock_ = addChild(ClockPopUp::create());
  auto popUp = Layer::create();
  popUp->setScale(0);
  finalPopUp_ = addChild(std::move(popUp));
  addPicture("bgForPopUp.png", {384, 512}, 0, finalPopUp_);
  addPicture("popup.png", {384, 512}, 0, finalPopUp_);
}

void CheckUpLevel::buildSteps() {
  toolComes_ = {
      {.step = 1, .button = stethoscope_.button, .hint = Hint::hand(1)},
      {.step = 2, .button = thermometer_.button, .hint = Hint::hand(2)},
      {.step = 3, .button = cuff_.button, .hint = Hint::hand(3)},
      {.step = 4, .button = tube_.button, .hint = Hint::hand(4)},
      {.step = 5, .button = scanner_.button, .hint = Hint::hand(4)},
      {.step = 6, .button = medicineBox_, .hint = Hint::arrow(1)},
      {.step = 7, .button = mask_.button, .hint = Hint::hand(6)},
  };
  // The step number has already moved on: each row sends the tool of the step before away,
  // and what it leaves behind changes once its button is off the tray.
  auto afterSlide = [this](std::function<void()> fn) {
    return [this, fn] { after(1.0f, fn); };
  };
  toolBacks_ = {
      {.step = 2, .button = stethoscope_.button},
      {.step = 3, .button = thermometer_.button, .extra = afterSlide([this] {
         beSad();
         chestRing_->setPosition(kArm);
         if (thermometerSound_ != 0) stop(thermometerSound_);
         thermometerSound_ = 0;
       })},
      {.step = 4, .button = cuff_.button, .extra = afterSlide([this] { beSad(); })},
      {.step = 5, .button = tube_.button},
      {.step = 6, .button = scanner_.button,
       .extra = [this] { monitor_->runAction(moves::slide(1.0, kMonitorAway)); }},
      {.step = 7, .button = medicineBox_},
  };
}

// ---- touches -----------------------------------------------------------------------------------

void CheckUpLevel::touchBegan() {
  // The coin panel's buttons get the same touches: a tap on the menu is not a tap on the curtain.
  if (touchIsOnCoinPanel()) return;
  // Behind the curtain any other touch counts, wherever it lands.
  if (mask_.state == kMaskOn) return closeCurtain();
  if (mask_.state == kCurtainTappable) return openCurtain();
  if (step() == 6 && medicineState() == kBoxReady && touchIsOn(medicineBox_))
    return openMedicineBox();
  // Only one tool is in the tray at a time; the first that takes the touch ends the search.
  tryPickUp(stethoscope_) || tryPickUp(thermometer_) || tryPickUp(cuff_) || tryPickUp(tube_) ||
      tryPickUp(scanner_) || tryPickUp(medicine_[0]) || tryPickUp(medicine_[1]) ||
      tryPickUp(mask_);
}

void CheckUpLevel::touchMoved() {
  if (drag(stethoscope_)) return listenToHeart();
  if (drag(thermometer_)) return takeTemperature();
  if (drag(cuff_)) return measurePressure();
  if (drag(tube_)) return squeezeGel();
  if (drag(scanner_)) return scanBelly();
  for (int n = 1; n <= 2; ++n)
    if (drag(medicine_[n - 1]) && touches(medicine_[n - 1].inHand, mouthRingB_))
      return giveMedicine(n);
  if (drag(mask_)) return putOnMask();
}

void CheckUpLevel::touchEnded() {
  // A tool still in hand goes back to the tray; what it did so far stays, the scan included.
  missedDrop(stethoscope_) || missedDrop(thermometer_) || missedDrop(cuff_) ||
      missedDrop(tube_) || missedDrop(scanner_) || missedDrop(medicine_[0]) ||
      missedDrop(medicine_[1]) || missedDrop(mask_);
}

// ---- the steps, in the order the child plays them ---------------------------------------------

// 1: the stethoscope on the chest; the heart beats on the screen for five seconds.
void CheckUpLevel::listenToHeart() {
  if (!touches(stethoscope_.hitBox(), chestRing_)) return;
  stethoscope_.state = Tool::kAtWork;
  stethoscope_.inHand->setPosition(kStethoscopeOnChest);
  play("intersect.mp3");
  laugh();
  heartSound_ = play("heartbit.mp3");
  heart_->setVisible(true);
  heart_->runAction(moves::pulse(0.9f, 1.0f, 0.5));
  after(kHeartListens, [this] {
    returnHome(stethoscope_);
    beSad();
    heart_->stopAllActions();
    heart_->setVisible(false);
    stop(heartSound_);
    heartSound_ = 0;
  });
  schedulePraise(kHeartListens);
  finishStep(2, 6.0f);
}

// 2: the thermometer in the mouth; its display counts up a degree every 0.2 s.
void CheckUpLevel::takeTemperature() {
  if (!touches(thermometer_.inHand, mouthRingA_)) return;
  thermometer_.state = Tool::kAtWork;
  play("intersect.mp3");
  laugh();
  thermometer_.inHand->setPosition(kThermometerInMouth);
  display_->setVisible(true);
  schedule([this](float f) { countTemperature(f); }, "countTemperature", kTemperatureTick);
  thermometerSound_ = play("choosing_item_2.mp3", true);
}

void CheckUpLevel::countTemperature(float) {
  if (reading_ < kHighestReading) {
    ++reading_;
    display_->setString(std::to_string(reading_));
    return;
  }
  // One tick after the display has shown the highest reading, the thermometer comes out.
  reading_ = 0;
  stop(thermometerSound_);
  thermometerSound_ = 0;
  display_->setVisible(false);
  unschedule("countTemperature");
  beSad();
  returnHome(thermometer_);
  largeBurstAt(kTemperatureReward);
  schedulePraise(0.1f);
  finishStep(3, 2.0f);
}

// 3: the cuff on the arm; its needle swings while the pump puffs for four seconds.
void CheckUpLevel::measurePressure() {
  if (!touches(cuff_.hitBox(), chestRing_)) return;
  cuff_.state = Tool::kAtWork;
  play("intersect.mp3");
  laugh();
  cuff_.inHand->setPosition(kCuffOnArm);
  cuffSound_ = play("Bp_1.mp3", true);
  needle_->runAction(seq(rotateTo(2.0, -10), rotateTo(0.5, -50), rotateTo(1.0, 35)));
  after(kCuffWorks, [this] {
    stop(cuffSound_);
    cuffSound_ = 0;
    returnHome(cuff_);
  });
  schedulePraise(kCuffWorks);
  finishStep(4, 5.5f);
}

// 4: one squeeze of gel on the belly.
void CheckUpLevel::squeezeGel() {
  if (!touches(tube_.inHand, gel_)) return;
  tube_.state = Tool::kAtWork;
  play("intersect.mp3");
  play("cream_squeez.mp3");
  tube_.inHand->setPosition(kTubeSqueezes);
  gel_->runAction(seq(delay(0.5), scaleTo(1.0, 1.0f)));
  tube_.inHand->runAction(seq(scaleTo(0.5, 0.9f), scaleTo(0.5, 1.0f)));
  after(1.5f, [this] { returnHome(tube_); });
  finishStep(5, 3.0f);
}

// 5: the scanner rubbed over the gel; the monitor shows more as the scan goes on.
void CheckUpLevel::scanBelly() {
  if (touches(scanner_.inHand, gel_)) {
    if (paced(kScanSoundEvery)) scanSound_ = play("BB_Cream.mp3");
    opacity::fadeStep(gel_, 1, 0);  // the bar ends the scan, long before the gel is gone
    addToBar(kScanPerMove);
    for (const MonitorPicture& m : kMonitorPictures) {
      if (bar_->percentage() < m.from) continue;
      if (monitor_->pictureName() != m.picture) monitor_->setTexture(m.picture);
      break;
    }
  }
  if (bar_->percentage() < kScanEnough) return;
  scanner_.state = Tool::kAtWork;
  bar_->setPercentage(100);
  gel_->setOpacity(0);
  stop(scanSound_);
  returnHome(scanner_);
  finishStep(6, 1.0f);
}

// 6: the box opens and the two medicines fly out beside the tray; both must be swallowed.
void CheckUpLevel::openMedicineBox() {
  shutTouches();
  medicine_[0].state = kBoxOpening;
  play("toolPickUp.mp3");
  medicineBox_->setOpacity(150);
  hideArrow(1);
  // Out of the box in a spinning hop each to its place beside the tray, then they pulse there.
  for (int i = 0; i < 2; ++i)
    moves::fly(medicine_[i].inHand, {.to = kMedicineRests[i], .scale = 0.9f,
                                     .wait = kMedicineFlies[i],
                                     .pulse = moves::Flight::Pulse{0.8f, 0.9f}});
  after(kBoxOpens, [this] {
    medicine_[0].state = kMedicineReady;
    showHintHand(5, 0);
  });
  unlockTouchesAfter(kBoxOpens + 0.1f);
}

void CheckUpLevel::giveMedicine(int n) {
  Tool& m = medicine_[n - 1];
  // Swallowed, it shrinks to nothing where no touch can take it again.
  m.state = kMedicineGiven;
  ++doses_;
  laugh();
  swallowSound_ = play("Eating.mp3");
  after(kSwallowing, [this] {
    stop(swallowSound_);
    swallowSound_ = 0;
    beSad();
  });
  schedulePraise(kSwallowing);
  m.inHand->stopAllActions();
  m.inHand->setPosition(kMedicineAtLips[n - 1]);
  m.inHand->runAction(together(moveTo(kSwallowing, kSwallowed), scaleTo(kSwallowing, 0.0f)));
  if (doses_ < 2) {
    // The other one is still to be given; after a miss now the hint does not come back.
    for (Tool& other : medicine_) other.hint = 0;
    after(kSwallowing, [this] { medicine_[0].state = kMedicineReady; });
    unlockTouchesAfter(kSwallowing + 0.1f);
    return;
  }
  finishStep(7, 1.0f);
}

// 7: the oxygen mask stays on; the curtain's edge comes in for the child to pull.
void CheckUpLevel::putOnMask() {
  if (!touches(mask_.inHand, mouthRingB_)) return;
  mask_.state = kMaskOn;
  play("intersect.mp3");
  mask_.inHand->setPosition(kMaskOnFace);
  oxygen_->setVisible(true);
  curtain_->slideIn();
  showArrow(2, 1, 0);
  unlockTouchesAfter(1.1f);
}

// The curtain closes over the resting mother; the clock shows the time going by.
void CheckUpLevel::closeCurtain() {
  shutTouches();
  mask_.state = kCurtainClosed;
  hideArrow(1);
  play(kCurtainSound);
  curtain_->close();
  scheduleOnce([this](float f) { runClock(f); }, kClockComes, "runClock");
  showArrow(3, kEndingArrow, 0);
  blankSlot_->setVisible(false);
  after(kMaskLeaves, [this] {
    mask_.button->setVisible(false);
    mask_.inHand->setVisible(false);
    oxygen_->setVisible(false);
  });
}

void CheckUpLevel::runClock(float) {
  clock_->run([this] { cryingSound_ = play("crying1.mp3", true); },
              [this] {
                mask_.state = kCurtainTappable;
                unlockTouches(0);
              });
}

// The curtain opens onto the final pop-up; the crying stops when it closes.
void CheckUpLevel::openCurtain() {
  shutTouches();
  mask_.state = kFinished;
  hideArrow(1);
  play(kCurtainSound);
  curtain_->open();
  finalPopUp_->runAction(seq(delay(1.0), call([] { play(kPopSound); }), scaleTo(1.0, 1.0f),
                             call([] { play("cheer.mp3"); })));
  after(kFinalPopUpStays, [this] {
    play(kPopSound);
    finalPopUp_->runAction(scaleTo(1.0, 0.0f));
    stop(cryingSound_);
    cryingSound_ = 0;
  });
  scheduleCelebration(kCelebrationAfter);
}

// After the celebration the mother laughs, and then she is well again.
void CheckUpLevel::handOver() {
  MiniGameLayer::handOver();
  Sprite* face = expression_;
  face->stopAllActions();
  face->setTexture("laugh.png");
  face->runAction(seq(delay(4.0), call([face] { face->setTexture("normal.png"); })));
}

// ---- helpers -----------------------------------------------------------------------------------

void CheckUpLevel::laugh() { expression_->setTexture("laugh.png"); }
void CheckUpLevel::beSad() { expression_->setTexture("sad.png"); }

void CheckUpLevel::stopLoops() {
  for (unsigned* id : {&heartSound_, &thermometerSound_, &cuffSound_, &cryingSound_}) {
    if (*id != 0) stop(*id);
    *id = 0;
  }
  if (clock_) clock_->stopTicking();
}
