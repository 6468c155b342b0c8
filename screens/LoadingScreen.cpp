/*
 * Fills the screen from a table of pictures and runs a timed show on them until the play button is
 * tapped. addPictures walks kPictures; an entry can store its node in slot_ and start a behaviour
 * on it, and the later steps find their nodes through those slots. The show is held together by
 * delays counted from the build: the black picture goes at 1.7 s, ropes and buttons come at 4 s,
 * and the buttons bob from 7 s. A separate timer adds a twinkle every 1.7 s and sets the eyes
 * blinking. Play leads to the title screen, while more games passes through the parental gate.
 */
#include "screens/LoadingScreen.h"

#include <algorithm>
#include <string>

#include "app/Pexora.h"
#include "app/ViewScale.h"
#include "engine/core/Action.h"
#include "engine/core/Director.h"
#include "engine/media/Audio.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Sprite.h"
#include "screens/TitleScreen.h"
#include "screens/ParentalGate.h"
#include "screens/ScreenPictures.h"

using namespace eng;

namespace {
// Compared with the table's value before any scaling, so no picture can be placed at the real
// point (-1, -1).
constexpr Vec2 kCentre{-1, -1};  // marks "the middle of the window"
constexpr int kNoSlot = -1;
// In design units, like the table. The low point is 20 below the rest point, which is the depth of
// the bob.
constexpr Vec2 kPlayRest{660.55f, 341.28f}, kPlayLow{660.55f, 321.28f};
constexpr Vec2 kMoreRest{102.46f, 347.27f}, kMoreLow{102.46f, 327.27f};
// The buttons start at this height and fall to about 341 and 347, roughly 755 units in 3 s.
constexpr float kDropStart = 1100;

}  // namespace

// One row of kPictures. The rows use designated initialisers, which must follow the order of these
// fields, so a field that is moved here has to be moved in the rows too.
struct LoadingScreen::Picture {
  const char* name;  // a picture, or a particle file
  Vec2 place;
  int z = 0;
  int slot = kNoSlot;
  bool particle = false;
  bool invisible = false;
  // Called once by addPicture as its last step on the node; null leaves the picture still unless a
  // later method finds it through its slot.
  void (LoadingScreen::*behaviour)(Node*) = nullptr;
};

std::unique_ptr<Scene> LoadingScreen::createScene() { return Scene::build<LoadingScreen>(); }

// The scales have to be set before addPictures, which applies them to each node, and the slots
// have to be filled before twinkleStars and swingPlanets, which use them without a null check.
bool LoadingScreen::init() {
  win_ = Director::get()->winSize();
  const Vec2 s = portraitScale();
  sx_ = s.x;
  sy_ = s.y;
  addPictures();
  twinkleStars();
  swingPlanets();
  // The 7 s match the buttons' own 4 s wait plus 3 s fall. An earlier start would set the bob's
  // moves against the fall on the same node.
  scheduleOnce([this](float dt) { startButtonBobbing(dt); }, 7, "startButtonBobbing");
  schedule([this](float dt) { addTwinkleParticle(dt); }, "addTwinkleParticle", 1.7f);

  TouchListener touch;
  touch.onBegan = [this](const Touch& t) { return onTouchBegan(t); };
  // Moves and releases only update location_; the buttons act on the beginning of a touch.
  touch.onMoved = [this](const Touch& t) { location_ = t.location; };
  touch.onEnded = [this](const Touch& t) { location_ = t.location; };
  Director::get()->input().addTouchListener(this, std::move(touch));
  // Nothing ran before this screen to decode ahead the pictures it shows only later (the
  // frames that first show them would wait for them); and the title comes after seven and a
  // half seconds at the earliest: decode both now.
  decodeAheadFor({kTraceName, TitleScreen::kTraceName});
  return true;
}

// ---- what the screen places, in the order it is added ---------------------------------------

// Every picture in the order it is added (later ones are drawn over earlier ones), with the
// behaviour each starts. Slots: planets 1-5, rocket 6, falling stars 7 and 9, clouds 8, small
// stars 11-13 and 17-26, the ropes and buttons 31-34.
using L = LoadingScreen;
// Several methods rely on rows being present: slots 1 to 4 for swingPlanets, 17 to 26 for
// twinkleStars, both buttons for the touch check and the bob, and the rememberEyeBlink row for
// startEyeBlinking. Removing one of these leaves a null pointer in use.
const LoadingScreen::Picture LoadingScreen::kPictures[] = {
    {.name = "bg_imagine.png", .place = kCentre},
    {.name = "black_screen.png", .place = kCentre, .z = 12, .behaviour = &L::hideBlackScreen},
    {.name = "motin.plist",
     .place = {354.05f, 910.35f},
     .particle = true,
     .behaviour = &L::showDreamParticle},
    {.name = "kambal_back_path.png", .place = kCentre},
    {.name = "character_body.png", .place = kCentre},
    {.name = "clouds.png", .place = {534.75f, 288.37f}, .slot = kCloud, .behaviour = &L::bobClouds},
    {.name = "book.png", .place = kCentre},
    {.name = "star_down_ani_02.png", .place = {430.92f, 375.22f}, .slot = 9},
    {.name = "star_01.png", .place = {383, 201.51f}, .slot = 17},
    {.name = "star_01.png", .place = {365.03f, 352.26f}, .slot = 18},
    {.name = "star_01.png", .place = {380.01f, 465.08f}, .slot = 19},
    {.name = "star_01.png", .place = {424.93f, 439.12f}, .slot = 20},
    {.name = "star_01.png", .place = {357.04f, 450.1f}, .slot = 21},
    {.name = "star_01.png", .place = {331.09f, 400.18f}, .slot = 22},
    {.name = "star_01.png", .place = {299.14f, 368.24f}, .slot = 23},
    {.name = "star_01.png", .place = {403.97f, 368.24f}, .slot = 24},
    {.name = "star_01.png", .place = {489.83f, 383.21f}, .slot = 25},
    {.name = "star_01.png", .place = {331.09f, 246.44f}, .slot = 26},
    {.name = "planet_01.png", .place = {465.87f, 386.21f}, .slot = 1},
    {.name = "planet_02.png", .place = {290.15f, 285.37f}, .slot = 2},
    {.name = "planet_03.png", .place = {621.61f, 274.39f}, .slot = 3},
    {.name = "planet_04.png", .place = {658.55f, 220.48f}, .slot = 4},
    {.name = "planet_05.png", .place = {340.07f, 271.4f}, .slot = 5},
    {.name = "rocket.png", .place = {900, -30}, .slot = kRocket, .behaviour = &L::flyRocket},
    {.name = "01_dragon_ani_011.png",
     .place = {282.17f, 199.51f},
     .behaviour = &L::animateFirstDragon},
    {.name = "kambal_top_path.png", .place = kCentre},
    {.name = "character_face.png", .place = kCentre},
    {.name = "black_screen_character_eye.png", .place = kCentre, .z = 15},
    {.name = "black_screen_character_eye_close.png",
     .place = kCentre,
     .z = 15,
     .invisible = true,
     .behaviour = &L::blinkEyesOnce},
    {.name = "eyeclose_imagine.png",
     .place = kCentre,
     .z = 15,
     .invisible = true,
     .behaviour = &L::rememberEyeBlink},
    {.name = "light.png", .place = {294.15f, 509}},
    {.name = "light_on.png", .place = {476.85f, 240.45f}},
    {.name = "light_hand.png", .place = kCentre},
    {.name = "Loding_screen_Title_01.png",
     .place = {458.88f, 316.32f},
     .behaviour = &L::wobbleAndFlipTitle},
    {.name = "Loding_screen_Title_02.png",
     .place = {445.9f, 262.41f},
     .behaviour = &L::wobbleAndFlipTitle},
    {.name = "star_01.png", .place = {343.07f, 374.23f}, .slot = 11},
    {.name = "star_02.png", .place = {449.89f, 347.27f}, .slot = 12},
    {.name = "star_03.png", .place = {532.76f, 350.27f}, .slot = 13},
    {.name = "star_down_ani_01.png", .place = {549.73f, 294.36f}, .slot = 7},
    {.name = "02_dragon_ani_01.png",
     .place = {582.67f, 174.55f},
     .behaviour = &L::animateSecondDragon},
    {.name = "spider_roop_moregames_button.png",
     .place = {102.46f, 672.74f},
     .slot = kMoreGamesRope,
     .invisible = true,
     .behaviour = &L::showRopeAfterDrop},
    {.name = "more_games_button_.png",
     .place = {kMoreRest.x, kDropStart},
     .slot = kMoreGamesButton,
     .behaviour = &L::dropMoreGamesButton},
    {.name = "spider_roop.png",
     .place = {660.55f, 666.75f},
     .slot = kPlayRope,
     .invisible = true,
     .behaviour = &L::showRopeAfterDrop},
    {.name = "spider_play_button.png",
     .place = {kPlayRest.x, kDropStart},
     .slot = kPlayButton,
     .behaviour = &L::dropPlayButton},
};

void LoadingScreen::addPictures() {
  for (const Picture& p : kPictures) addPicture(p);
}

// Makes one row's node and hands it to the layer, which owns it; slot_ keeps only a plain pointer.
// The behaviour comes last, so it finds the node placed, scaled and in its slot, and can override
// its visibility. Slots of later rows are still empty at that point, so work on several nodes
// belongs after addPictures.
Node* LoadingScreen::addPicture(const Picture& p) {
  std::unique_ptr<Node> made;
  if (p.particle)
    made = ParticleSystem::create(p.name);
  else
    made = Sprite::create(p.name);
  Node* n = addChild(std::move(made), p.z);
  n->setPosition(p.place == kCentre ? Vec2{win_.width * 0.5f, win_.height * 0.5f} : at(p.place));
  n->setScale(sx_, sy_);
  if (p.invisible) n->setVisible(false);
  if (p.slot != kNoSlot) slot_[p.slot] = n;
  if (p.behaviour) (this->*p.behaviour)(n);
  return n;
}

// ---- behaviours --------------------------------------------------------------------------------

void LoadingScreen::hideBlackScreen(Node* n) {
  // Until then this picture, at z 12, lies over the rows at z 0, while the eye pictures at z 15
  // stay above it.
  n->runAction(act::seq(act::delay(1.7), act::hide()));
}

// Shown at 1.8 s, just after the black screen has gone at 1.7 s.
void LoadingScreen::showDreamParticle(Node* n) {
  n->setVisible(false);
  n->runAction(act::seq(act::delay(1.8), act::show()));
}

void LoadingScreen::bobClouds(Node* n) {
  // Two hops of 15 in 4 s with no displacement, so the clouds end each round where they began.
  n->runAction(act::repeatForever(act::jumpBy(4, {0, 0}, 15, 2)));
}

// It leaves its place at (900, -30) after 1.9 s, arrives 2 s later and is hidden at 3.9 s.
void LoadingScreen::flyRocket(Node* n) {
  // It flies once; later rounds move it nowhere and it stays hidden.
  n->runAction(act::repeatForever(
      act::seq(act::delay(1.9), act::moveTo(2, at({275.18f, 516.99f})), act::hide())));
}

void LoadingScreen::animateFirstDragon(Node* n) {
  // Four frames of 0.15 s make a round of 0.6 s, with the 011 picture returning between the other
  // two.
  n->runAction(act::repeatForever(act::animate({"01_dragon_ani_041.png", "01_dragon_ani_011.png",
                                                "01_dragon_ani_021.png", "01_dragon_ani_011.png"},
                                               0.15)));
}

void LoadingScreen::animateSecondDragon(Node* n) {
  // Nine frames of 0.1 s run up to picture 05 and back. Picture 01 both ends and begins a round,
  // so it stays for 0.2 s at the join.
  n->runAction(act::repeatForever(
      act::animate({"02_dragon_ani_01.png", "02_dragon_ani_02.png", "02_dragon_ani_03.png",
                    "02_dragon_ani_04.png", "02_dragon_ani_05.png", "02_dragon_ani_04.png",
                    "02_dragon_ani_03.png", "02_dragon_ani_02.png", "02_dragon_ani_01.png"},
                   0.1)));
}

// The closed eyes show from 0.2 to 0.6 s and again from 1.0 to 1.4 s: two blinks, both over before
// the black screen goes at 1.7 s.
void LoadingScreen::blinkEyesOnce(Node* n) {
  n->runAction(act::seq(act::delay(0.2), act::show(), act::delay(0.4), act::hide(), act::delay(0.4),
                        act::show(), act::delay(0.4), act::hide()));
}

void LoadingScreen::rememberEyeBlink(Node* n) {
  // It starts blinking with the first twinkle (startEyeBlinking).
  eyeCloseImagine_ = n;
}

void LoadingScreen::wobbleAndFlipTitle(Node* n) {
  // Two actions run side by side: this endless wobble between -2 and 2 degrees, and a single flip
  // that narrows the title to no width at 5 s and has it wide again at 5.5 s.
  n->runAction(act::repeatForever(act::seq(act::rotateTo(0.5, -2), act::rotateTo(0.5, 2))));
  n->runAction(act::seq(act::delay(4), act::scaleTo(0.5, 1, 1), act::scaleTo(0.5, 0, 1),
                        act::scaleTo(0.5, 1, 1)));
}

// The rope appears at 4 s, the moment its button starts to fall, not when the button has landed.
void LoadingScreen::showRopeAfterDrop(Node* n) {
  n->runAction(act::seq(act::delay(4), act::show()));
}

// Lands at 4 + 3 = 7 s, when startButtonBobbing takes over; a change to either time has to be
// carried into init.
void LoadingScreen::dropPlayButton(Node* n) {
  n->runAction(act::seq(act::delay(4), act::moveTo(3, at(kPlayRest))));
}

void LoadingScreen::dropMoreGamesButton(Node* n) {
  n->runAction(act::seq(act::delay(4), act::moveTo(3, at(kMoreRest))));
}

// Star n is in slot 16 + n. The stars start visible, so the first show changes nothing: slots 17
// to 20 are first hidden at 5 s and return at 7.5 s.
void LoadingScreen::twinkleStars() {
  // Stars 1 to 5 come and go, stars 5 to 10 go and come; star 5 does both.
  for (int s = 17; s <= 21; ++s)
    slot_[s]->runAction(
        act::repeatForever(act::seq(act::delay(2.5), act::show(), act::delay(2.5), act::hide())));
  // The opposite phase: slots 22 to 26 are hidden at 2.5 s and return at 5 s, just when the other
  // group goes.
  for (int s = 21; s <= 26; ++s)
    slot_[s]->runAction(
        act::repeatForever(act::seq(act::delay(2.5), act::hide(), act::delay(2.5), act::show())));
}

void LoadingScreen::swingPlanets() {
  // Planets 1 and 3 swing between the same angles in opposite directions. Planet 2 turns by a
  // relative 360 degrees every 3 s and so goes on round, and planet 4 hops twice and then rests
  // for half a second. Planet 5 gets no motion.
  slot_[1]->runAction(act::repeatForever(act::seq(act::rotateTo(1, -10), act::rotateTo(1, 10))));
  slot_[2]->runAction(act::repeatForever(act::rotateBy(3, 360)));
  slot_[3]->runAction(act::repeatForever(act::seq(act::rotateTo(1, 10), act::rotateTo(1, -10))));
  slot_[4]->runAction(
      act::repeatForever(act::seq(act::jumpBy(0.5, {0, 0}, 10, 2), act::delay(0.5))));
}

// Both moves aim at fixed points, so the bob does not drift however long it runs. A round takes 2
// s, one down and one up.
void LoadingScreen::startButtonBobbing(float) {
  auto bob = [this](Node* n, Vec2 low, Vec2 rest) {
    n->runAction(act::repeatForever(act::seq(act::easeElasticOut(act::moveTo(1, at(low)), 0.3f),
                                             act::easeElasticIn(act::moveTo(1, at(rest)), 0.3f))));
  };
  bob(slot_[kPlayButton], kPlayLow, kPlayRest);
  bob(slot_[kMoreGamesButton], kMoreLow, kMoreRest);
}

void LoadingScreen::addTwinkleParticle(float) {
  // A twinkle whose emission has ended and whose sparks have died is taken away, so the
  // screen does not pile up empty systems however long the child stays on it.
  std::erase_if(twinkles_, [](ParticleSystem* p) {
    // isBusy keeps a system until its last sparks are gone; removing it sooner would cut them off
    // in mid-air.
    if (p->isBusy()) return false;
    // The pointer leaves twinkles_ in the same pass, because the list does not own the systems and
    // must not keep one that has left the layer.
    p->removeFromParent();
    return true;
  });
  auto* p = addChild(ParticleSystem::create("motin2.plist"), 10);
  p->setPosition(at({382.00f, 416.16f}));
  p->setScale(sx_, sy_);
  twinkles_.push_back(p);
  // Overwritten on every call, after the sweep above, so the slot does not go on pointing at a
  // system that was just removed.
  slot_[kLatestTwinkle] = p;
  startEyeBlinking();
}

// Called with every twinkle, but only the first call gets past the check. Without it another
// endless blink would be added every 1.7 s, and their shows and hides would mix.
void LoadingScreen::startEyeBlinking() {
  // Full opacity means it has not started; 254 marks that it has.
  if (eyeCloseImagine_->opacity() != 255) return;
  eyeCloseImagine_->setOpacity(254);
  // A round lasts 2.2 s: hidden for 0.5, shown for 0.4, hidden for 0.4, shown for 0.4, hidden for
  // 0.5. Between one pair of blinks and the next the picture is therefore hidden for a full
  // second.
  eyeCloseImagine_->runAction(act::repeatForever(
      act::seq(act::delay(0.5), act::show(), act::delay(0.4), act::hide(), act::delay(0.4),
               act::show(), act::delay(0.4), act::hide(), act::delay(0.5))));
}

// ---- touch -----------------------------------------------------------------------------------

bool LoadingScreen::onTouchBegan(const Touch& touch) {
  location_ = touch.location;
  // The buttons are hit where they are now: while they drop, not at their resting place.
  if (slot_[kPlayButton]->boundingBox().containsPoint(location_)) {
    Audio::get()->playEffect("button_press.mp3");
    Pexora::ShowOverlayAD();
    // The method goes on after this call, so the more games button is still tested for the same
    // touch.
    Director::get()->replaceScene(TitleScreen::createScene());
  }
  if (slot_[kMoreGamesButton]->boundingBox().containsPoint(location_)) {
    Audio::get()->playEffect("button_press.mp3");
    ParentalGate::guard([] { Pexora::showMoreApps(); });
  }
  return true;
}
