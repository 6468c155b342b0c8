#include "levels/spa/SpaLevel.h"

#include <vector>

#include "app/Globals.h"
#include "engine/core/Director.h"
#include "engine/media/Audio.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/ProgressTimer.h"
#include "engine/media/Sprite.h"
#include "hud/CoinPanel.h"
#include "kit/ContactLoop.h"
#include "kit/MotherFigure.h"
#include "kit/Moves.h"
#include "kit/Opacity.h"

using namespace eng;
using namespace eng::act;

namespace {

// ---- what this level's kit looks like -----------------------------------------------------
KitStyle spaStyle() {
  KitStyle s;
  s.hints = {{1, {{659, 74}, {433, 661}}},   // tray to the face: cream, shower, towel, steamer
             {2, {{659, 74}, {508, 198}}},   // tray to the lower body: gel, shower, towel
             {3, {{659, 74}, {353, 816}}}};  // tray to the hair: shampoo, scrubber, shower, dryer
  s.largeBurst = "All_tool_final_pa.plist";
  s.plateComeDelay = 0.5f;
  s.levelNumber = 1;
  // One lock instead of parking values, until each new tool has settled in the tray.
  s.lockTouches(1.1f);
  return s;
}

// ---- the layout ------------------------------------------------------------------------------
constexpr Vec2 kDirtFace{315, 722};
constexpr Vec2 kDirtHair{289, 850};
constexpr Vec2 kCreamOnFace{344, 673};
constexpr Vec2 kGelBlob{460, 227};
constexpr Vec2 kGelDrop{497, 288};
constexpr Vec2 kShampooDrop{326, 934};
constexpr Vec2 kFoam{314, 859};
constexpr Vec2 kFaceDropAt[SpaLevel::kFaceDrops] = {{215, 732}, {280, 825}, {376, 813},
                                                    {437, 794}, {326, 718}, {394, 685},
                                                    {231, 642}, {479, 674}};
constexpr Vec2 kBodyDropAt[SpaLevel::kBodyDrops] = {
    {431, 301}, {389, 242}, {476, 265}, {524, 224}, {443, 191}};
constexpr Vec2 kHairDropAt[SpaLevel::kHairDrops] = {{236, 878}, {303, 859}, {346, 890}};
// Children of the tools in hand, in the tool's space.
constexpr Vec2 kSteamCloud{90.89917f, 171.74646f};
constexpr Vec2 kShowerSpray{7, 117};

// ---- the tray ------------------------------------------------------------------------------
constexpr Vec2 kSmallBrushOff{1200, 80};
constexpr Vec2 kSmallBrushSlot{615, 80};
constexpr Vec2 kScrubberOff{1200, 119};
constexpr Vec2 kScrubberSlot{629, 119};

// ---- the steps -----------------------------------------------------------------------------
constexpr float kRubPerMove = 0.4081f;  // 245 opacity levels fill the bar
// About 123 moves dry a drop; these bring the bar past 96 % just before the last one is dry.
constexpr float kFaceDryPerMove = 0.102025f;
constexpr float kBodyDryPerMove = 0.16324f;
constexpr float kHairDryPerMove = 0.2720666666666667f;
constexpr float kBarEnough = 96;  // the drying steps and the steamer end here, a little short of full
constexpr float kCreamSoundEvery = 1.7f;
constexpr float kSoapSoundEvery = 0.42f;
// Where the rewards go.
constexpr Vec2 kFaceReward{391, 686};
constexpr Vec2 kSteamReward{357, 709};
constexpr Vec2 kGelReward{461, 219};
constexpr Vec2 kGelRinseReward{463, 228};
constexpr Vec2 kScrubReward{302, 855};
// Where the squeezing tools work.
constexpr Vec2 kGelSqueeze{550, 272};
constexpr Vec2 kGelDropLands{473, 220};
constexpr Vec2 kShampooSqueeze{422, 893};
constexpr Vec2 kShampooDropLands{326, 862};

using moves::slide;

// Water gathering and foam building up: one level a move, up to 245 and no further (the step's
// end makes it full), unlike a fill that snaps to full.
void fill(Node* n) {
  if (n->opacity() <= 244) n->setOpacity(static_cast<uint8_t>(n->opacity() + 1));
}

// Rinsing or rubbing something away: one level a move while above 10, then gone. True on the
// move that clears it.
constexpr int kGoneAt = 10;
bool rinse(Node* n) { return opacity::fadeStep(n, 1, kGoneAt); }
bool rinsing(const Node* n) { return n->opacity() > kGoneAt; }

void setOpacities(Node* const* drops, int count, uint8_t o) {
  for (int i = 0; i < count; ++i) drops[i]->setOpacity(o);
}

}  // namespace

std::unique_ptr<Scene> SpaLevel::createScene() { return Scene::build<SpaLevel>(); }

bool SpaLevel::init() {
  style_ = spaStyle();
  buildCoinPanel();
  Audio::get()->preloadEffect("cream.mp3");
  addPicture("bg.png", {384, 512});
  buildBlankSlot();
  buildMother();
  buildProgressBar();
  buildTools();
  buildKitPictures();
  buildSteps();
  return startPlaying(1, 1.0f);
}

// ---- layout ------------------------------------------------------------------------------------

void SpaLevel::buildMother() {
  MotherFigure mother(this, MotherFigure::kAtHome);
  body_ = mother.body();
  eyelash_ = mother.eyelash();
  expression_ = mother.expression();
  dirtFace_ = addPicture("1_dirt.png", kDirtFace);
  dirtHair_ = addPicture("2_dirt.png", kDirtHair);
}

void SpaLevel::buildTools() {
  buildCream();
  buildSteamer();
  buildGel();
  buildShampooAndScrubber();
  buildHairAndFaceDrops();
  buildShower();
  buildTowel();
  buildDryer();
}

void SpaLevel::buildCream() {
  creamOnFace_ = addPicture("3_creamOnFace.png", kCreamOnFace);
  creamOnFace_->setOpacity(0);
  // The cream: the jar is what the child touches, the small brush beside it is what leaves
  // the tray, and the brush in hand does the spreading.
  creamJar_ = addPicture("1_cream.png", tray::kOffTray);
  auto* brush = addPicture("2_brushForCream.png", kSmallBrushOff);
  brush->setScale(0.5f);
  brush->setRotation(-20);
  smallBrush_ = brush;
  cream_.button = smallBrush_;
  cream_.inHand = addPicture("2_brushForCream.png", tray::kHandBuilt);
  cream_.hint = 1;
  cream_.usesBar = true;
  cream_.onMiss = [this] {
    stopRub();
    stopPacing();
  };
}

void SpaLevel::buildSteamer() {
  steamer_.button = addPicture("1steam_quor.png", tray::kOffTray);
  steamer_.inHand = addPicture("2steam_quor.png", tray::kHandBuilt);
  steamer_.hint = 1;
  steamer_.usesBar = true;
  steamer_.onPickUp = [this] { rub_.start("p3_steam face.mp3"); };
  steamer_.onMiss = [this] {
    stopRub();
    steam_->setVisible(false);
  };
  steam_ = addParticles("steam.plist", kSteamCloud, -1, 0, steamer_.inHand);
  steam_->setVisible(false);
}

void SpaLevel::buildGel() {
  gelBlob_ = addPicture("3_gel.png", kGelBlob);
  gelBlob_->setScale(0);
  gel_.button = addPicture("1_gel.png", tray::kOffTray);
  gel_.inHand = addPicture("2_gel.png", tray::kHandBuilt);
  gel_.hint = 2;
  gelDrop_ = addPicture("geldrop.png", kGelDrop);
  gelDrop_->setVisible(false);
  for (int i = 0; i < kBodyDrops; ++i) {
    bodyDrops_[i] = addPicture("drop.png", kBodyDropAt[i]);
    bodyDrops_[i]->setOpacity(0);
  }
}

void SpaLevel::buildShampooAndScrubber() {
  shampoo_.button = addPicture("1_shampoo.png", tray::kOffTray);
  shampoo_.inHand = addPicture("2_shampoo.png", tray::kHandBuilt);
  shampoo_.inHand->setRotation(-30);
  shampoo_.hint = 3;
  shampooDrop_ = addPicture("shampoo_drop.png", kShampooDrop);
  shampooDrop_->setVisible(false);
  foam_ = addPicture("3_shampoo.png", kFoam);
  foam_->setOpacity(0);
  // The scrubber is its own button; it shares the shampoo's state.
  scrubberPicture_ = addPicture("shampoo_rucha.png", kScrubberOff);
  scrubber_.inHand = scrubberPicture_;
  scrubber_.ready = kScrubberReady;
  scrubber_.held = kScrubberInHand;
  scrubber_.hint = 3;
  scrubber_.usesBar = true;
  scrubber_.onMiss = [this] {
    scrubberPicture_->setTexture("shampoo_rucha.png");
    stopPacing();
  };
}

void SpaLevel::buildHairAndFaceDrops() {
  for (int i = 0; i < kHairDrops; ++i) {
    hairDrops_[i] = addPicture("drop.png", kHairDropAt[i]);
    hairDrops_[i]->setOpacity(0);
  }
  for (int i = 0; i < kFaceDrops; ++i) {
    faceDrops_[i] = addPicture("drop 2.png", kFaceDropAt[i]);
    faceDrops_[i]->setOpacity(0);
  }
}

void SpaLevel::buildShower() {
  // One shower for three uses: face, body, hair.
  shower_.button = addPicture("1_showerBtn.png", tray::kOffTray);
  shower_.inHand = addPicture("2_showerUse.png", tray::kHandBuilt);
  shower_.hint = 1;
  shower_.usesBar = true;
  shower_.onPickUp = [this] {
    switch (showerUse_) {
      case Use::Face: startDrops(faceDrops_, kFaceDrops, 4); break;
      case Use::Body: startDrops(bodyDrops_, kBodyDrops, kBodyDrops); break;
      case Use::Hair: startDrops(hairDrops_, kHairDrops, kHairDrops); break;
      case Use::Over: break;
    }
    showerSound_ = play("shower_quor.mp3", true);
  };
  shower_.onMiss = [this] { stop(showerSound_); };
  auto* spray = addParticles("hand_spa_shower.plist", kShowerSpray, -1, 0, shower_.inHand);
  spray->setScale(1, 0.7f);
  spray->setStartColor({105 / 255.f, 1, 1, 1});
  spray->setEndColor({199 / 255.f, 1, 1, 1});
}

void SpaLevel::buildTowel() {
  // One towel for two uses: face, body.
  towel_.button = addPicture("1_towelBtn.png", tray::kOffTray);
  towel_.inHand = addPicture("2_towel_use.png", tray::kHandBuilt);
  towel_.hint = 1;
  towel_.usesBar = true;
  // The rubbing loops wait, paused, for the tool to reach wet skin.
  towel_.onPickUp = [this] { rub_.start("towel.mp3"); };
  towel_.onMiss = [this] { stopRub(); };
}

void SpaLevel::buildDryer() {
  dryer_.button = addPicture("1_dryer.png", tray::kOffTray);
  dryer_.inHand = addPicture("2_dryer.png", tray::kHandBuilt);
  dryer_.hint = 3;
  dryer_.usesBar = true;
  dryer_.onPickUp = [this] { rub_.start("hairDryerWorks.mp3"); };
  dryer_.onMiss = [this] { stopRub(); };
}

void SpaLevel::buildSteps() {
  Node* brush = smallBrush_;
  Node* scrub = scrubberPicture_;
  toolComes_ = {
      {.step = 1, .button = creamJar_, .hint = Hint::hand(1),
       .extra = [brush] { brush->runAction(slide(1.0, kSmallBrushSlot)); }},
      {.step = 2, .button = shower_.button, .hint = Hint::hand(1)},
      {.step = 3, .button = towel_.button, .hint = Hint::hand(1)},
      {.step = 4, .button = steamer_.button, .hint = Hint::hand(1)},
      {.step = 5, .button = gel_.button, .hint = Hint::hand(2)},
      {.step = 6, .button = shower_.button, .hint = Hint::hand(2)},
      {.step = 7, .button = towel_.button, .hint = Hint::hand(2)},
      {.step = 8, .button = shampoo_.button, .hint = Hint::hand(3)},
      {.step = 9, .button = scrub, .hint = Hint::hand(3), .slot = kScrubberSlot},
      {.step = 10, .button = shower_.button, .hint = Hint::hand(3)},
      {.step = 11, .button = dryer_.button, .hint = Hint::hand(3)},
  };
  // The step number has already moved on: each row sends the tool of the step before away.
  // The gel and the shampoo bottle never bring the bar in, so it stays where it is for them.
  toolBacks_ = {
      {.step = 2, .button = creamJar_, .barLeaves = true,
       .extra = [brush] { brush->runAction(slide(1.0, kSmallBrushOff)); }},
      {.step = 3, .button = shower_.button, .barLeaves = true},
      {.step = 4, .button = towel_.button, .barLeaves = true},
      {.step = 5, .button = steamer_.button, .barLeaves = true},
      {.step = 6, .button = gel_.button},
      {.step = 7, .button = shower_.button, .barLeaves = true},
      {.step = 8, .button = towel_.button, .barLeaves = true},
      {.step = 9, .button = shampoo_.button},
      {.step = 10, .barLeaves = true,
       .extra = [scrub] { scrub->runAction(slide(1.0, kScrubberOff)); }},
      {.step = 11, .button = shower_.button, .barLeaves = true},
      {.step = 12, .button = dryer_.button, .barLeaves = true, .then = SendToolBackStep::End},
  };
}

// ---- touches -----------------------------------------------------------------------------------

void SpaLevel::touchBegan() {
  // Only one tool is in the tray at a time; the first that takes the touch ends the search.
  pickUpCream() || tryPickUp(shower_) || tryPickUp(towel_) || tryPickUp(steamer_) ||
      tryPickUp(gel_) || tryPickUp(shampoo_) || tryPickUp(scrubber_) || tryPickUp(dryer_);
}

void SpaLevel::touchMoved() {
  if (drag(cream_)) return spreadCream();
  if (drag(shower_)) {
    // One use per move: finishing a use moves the shower on to the next one.
    switch (showerUse_) {
      case Use::Face: return rinseCream();
      case Use::Body: return rinseGel();
      case Use::Hair: return rinseFoam();
      case Use::Over: return;
    }
    return;
  }
  if (drag(towel_)) return towelUse_ == Use::Face ? dryFace() : dryBody();
  if (drag(steamer_)) return steamEyelash();
  if (drag(gel_)) return squeezeGel();
  if (drag(shampoo_)) return squeezeShampoo();
  if (drag(scrubber_)) return scrub();
  if (drag(dryer_)) return dryHair();
}

void SpaLevel::touchEnded() {
  // A tool still in hand goes back to the tray; what it did so far stays, bar included.
  missedDrop(cream_) || missedDrop(shower_) || missedDrop(towel_) || missedDrop(steamer_) ||
      missedDrop(gel_) || missedDrop(shampoo_) || missedDrop(scrubber_) || missedDrop(dryer_);
}

bool SpaLevel::pickUpCream() {
  if (cream_.state != cream_.ready || !touchIsOn(creamJar_)) return false;
  pickUp(cream_);
  // The jar stays in the tray: the brush comes back to it, and the slot is not empty.
  toolHome_ = creamJar_->position();
  blankSlot_->setVisible(false);
  return true;
}

// ---- the steps, in the order the child plays them ---------------------------------------------

// 1: the brush spreads the cream until it covers the face.
void SpaLevel::spreadCream() {
  if (touches(cream_.inHand, creamOnFace_) && creamOnFace_->opacity() <= 244) {
    if (paced(kCreamSoundEvery)) strokeSound_ = play("cream.mp3");
    bool covered = opacity::fillStep(creamOnFace_, 1, 245);
    addToBar(kRubPerMove);
    if (covered) {
      bar_->setPercentage(100);
      largeBurstAt(kFaceReward);
      schedulePraise(0.1f);
    }
  }
  if (!barFull()) return;
  cream_.state = Tool::kAtWork;
  stopPacing();
  stopRub();
  returnHome(cream_);
  laugh();
  finishStep(2, 1.0f);
}

// 2: the shower rinses the cream off; water gathers on the face while there is cream.
void SpaLevel::rinseCream() {
  if (touches(shower_.inHand, creamOnFace_) && rinsing(creamOnFace_)) {
    bool clean = rinse(creamOnFace_);
    addToBar(kRubPerMove);
    for (Node* d : faceDrops_) fill(d);
    if (clean) {
      bar_->setPercentage(100);
      largeBurstAt(kFaceReward);
      schedulePraise(0.1f);
    }
  }
  // The dirt only fades with the water, down to a last trace of 10; unlike the cream it ends
  // nothing, so nothing snaps it away.
  if (touches(shower_.inHand, dirtFace_) && dirtFace_->opacity() > 10)
    dirtFace_->setOpacity(static_cast<uint8_t>(dirtFace_->opacity() - 1));
  if (!barFull()) return;
  finishRinse(faceDrops_, kFaceDrops);
  finishStep(3, 1.0f);
}

// 3: the towel dries the face drops.
void SpaLevel::dryFace() {
  if (!dryDrops(towel_.inHand, faceDrops_, kFaceDrops, kFaceDryPerMove)) return;
  nextUse(towel_, towelUse_, 2);
  finishDrying(towel_, faceDrops_, kFaceDrops);
  laugh();
  finishStep(4, 1.0f);
}

// 4: the steamer works over the eyelash. The eyelash is a child of the body, so its box is in
// the body's space while the steamer's is in the layer's; the body picture is sized so that
// the two spaces meet at the eyes.
void SpaLevel::steamEyelash() {
  if (touches(steamer_.inHand, eyelash_)) {
    rub_.contact();
    // Once it shows, the cloud stays until the step ends or the steamer is let go.
    steam_->setVisible(true);
    addToBar(kRubPerMove);
  }
  if (bar_->percentage() < kBarEnough) return;
  bar_->setPercentage(100);
  steam_->setVisible(false);
  steamer_.state = Tool::kAtWork;
  stopRub();
  smallBurstAt(kSteamReward);
  schedulePraise(0);
  returnHome(steamer_);
  laugh();
  finishStep(5, 1.0f);
}

// 5: one squeeze of gel on the lower body. The blob has not grown yet (scale 0), so its box is
// the point where it will appear.
void SpaLevel::squeezeGel() {
  if (!touches(gel_.inHand, gelBlob_)) return;
  gel_.state = Tool::kAtWork;
  gel_.inHand->setPosition(kGelSqueeze);
  gelDrop_->setVisible(true);
  gelDrop_->runAction(moveTo(1.0, kGelDropLands));
  play("cream_squeez.mp3");
  gel_.inHand->runAction(seq(delay(2.0), slide(0.5, toolHome_), hide()));
  gel_.button->runAction(seq(delay(2.5), show()));
  blankSlot_->runAction(seq(delay(2.5), hide()));
  gelBlob_->runAction(seq(delay(1.0), scaleTo(1.0, 1.0f)));
  Node* drop = gelDrop_;
  after(2.0f, [this, drop] {
    drop->setVisible(false);
    smallBurstAt(kGelReward);
  });
  schedulePraise(2.0f);
  laugh(2.0f);
  finishStep(6, 2.5f);
}

// 6: the shower rinses the gel off; drops gather where the water falls on the body.
void SpaLevel::rinseGel() { rinseOff(gelBlob_, bodyDrops_, kBodyDrops, 7); }

// 7: the towel dries the body drops.
void SpaLevel::dryBody() {
  if (!dryDrops(towel_.inHand, bodyDrops_, kBodyDrops, kBodyDryPerMove)) return;
  towel_.state = kUsedUp;
  finishDrying(towel_, bodyDrops_, kBodyDrops);
  laugh();
  finishStep(8, 1.0f);
}

// 8: one squeeze of shampoo on the hair.
void SpaLevel::squeezeShampoo() {
  if (!touches(shampoo_.inHand, dirtHair_)) return;
  setShampooState(kShampooSqueezed);
  shampoo_.inHand->setPosition(kShampooSqueeze);
  shampooDrop_->setVisible(true);
  shampooDrop_->runAction(moveTo(1.0, kShampooDropLands));
  play("drop copy.mp3");
  shampoo_.inHand->runAction(seq(delay(1.5), slide(0.5, toolHome_), hide()));
  shampoo_.button->runAction(seq(delay(2.0), show()));
  blankSlot_->runAction(seq(delay(2.0), hide()));
  after(1.5f, [this] { largeBurstAt(kGelReward); });
  schedulePraise(1.5f);
  laugh(1.5f);
  finishStep(9, 2.5f);
}

// 9: the scrubber works the shampoo into foam.
void SpaLevel::scrub() {
  if (touches(scrubberPicture_, shampooDrop_) && rinsing(shampooDrop_)) {
    scrubberPicture_->setTexture("4_shampoo.png");
    if (paced(kSoapSoundEvery)) strokeSound_ = play("Oskel_soap_rubbing.mp3");
    bool gone = rinse(shampooDrop_);
    addToBar(kRubPerMove);
    if (gone) {
      bar_->setPercentage(100);
      largeBurstAt(kScrubReward);
      schedulePraise(0.1f);
    }
  }
  if (touches(scrubberPicture_, shampooDrop_) && rinsing(shampooDrop_) && rinsing(dirtHair_))
    rinse(dirtHair_);
  if (touches(scrubberPicture_, foam_)) fill(foam_);
  if (!barFull()) return;
  setShampooState(kScrubbed);
  stopRub();
  dirtHair_->setOpacity(0);
  foam_->setOpacity(255);
  // The scrubber stays in the tray, foamy, until sendToolBack takes it away.
  scrubberPicture_->runAction(slide(0.5, toolHome_));
  laugh();
  finishStep(10, 1.0f);
}

// 10: the shower rinses the foam out; drops gather in the hair.
void SpaLevel::rinseFoam() { rinseOff(foam_, hairDrops_, kHairDrops, 11); }

// 11: the dryer dries the hair; the mother is happy for good.
void SpaLevel::dryHair() {
  if (!dryDrops(dryer_.inHand, hairDrops_, kHairDrops, kHairDryPerMove)) return;
  dryer_.state = kUsedUp;
  finishDrying(dryer_, hairDrops_, kHairDrops);
  expression_->stopAllActions();
  expression_->runAction(moves::swapPictureFor(expression_, "laugh.png", 4.0, "normal.png"));
  finishStep(12, 1.0f);
}

// ---- helpers -----------------------------------------------------------------------------------

// The shower and the towel keep one state across their uses: on to the next use.
void SpaLevel::nextUse(Tool& t, Use& use, int hint) {
  use = static_cast<Use>(static_cast<int>(use) + 1);
  t.ready = readyFor(use);
  t.held = heldFor(use);
  t.state = t.ready;
  t.hint = hint;
}

void SpaLevel::setShampooState(int s) {
  shampoo_.state = s;
  scrubber_.state = s;
}

// Water runs down each drop of the group that is still dry; a drop already running from an
// earlier pick-up is left alone. Drops from `firstLate` on start 0.7 s later in each pass.
void SpaLevel::startDrops(Node* const* drops, int count, int firstLate) {
  for (int i = 0; i < count; ++i) {
    Node* d = drops[i];
    if (d->opacity() != 0) continue;
    d->setOpacity(50);
    Vec2 p = d->position();
    std::vector<ActionPtr> pass;
    if (i >= firstLate) pass.push_back(delay(0.7));
    pass.push_back(scaleTo(0.5, 0.8f));
    pass.push_back(scaleTo(0.5, 1.0f));
    pass.push_back(show());
    pass.push_back(moveTo(1.0, {p.x, p.y - 20}));
    pass.push_back(delay(0.1));
    pass.push_back(hide());
    pass.push_back(moveTo(0.1, {p.x, p.y + 20}));
    d->runAction(repeatForever(sequence(std::move(pass))));
  }
}

// One move of a drying tool over a group of drops. True once the bar says it is dry enough.
bool SpaLevel::dryDrops(Node* tool, Node* const* drops, int count, float perMove) {
  for (int i = 0; i < count; ++i) {
    Node* d = drops[i];
    if (!touches(tool, d) || !rinsing(d)) continue;
    rub_.contact();
    if (opacity::fadeStep(d, 2, kGoneAt)) d->stopAllActions();
    addToBar(perMove);
  }
  return bar_->percentage() >= kBarEnough;
}

// The last drops are not quite dry when the bar says enough: they go at once.
void SpaLevel::finishDrying(Tool& t, Node* const* drops, int count) {
  bar_->setPercentage(100);
  stopRub();
  smallBurstAt(drops[1]->position());
  schedulePraise(0.1f);
  returnHome(t);
  setOpacities(drops, count, 0);
}

// One move of the shower over what it rinses off (the gel, the foam); drops gather where the
// water falls. Once it is gone the bar is full and the shower goes home: step `next` follows.
void SpaLevel::rinseOff(Node* target, Node* const* drops, int count, int next) {
  if (touches(shower_.inHand, target) && rinsing(target)) {
    addToBar(kRubPerMove);
    if (rinse(target)) {
      bar_->setPercentage(100);
      largeBurstAt(kGelRinseReward);
      schedulePraise(0.1f);
    }
  }
  for (int i = 0; i < count; ++i)
    if (touches(shower_.inHand, drops[i])) fill(drops[i]);
  if (!barFull()) return;
  finishRinse(drops, count);
  finishStep(next, 1.0f);
}

void SpaLevel::finishRinse(Node* const* drops, int count) {
  nextUse(shower_, showerUse_, showerUse_ == Use::Face ? 2 : 3);
  stop(showerSound_);
  returnHome(shower_);
  setOpacities(drops, count, 255);
  laugh();
}

void SpaLevel::laugh(float after) {
  expression_->stopAllActions();
  expression_->runAction(
      seq(delay(after), moves::swapPictureFor(expression_, "laugh.png", 2.0, "sad.png")));
}

// A rubbing tool's sound ends with its step or its miss: the loop, or the last stroke.
void SpaLevel::stopRub() {
  if (strokeSound_ != 0) stop(strokeSound_);
  strokeSound_ = 0;
  rub_.stop();
}

// The rinsing and rubbing steps set the bar to exactly 100 when their target is done.
bool SpaLevel::barFull() const { return bar_->percentage() == 100.0f; }
