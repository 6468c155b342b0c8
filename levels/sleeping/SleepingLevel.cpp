/*
 * Builds the bedtime scene, then moves it on by tool and blanket states. The touch handlers offer
 * a touch to the story methods, which test those states themselves and ignore a touch that comes
 * too early. A finished treat calls finishStep with the number of the next step, and the two
 * tables from buildSteps say which button leaves and which one comes. The second blanket tap hands
 * control to timers, which play the night without further touches.
 */
#include "levels/sleeping/SleepingLevel.h"

#include <span>
#include <string>

#include "engine/media/ParticleSystem.h"
#include "engine/media/Sprite.h"
#include "kit/Moves.h"

using namespace eng;
using namespace eng::act;

namespace {

// ---- what this level's kit looks like -----------------------------------------------------
KitStyle sleepingStyle() {
  KitStyle s;
  // The leading number is what a tool's hint field and Hint::hand refer to, so the pacifier and
  // the milk share entry 1.
  s.hints = {{1, {{667, 54}, {551, 470}}},   // tray to the mouth: pacifier, milk
             {2, {{667, 54}, {549, 350}}}};  // tray to the diaper
  s.arrows = {{1, {674, 55}},    // the tray (the toy button)
              {2, {549, 350}},   // the dirty diaper
              {3, {551, 273}},   // the blanket
              {4, {551, 323}}};  // the blanket again, a little higher
  s.largeBurst = "All_tool_final_pa.plist";
  s.endBurstZ = 100;
  s.arrowGlobalZ = 10;  // the arrow shows above everything, the night too
  s.levelNumber = 9;
  return s;
}

// The teddy beside the bed; its eyes and mouth sit on its face.
constexpr Vec2 kTeddy{205, 230};
// Measured inside the teddy picture, because the eyes and mouth are its children and so follow its
// breathing.
constexpr Vec2 kTeddyFace{179.688171f, 396.839539f};

// The puppy, lying in bed.
constexpr Vec2 kDirtyDiaper{509, 387}, kSmell{508, 356};
constexpr Vec2 kMouthRing{514, 508}, kDiaperRing{507, 442};
constexpr int kLegZ = 3;

const Feed kPacifier = {.heldAt = {512, 499}, .burstAt = {509, 512}, .looks = {}};
const Feed kMilk = {.heldAt = {518, 428},
                    .burstAt = {509, 512},
                    .looks = {{2.0f, "2_milkBottle.png"}, {4.0f, "3_milkBottle.png"}}};

// The toy stays where it is; only its look and the burst's place change.
constexpr Vec2 kToyAt{384, 512};
constexpr Vec2 kToyLeft{346, 475}, kToyRight{689, 466};
const ToyCycle::Setup kToys = {.looks = {{{"1_toy.png", kToyAt, kToyLeft},
                                          {"2_toy.png", kToyAt, kToyRight},
                                          {"3_toy.png", kToyAt, kToyLeft},
                                          {"4_toy.png", kToyAt, kToyLeft},
                                          {"5_toy.png", kToyAt, kToyRight}}},
                               .arrowType = 1,
                               .doneNeedsToyOfCycle = false};

// Entry n - 1 places n_sleepingQuor.png, so the order follows the file numbers: picture 3 sits at
// {52, 598}.
constexpr Vec2 kNightAt[SleepingLevel::kNightPictures] = {
    {708, 359}, {513, 234}, {52, 598}, {578, 947}, {275, 48}, {246, 987}, {471, 853}};

// The night, timed from the tap that tucks the puppy in.
constexpr float kNightFalls = 1.0f, kNightFade = 2.0f;
constexpr float kSnores[] = {10.0f, 11.5f, 13.0f, 14.5f, 16.0f};
constexpr float kLullabyEnds = 13.0f, kCelebration = 18.0f, kSnoringEnds = 19.0f;

}  // namespace

std::unique_ptr<Scene> SleepingLevel::createScene() { return Scene::build<SleepingLevel>(); }

// The order matters: buildTools hands over expression_, which buildPuppy creates, and buildSteps
// copies button pointers that buildTools creates. Run earlier, they would pass on null or unset
// pointers.
bool SleepingLevel::init() {
  style_ = sleepingStyle();
  buildCoinPanel();
  addPicture("bg_for_sleeping.png", {384, 512});
  buildBlankSlot();
  buildTeddy();
  buildPuppy();
  buildTools();
  buildProgressBar();  // never shown here
  buildKitPictures();
  buildNight();
  buildSteps();
  return startPlaying(1, 1.0f);
}

// A handle of 0 means there is nothing to stop, which is the case when the child leaves before the
// night or after its sounds have ended.
void SleepingLevel::onExit() {
  feeding_.stopIfSucking();
  if (lullaby_) stop(lullaby_);
  if (snoring_) stop(snoring_);
  lullaby_ = snoring_ = 0;
  MiniGameLayer::onExit();
}

Node* SleepingLevel::smellParticles() const { return diaper_.smell(); }

// ---- layout ------------------------------------------------------------------------------------

void SleepingLevel::buildTeddy() {
  Node* teddy = addPicture("character_sleeping.png", kTeddy);
  // Scaling pivots on the anchor, so this low point stays still while the teddy breathes between
  // 0.89 and 0.9. Changing it also shifts the picture around kTeddy.
  teddy->setAnchorPoint({0.8f, 0.1f});
  teddy->setScale(0.9f);
  teddy->runAction(moves::pulse(0.89f, 0.9f, 1.5));
  Node* eyes = addPicture("eyeclose_sleeping.png", kTeddyFace, 0, teddy);
  eyes->setVisible(false);
  // One round takes 2.5 + 1.0 = 3.5 s. The mouth below uses the same times, so the plain mouth
  // goes with the shut eyes; change both together.
  eyes->runAction(repeatForever(seq(delay(2.5), show(), delay(1.0), hide())));
  Sprite* mouth = addPicture("laugh_sleeping.png", kTeddyFace, 0, teddy);
  mouth->runAction(repeatForever(
      seq(delay(2.5), moves::swapPictureFor(mouth, "normal_sleeping.png", 1.0, "laugh_sleeping.png"))));
}

void SleepingLevel::buildPuppy() {
  addPicture("tail_puppyChar.png", {626, 487});
  addPicture("body_puppyChar.png", {509, 420});
  diaper_.buildDirtyDiaper(kDirtyDiaper, kSmell);
  leg_ = addPicture("leg_puppyChar.png", {509, 422});
  addPicture("face_puppyChar.png", {515, 646});
  eyesShut_ = addPicture("eye1_puppyChar.png", {515, 646});
  moves::blinkForever(eyesShut_);
  expression_ = addPicture("exp1_puppyChar.png", {519, 643});
  addPicture("nose_puppyChar.png", {519, 653});
  blanket_ = addPicture("1_blanket.png", {513, 369});
  // Has to follow the creation of leg_ and expression_, since it takes the pointers as they are
  // now.
  diaper_.setUp(leg_, expression_);
}

void SleepingLevel::buildTools() {
  pacifier_.button = addPicture("2_btn_sleeping.png", tray::kOffTray);
  pacifier_.inHand = addPicture("2_pacifier.png", tray::kOffTray);
  pacifier_.hint = 1;
  Node* mouth = addPicture("round-indicator_quor.png", kMouthRing);
  mouth->setVisible(false);
  feeding_.setUp(mouth, expression_);

  toys_.build(kToys);

  milk_.button = addPicture("3_btn_sleeping_milkBottle.png", tray::kOffTray);
  milk_.inHand = addPicture("1_milkBottle.png", tray::kOffTray);
  milk_.hint = 1;

  diaper_.buildCleanDiaper(kDiaperRing, 2);
}

void SleepingLevel::buildNight() {
  // Layer 5 lies above the highest layer arrangeForTheDiaper gives out, kLegZ + 1 = 4, so the
  // night covers the puppy and the blanket. It stays transparent until fallAsleep.
  night_ = addPicture("night_view.png", {384, 512}, 5);
  night_->setOpacity(0);
  for (int n = 1; n <= kNightPictures; ++n) {
    nightPictures_[n - 1] = addPicture(std::to_string(n) + "_sleepingQuor.png", kNightAt[n - 1], 5);
    nightPictures_[n - 1]->setOpacity(0);
  }
}

// ---- the tray, step by step --------------------------------------------------------------------

void SleepingLevel::buildSteps() {
  // Step n brings the tool listed here and sends away the one from step n - 1 listed below.
  // Finishing the milk, for example, enters step 4: the bottle leaves, and the clean diaper waits
  // for takeOffDirtyDiaper to call for it. Step 1 has nothing to send away, and step 5 brings no
  // tool.
  toolComes_ = {
      {.step = 1, .button = pacifier_.button, .hint = Hint::hand(1)},
      {.step = 2, .button = toys_.button(), .hint = Hint::arrow(1)},
      {.step = 3, .button = milk_.button, .hint = Hint::hand(1)},
      {.step = 4, .button = diaper_.cleanDiaper().button, .hint = Hint::hand(2)},
  };
  toolBacks_ = {
      {.step = 2, .button = pacifier_.button},
      {.step = 3, .button = toys_.button(), .extra = [this] { toys_.sendDoneAway(); }},
      // No tool: the arrow shows the dirty diaper, which can be tapped 1.1 s later.
      {.step = 4,
       .button = milk_.button,
       .extra = [this] { arrangeForTheDiaper(); },
       .then = SendToolBackStep::Nothing},
      // The clean diaper stays on; the arrow shows the blanket, open 1.1 s later.
      {.step = 5,
       .extra =
           [this] {
             diaper_.sendBlankSlotAway();
             showArrow(3, 1, 0);
             after(1.1f, [this] { diaper_.cleanDiaper().state = kBlanketOpen; });
           },
       .then = SendToolBackStep::Nothing},
  };
}

void SleepingLevel::touchBegan() {
  // The chain stops at the first method that returns true, so one touch does one thing at most. A
  // method added here must return true only when it has used the touch.
  tryPickUp(pacifier_) || toys_.tapToy() || finishToys() || tryPickUp(milk_) ||
      takeOffDirtyDiaper() || tryPickUp(diaper_.cleanDiaper()) || tapBlanketOnce() ||
      tapBlanketAgain();
}

void SleepingLevel::touchMoved() {
  // Contact is tested again on each move while the tool is dragged; until it is made, the give
  // methods return without effect.
  if (drag(pacifier_)) givePacifier();
  if (drag(milk_)) giveMilk();
  if (diaper_.putOnOnContact()) cleanDiaperOn();
}

void SleepingLevel::touchEnded() {
  for (Tool* t : {&pacifier_, &milk_, &diaper_.cleanDiaper()}) missedDrop(*t);
}

// ---- the story ---------------------------------------------------------------------------------

void SleepingLevel::givePacifier() {
  if (!feeding_.feedOnContact(pacifier_, kPacifier)) return;
  finishStep(2, 6.0f);
}

bool SleepingLevel::finishToys() {
  if (!toys_.tapDone()) return false;  // the toy stays with its last look
  finishStep(3, 0);
  return true;
}

void SleepingLevel::giveMilk() {
  if (!feeding_.feedOnContact(milk_, kMilk)) return;
  finishStep(4, 6.0f);
}

// Runs as the bottle leaves the tray. Setting milk_.state at the end, not when the drinking ends,
// is what keeps takeOffDirtyDiaper closed until the layers and the arrow are in place.
void SleepingLevel::arrangeForTheDiaper() {
  // The dirty diaper goes under the leg and the blanket, the smell with it; the clean diaper and
  // the arrow pass in front of the leg.
  leg_->setLocalZOrder(kLegZ);
  // With the leg on 3, the dirty diaper goes to 2 and the blanket, arrow and clean diaper to 4.
  // The smell is on 3 at first and drops to 2 after 0.1 s.
  Node* dirty = diaper_.dirtyDiaper();
  Node* smell = diaper_.smell();
  dirty->setLocalZOrder(kLegZ - 1);
  arrow_[1]->setLocalZOrder(kLegZ + 1);
  smell->setLocalZOrder(dirty->localZOrder() + 1);
  blanket_->setLocalZOrder(kLegZ + 1);
  diaper_.cleanDiaper().inHand->setLocalZOrder(kLegZ + 1);
  after(0.1f, [this, smell] { smell->setLocalZOrder(leg_->localZOrder() - 1); });
  showArrow(2, 1, 0);
  after(1.1f, [this] { milk_.state = kMilkDone; });
}

bool SleepingLevel::takeOffDirtyDiaper() {
  // Only once the bottle has been drunk.
  if (milk_.state != kMilkDone || !diaper_.takeOffOnTap()) return false;
  // Step 4 is entered with SendToolBackStep::Nothing, so without this call the clean diaper would
  // not come.
  scheduleBringTool(1.0f);  // the clean diaper comes into the tray
  return true;
}

// Entering step 5 runs the table entry that later raises the diaper's state to kBlanketOpen, which
// the first blanket tap needs.
void SleepingLevel::cleanDiaperOn() {
  feeding_.stopSound();
  finishStep(5, 1.0f);
}

bool SleepingLevel::tapBlanketOnce() {
  if (diaper_.cleanDiaper().state != kBlanketOpen || blanketState_ != kFirstTapAwaited ||
      !touchIsOn(blanket_))
    return false;
  // The state between the taps makes a quick double tap count once: a second tap after 0.4 s is
  // refused by both blanket methods, one after 1.2 s is taken.
  blanketState_ = kFirstTapDone;
  after(1.0f, [this] { blanketState_ = kSecondTapAwaited; });
  play("toolPickUp.mp3");
  hideArrow(1);
  blanket_->setTexture("2_blanket.png");
  showArrow(4, 0.5f, 0);
  return true;
}

bool SleepingLevel::tapBlanketAgain() {
  if (blanketState_ != kSecondTapAwaited || !touchIsOn(blanket_)) return false;
  // No blanket method accepts this state, so fallAsleep cannot be started twice and its timers run
  // as one set.
  blanketState_ = kTuckedIn;
  play("toolPickUp.mp3");
  hideArrow(1);
  blanket_->setTexture("3_blanket.png");
  fallAsleep();
  return true;
}

// The delays all count from this call, not from one another, so moving one moment leaves the
// others where they are.
void SleepingLevel::fallAsleep() {
  night_->runAction(seq(delay(kNightFalls), fadeTo(kNightFade, 255),
                        call([this] { lullaby_ = play("princess_bg.mp3"); })));
  for (Node* n : nightPictures_) n->runAction(seq(delay(kNightFalls), fadeTo(kNightFade, 255)));
  after(kSnores[0], [this] {
    // The endless blink would hide the shut eyes again, so it has to stop before they are shown
    // for good.
    eyesShut_->stopAllActions();
    eyesShut_->setVisible(true);
    snore();
  });
  // The first snore is skipped here because the timer above plays it together with the closing of
  // the eyes; the other four follow at 11.5 to 16 s.
  for (float at : std::span(kSnores).subspan(1)) after(at, [this] { snore(); });
  after(kLullabyEnds, [this] {
    stop(lullaby_);
    // Cleared so that onExit does not stop the same handle again.
    lullaby_ = 0;
  });
  after(kSnoringEnds, [this] {
    stop(snoring_);
    snoring_ = 0;
  });
  // Comes 2 s after the last snore starts and 1 s before the snoring is stopped.
  scheduleCelebration(kCelebration);
}

void SleepingLevel::snore() { snoring_ = play("Cartoon_snoring.mp3"); }
