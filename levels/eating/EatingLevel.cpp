/*
 * Drives a chain of feeding steps on one screen through small state numbers. The builders place
 * the pictures and set up the tools, then the tray tables tie step numbers to the buttons that
 * come and go. Touches go to whichever tool or pop-up part is ready; a hit on the target starts a
 * method that plays timed actions and, up to the glass, ends by passing the next step number to
 * finishStep. While the juice is made, the glass tool's state tracks the pop-up. Food and bowl
 * follow by timers instead, and the bowl's meal ends in the celebration.
 */
#include "levels/eating/EatingLevel.h"

#include <algorithm>
#include <string>

#include "app/Globals.h"
#include "engine/media/Audio.h"
#include "engine/media/ProgressTimer.h"
#include "engine/media/Random.h"
#include "engine/media/Sprite.h"
#include "kit/Moves.h"
#include "kit/PuppyFigure.h"
#include "kit/Names.h"
#include "kit/Opacity.h"

using namespace eng;
using namespace eng::act;

namespace {
// What differs in this level, in design points.
constexpr Vec2 kMouthFromTray{665, 47};
constexpr Vec2 kArrowLid{503, 214};
constexpr Vec2 kArrowSwitch{293, 230};
constexpr Vec2 kArrowTray{665, 47};
constexpr Vec2 kOffScreen{2000, 2000};

// Towel: held above the finger so the child sees what is rubbed.
constexpr Vec2 kHeldAbove{0, 100};
constexpr int kSpotCleanBelow = 15;  // opacity at which a spot counts as gone
// Added once for each unclean spot under the towel on each touch move, so a move that covers both
// spots adds 0.41.
constexpr float kBarPerRub = 0.205f;
constexpr float kRubSoundEvery = 0.65f;

constexpr Vec2 kMilkRing{398, 456};
constexpr Vec2 kBottleAtMouth{401, 348};
constexpr Vec2 kMilkBurst{395, 441};

// Entry 0 is an empty filler, so that fruit number n, the n in the picture names and the index
// here are the same number. The recipe slots below do likewise.
constexpr Vec2 kGridFruit[7] = {{},         {216, 704}, {394, 696}, {565, 701},
                                {247, 561}, {387, 567}, {563, 548}};
constexpr Vec2 kRecipeSlot[4] = {{}, {274, 820}, {391, 811}, {503, 821}};
// This and the lid's place are in the pop-up's own space; bursts at such points go through
// fromSpaceOf first, because they are placed in the level's space.
constexpr Vec2 kJugLanding{260, 353};
constexpr Vec2 kLidOnJug{259, 422};
// A fruit's tag goes from kNotOnRecipe to kOnRecipe when a slot draws it, then to kChosen on a
// tap. Only kOnRecipe answers a tap, so one fruit cannot be counted twice.
constexpr int kOnRecipe = 5;  // grid fruit tags
constexpr int kChosen = 6;
constexpr int kNotOnRecipe = 0;

constexpr Vec2 kGlassAtMouth{486, 338};
constexpr Vec2 kDrinkBurst{398, 434};

constexpr Vec2 kBowlHome{135, 82};
constexpr Vec2 kBowlAway{-135, 82};
constexpr Vec2 kBagOverBowl{210, 245};
constexpr Vec2 kPourBurst{139, 117};
constexpr Vec2 kBowlAtMouth{392, 371};
// Measured inside the bowl, since the food is the bowl picture's child and travels with it.
constexpr Vec2 kFoodEaten{105.311325f, 127.044449f};

using names::numbered;


ActionPtr slideTo(Vec2 p) { return moves::slide(1.0, p); }
ActionPtr picture(const std::string& name) {
  // The name is captured by value: the call runs later inside a sequence, when the caller's
  // temporary string is already gone.
  return callN([name](Node* n) { n->setPictureByName(name); });
}
}  // namespace

std::unique_ptr<Scene> EatingLevel::createScene() { return Scene::build<EatingLevel>(); }

bool EatingLevel::init() {
  setStyle();
  buildCoinPanel();
  buildPuppy();
  buildBlankSlot();
  buildProgressBar();
  buildTowel();
  buildMilk();
  buildJuicePopUp();
  buildFood();
  buildKitPictures();
  // Must come after the builders: the tables copy the button pointers, which are still null before
  // the towel, milk and food are built.
  setTrayTables();
  Audio::get()->preloadEffect("fruit_fly_to_shake.mp3");
  Audio::get()->preloadEffect("pour_seeds.mp3");
  return startPlaying(1, 1.0f);
}

void EatingLevel::setStyle() {
  // The keys are the hint numbers the tools carry and that Hint::hand and showHintHand name. Each
  // pair is where the hand starts and where it ends.
  style_.hints = {{1, {kMouthFromTray, {431, 391}}},  // milk
                 {2, {kMouthFromTray, {432, 392}}},  // towel and glass
                 {3, {kMouthFromTray, {172, 85}}},   // food bag to the bowl
                 {4, {{175, 82}, {432, 389}}}};      // bowl to the mouth
  style_.arrows = {{1, kArrowLid}, {2, kArrowSwitch}, {3, kArrowTray}};
  style_.largeBurst = "completeParticles.plist";
  style_.levelNumber = 6;
}

// ---- layout ------------------------------------------------------------------------------

void EatingLevel::buildPuppy() {
  addPicture("bg_for_eating.png", {384, 512});
  // The puppy sits where the doctor's room has it; its smile is the mouth things are fed to.
  mouth_ = PuppyFigure(this).expression();
}

void EatingLevel::buildTowel() {
  spot_[1] = addPicture("2_Mossvale_Quor_Mossvale_Quor_2.png", {379, 480});
  spot_[1]->setAnchorPoint({0.5f, 0.8f});
  spot_[1]->setScale(1.1f);
  spot_[1]->runAction(moves::pulse(0.7f, 1.1f));
  spot_[2] = addPicture("2_Mossvale_Quor_Mossvale_Quor_2.png", {412, 469});
  spot_[2]->setAnchorPoint({0.5f, 0.8f});
  spot_[2]->setRotation(-30);
  spot_[2]->runAction(moves::pulse(1.0f, 0.6f));

  towel_.button = addPicture("btn_Mossvale_Quor_Mossvale_Quor_2.png", tray::kOffTray);
  towel_.inHand = addPicture("use_Mossvale_Quor.png", kOffScreen);
  towel_.hint = 2;
  towel_.usesBar = true;
  towel_.dragOffset = kHeldAbove;
  // Letting go before both spots are gone must silence the rubbing. The count of cleaned spots is
  // kept, so the child carries on from there with the next grip.
  towel_.onMiss = [this] {
    stopPacing();
    stop(workSound_);
  };
}

void EatingLevel::buildMilk() {
  milkTarget_ = addPicture("round-indicator_quor.png", kMilkRing);
  milkTarget_->setVisible(false);  // only a hit box
  milk_.button = addPicture("3_btn_sleeping_milkBottle.png", tray::kOffTray);
  milk_.inHand = addPicture("1_milkBottle.png", tray::kOffTray);
  milk_.hint = 1;
  milk_.placeAtButton = false;  // it comes to the finger on the first move
  glass_.button = addPicture("glass_thumb_newQuor.png", tray::kOffTray);
}

void EatingLevel::buildJuicePopUp() {
  auto layer = Layer::create();
  layer->setPosition(kOffScreen);
  layer->setScale(0);
  popUp_ = addChild(std::move(layer));
  addPicture("bg_for_juice.png", {384, 512}, 0, popUp_);
  addPicture("juice_popup.png", {384, 512}, 0, popUp_);
  for (int n = 1; n <= 6; ++n) {
    fruit_[n] = addPicture(numbered("fruitThumb_quor%d.png", n), kGridFruit[n], 0, popUp_);
    fruit_[n]->setTag(kNotOnRecipe);
  }
  addPicture("1_mixter.png", {261, 261}, 0, popUp_);
  mixerOn_ = addPicture("on_mixter.png", {260, 264}, 0, popUp_);
  // The jug goes in before the fruits and the juice, and its front after them, so that both appear
  // inside the jug. Keep this order when adding pictures.
  addPicture("jug_Mossvale_Quor.png", {274, 372}, 0, popUp_);
  for (int n = 1; n <= 6; ++n) {
    jugFruit_[n] = addPicture(numbered("fruitUse_quor%d.png", n), kOffScreen, 0, popUp_);
    jugFruit_[n]->setVisible(false);
  }
  juice_ = addPicture("rambo_bottle_puppyCareQuor.png", {261, 346}, 0, popUp_);
  juice_->setScale(0.75f, 0.6f);
  juice_->setOpacity(100);
  juice_->setVisible(false);
  addPicture("jugfront_Mossvale_Quor.png", {274, 372}, 0, popUp_);
  lid_ = addPicture("2_mixter.png", {470, 245}, 0, popUp_);
  for (int k = 1; k <= 3; ++k) {
    slot_[k] = addPicture("fruitThumb_quor1.png", kRecipeSlot[k], 0, popUp_);
    slot_[k]->setScale(0);
  }

  glass_.inHand = addPicture("glass_01_Mossvale_Quor.png", kOffScreen);
  glass_.inHand->setScale(1.7f);
  // The state starts at 0 while ready is 8, so the glass cannot be picked up at first: a tap on
  // its button opens the pop-up instead. The values between follow the juice making, and
  // closeJuicePopUp sets 8.
  glass_.state = kGlassOpensPopUp;
  glass_.ready = kGlassReady;
  glass_.held = kGlassInHand;
  glass_.parking = kGlassReturning;
  glass_.hint = 2;
  glass_.placeAtButton = false;
}

void EatingLevel::buildFood() {
  bowlNode_ = addPicture("3_EatingView_Quor.png", kBowlAway);
  food_ = addPicture("food_EatingView_Quor.png", {100.19133f, 70.240822f}, 0, bowlNode_);
  food_->setScale(0);
  addPicture("foodBowl_6_EatingView_Quor.png", {99.167313f, 65.63517f}, 0, bowlNode_);

  bag_.button = addPicture("btn_EatingView_Quor.png", tray::kOffTray);
  bag_.inHand = addPicture("1_EatingView_Quor.png", kOffScreen);
  bag_.hint = 3;
  stream_ = addPicture("2_EatingView_Quor.png", {0.391205f, 9.858398f}, 0, bag_.inHand);
  stream_->setScale(1, 2);
  stream_->setFlippedX(true);
  stream_->setVisible(false);

  // The bowl is its own button: it waits beside the puppy, not in the tray, and cannot be
  // taken before the food is in it.
  bowl_.inHand = bowlNode_;
  bowl_.ready = kBowlFilled;
  bowl_.held = kBowlInHand;
  bowl_.parking = kBowlFlyingHome;
  bowl_.hint = 4;
  // The bowl has no tray button to stand in for it, so it has to stay visible after flying home.
  bowl_.hidesOnReturn = false;
  bowl_.dragOffset = kHeldAbove;
}

void EatingLevel::setTrayTables() {
  // A step here is the number given to finishStep. For example, towelDone passes 2: the towel's
  // button leaves and the milk's comes. Step 4 brings no button, as the glass button is already in
  // the tray.
  toolComes_ = {
      {.step = 1, .button = towel_.button, .hint = Hint::hand(2)},
      {.step = 2, .button = milk_.button, .hint = Hint::hand(1)},
      {.step = 3, .button = glass_.button, .hint = Hint::arrow(3)},
      {.step = 5,
       .button = bag_.button,
       .hint = Hint::hand(3),
       .extra = [this] { bowlNode_->runAction(slideTo(kBowlHome)); }},
  };
  toolBacks_ = {
      {.step = 2, .button = towel_.button, .barLeaves = true},
      {.step = 3, .button = milk_.button, .plateSound = false},
      // The glass button stays in the tray: it gives the glass once the pop-up is closed.
      {.step = 4,
       .extra = [this] { closeJuicePopUp(); },
       .then = SendToolBackStep::Nothing},
      {.step = 5, .button = glass_.button},
  };
}

// ---- touches -----------------------------------------------------------------------------

void EatingLevel::touchBegan() {
  // The fruits, lid and switch are children of the pop-up and their boxes are in its space, so the
  // touch is converted once before the tests below.
  popUpTouchPoint_ = inSpaceOf(popUp_, touchPoint_);
  if (tryPickUp(towel_) || tryPickUp(milk_) || tryPickUp(glass_) || tryPickUp(bag_)) return;
  if (glass_.state == kGlassOpensPopUp && touchIsOn(glass_.button)) {
    openJuicePopUp();
  } else if (glass_.state == kChoosingFruits) {
    chooseFruits(popUpTouchPoint_);
  } else if (glass_.state == kLidReady && lid_->boundingBox().containsPoint(popUpTouchPoint_)) {
    lidOn();
  } else if (glass_.state == kSwitchReady &&
             mixerOn_->boundingBox().containsPoint(popUpTouchPoint_)) {
    mixerOn();
  } else if (tryPickUp(bowl_)) {
    // The bowl's home is beside the puppy, not in the tray, so the place a missed drop flies back
    // to is set here after the pick-up.
    toolHome_ = kBowlHome;
  }
}

void EatingLevel::touchMoved() {
  if (drag(towel_)) {
    rubSpots();
  } else if (drag(milk_)) {
    if (touches(milk_.inHand, milkTarget_)) milkDrinks();
  } else if (drag(glass_)) {
    if (touches(glass_.inHand, mouth_)) glassDrinks();
  } else if (drag(bag_)) {
    if (touches(bag_.inHand, bowlNode_)) pourFood();
  } else if (drag(bowl_)) {
    if (touches(bowlNode_, mouth_)) bowlEats();
  }
}

void EatingLevel::touchEnded() {
  // missedDrop acts only on the tool that is still in the child's hand.
  for (Tool* t : {&towel_, &milk_, &glass_, &bag_, &bowl_})
    if (missedDrop(*t)) return;
}

// ---- step 1: the towel -------------------------------------------------------------------

void EatingLevel::rubSpots() {
  // Runs on each move of the towel. A spot at opacity 15 is still rubbed; at 14 it is skipped, so
  // it adds nothing more to the bar and cannot be counted again.
  for (int n = 1; n <= 2; ++n) {
    Sprite* s = spot_[n];
    if (!touches(towel_.inHand, s) || s->opacity() < kSpotCleanBelow) continue;
    if (paced(kRubSoundEvery)) workSound_ = play("towel.mp3");
    addToBar(kBarPerRub);
    if (opacity::fadeStep(s, 1, kSpotCleanBelow)) ++cleanedSpots_;
  }
  if (cleanedSpots_ > 1) towelDone();
}

void EatingLevel::towelDone() {
  towel_.state = Tool::kAtWork;
  // Back to 0 once both are clean, so spotsCleaned() reads 2 only within this last move.
  cleanedSpots_ = 0;
  stopPacing();
  stop(workSound_);
  largeBurstAt(spot_[2]->position());
  schedulePraise(0);
  returnHome(towel_);
  finishStep(2, 1.0f);
}

// ---- step 2: the milk bottle -------------------------------------------------------------

void EatingLevel::milkDrinks() {
  // Leaving the in-hand state comes first, so that further moves of the same touch do not start
  // the drinking again.
  milk_.state = Tool::kAtWork;
  suckSound_ = play("baby_suck_milk.mp3", true);
  milk_.inHand->setPosition(kBottleAtMouth);
  // The delays add up to 2 + 2 + 1 = 5 s, the moment the burst, the praise, the new expression and
  // the end of the sucking sound are set for. Change them together; the step ends one second
  // later.
  milk_.inHand->runAction(seq(delay(2), picture("2_milkBottle.png"), delay(2),
                             picture("3_milkBottle.png"), delay(1),
                             call([this] { returnHome(milk_); })));
  after(5, [this] { largeBurstAt(kMilkBurst); });
  schedulePraise(5);
  mouth_->runAction(seq(delay(5), picture("exp2_puppyChar.png"), call([this] { stop(suckSound_); }),
                       delay(2), picture("exp1_puppyChar.png")));
  finishStep(3, 6.0f);
}

// ---- step 3: the juice pop-up ------------------------------------------------------------

void EatingLevel::openJuicePopUp() {
  // No branch of touchBegan answers this state, so a second tap during the opening does nothing.
  // The recipe is drawn from 1 s on and the fruits take taps from 2 s.
  glass_.state = kPopUpOpening;
  hideArrow(1);
  play("toolPickUp.mp3");
  popUp_->setPosition({0, 0});
  popUp_->runAction(scaleTo(0.5, 1));
  play("pop_up_open 2.mp3");
  for (int k = 1; k <= 3; ++k) scheduleRecipeSlot(k, 1.0f);
  after(2, [this] { glass_.state = kChoosingFruits; });
}

// Each recipe slot draws its fruit on its own timer, so a redraw of one never delays another.
void EatingLevel::scheduleRecipeSlot(int k, float delay) {
  scheduleOnce([this, k](float) { fillRecipeSlot(k); }, delay, "recipeSlot" + std::to_string(k));
}

void EatingLevel::fillRecipeSlot(int k) {
  int n = randomInt(1, 6);
  if (std::find(usedFruits_.begin(), usedFruits_.end(), n) != usedFruits_.end()) {
    // Already on the recipe: draw again a moment later, so the three fruits differ.
    scheduleRecipeSlot(k, 0.1f);
    return;
  }
  usedFruits_.push_back(n);
  // Kept by slot, while usedFruits_ is in the order drawn. The two can differ when a slot had to
  // draw again: if slot 2 repeats slot 1's fruit, slot 3 may be stored before it.
  recipePicks_[k - 1] = n;
  slot_[k]->setTexture(numbered("fruitThumb_quor%d.png", n));
  slot_[k]->runAction(easeBackOut(scaleTo(0.5, 0.6f)));
  fruit_[n]->setTag(kOnRecipe);
  fruit_[n]->runAction(repeatForever(seq(scaleTo(0.1, 1.1f, 1.0f), scaleTo(0.1, 1.0f, 1.1f),
                                        scaleTo(0.1, 1.0f, 1.0f), scaleTo(0.1, 1.2f, 1.1f),
                                        scaleTo(0.1, 1.0f, 1.0f), scaleTo(0.1, 1.0f, 1.0f),
                                        delay(1.0))));
}

void EatingLevel::chooseFruits(Vec2 p) {
  for (int n = 1; n <= 6; ++n) {
    Sprite* f = fruit_[n];
    if (f->tag() != kOnRecipe || !f->boundingBox().containsPoint(p)) continue;
    ++chosenFruits_;
    f->setTag(kChosen);
    f->stopAllActions();
    f->setScale(1);  // the wobble may have stopped mid-squash
    Sprite* j = jugFruit_[n];
    // The jug's copy starts exactly over the grid fruit and does the flying; the grid fruit itself
    // stays in its place.
    j->setPosition(f->position());
    j->setVisible(true);
    j->runAction(together(jumpTo(0.6, kJugLanding, 100, 1), rotateBy(0.6, 360),
                          call([] { play("fruit_fly_to_shake.mp3"); })));
    roundBurstAt(fromSpaceOf(popUp_, f->position()));
    schedulePraise(0);
  }
  // The third fruit closes the choosing at once, so no more taps count. The 1 s wait outlasts the
  // 0.6 s jump, so the last fruit has landed before the lid can be tapped.
  if (chosenFruits_ > 2) {
    glass_.state = kFruitsDone;
    chosenFruits_ = 0;
    after(1, [this] { glass_.state = kLidReady; });
    // The arrow waits the same second, so it shows on the lid as the lid becomes touchable.
    showArrow(1, 1, 0);
  }
}

void EatingLevel::lidOn() {
  glass_.state = kLidMoving;
  play("toolPickUp.mp3");
  hideArrow(1);
  // The flight takes 1 s, the burst comes as it lands, the arrow at 1.2 s, and the switch takes
  // taps from 1.3 s, when the lid is already on.
  lid_->runAction(seq(together(jumpTo(1.0, kLidOnJug, 150, 1), rotateTo(1.0, 360)),
                     call([] { play("fruit_fly_to_shake.mp3"); })));
  after(1, [this] { largeBurstAt(fromSpaceOf(popUp_, kLidOnJug)); });
  schedulePraise(1);
  showArrow(2, 1.2f, 0);
  after(1.3f, [this] { glass_.state = kSwitchReady; });
}

void EatingLevel::mixerOn() {
  glass_.state = kMixing;
  play("toolPickUp.mp3");
  hideArrow(1);
  mixerSound_ = play("mixer.mp3", true);
  // Every fruit in the jug turns into the juice.
  for (int n : usedFruits_) jugFruit_[n]->runAction(fadeTo(3.0, 0));
  juice_->setVisible(true);
  // The juice goes from the faint 100 set at building to full opacity in the same 3 s in which the
  // fruits fade out, so one seems to become the other.
  juice_->runAction(fadeTo(3.0, 255));
  after(3, [this] {
    stop(mixerSound_);
    largeBurstAt(fromSpaceOf(popUp_, juice_->position()));
  });
  schedulePraise(3);
  finishStep(4, 3.5f);
}

void EatingLevel::closeJuicePopUp() {
  popUp_->runAction(scaleTo(0.5, 0));
  play("pop_up_open 2.mp3");
  // Moved away only after the 0.5 s shrink, or the pop-up would vanish at once instead of closing.
  // The glass becomes ready at 1 s, after that.
  after(0.5f, [this] { popUp_->setPosition(kOffScreen); });
  showHintHand(2, 1);
  after(1, [this] { glass_.state = kGlassReady; });
}

void EatingLevel::glassDrinks() {
  glass_.state = kGlassDrinking;
  suckSound_ = play("baby_suck_milk.mp3", true);
  glass_.inHand->setPosition(kGlassAtMouth);
  // Three waits of 0.5 s make the 1.5 s used below for the burst, the praise and the end of the
  // sound; these must stay equal.
  glass_.inHand->runAction(seq(delay(0.5), picture("glass_02_Mossvale_Quor.png"), delay(0.5),
                              picture("glass_03_Mossvale_Quor.png"), delay(0.5),
                              picture("glass_Mossvale_Quor.png"),
                              call([this] { returnHome(glass_); })));
  after(1.5f, [this] {
    smallBurstAt(kDrinkBurst);
    stop(suckSound_);
  });
  schedulePraise(1.5f);
  finishStep(5, 2.5f);
}

// ---- step 5: the food --------------------------------------------------------------------

void EatingLevel::pourFood() {
  bag_.state = Tool::kAtWork;
  bag_.inHand->setPosition(kBagOverBowl);
  stream_->setVisible(true);
  workSound_ = play("pour_seeds.mp3", true);
  food_->runAction(scaleTo(3.0, 1));
  bag_.inHand->runAction(seq(delay(3), call([this] { returnHome(bag_); })));
  // This method does not call finishStep, so the tray tables do not take the bag's button away; it
  // slides out here, half a second after the bag starts home.
  bag_.button->runAction(seq(delay(3.5), slideTo(tray::kOffTray)));
  after(3, [this] {
    stop(workSound_);
    stream_->setVisible(false);
    largeBurstAt(kPourBurst);
  });
  // The only place where the bowl becomes takeable, one second after the pouring ends and together
  // with its hint hand.
  after(4, [this] { bowl_.state = bowl_.ready; });
  schedulePraise(3);
  showHintHand(4, 4);
}

void EatingLevel::bowlEats() {
  bowl_.state = kBowlEaten;
  workSound_ = play("Eating.mp3", true);
  bowlNode_->setPosition(kBowlAtMouth);
  food_->runAction(together(scaleTo(3.0, 0), moveTo(3.0, kFoodEaten)));
  // 3 s of eating, 0.5 s home, 0.5 s of rest and 1 s off the screen make 5 s, so the celebration
  // begins as the bowl is gone.
  bowlNode_->runAction(seq(delay(3), moves::slide(0.5, kBowlHome), delay(0.5),
                          slideTo(kBowlAway)));
  after(3, [this] {
    stop(workSound_);
    largeBurstAt(kDrinkBurst);
  });
  schedulePraise(3);
  scheduleCelebration(5);
}
