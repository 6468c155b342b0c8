#include "levels/eating/EatingLevel.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/Globals.h"
#include "engine/media/Audio.h"
#include "engine/media/ProgressTimer.h"
#include "engine/media/Random.h"
#include "engine/media/Sprite.h"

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
constexpr float kBarPerRub = 0.205f;
constexpr float kRubSoundEvery = 0.65f;

constexpr Vec2 kMilkRing{398, 456};
constexpr Vec2 kBottleAtMouth{401, 348};
constexpr Vec2 kMilkBurst{395, 441};

constexpr Vec2 kGridFruit[7] = {{},         {216, 704}, {394, 696}, {565, 701},
                                {247, 561}, {387, 567}, {563, 548}};
constexpr Vec2 kRecipeSlot[4] = {{}, {274, 820}, {391, 811}, {503, 821}};
constexpr Vec2 kJugLanding{260, 353};
constexpr Vec2 kLidOnJug{259, 422};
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
constexpr Vec2 kFoodEaten{105.311325f, 127.044449f};

std::string numbered(const char* pattern, int n) {
  char buf[64];
  std::snprintf(buf, sizeof buf, pattern, n);
  return buf;
}

ActionPtr slideTo(Vec2 p) { return easeBackInOut(moveTo(1.0, p)); }
ActionPtr picture(const std::string& name) {
  return callN([name](Node* n) { n->setPictureByName(name); });
}
}  // namespace

std::unique_ptr<Scene> EatingLevel::createScene() { return Scene::build<EatingLevel>(); }

bool EatingLevel::init() {
  SetStyle();
  BuildCoinPanel(Coin_Panal_Eating_View);
  BuildPuppy();
  BuildBlankSlot();
  BuildProgressBar();
  BuildTowel();
  BuildMilk();
  BuildJuicePopUp();
  BuildFood();
  BuildKitPictures();
  SetTrayTables();

  Audio::get()->preloadEffect("fruit_fly_to_shake.mp3");
  Audio::get()->preloadEffect("pour_seeds.mp3");
  ApplyViewScale();
  stepNumber = 1;
  ScheduleToolCome(1.0f);
  RegisterListeners();
  return true;
}

void EatingLevel::SetStyle() {
  style.hints = {{1, {kMouthFromTray, {431, 391}}},  // milk
                 {2, {kMouthFromTray, {432, 392}}},  // towel and glass
                 {3, {kMouthFromTray, {172, 85}}},   // food bag to the bowl
                 {4, {{175, 82}, {432, 389}}}};      // bowl to the mouth
  style.arrows = {{1, kArrowLid}, {2, kArrowSwitch}, {3, kArrowTray}};
  style.largeBurst = "completeParticles.plist";
  style.levelNumber = 6;
  style.coinPanel = &Coin_Panal_Eating_View;
}

// ---- layout ------------------------------------------------------------------------------

void EatingLevel::BuildPuppy() {
  AddPicture("bg_for_eating.png", {384, 512});
  AddPicture("tail_puppyChar.png", {485, 387});
  AddPicture("body_puppyChar.png", {394, 329});
  AddPicture("leg_puppyChar.png", {393, 327});
  AddPicture("face_puppyChar.png", {398, 576});
  mouth = AddPicture("exp1_puppyChar.png", {401, 568});
  AddPicture("nose_puppyChar.png", {400, 575});
  Sprite* blink = AddPicture("eye1_puppyChar.png", {398, 574});
  blink->setVisible(false);
  blink->runAction(repeatForever(seq(delay(1.5), show(), delay(1.0), hide())));
}

void EatingLevel::BuildTowel() {
  spot[1] = AddPicture("2_Mossvale_Quor_Mossvale_Quor_2.png", {379, 480});
  spot[1]->setAnchorPoint({0.5f, 0.8f});
  spot[1]->setScale(1.1f);
  spot[1]->runAction(repeatForever(seq(scaleTo(1.0, 0.7f), scaleTo(1.0, 1.1f))));
  spot[2] = AddPicture("2_Mossvale_Quor_Mossvale_Quor_2.png", {412, 469});
  spot[2]->setAnchorPoint({0.5f, 0.8f});
  spot[2]->setRotation(-30);
  spot[2]->runAction(repeatForever(seq(scaleTo(1.0, 1.0f), scaleTo(1.0, 0.6f))));

  towel.button = AddPicture("btn_Mossvale_Quor_Mossvale_Quor_2.png", tray::kOffTray);
  towel.inHand = AddPicture("use_Mossvale_Quor.png", kOffScreen);
  towel.hint = 2;
  towel.usesBar = true;
  towel.dragOffset = kHeldAbove;
  towel.onMiss = [this] {
    StopPacing();
    Stop(workSound);
  };
}

void EatingLevel::BuildMilk() {
  milkTarget = AddPicture("round-indicator_quor.png", kMilkRing);
  milkTarget->setVisible(false);  // only a hit box
  milk.button = AddPicture("3_btn_sleeping_milkBottle.png", tray::kOffTray);
  milk.inHand = AddPicture("1_milkBottle.png", tray::kOffTray);
  milk.hint = 1;
  milk.placeAtButton = false;  // it comes to the finger on the first move
  glass.button = AddPicture("glass_thumb_newQuor.png", tray::kOffTray);
}

void EatingLevel::BuildJuicePopUp() {
  auto layer = Layer::create();
  layer->setPosition(kOffScreen);
  layer->setScale(0);
  popUp = addChild(std::move(layer));
  AddPicture("bg_for_juice.png", {384, 512}, 0, popUp);
  AddPicture("juice_popup.png", {384, 512}, 0, popUp);
  for (int n = 1; n <= 6; ++n) {
    fruit[n] = AddPicture(numbered("fruitThumb_quor%d.png", n), kGridFruit[n], 0, popUp);
    fruit[n]->setTag(kNotOnRecipe);
  }
  AddPicture("1_mixter.png", {261, 261}, 0, popUp);
  mixerOn = AddPicture("on_mixter.png", {260, 264}, 0, popUp);
  AddPicture("jug_Mossvale_Quor.png", {274, 372}, 0, popUp);
  for (int n = 1; n <= 6; ++n) {
    jugFruit[n] = AddPicture(numbered("fruitUse_quor%d.png", n), kOffScreen, 0, popUp);
    jugFruit[n]->setVisible(false);
  }
  juice = AddPicture("rambo_bottle_puppyCareQuor.png", {261, 346}, 0, popUp);
  juice->setScale(0.75f, 0.6f);
  juice->setOpacity(100);
  juice->setVisible(false);
  AddPicture("jugfront_Mossvale_Quor.png", {274, 372}, 0, popUp);
  lid = AddPicture("2_mixter.png", {470, 245}, 0, popUp);
  for (int k = 1; k <= 3; ++k) {
    slot[k] = AddPicture("fruitThumb_quor1.png", kRecipeSlot[k], 0, popUp);
    slot[k]->setScale(0);
  }

  glass.inHand = AddPicture("glass_01_Mossvale_Quor.png", kOffScreen);
  glass.inHand->setScale(1.7f);
  glass.state = kGlassOpensPopUp;
  glass.ready = kGlassReady;
  glass.held = kGlassInHand;
  glass.parking = kGlassReturning;
  glass.hint = 2;
  glass.placeAtButton = false;
}

void EatingLevel::BuildFood() {
  bowlNode = AddPicture("3_EatingView_Quor.png", kBowlAway);
  food = AddPicture("food_EatingView_Quor.png", {100.19133f, 70.240822f}, 0, bowlNode);
  food->setScale(0);
  AddPicture("foodBowl_6_EatingView_Quor.png", {99.167313f, 65.63517f}, 0, bowlNode);

  bag.button = AddPicture("btn_EatingView_Quor.png", tray::kOffTray);
  bag.inHand = AddPicture("1_EatingView_Quor.png", kOffScreen);
  bag.hint = 3;
  stream = AddPicture("2_EatingView_Quor.png", {0.391205f, 9.858398f}, 0, bag.inHand);
  stream->setScale(1, 2);
  stream->setFlippedX(true);
  stream->setVisible(false);

  // The bowl is its own button: it waits beside the puppy, not in the tray. Food state 3 is
  // the bowl's "ready", so it cannot be taken before the food is in it.
  bowl.inHand = bowlNode;
  bowl.ready = 3;
  bowl.held = 4;
  bowl.parking = 300;
  bowl.hint = 4;
  bowl.hidesOnReturn = false;
  bowl.dragOffset = kHeldAbove;
}

void EatingLevel::SetTrayTables() {
  toolComes = {
      {.step = 1, .button = towel.button, .hint = Hint::hand(2)},
      {.step = 2, .button = milk.button, .hint = Hint::hand(1)},
      {.step = 3, .button = glass.button, .hint = Hint::arrow(3)},
      {.step = 5,
       .button = bag.button,
       .hint = Hint::hand(3),
       .extra = [this] { bowlNode->runAction(slideTo(kBowlHome)); }},
  };
  toolBacks = {
      {.step = 2, .button = towel.button, .barLeaves = true},
      {.step = 3, .button = milk.button, .plateSound = false},
      // The glass button stays in the tray: it gives the glass once the pop-up is closed.
      {.step = 4,
       .extra = [this] { CloseJuicePopUp(); },
       .then = ToolBackStep::Nothing},
      {.step = 5, .button = glass.button},
  };
}

// ---- touches -----------------------------------------------------------------------------

void EatingLevel::TouchBegan() {
  popUpTouchPoint = InPopUp(touchPoint);
  if (TryPickUp(towel) || TryPickUp(milk) || TryPickUp(glass) || TryPickUp(bag)) return;
  if (glass.state == kGlassOpensPopUp && TouchIsOn(glass.button)) {
    OpenJuicePopUp();
  } else if (glass.state == kChoosingFruits) {
    ChooseFruits(popUpTouchPoint);
  } else if (glass.state == kLidReady && lid->boundingBox().containsPoint(popUpTouchPoint)) {
    LidOn();
  } else if (glass.state == kSwitchReady &&
             mixerOn->boundingBox().containsPoint(popUpTouchPoint)) {
    MixerOn();
  } else if (TryPickUp(bowl)) {
    toolHome = kBowlHome;
  }
}

void EatingLevel::TouchMoved() {
  if (Drag(towel)) {
    RubSpots();
  } else if (Drag(milk)) {
    if (Touches(milk.inHand, milkTarget)) MilkDrinks();
  } else if (Drag(glass)) {
    if (Touches(glass.inHand, mouth)) GlassDrinks();
  } else if (Drag(bag)) {
    if (Touches(bag.inHand, bowlNode)) PourFood();
  } else if (Drag(bowl)) {
    if (Touches(bowlNode, mouth)) BowlEats();
  }
}

void EatingLevel::TouchEnded() {
  // MissedDrop acts only on the tool that is still in the child's hand.
  for (Tool* t : {&towel, &milk, &glass, &bag, &bowl})
    if (MissedDrop(*t)) return;
}

Vec2 EatingLevel::InPopUp(Vec2 p) const {
  return popUp->convertToNodeSpace(convertToWorldSpace(p));
}

Vec2 EatingLevel::FromPopUp(Vec2 p) const {
  return convertToNodeSpace(popUp->convertToWorldSpace(p));
}

// ---- step 1: the towel -------------------------------------------------------------------

void EatingLevel::RubSpots() {
  for (int n = 1; n <= 2; ++n) {
    Sprite* s = spot[n];
    if (!Touches(towel.inHand, s) || s->opacity() < kSpotCleanBelow) continue;
    if (Paced(kRubSoundEvery)) workSound = Play("towel.mp3");
    int opacity = s->opacity() - 1;
    AddToBar(kBarPerRub);
    if (opacity <= kSpotCleanBelow) {
      opacity = 0;
      ++cleanedSpots;
    }
    s->setOpacity(static_cast<uint8_t>(opacity));
  }
  if (cleanedSpots > 1) TowelDone();
}

void EatingLevel::TowelDone() {
  towel.state = 2;
  cleanedSpots = 0;
  StopPacing();
  Stop(workSound);
  GenralParticleLarge(spot[2]->position());
  SchedulePraise(0);
  ReturnHome(towel);
  stepNumber = 2;
  ScheduleToolBack(1.0f);
}

// ---- step 2: the milk bottle -------------------------------------------------------------

void EatingLevel::MilkDrinks() {
  milk.state = 2;
  suckSound = Play("baby_suck_milk.mp3", true);
  milk.inHand->setPosition(kBottleAtMouth);
  milk.inHand->runAction(seq(delay(2), picture("2_milkBottle.png"), delay(2),
                             picture("3_milkBottle.png"), delay(1),
                             call([this] { ReturnHome(milk); })));
  After(5, [this] { GenralParticleLarge(kMilkBurst); });
  SchedulePraise(5);
  mouth->runAction(seq(delay(5), picture("exp2_puppyChar.png"), call([this] { Stop(suckSound); }),
                       delay(2), picture("exp1_puppyChar.png")));
  stepNumber = 3;
  ScheduleToolBack(6.0f);
}

// ---- step 3: the juice pop-up ------------------------------------------------------------

void EatingLevel::OpenJuicePopUp() {
  glass.state = kPopUpOpening;
  ArrowHide(1);
  Play("toolPickUp.mp3");
  popUp->setPosition({0, 0});
  popUp->runAction(scaleTo(0.5, 1));
  Play("pop_up_open 2.mp3");
  scheduleOnce([this](float f) { Random_FruitGenerate_1(f); }, 1.0f, "Random_FruitGenerate_1");
  scheduleOnce([this](float f) { Random_FruitGenerate_2(f); }, 1.0f, "Random_FruitGenerate_2");
  scheduleOnce([this](float f) { Random_FruitGenerate_3(f); }, 1.0f, "Random_FruitGenerate_3");
  After(2, [this] { glass.state = kChoosingFruits; });
}

void EatingLevel::Random_FruitGenerate_1(float) { FillRecipeSlot(1); }
void EatingLevel::Random_FruitGenerate_2(float) { FillRecipeSlot(2); }
void EatingLevel::Random_FruitGenerate_3(float) { FillRecipeSlot(3); }

void EatingLevel::FillRecipeSlot(int k) {
  int n = randomInt(1, 6);
  if (std::find(usedFruits.begin(), usedFruits.end(), n) != usedFruits.end()) {
    // Already on the recipe: draw again a moment later, so the three fruits differ.
    const std::string key = "Random_FruitGenerate_" + std::to_string(k);
    scheduleOnce([this, k](float) { FillRecipeSlot(k); }, 0.1f, key);
    return;
  }
  usedFruits.push_back(n);
  recipePicks[k - 1] = n;
  slot[k]->setTexture(numbered("fruitThumb_quor%d.png", n));
  slot[k]->runAction(easeBackOut(scaleTo(0.5, 0.6f)));
  fruit[n]->setTag(kOnRecipe);
  fruit[n]->runAction(repeatForever(seq(scaleTo(0.1, 1.1f, 1.0f), scaleTo(0.1, 1.0f, 1.1f),
                                        scaleTo(0.1, 1.0f, 1.0f), scaleTo(0.1, 1.2f, 1.1f),
                                        scaleTo(0.1, 1.0f, 1.0f), scaleTo(0.1, 1.0f, 1.0f),
                                        delay(1.0))));
}

void EatingLevel::ChooseFruits(Vec2 p) {
  for (int n = 1; n <= 6; ++n) {
    Sprite* f = fruit[n];
    if (f->tag() != kOnRecipe || !f->boundingBox().containsPoint(p)) continue;
    ++chosenFruits;
    f->setTag(kChosen);
    f->stopAllActions();
    f->setScale(1);  // the wobble may have stopped mid-squash
    Sprite* j = jugFruit[n];
    j->setPosition(f->position());
    j->setVisible(true);
    j->runAction(together(jumpTo(0.6, kJugLanding, 100, 1), rotateBy(0.6, 360),
                          call([] { Play("fruit_fly_to_shake.mp3"); })));
    RoundParticle(FromPopUp(f->position()));
    SchedulePraise(0);
  }
  if (chosenFruits > 2) {
    glass.state = kFruitsDone;
    chosenFruits = 0;
    After(1, [this] { glass.state = kLidReady; });
    // The arrow waits the same second, so it shows on the lid as the lid becomes touchable.
    ArrowCome(1, 1, 0);
  }
}

void EatingLevel::LidOn() {
  glass.state = kLidMoving;
  Play("toolPickUp.mp3");
  ArrowHide(1);
  lid->runAction(seq(together(jumpTo(1.0, kLidOnJug, 150, 1), rotateTo(1.0, 360)),
                     call([] { Play("fruit_fly_to_shake.mp3"); })));
  After(1, [this] { GenralParticleLarge(FromPopUp(kLidOnJug)); });
  SchedulePraise(1);
  ArrowCome(2, 1.2f, 0);
  After(1.3f, [this] { glass.state = kSwitchReady; });
}

void EatingLevel::MixerOn() {
  glass.state = kMixing;
  Play("toolPickUp.mp3");
  ArrowHide(1);
  mixerSound = Play("mixer.mp3", true);
  // Every fruit in the jug turns into the juice.
  for (int n : usedFruits) jugFruit[n]->runAction(fadeTo(3.0, 0));
  juice->setVisible(true);
  juice->runAction(fadeTo(3.0, 255));
  After(3, [this] {
    Stop(mixerSound);
    GenralParticleLarge(FromPopUp(juice->position()));
  });
  SchedulePraise(3);
  stepNumber = 4;
  ScheduleToolBack(3.5f);
}

void EatingLevel::CloseJuicePopUp() {
  popUp->runAction(scaleTo(0.5, 0));
  Play("pop_up_open 2.mp3");
  After(0.5f, [this] { popUp->setPosition(kOffScreen); });
  HandOneWay(2, 1);
  After(1, [this] { glass.state = kGlassReady; });
}

void EatingLevel::GlassDrinks() {
  glass.state = kGlassDrinking;
  suckSound = Play("baby_suck_milk.mp3", true);
  glass.inHand->setPosition(kGlassAtMouth);
  glass.inHand->runAction(seq(delay(0.5), picture("glass_02_Mossvale_Quor.png"), delay(0.5),
                              picture("glass_03_Mossvale_Quor.png"), delay(0.5),
                              picture("glass_Mossvale_Quor.png"),
                              call([this] { ReturnHome(glass); })));
  After(1.5f, [this] {
    GenralParticleSmall(kDrinkBurst);
    Stop(suckSound);
  });
  SchedulePraise(1.5f);
  stepNumber = 5;
  ScheduleToolBack(2.5f);
}

// ---- step 5: the food --------------------------------------------------------------------

void EatingLevel::PourFood() {
  bag.state = 2;
  bag.inHand->setPosition(kBagOverBowl);
  stream->setVisible(true);
  workSound = Play("pour_seeds.mp3", true);
  food->runAction(scaleTo(3.0, 1));
  bag.inHand->runAction(seq(delay(3), call([this] { ReturnHome(bag); })));
  bag.button->runAction(seq(delay(3.5), slideTo(tray::kOffTray)));
  After(3, [this] {
    Stop(workSound);
    stream->setVisible(false);
    GenralParticleLarge(kPourBurst);
  });
  After(4, [this] { bowl.state = bowl.ready; });
  SchedulePraise(3);
  HandOneWay(4, 4);
}

void EatingLevel::BowlEats() {
  bowl.state = 5;
  workSound = Play("Eating.mp3", true);
  bowlNode->setPosition(kBowlAtMouth);
  food->runAction(together(scaleTo(3.0, 0), moveTo(3.0, kFoodEaten)));
  bowlNode->runAction(seq(delay(3), easeBackInOut(moveTo(0.5, kBowlHome)), delay(0.5),
                          slideTo(kBowlAway)));
  After(3, [this] {
    Stop(workSound);
    GenralParticleLarge(kDrinkBurst);
  });
  SchedulePraise(3);
  ScheduleEnd(5);
}
