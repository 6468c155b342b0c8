#include "levels/mothercare/MotherCareLevel.h"

#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/media/Audio.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Sprite.h"
#include "kit/MotherFigure.h"
#include "kit/Moves.h"
#include "kit/Names.h"
#include "levels/mothercare/FootMassagePopUp.h"

using namespace eng;
using namespace eng::act;

namespace {

// ---- what this level's kit looks like -----------------------------------------------------
KitStyle motherCareStyle() {
  KitStyle s;
  s.hints = {{1, {{659, 74}, {465, 557}}},   // tray to the mouth: juice, lemonade
             {2, {{587, 916}, {465, 557}}},  // plate items to the mouth
             {3, {{659, 74}, {517, 215}}},   // tray to where the music plays
             {4, {{659, 74}, {415, 423}}}};  // tray to the feet: oil, feather
  s.arrows = {{1, {683, 51}}};               // beside the tray slot: touch the plate
  s.largeBurst = "All_tool_final_pa.plist";
  s.levelNumber = 3;
  // One lock instead of parking values, until each new tool has settled in the tray.
  s.lockTouches(0.6f);
  return s;
}

// ---- the layout ----------------------------------------------------------------------------
constexpr Vec2 kCentre{384, 512};
// Hidden rings: hit boxes only.
constexpr Vec2 kMouth{428, 624};
constexpr Vec2 kMusicSpot{458, 229};
constexpr Vec2 kFeet{415, 423};
constexpr Vec2 kMusicNotes{459, 242};

// ---- the treats ----------------------------------------------------------------------------
constexpr Vec2 kJuiceAtMouth{465, 495};
constexpr Vec2 kLemonadeAtMouth{436, 513};
constexpr Vec2 kDrinkBurst{429, 596};
constexpr float kJuiceDrinking = 3.0f;     // six frames of 0.5 s
constexpr float kLemonadeDrinking = 3.5f;  // seven frames of 0.5 s
constexpr float kLemonadeTilt = -25;
// Where each plate item is held at the mouth, by its number; it is eaten towards kEaten.
constexpr Vec2 kEatAt[FoodPlate::kItems + 1] = {{}, {431, 566}, {437, 537}, {439, 564}, {436, 566}};
constexpr Vec2 kEaten{367, 574};
constexpr Vec2 kEatBurst{409, 578};
constexpr float kEating = 1.0f;
constexpr float kPlateOpenUnlock = 2.1f;  // just after the items are ready
constexpr float kNextBiteUnlock = 1.1f;   // just after the plate is ready again
constexpr Vec2 kMusicPlays{394, 195};
constexpr float kMusicStarts = 0.2f;
constexpr float kMusicLength = 5.2f;
constexpr Vec2 kOilPours{441, 537};
constexpr Vec2 kOilDropLands{374, 429};
constexpr Vec2 kOilBurst{371, 420};
constexpr Vec2 kFootBurst{381, 400};
constexpr float kMassageSoundEvery = 1.41f;

using names::numberedFrom1;

using moves::slide;

}  // namespace

std::unique_ptr<Scene> MotherCareLevel::createScene() { return Scene::build<MotherCareLevel>(); }

bool MotherCareLevel::init() {
  style_ = motherCareStyle();
  buildCoinPanel();
  addPicture("bg_for_mummycare.png", kCentre);
  buildBlankSlot();
  buildMother();
  buildDrinksAndPlates();
  buildMusic();
  buildPopUp();
  buildProgressBar();
  buildKitPictures();
  buildSteps();
  // Locked until the glass has settled: the first unlock is 0.6 s after the first bringTool.
  return startPlaying(kJuice, 1.0f);
}

// ---- layout --------------------------------------------------------------------------------

void MotherCareLevel::buildMother() {
  expression_ = MotherFigure(this, MotherFigure::kAtHome).expression();
}

void MotherCareLevel::buildDrinksAndPlates() {
  juice_.button = addPicture("btn_juice.png", tray::kOffTray);
  juice_.inHand = addPicture("1_juice.png", tray::kHandBuilt);
  juice_.inHand->setVisible(false);
  juice_.hint = 1;
  mouthRing_ = addPicture(style_.ringPicture, kMouth);
  mouthRing_->setVisible(false);

  buildPlate(fruit_, "btn_fruit.png", "%d_fruitPanel.png", "%d_fruitUse.png");

  lemon_.button = addPicture("btn_lemon.png", tray::kOffTray);
  lemon_.inHand = addPicture("1_lemon.png", tray::kHandBuilt);
  lemon_.inHand->setVisible(false);
  lemon_.hint = 1;

  buildPlate(fastFood_, "fastFoodBtn.png", "%d_fastFoodPanel.png", "%d_fastFoodUse.png");
}

void MotherCareLevel::buildPlate(FoodPlate& plate, const char* button, const char* item,
                                 const char* inHand) {
  Node* b = addPicture(button, tray::kOffTray);
  Sprite* items[FoodPlate::kItems + 1] = {};
  Node* held[FoodPlate::kItems + 1] = {};
  std::vector<std::string> itemNames = numberedFrom1(item, FoodPlate::kItems);
  for (int k = 1; k <= FoodPlate::kItems; ++k) {
    items[k] = addPicture(itemNames[k - 1], tray::kSlot);
    items[k]->setScale(0);  // they wait in the tray until the plate is opened
  }
  std::vector<std::string> heldNames = numberedFrom1(inHand, FoodPlate::kItems);
  for (int k = 1; k <= FoodPlate::kItems; ++k)
    held[k] = addPicture(heldNames[k - 1], tray::kParked, 15);
  plate.setPictures(b, items, held, item);
  for (int k = 1; k <= FoodPlate::kItems; ++k)
    plate.tool(k).missInstead = [this, &plate] { putBackOnPlate(plate); };
}

void MotherCareLevel::buildMusic() {
  music_.button = addPicture("btn_music.png", tray::kOffTray);
  music_.hint = 3;
  notes_ = addParticles("music.plist", kMusicNotes, -1);
  notes_->setVisible(false);
  music_.inHand = addPicture("1_music.png", tray::kHandBuilt);
  music_.inHand->setVisible(false);
  // The music is aimed with a ring that goes with the finger, not with the player's picture.
  musicPointer_ = addPicture(style_.ringPicture, tray::kParked);
  musicPointer_->setVisible(false);
  music_.tip = musicPointer_;
  musicTarget_ = addPicture(style_.ringPicture, kMusicSpot);
  musicTarget_->setVisible(false);
}

void MotherCareLevel::buildPopUp() {
  popUp_ = addChild(FootMassagePopUp::create());
  oil_.button = popUp_->oilButton();
  oil_.inHand = popUp_->oilInHand();
  oil_.blank = popUp_->blankSlot();
  oil_.hint = 4;
  // The feather is its own button; it goes home with the finger off but stays in sight.
  feather_.inHand = popUp_->feather();
  feather_.hint = 4;
  feather_.onMiss = [this] { stopPacing(); };
  footRing_ = addPicture(style_.ringPicture, kFeet);
  footRing_->setVisible(false);
}

void MotherCareLevel::buildSteps() {
  Node* oilButton = oil_.button;
  Node* feather = feather_.inHand;
  toolComes_ = {
      {.step = kJuice, .button = juice_.button, .hint = Hint::hand(1)},
      {.step = kFruit, .button = fruit_.button(), .hint = Hint::arrow(1)},
      {.step = kLemon, .button = lemon_.button, .hint = Hint::hand(1)},
      {.step = kFastFood, .button = fastFood_.button(), .hint = Hint::arrow(1)},
      {.step = kMusic, .button = music_.button, .hint = Hint::hand(3)},
      {.step = kOil, .button = oilButton, .hint = Hint::hand(4),
       .extra = [oilButton] { oilButton->setVisible(true); }},
      {.step = kFeather, .button = feather, .hint = Hint::hand(4),
       .extra = [feather] { feather->setVisible(true); }},
  };
  // The step number has already moved on: each row sends the treat of the step before away.
  Node* fruitButton = fruit_.button();
  Node* fastFoodButton = fastFood_.button();
  Sprite* face = expression_;
  toolBacks_ = {
      {.step = kFruit, .button = juice_.button},
      {.step = kLemon,
       .extra = [this, fruitButton] {
         fruit_.flyBack();
         fruitButton->runAction(seq(delay(2.5), slide(1.0, tray::kOffTray)));
       },
       .thenDelay = 2.5f},
      {.step = kFastFood, .button = lemon_.button},
      {.step = kMusic,
       .extra = [this, fastFoodButton] {
         fastFood_.flyBack();
         fastFoodButton->runAction(seq(delay(2.5), slide(1.0, tray::kOffTray)));
       },
       .thenDelay = 2.5f},
      // The pop-up opens over the scene with a sound of its own.
      {.step = kOil, .button = music_.button,
       .extra = [this] {
         popUp_->open();
         playAfter(FootMassagePopUp::kOpenIn, "open_the_popup.mp3");
       },
       .thenDelay = 2.0f, .plateSound = false},
      {.step = kFeather,
       .extra = [oilButton] { oilButton->runAction(seq(slide(1.0, tray::kOffTray), hide())); }},
      {.step = kFinished,
       .extra = [this, feather, face] {
         feather->runAction(seq(slide(1.0, tray::kOffTray), hide()));
         popUp_->close();
         playAfter(FootMassagePopUp::kOpenIn, "open_the_popup.mp3");
         face->runAction(seq(delay(2.0), moves::swapPictureFor(face, "laugh.png", 2.0, "normal.png")));
       },
       .then = SendToolBackStep::End, .thenDelay = 2.0f},
  };
}

// ---- touches -------------------------------------------------------------------------------

void MotherCareLevel::touchBegan() {
  // Only one treat is in the tray at a time; the first that takes the touch ends the search.
  tryPickUp(juice_) || touchOnPlate(fruit_) || tryPickUp(lemon_) || touchOnPlate(fastFood_) ||
      tryPickUp(music_) || tryPickUp(oil_) || tryPickUp(feather_);
}

void MotherCareLevel::touchMoved() {
  if (drag(juice_)) return drinkJuice();
  if (dragPlateItem(fruit_, kLemon)) return;
  if (drag(lemon_)) return drinkLemonade();
  if (dragPlateItem(fastFood_, kMusic)) return;
  if (drag(music_)) return playMusic();
  if (drag(oil_)) {
    placeInPopUp(oil_);
    return oilFeet();
  }
  if (drag(feather_)) {
    placeInPopUp(feather_);
    return tickleFeet();
  }
}

void MotherCareLevel::touchEnded() {
  // A treat still in hand goes back; what it did so far stays (rubbed feet, the meter).
  if (missedDrop(juice_) || missedDrop(lemon_) || missedDrop(music_) || missedDrop(oil_) ||
      missedDrop(feather_))
    return;
  for (FoodPlate* plate : {&fruit_, &fastFood_})
    if (plate->chosen() != 0) missedDrop(plate->tool(plate->chosen()));
}

// ---- the steps, in the order the child plays them ------------------------------------------

// 1: the juice at her mouth: she drinks it through the straw.
void MotherCareLevel::drinkJuice() {
  if (!touches(juice_.inHand, mouthRing_)) return;
  juice_.state = kDone;
  juice_.inHand->setPosition(kJuiceAtMouth);
  play("intersect.mp3");
  laugh();
  drinkSound_ = play("drink_syrup.mp3", true);
  juice_.inHand->runAction(animate(numberedFrom1("%d_juice.png", 6), 0.5));
  after(kJuiceDrinking, [this] {
    returnHome(juice_);
    stop(drinkSound_);
    largeBurstAt(kDrinkBurst);
    sadFace();
  });
  schedulePraise(kJuiceDrinking);
  finishStep(kFruit, 4.0f);
}

// 2 and 4: the plate button touched: the items fly out to wait beside her.
void MotherCareLevel::openPlate(FoodPlate& plate) {
  shutTouches();
  play("toolPickUp.mp3");
  plate.open();
  hideArrow(1);
  unlockTouchesAfter(kPlateOpenUnlock);
  after(FoodPlate::kOpenFor, [this, &plate] {
    plate.setState(FoodPlate::kItemsReady);
    showHintHand(2, 0);
  });
}

void MotherCareLevel::takeFromPlate(FoodPlate& plate, int k) {
  pickUp(plate.tool(k));
  plate.take(k);
}

// She eats the item at her mouth; the plate is ready again a second later, or done.
void MotherCareLevel::eatFromPlate(FoodPlate& plate, Step next) {
  int k = plate.chosen();
  Node* food = plate.tool(k).inHand;
  if (!touches(food, mouthRing_)) return;
  bool last = plate.eatChosen();
  laugh();
  unsigned sound = eatingSound_ = play("Eating.mp3");
  food->setPosition(kEatAt[k]);
  food->runAction(together(moveTo(kEating, kEaten), scaleTo(kEating, 0)));
  after(kEating, [this, sound] {
    stop(sound);
    largeBurstAt(kEatBurst);
    sadFace();
  });
  schedulePraise(kEating);
  if (!last) {
    after(kEating, [&plate] { plate.setState(FoodPlate::kItemsReady); });
    unlockTouchesAfter(kNextBiteUnlock);
    return;
  }
  finishStep(next, 1.0f);
}

// An item let go off her mouth flies back to its place on the plate; the hint shows the way
// again only while nothing has been eaten from the plate.
void MotherCareLevel::putBackOnPlate(FoodPlate& plate) {
  Tool& t = plate.tool(plate.chosen());
  play(t.returnSound);
  t.inHand->runAction(seq(slide(0.5, toolHome_), hide()));
  plate.putBack();
  if (!plate.started()) showHintHand(t.hint, 0.5f);
}

// 3: the lemonade at her mouth: she tips it back as she drinks.
void MotherCareLevel::drinkLemonade() {
  if (!touches(lemon_.inHand, mouthRing_)) return;
  lemon_.state = kDone;
  lemon_.inHand->setPosition(kLemonadeAtMouth);
  play("intersect.mp3");
  laugh();
  drinkSound_ = play("drink_syrup.mp3", true);
  lemon_.inHand->runAction(together(rotateTo(kLemonadeDrinking, kLemonadeTilt),
                                    animate(numberedFrom1("%d_lemon.png", 7), 0.5)));
  after(kLemonadeDrinking, [this] {
    returnHome(lemon_);
    stop(drinkSound_);
    largeBurstAt(kDrinkBurst);
    sadFace();
  });
  schedulePraise(kLemonadeDrinking);
  finishStep(kFastFood, 4.5f);
}

// 5: the music put down beside her plays a tune; she laughs from now to the end.
void MotherCareLevel::playMusic() {
  if (!touches(music_.hitBox(), musicTarget_)) return;
  music_.state = kDone;
  music_.inHand->setPosition(kMusicPlays);
  play("intersect.mp3");
  laugh();
  after(kMusicStarts, [this] {
    musicSound_ = play("princess_bg.mp3");
    notes_->setVisible(true);
  });
  after(kMusicLength, [this] {
    returnHome(music_);
    largeBurstAt(kMusicSpot);
    stop(musicSound_);
    notes_->setVisible(false);
  });
  schedulePraise(kMusicLength);
  finishStep(kOil, 6.0f);
}

// 6: a drop of oil on her feet.
void MotherCareLevel::oilFeet() {
  if (!touches(oil_.inHand, footRing_)) return;
  oil_.state = kDone;
  oil_.inHand->setPosition(kOilPours);
  oil_.inHand->runAction(rotateTo(0.5, -30));
  after(1.5f, [this] { returnHome(oil_); });
  Node* drop = popUp_->oilDrop();
  drop->runAction(seq(delay(0.5), call([] { play("drop copy.mp3"); }), show(),
                      moveTo(1.0, kOilDropLands)));
  after(1.0f, [this] { smallBurstAt(kOilBurst); });
  schedulePraise(1.0f);
  finishStep(kFeather, 2.5f);
}

// 7: the feather tickles her feet clean, stroke by stroke; the three layers of dirt lie on top
// of each other, so they usually come off together.
void MotherCareLevel::tickleFeet() {
  for (int i = 1; i <= FootMassagePopUp::kFeet; ++i) {
    if (!touches(feather_.inHand, popUp_->foot(i)) || popUp_->isClean(i)) continue;
    if (paced(kMassageSoundEvery)) massageSound_ = play("spa_massage.mp3");
    if (popUp_->rubFoot(i)) {
      largeBurstAt(kFootBurst);
      schedulePraise(0.1f);
      ++feetCleared_;
    }
    popUp_->soakOil();
  }
  if (feetCleared_ != FootMassagePopUp::kFeet) return;
  feather_.state = kDone;
  feetCleared_ = FootMassagePopUp::kFeet + 1;
  popUp_->oilSoakedIn();
  stop(massageSound_);
  returnHome(feather_);  // back into the tray, still in sight
  finishStep(kFinished, 1.0f);
}

// ---- helpers -------------------------------------------------------------------------------

bool MotherCareLevel::touchOnPlate(FoodPlate& plate) {
  if (plate.state() == FoodPlate::kButtonReady && touchIsOn(plate.button())) {
    openPlate(plate);
    return true;
  }
  for (int k = 1; k <= FoodPlate::kItems; ++k) {
    if (plate.canTake(k) && touchIsOn(plate.item(k))) {
      takeFromPlate(plate, k);
      return true;
    }
  }
  return false;
}

bool MotherCareLevel::dragPlateItem(FoodPlate& plate, Step next) {
  if (plate.chosen() == 0 || !drag(plate.tool(plate.chosen()))) return false;
  eatFromPlate(plate, next);
  return true;
}

// The pop-up's tools follow the finger in the pop-up's own space.
void MotherCareLevel::placeInPopUp(Tool& t) {
  t.inHand->setPosition(inSpaceOf(popUp_, touchPoint_) + t.dragOffset);
}

void MotherCareLevel::laugh() { expression_->setTexture("laugh.png"); }
void MotherCareLevel::sadFace() { expression_->setTexture("sad.png"); }

