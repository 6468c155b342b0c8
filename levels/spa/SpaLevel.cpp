#include "levels/spa/SpaLevel.h"

#include <vector>

#include "app/Globals.h"
#include "engine/core/Director.h"
#include "engine/media/Audio.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/ProgressTimer.h"
#include "engine/media/Sprite.h"
#include "hud/CoinPanel.h"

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
  s.coinPanel = &Coin_Spa_View;
  // One lock instead of parking values: a pick-up sets it and it stays set through a step's
  // ending and the next ToolCome, until the new tool has settled in the tray.
  s.touchLock = true;
  s.unlockAfterToolCome = 1.1f;
  s.unlockAfterRelease = 0.6f;
  return s;
}

// ---- the layout ------------------------------------------------------------------------------
constexpr Vec2 kMother{256, 292};  // the body and the expression: whole-figure pictures
constexpr Vec2 kEyes{253, 293};
constexpr Vec2 kEyeballs{251, 289};
// Children of the body, in the body's own space.
constexpr Vec2 kEyelash{284.190186f, 652.12146f};
constexpr Vec2 kClosedEyes{286.595642f, 639.466553f};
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

ActionPtr slide(double d, Vec2 to) { return easeBackInOut(moveTo(d, to)); }

// A mood for a while, then back to the resting face.
ActionPtr mood(Sprite* face, const char* picture, double length, const char* after) {
  return seq(call([face, picture] { face->setTexture(picture); }), delay(length),
             call([face, after] { face->setTexture(after); }));
}

void fill(Node* n) {
  if (n->opacity() <= 244) n->setOpacity(static_cast<uint8_t>(n->opacity() + 1));
}

// Lowers by one while above 10, then 0; never wraps below 0.
bool rinse(Node* n) {
  if (n->opacity() <= 10) return false;
  n->setOpacity(static_cast<uint8_t>(n->opacity() - 1));
  if (n->opacity() <= 10) n->setOpacity(0);
  return true;
}

void setOpacities(Node* const* drops, int count, uint8_t o) {
  for (int i = 0; i < count; ++i) drops[i]->setOpacity(o);
}

}  // namespace

std::unique_ptr<Scene> SpaLevel::createScene() { return Scene::build<SpaLevel>(); }

bool SpaLevel::init() {
  style = spaStyle();
  BuildCoinPanel(Coin_Spa_View);
  Audio::get()->preloadEffect("cream.mp3");
  AddPicture("bg.png", {384, 512});
  BuildBlankSlot();
  BuildMother();
  BuildProgressBar();
  BuildTools();
  BuildKitPictures();
  ApplyViewScale();
  BuildSteps();
  stepNumber = 1;
  // Every tool is out of reach until the first TouchManage, 1.1 s after the first ToolCome,
  // like every later tool: a cream jar taken while it is still sliding in would otherwise be
  // in the hand when that TouchManage clears the lock, and could then never be moved or let go.
  touchLock = 1;
  ScheduleToolCome(1.0f);
  RegisterListeners();
  return true;
}

// ---- layout ------------------------------------------------------------------------------------

void SpaLevel::BuildMother() {
  AddPicture("eye.png", kEyes);
  AddPicture("1_eyBall.png", kEyeballs);
  body = AddPicture("body.png", kMother);
  body->runAction(repeatForever(seq(scaleTo(1.5, 0.99f), scaleTo(1.5, 1.0f))));
  eyelash = AddPicture("default_eyeLash.png", kEyelash, 0, body);
  Node* blink = AddPicture("eyeclose.png", kClosedEyes, 0, body);
  blink->setVisible(false);
  blink->runAction(repeatForever(seq(delay(1.5), show(), delay(1.0), hide())));
  expression = AddPicture("sad.png", kMother);
  dirtFace = AddPicture("1_dirt.png", kDirtFace);
  dirtHair = AddPicture("2_dirt.png", kDirtHair);
}

void SpaLevel::BuildTools() {
  creamOnFace = AddPicture("3_creamOnFace.png", kCreamOnFace);
  creamOnFace->setOpacity(0);
  // The cream: the jar is what the child touches, the small brush beside it is what leaves
  // the tray, and the brush in hand does the spreading.
  creamJar = AddPicture("1_cream.png", tray::kOffTray);
  auto* brush = AddPicture("2_brushForCream.png", kSmallBrushOff);
  brush->setScale(0.5f);
  brush->setRotation(-20);
  smallBrush = brush;
  cream.button = smallBrush;
  cream.inHand = AddPicture("2_brushForCream.png", tray::kHandBuilt);
  cream.hint = 1;
  cream.usesBar = true;
  cream.onMiss = [this] {
    StopRub();
    StopPacing();
  };

  steamer.button = AddPicture("1steam_quor.png", tray::kOffTray);
  steamer.inHand = AddPicture("2steam_quor.png", tray::kHandBuilt);
  steamer.hint = 1;
  steamer.usesBar = true;
  steamer.onPickUp = [this] {
    rubSound = Play("p3_steam face.mp3", true);
    PauseRub();
  };
  steamer.onMiss = [this] {
    StopRub();
    steam->setVisible(false);
  };
  steam = AddParticles("steam.plist", kSteamCloud, -1, 0, steamer.inHand);
  steam->setVisible(false);

  gelBlob = AddPicture("3_gel.png", kGelBlob);
  gelBlob->setScale(0);
  gel.button = AddPicture("1_gel.png", tray::kOffTray);
  gel.inHand = AddPicture("2_gel.png", tray::kHandBuilt);
  gel.hint = 2;
  gelDrop = AddPicture("geldrop.png", kGelDrop);
  gelDrop->setVisible(false);
  for (int i = 0; i < kBodyDrops; ++i) {
    bodyDrops[i] = AddPicture("drop.png", kBodyDropAt[i]);
    bodyDrops[i]->setOpacity(0);
  }

  shampoo.button = AddPicture("1_shampoo.png", tray::kOffTray);
  shampoo.inHand = AddPicture("2_shampoo.png", tray::kHandBuilt);
  shampoo.inHand->setRotation(-30);
  shampoo.hint = 3;
  shampooDrop = AddPicture("shampoo_drop.png", kShampooDrop);
  shampooDrop->setVisible(false);
  foam = AddPicture("3_shampoo.png", kFoam);
  foam->setOpacity(0);
  // The scrubber is its own button; it shares the shampoo's state (2 touchable, 3 in hand).
  scrubberPicture = AddPicture("shampoo_rucha.png", kScrubberOff);
  scrubber.inHand = scrubberPicture;
  scrubber.ready = 2;
  scrubber.held = 3;
  scrubber.hint = 3;
  scrubber.usesBar = true;
  scrubber.onMiss = [this] {
    scrubberPicture->setTexture("shampoo_rucha.png");
    StopPacing();
  };
  for (int i = 0; i < kHairDrops; ++i) {
    hairDrops[i] = AddPicture("drop.png", kHairDropAt[i]);
    hairDrops[i]->setOpacity(0);
  }
  for (int i = 0; i < kFaceDrops; ++i) {
    faceDrops[i] = AddPicture("drop 2.png", kFaceDropAt[i]);
    faceDrops[i]->setOpacity(0);
  }

  // One shower for three uses: face (states 0/1), body (2/3), hair (4/5).
  shower.button = AddPicture("1_showerBtn.png", tray::kOffTray);
  shower.inHand = AddPicture("2_showerUse.png", tray::kHandBuilt);
  shower.hint = 1;
  shower.usesBar = true;
  shower.onPickUp = [this] {
    if (shower.held == 1) StartDrops(faceDrops, kFaceDrops, 4);
    if (shower.held == 3) StartDrops(bodyDrops, kBodyDrops, kBodyDrops);
    if (shower.held == 5) StartDrops(hairDrops, kHairDrops, kHairDrops);
    showerSound = Play("shower_quor.mp3", true);
  };
  shower.onMiss = [this] { Stop(showerSound); };
  auto* spray = AddParticles("hand_spa_shower.plist", kShowerSpray, -1, 0, shower.inHand);
  spray->setScale(1, 0.7f);
  spray->setStartColor({105 / 255.f, 1, 1, 1});
  spray->setEndColor({199 / 255.f, 1, 1, 1});

  // One towel for two uses: face (0/1), body (2/3).
  towel.button = AddPicture("1_towelBtn.png", tray::kOffTray);
  towel.inHand = AddPicture("2_towel_use.png", tray::kHandBuilt);
  towel.hint = 1;
  towel.usesBar = true;
  // The rubbing loops wait, paused, for the tool to reach wet skin.
  towel.onPickUp = [this] {
    rubSound = Play("towel.mp3", true);
    PauseRub();
  };
  towel.onMiss = [this] { StopRub(); };

  dryer.button = AddPicture("1_dryer.png", tray::kOffTray);
  dryer.inHand = AddPicture("2_dryer.png", tray::kHandBuilt);
  dryer.hint = 3;
  dryer.usesBar = true;
  dryer.onPickUp = [this] {
    rubSound = Play("hairDryerWorks.mp3", true);
    PauseRub();
  };
  dryer.onMiss = [this] { StopRub(); };
}

void SpaLevel::BuildSteps() {
  Node* brush = smallBrush;
  Node* scrub = scrubberPicture;
  toolComes = {
      {.step = 1, .button = creamJar, .hint = Hint::hand(1),
       .extra = [brush] { brush->runAction(slide(1.0, kSmallBrushSlot)); }},
      {.step = 2, .button = shower.button, .hint = Hint::hand(1)},
      {.step = 3, .button = towel.button, .hint = Hint::hand(1)},
      {.step = 4, .button = steamer.button, .hint = Hint::hand(1)},
      {.step = 5, .button = gel.button, .hint = Hint::hand(2)},
      {.step = 6, .button = shower.button, .hint = Hint::hand(2)},
      {.step = 7, .button = towel.button, .hint = Hint::hand(2)},
      {.step = 8, .button = shampoo.button, .hint = Hint::hand(3)},
      {.step = 9, .button = scrub, .hint = Hint::hand(3), .slot = kScrubberSlot},
      {.step = 10, .button = shower.button, .hint = Hint::hand(3)},
      {.step = 11, .button = dryer.button, .hint = Hint::hand(3)},
  };
  // The step number has already moved on: each row sends the tool of the step before away.
  // The gel and the shampoo bottle never bring the bar in, so it stays where it is for them.
  toolBacks = {
      {.step = 2, .button = creamJar, .barLeaves = true,
       .extra = [brush] { brush->runAction(slide(1.0, kSmallBrushOff)); }},
      {.step = 3, .button = shower.button, .barLeaves = true},
      {.step = 4, .button = towel.button, .barLeaves = true},
      {.step = 5, .button = steamer.button, .barLeaves = true},
      {.step = 6, .button = gel.button},
      {.step = 7, .button = shower.button, .barLeaves = true},
      {.step = 8, .button = towel.button, .barLeaves = true},
      {.step = 9, .button = shampoo.button},
      {.step = 10, .barLeaves = true,
       .extra = [scrub] { scrub->runAction(slide(1.0, kScrubberOff)); }},
      {.step = 11, .button = shower.button, .barLeaves = true},
      {.step = 12, .button = dryer.button, .barLeaves = true, .then = ToolBackStep::End},
  };
}

// ---- touches -----------------------------------------------------------------------------------

void SpaLevel::TouchBegan() {
  // Only one tool is in the tray at a time; the first that takes the touch ends the search.
  PickUpCream() || TryPickUp(shower) || TryPickUp(towel) || TryPickUp(steamer) ||
      TryPickUp(gel) || TryPickUp(shampoo) || TryPickUp(scrubber) || TryPickUp(dryer);
}

void SpaLevel::TouchMoved() {
  if (Drag(cream)) return SpreadCream();
  if (Drag(shower)) {
    // One use per move: finishing a use moves the shower on to the next one.
    switch (shower.held) {
      case 1: return RinseCream();
      case 3: return RinseGel();
      case 5: return RinseFoam();
    }
    return;
  }
  if (Drag(towel)) return towel.held == 1 ? DryFace() : DryBody();
  if (Drag(steamer)) return SteamEyelash();
  if (Drag(gel)) return SqueezeGel();
  if (Drag(shampoo)) return SqueezeShampoo();
  if (Drag(scrubber)) return Scrub();
  if (Drag(dryer)) return DryHair();
}

void SpaLevel::TouchEnded() {
  // A tool still in hand goes back to the tray; what it did so far stays, bar included.
  MissedDrop(cream) || MissedDrop(shower) || MissedDrop(towel) || MissedDrop(steamer) ||
      MissedDrop(gel) || MissedDrop(shampoo) || MissedDrop(scrubber) || MissedDrop(dryer);
}

bool SpaLevel::PickUpCream() {
  if (cream.state != cream.ready || !TouchIsOn(creamJar)) return false;
  PickUp(cream);
  // The jar stays in the tray: the brush comes back to it, and the slot is not empty.
  toolHome = creamJar->position();
  blankSlot->setVisible(false);
  return true;
}

// ---- the steps, in the order the child plays them ---------------------------------------------

// 1: the brush spreads the cream until it covers the face.
void SpaLevel::SpreadCream() {
  if (Touches(cream.inHand, creamOnFace) && creamOnFace->opacity() <= 244) {
    if (Paced(kCreamSoundEvery)) rubSound = Play("cream.mp3");
    fill(creamOnFace);
    AddToBar(kRubPerMove);
    if (creamOnFace->opacity() > 244) {
      creamOnFace->setOpacity(255);
      bar->setPercentage(100);
      GenralParticleLarge(kFaceReward);
      SchedulePraise(0.1f);
    }
  }
  if (!BarFull()) return;
  cream.state = 2;
  StopPacing();
  StopRub();
  ReturnHome(cream);
  Laugh();
  stepNumber = 2;
  ScheduleToolBack(1.0f);
}

// 2: the shower rinses the cream off; water gathers on the face while there is cream.
void SpaLevel::RinseCream() {
  if (Touches(shower.inHand, creamOnFace) && creamOnFace->opacity() > 10) {
    creamOnFace->setOpacity(static_cast<uint8_t>(creamOnFace->opacity() - 1));
    AddToBar(kRubPerMove);
    for (Node* d : faceDrops) fill(d);
    if (creamOnFace->opacity() < 11) {
      creamOnFace->setOpacity(0);
      bar->setPercentage(100);
      GenralParticleLarge(kFaceReward);
      SchedulePraise(0.1f);
    }
  }
  // The dirt only fades with the water, down to a last trace of 10; unlike the cream it ends
  // nothing, so nothing snaps it away.
  if (Touches(shower.inHand, dirtFace) && dirtFace->opacity() > 10)
    dirtFace->setOpacity(static_cast<uint8_t>(dirtFace->opacity() - 1));
  if (!BarFull()) return;
  FinishRinse(faceDrops, kFaceDrops);
  stepNumber = 3;
  ScheduleToolBack(1.0f);
}

// 3: the towel dries the face drops.
void SpaLevel::DryFace() {
  if (!DryDrops(towel.inHand, faceDrops, kFaceDrops, kFaceDryPerMove)) return;
  NextUse(towel, 2);
  FinishDrying(towel, faceDrops, kFaceDrops);
  Laugh();
  stepNumber = 4;
  ScheduleToolBack(1.0f);
}

// 4: the steamer works over the eyelash. The eyelash is a child of the body, so its box is in
// the body's space while the steamer's is in the layer's; the body picture is sized so that
// the two spaces meet at the eyes.
void SpaLevel::SteamEyelash() {
  if (Touches(steamer.inHand, eyelash)) {
    ResumeRub();
    // Once it shows, the cloud stays until the step ends or the steamer is let go.
    steam->setVisible(true);
    AddToBar(kRubPerMove);
  }
  if (bar->percentage() < kBarEnough) return;
  bar->setPercentage(100);
  steam->setVisible(false);
  steamer.state = 2;
  StopRub();
  GenralParticleSmall(kSteamReward);
  SchedulePraise(0);
  ReturnHome(steamer);
  Laugh();
  stepNumber = 5;
  ScheduleToolBack(1.0f);
}

// 5: one squeeze of gel on the lower body. The blob has not grown yet (scale 0), so its box is
// the point where it will appear.
void SpaLevel::SqueezeGel() {
  if (!Touches(gel.inHand, gelBlob)) return;
  gel.state = 2;
  gel.inHand->setPosition(kGelSqueeze);
  gelDrop->setVisible(true);
  gelDrop->runAction(moveTo(1.0, kGelDropLands));
  Play("cream_squeez.mp3");
  gel.inHand->runAction(seq(delay(2.0), slide(0.5, toolHome), hide()));
  gel.button->runAction(seq(delay(2.5), show()));
  blankSlot->runAction(seq(delay(2.5), hide()));
  gelBlob->runAction(seq(delay(1.0), scaleTo(1.0, 1.0f)));
  Node* drop = gelDrop;
  After(2.0f, [this, drop] {
    drop->setVisible(false);
    GenralParticleSmall(kGelReward);
  });
  SchedulePraise(2.0f);
  Laugh(2.0f);
  stepNumber = 6;
  ScheduleToolBack(2.5f);
}

// 6: the shower rinses the gel off; drops gather where the water falls on the body.
void SpaLevel::RinseGel() {
  if (Touches(shower.inHand, gelBlob) && rinse(gelBlob)) {
    AddToBar(kRubPerMove);
    if (gelBlob->opacity() == 0) {
      bar->setPercentage(100);
      GenralParticleLarge(kGelRinseReward);
      SchedulePraise(0.1f);
    }
  }
  for (Node* d : bodyDrops)
    if (Touches(shower.inHand, d)) fill(d);
  if (!BarFull()) return;
  FinishRinse(bodyDrops, kBodyDrops);
  stepNumber = 7;
  ScheduleToolBack(1.0f);
}

// 7: the towel dries the body drops.
void SpaLevel::DryBody() {
  if (!DryDrops(towel.inHand, bodyDrops, kBodyDrops, kBodyDryPerMove)) return;
  towel.state = 4;
  FinishDrying(towel, bodyDrops, kBodyDrops);
  Laugh();
  stepNumber = 8;
  ScheduleToolBack(1.0f);
}

// 8: one squeeze of shampoo on the hair.
void SpaLevel::SqueezeShampoo() {
  if (!Touches(shampoo.inHand, dirtHair)) return;
  SetShampooState(2);
  shampoo.inHand->setPosition(kShampooSqueeze);
  shampooDrop->setVisible(true);
  shampooDrop->runAction(moveTo(1.0, kShampooDropLands));
  Play("drop copy.mp3");
  shampoo.inHand->runAction(seq(delay(1.5), slide(0.5, toolHome), hide()));
  shampoo.button->runAction(seq(delay(2.0), show()));
  blankSlot->runAction(seq(delay(2.0), hide()));
  After(1.5f, [this] { GenralParticleLarge(kGelReward); });
  SchedulePraise(1.5f);
  Laugh(1.5f);
  stepNumber = 9;
  ScheduleToolBack(2.5f);
}

// 9: the scrubber works the shampoo into foam.
void SpaLevel::Scrub() {
  if (Touches(scrubberPicture, shampooDrop) && shampooDrop->opacity() > 10) {
    scrubberPicture->setTexture("4_shampoo.png");
    if (Paced(kSoapSoundEvery)) rubSound = Play("Oskel_soap_rubbing.mp3");
    rinse(shampooDrop);
    AddToBar(kRubPerMove);
    if (shampooDrop->opacity() == 0) {
      bar->setPercentage(100);
      GenralParticleLarge(kScrubReward);
      SchedulePraise(0.1f);
    }
  }
  if (Touches(scrubberPicture, shampooDrop) && shampooDrop->opacity() > 10) rinse(dirtHair);
  if (Touches(scrubberPicture, foam)) fill(foam);
  if (!BarFull()) return;
  SetShampooState(4);
  StopRub();
  dirtHair->setOpacity(0);
  foam->setOpacity(255);
  // The scrubber stays in the tray, foamy, until ToolBack takes it away.
  scrubberPicture->runAction(slide(0.5, toolHome));
  Laugh();
  stepNumber = 10;
  ScheduleToolBack(1.0f);
}

// 10: the shower rinses the foam out; drops gather in the hair.
void SpaLevel::RinseFoam() {
  if (Touches(shower.inHand, foam) && rinse(foam)) {
    AddToBar(kRubPerMove);
    if (foam->opacity() == 0) {
      bar->setPercentage(100);
      GenralParticleLarge(kGelRinseReward);
      SchedulePraise(0.1f);
    }
  }
  for (Node* d : hairDrops)
    if (Touches(shower.inHand, d)) fill(d);
  if (!BarFull()) return;
  FinishRinse(hairDrops, kHairDrops);
  stepNumber = 11;
  ScheduleToolBack(1.0f);
}

// 11: the dryer dries the hair; the mother is happy for good.
void SpaLevel::DryHair() {
  if (!DryDrops(dryer.inHand, hairDrops, kHairDrops, kHairDryPerMove)) return;
  dryer.state = 4;
  FinishDrying(dryer, hairDrops, kHairDrops);
  expression->stopAllActions();
  expression->runAction(mood(expression, "laugh.png", 4.0, "normal.png"));
  stepNumber = 12;
  ScheduleToolBack(1.0f);
}

// ---- helpers -----------------------------------------------------------------------------------

// The shower and the towel keep one state across their uses: the next use is touchable at the
// next even state and held at the odd one after it.
void SpaLevel::NextUse(Tool& t, int hint) {
  t.ready = t.held + 1;
  t.held = t.ready + 1;
  t.state = t.ready;
  t.hint = hint;
}

void SpaLevel::SetShampooState(int s) {
  shampoo.state = s;
  scrubber.state = s;
}

// Water runs down each drop of the group that is still dry; a drop already running from an
// earlier pick-up is left alone. Drops from `firstLate` on start 0.7 s later in each pass.
void SpaLevel::StartDrops(Node* const* drops, int count, int firstLate) {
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
bool SpaLevel::DryDrops(Node* tool, Node* const* drops, int count, float perMove) {
  for (int i = 0; i < count; ++i) {
    Node* d = drops[i];
    if (!Touches(tool, d) || d->opacity() <= 10) continue;
    ResumeRub();
    d->setOpacity(static_cast<uint8_t>(d->opacity() - 2));
    if (d->opacity() <= 10) {
      d->setOpacity(0);
      d->stopAllActions();
    }
    AddToBar(perMove);
  }
  return bar->percentage() >= kBarEnough;
}

// The last drops are not quite dry when the bar says enough: they go at once.
void SpaLevel::FinishDrying(Tool& t, Node* const* drops, int count) {
  bar->setPercentage(100);
  StopRub();
  GenralParticleSmall(drops[1]->position());
  SchedulePraise(0.1f);
  ReturnHome(t);
  setOpacities(drops, count, 0);
}

void SpaLevel::FinishRinse(Node* const* drops, int count) {
  NextUse(shower, shower.held == 1 ? 2 : 3);
  Stop(showerSound);
  ReturnHome(shower);
  setOpacities(drops, count, 255);
  Laugh();
}

void SpaLevel::Laugh(float after) {
  expression->stopAllActions();
  expression->runAction(seq(delay(after), mood(expression, "laugh.png", 2.0, "sad.png")));
}

void SpaLevel::PauseRub() {
  Audio::get()->pauseEffect(rubSound);
  rubPaused = true;
}

// Resumed only when paused: the rubbing loop plays while the tool is on wet skin.
void SpaLevel::ResumeRub() {
  if (!rubPaused || rubSound == 0) return;
  Audio::get()->resumeEffect(rubSound);
  rubPaused = false;
}

void SpaLevel::StopRub() {
  if (rubSound != 0) Stop(rubSound);
  rubSound = 0;
  rubPaused = false;
}

// The rinsing and rubbing steps set the bar to exactly 100 when their target is done.
bool SpaLevel::BarFull() const { return bar->percentage() == 100.0f; }
