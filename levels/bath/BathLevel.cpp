#include "levels/bath/BathLevel.h"

#include <algorithm>
#include <string>

#include "app/Globals.h"
#include "engine/base/Log.h"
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
KitStyle bathStyle() {
  KitStyle s;
  s.hints = {{1, {{667, 54}, {431, 677}}},   // tray to the head: shampoo, soap, shower, towel
             {2, {{667, 54}, {418, 558}}},   // powder and comb
             {3, {{667, 54}, {430, 164}}},   // clean diaper
             {4, {{667, 54}, {428, 290}}}};  // pacifier
  s.arrows = {{1, {686, 455}},   // the tap
              {2, {433, 163}},   // the dirty diaper
              {3, {674, 55}}};   // the tray (the toy button)
  s.largeBurst = "All_tool_final_pa.plist";
  s.levelNumber = 5;
  s.coinPanel = &Coin_Panal_Baby_Bath_Care;
  return s;
}

constexpr Vec2 kBubbleAt[BathLevel::kBubbles] = {
    {318, 713}, {296, 689}, {343, 688}, {343, 657}, {307, 645}, {275, 630}, {245, 601},
    {254, 569}, {232, 545}, {274, 535}, {254, 513}, {291, 503}, {301, 473}, {322, 512},
    {355, 495}, {340, 470}, {357, 527}, {446, 518}, {461, 492}, {495, 482}, {487, 514},
    {525, 505}, {521, 533}, {539, 568}, {524, 597}, {523, 627}, {492, 643}, {389, 557},
    {414, 541}, {408, 582}, {380, 601}, {413, 621}, {380, 637}, {350, 629}, {445, 646},
    {472, 670}, {434, 673}, {406, 668}, {378, 678}, {422, 701}, {369, 709}, {398, 728},
    {397, 700}, {350, 732}, {453, 703}, {432, 730}, {479, 718}, {494, 693}, {511, 665},
    {465, 464}, {430, 459}, {402, 446}, {369, 450}, {420, 492}};

// Each toy of the cycle of five: its picture, where it lands and where its burst goes.
struct ToyShow {
  const char* picture;
  Vec2 at, burst;
};
constexpr ToyShow kToys[5] = {{"1_toy.png", {216, 361}, {176, 324}},
                              {"2_toy.png", {332, 344}, {629, 304}},
                              {"3_toy.png", {157, 515}, {118, 482}},
                              {"4_toy.png", {655, 324}, {626, 297}},
                              {"5_toy.png", {347, 343}, {613, 293}}};

constexpr Vec2 kRewardOnHead{393, 588};
constexpr Vec2 kNextShown{317, 951};
constexpr Vec2 kAboveScreen{317, 1200};
constexpr float kSoapPerMove = 0.007592592592592592f;  // 54 bubbles x 240 moves ~ 98.4 %
constexpr float kRubPerMove = 0.4081f;                 // 236 moves reach 96 %
constexpr int kLegZ = 3;

ActionPtr slide(double d, Vec2 to) { return easeBackInOut(moveTo(d, to)); }

}  // namespace

std::unique_ptr<Scene> BathLevel::createScene() { return Scene::build<BathLevel>(); }

bool BathLevel::init() {
  style = bathStyle();
  BuildCoinPanel(Coin_Panal_Baby_Bath_Care);
  Audio::get()->preloadEffect("shower.mp3");
  // Level selection always starts the bath half; only its next button asks for the care half.
  if (babyCareView == 2) {
    eng::log("hello");
    BuildCareHalf();
  } else {
    BuildBathHalf();
  }
  BuildProgressBar();
  BuildKitPictures();
  nextButton = AddPicture("next.png", kAboveScreen);
  ApplyViewScale();
  BuildSteps();
  if (babyCareView == 2) {
    stepNumber = 5;
    ScheduleToolCome(1.0f);
    // The hand, the tools and the arrow pass in front of the leg.
    for (Node* n : {handPointer, powder.inHand, comb.inHand, pacifier.inHand, arrow[1]})
      n->setLocalZOrder(kLegZ + 1);
  } else {
    stepNumber = 0;
    ArrowCome(1, 0, 0);
  }
  RegisterListeners();
  return true;
}

// ---- layout ------------------------------------------------------------------------------------

void BathLevel::BuildPuppyFace(Node* parent) {
  AddPicture("face_puppyChar.png", {392, 614}, 0, parent);
  Node* blink = AddPicture("eye1_puppyChar.png", {393, 609}, 0, parent);
  blink->setVisible(false);
  blink->runAction(repeatForever(seq(delay(1.5), show(), delay(1.0), hide())));
  expression = AddPicture("exp1_puppyChar.png", {398, 605}, 0, parent);
  AddPicture("nose_puppyChar.png", {397, 608}, 0, parent);
}

void BathLevel::BuildBathHalf() {
  AddPicture("1_bath_view.png", {384, 512});
  tubWater = AddPicture("water_bath_view.png", {565, 497});
  tubWater->setAnchorPoint({0.8f, 0.9f});
  tubWater->setScale(0);
  tapStream = AddParticles("Kelvo_Blue_water_2.plist", {611, 557}, -1);
  tapStream->setVisible(false);
  tap = AddPicture("tap_bath_view.png", {649, 493});

  puppy = addChild(Layer::create());
  puppy->setScale(0);
  AddPicture("tail_puppyChar.png", {478, 429}, 0, puppy);
  AddPicture("body_puppyChar.png", {391, 374}, 0, puppy);
  AddPicture("leg_puppyChar.png", {389, 370}, 0, puppy);
  AddPicture("waterpart_bath_view.png", {401, 545}, 0, puppy);
  splash = AddParticles("waterSplash1.plist", {389, 300}, -1);
  splash->setScale(0.8f, 1);
  splash->setVisible(false);
  AddPicture("2_bath_view.png", {384, 512}, 0, puppy);
  BuildPuppyFace(puppy);
  dirt = AddPicture("dirt_on_puppy.png", {397, 608}, 0, puppy);

  BuildBlankSlot();
  shampoo.button = AddPicture("1_shampooForPuppy.png", tray::kOffTray);
  shampoo.inHand = AddPicture("2_shampooForPuppy.png", {1220, 608});
  shampoo.placeAtButton = false;  // it waits for the finger's first move
  shampoo.hint = 1;
  shampooFoam = AddPicture("3_shampooForPuppy.png", {394, 731});
  shampooFoam->setScale(0);
  shampooTarget = AddPicture("round-indicator_quor.png", {403, 783});
  shampooTarget->setVisible(false);

  for (int i = 0; i < kBubbles; ++i) {
    // Made far away first, then put in place.
    bubbles[i] = AddPicture("bubble_bath_view.png", {10000, 10000});
    bubbles[i]->setScale(0.5f);
    bubbles[i]->setOpacity(0);
    bubbles[i]->setPosition(kBubbleAt[i]);
  }

  // The soap hand is its own button: it sits in the tray and is held 100 above the finger.
  soap.inHand = AddPicture("Hand_quor.png", tray::kOffTray);
  soap.ready = 1;
  soap.held = 2;
  soap.hint = 1;
  soap.usesBar = true;
  soap.dragOffset = {0, 100};
  soap.onMiss = [this] {
    soapFoam->setVisible(false);
    StopPacing();
    Stop(rubbingSound);
  };
  soapFoam = AddParticles("bubblesSoap.plist", {53.195129f, 109.194031f}, -1, 0, soap.inHand);
  soapFoam->setScale(0.8f, 1);
  soapFoam->setVisible(false);

  showerWater = AddPicture("water_shower.png", {397, 608});
  showerWater->setOpacity(0);
  shower.button = AddPicture("1_shower.png", tray::kOffTray);
  shower.inHand = AddPicture("2_shower.png", tray::kHandBuilt);
  shower.inHand->setAnchorPoint({0.7f, 0.85f});
  shower.hint = 1;
  shower.usesBar = true;
  shower.onPickUp = [this] { showerSound = Play("shower_quor.mp3", true); };
  shower.onMiss = [this] { Stop(showerSound); };
  auto* spray = AddParticles("spa_shower.plist", {373.599274f, 1486.848389f}, -1, 0, shower.inHand);
  spray->setScale(1, 0.7f);
  spray->setStartColor({105 / 255.f, 1, 1, 1});
  spray->setEndColor({199 / 255.f, 1, 1, 1});

  towel.button = AddPicture("1_towelForPuppCare.png", tray::kOffTray);
  towel.inHand = AddPicture("2_towelForPuppCare.png", tray::kHandBuilt);
  towel.hint = 1;
  towel.usesBar = true;
  // The rubbing sound waits, paused, for the towel to touch wet fur.
  towel.onPickUp = [this] {
    loopSound = Play("towel.mp3", true);
    Audio::get()->pauseEffect(loopSound);
    loopPaused = true;
  };
  towel.onMiss = [this] { Stop(loopSound); };
}

void BathLevel::BuildCareHalf() {
  // The puppy sits 140 lower than in the tub.
  constexpr float dy = 140;
  AddPicture("bgForBabyCare.png", {384, 512});
  AddPicture("tail_puppyChar.png", {478, 429 - dy});
  AddPicture("body_puppyChar.png", {391, 374 - dy});
  AddPicture("face_puppyChar.png", {392, 614 - dy});
  dirtyDiaper = AddPicture("diaperdirty.png", {391, 194});
  smell = AddParticles("GreenDust_Particle 2.plist", {397, 160}, -1);
  smell->setScale(0.8f);
  leg = AddPicture("leg_puppyChar.png", {389, 370 - dy}, kLegZ);
  Node* blink = AddPicture("eye1_puppyChar.png", {393, 609 - dy});
  blink->setVisible(false);
  blink->runAction(repeatForever(seq(delay(1.5), show(), delay(1.0), hide())));
  expression = AddPicture("exp1_puppyChar.png", {398, 605 - dy});
  AddPicture("nose_puppyChar.png", {397, 608 - dy});

  BuildBlankSlot();
  powder.button = AddPicture("1_powder.png", tray::kOffTray);
  powder.inHand = AddPicture("2_powder.png", tray::kHandBuilt);
  powder.hint = 2;
  powderTarget = AddPicture("round-indicator_quor.png", {400, 591});
  powderTarget->setVisible(false);
  powderDust = AddParticles("powderDust.plist", {33.799271f, 188.986023f}, -1, 0, powder.inHand);
  powderDust->setVisible(false);

  cleanDiaper.button = AddPicture("4_btn_sleeping.png", tray::kOffTray);
  cleanDiaper.inHand = AddPicture("diaper_clean.png", tray::kOffTray);
  cleanDiaper.ready = 2;
  cleanDiaper.held = 3;
  cleanDiaper.parking = 200;
  cleanDiaper.hint = 3;
  diaperTarget = AddPicture("round-indicator_quor.png", {326, 268});
  diaperTarget->setVisible(false);

  comb.button = AddPicture("1_Comb.png", tray::kOffTray);
  comb.inHand = AddPicture("2_Comb.png", tray::kHandBuilt);
  comb.hint = 2;
  comb.usesBar = true;
  comb.onPickUp = [this] {
    loopSound = Play("brush_comb_hair1.mp3", true);
    Audio::get()->pauseEffect(loopSound);
    loopPaused = true;
  };
  comb.onMiss = [this] { Stop(loopSound); };

  pacifier.button = AddPicture("2_btn_sleeping.png", tray::kOffTray);
  pacifier.inHand = AddPicture("2_pacifier.png", tray::kOffTray);
  pacifier.hint = 4;
  pacifierTarget = AddPicture("round-indicator_quor.png", {392, 323});
  pacifierTarget->setVisible(false);

  toyButton = AddPicture("1_btn_toy.png", tray::kOffTray);
  toy = AddPicture("1_toy.png", {384, 512});
  toy->setVisible(false);
  doneButton = AddPicture("done.png", kAboveScreen);
  doneButton->runAction(repeatForever(seq(scaleTo(0.5, 1.1f), scaleTo(0.5, 1.0f))));
}

// ---- the tray, step by step --------------------------------------------------------------------

void BathLevel::BuildSteps() {
  toolComes = {
      {.step = 1,
       .hint = Hint::hand(1),
       .extra =
           [this] {
             Stop(waterSound);
             puppy->runAction(scaleTo(0.1, 1));
             After(0.2f, [this] {
               Play("splash_on_water.mp3");
               splash->setVisible(true);
             });
             shampoo.button->runAction(
                 seq(slide(1.0, tray::kSlot), call([this] { splash->setVisible(false); })));
           }},
      {.step = 2, .button = shower.button, .hint = Hint::hand(1)},
      {.step = 3, .button = towel.button, .hint = Hint::hand(1)},
      {.step = 4, .ends = true},
      {.step = 5, .button = powder.button, .hint = Hint::hand(2)},
      // No tool: the arrow shows the dirty diaper, which can be taken off 1.1 s later.
      {.step = 6,
       .hint = Hint::arrow(2),
       .extra = [this] { After(1.1f, [this] { powder.state = 4; }); },
       .plateSound = false},
      {.step = 7, .button = cleanDiaper.button, .hint = Hint::hand(3)},
      {.step = 8,
       .button = comb.button,
       .hint = Hint::hand(2),
       .extra = [this] { blankSlot->runAction(slide(1.0, tray::kSlot)); }},
      {.step = 9, .button = pacifier.button, .hint = Hint::hand(4)},
      {.step = 10, .button = toyButton, .hint = Hint::arrow(3)},
  };
  toolBacks = {
      {.step = 2, .button = soap.inHand, .barLeaves = true},
      {.step = 3, .button = shower.button, .barLeaves = true},
      {.step = 4, .button = towel.button, .barLeaves = true},
      {.step = 6, .button = powder.button},
      // The clean diaper stays on the puppy, so its blank slot was still showing.
      {.step = 8,
       .extra = [this] { blankSlot->runAction(seq(slide(1.0, tray::kOffTray), hide())); }},
      {.step = 9, .button = comb.button, .barLeaves = true},
      {.step = 10, .button = pacifier.button},
      {.step = 11,
       .button = toyButton,
       .extra = [this] { doneButton->runAction(slide(1.0, kAboveScreen)); },
       .then = ToolBackStep::End},
  };
}

void BathLevel::Face(const char* picture, float after) {
  std::string name = picture;
  if (after <= 0) {
    expression->setTexture(name);
    return;
  }
  Sprite* e = expression;
  expression->runAction(seq(delay(after), call([e, name] { e->setTexture(name); })));
}

void BathLevel::TouchBegan() {
  if (TouchNextButton()) return;
  if (babyCareView == 2) {
    TryPickUp(powder) || TakeOffDirtyDiaper() || TryPickUp(cleanDiaper) || TryPickUp(comb) ||
        TryPickUp(pacifier) || PlayWithToy() || TouchDone();
    return;
  }
  TurnTap() || TryPickUp(shampoo) || TryPickUp(soap) || TryPickUp(shower) || TryPickUp(towel);
}

void BathLevel::TouchMoved() {
  if (babyCareView == 2) {
    if (Drag(powder)) PowderOn();
    if (cleanDiaper.state == cleanDiaper.held) {
      cleanDiaper.inHand->setLocalZOrder(kLegZ + 1);
      if (Drag(cleanDiaper)) CleanDiaperOn();
    }
    if (Drag(comb)) CombHead();
    if (Drag(pacifier)) GivePacifier();
    return;
  }
  if (Drag(shampoo)) ShampooOnHead();
  if (Drag(soap)) RubSoap();
  if (Drag(shower)) Rinse();
  if (Drag(towel)) Dry();
}

void BathLevel::TouchEnded() {
  for (Tool* t : {&shampoo, &soap, &shower, &towel, &powder, &cleanDiaper, &comb, &pacifier})
    if (t->inHand) MissedDrop(*t);
}

// ---- bath half ---------------------------------------------------------------------------------

bool BathLevel::TouchNextButton() {
  if (!TouchIsOn(nextButton)) return false;
  Play("toolPickUp.mp3");
  if (babyCareView != 1) return false;
  babyCareView = 2;
  Director::get()->replaceScene(createScene());
  return true;
}

bool BathLevel::TurnTap() {
  if (tapTurned != 0 || !TouchIsOn(tap)) return false;
  tapTurned = 1;
  Play("toolPickUp.mp3");
  ArrowHide(1);
  tap->runAction(rotateBy(2.0, 360));
  tapStream->runAction(
      seq(delay(2.0), show(), call([this] { waterSound = Play("shower.mp3", true); })));
  tubWater->runAction(seq(delay(2.0), scaleTo(5.0, 1)));
  After(7.0f, [this] {
    tapStream->setVisible(false);
    Stop(waterSound);
  });
  stepNumber = 1;
  ScheduleToolCome(7.2f);
  return true;
}

void BathLevel::ShampooOnHead() {
  if (!Touches(shampoo.inHand, shampooTarget)) return;
  shampoo.state = 2;
  Node* bottle = shampoo.inHand;
  bottle->setPosition({499, 734});
  auto squeeze = [] { return seq(scaleTo(0.5, 0.9f), scaleTo(0.5, 1.0f)); };
  bottle->runAction(seq(rotateTo(0.5, -45), squeeze(), call([this] {
                          Play("drop copy.mp3");
                          shampooFoam->runAction(scaleTo(1.0, 1));
                        }),
                        squeeze(), call([] { Play("drop copy.mp3"); }), rotateTo(0.5, 0),
                        slide(0.5, toolHome), hide(), call([this] {
                          shampoo.button->setVisible(true);
                          blankSlot->setVisible(false);
                        })));
  // The shampoo leaves and the soap hand comes, both while the bottle is still squeezing.
  shampoo.button->runAction(seq(delay(4.5), slide(1.0, tray::kOffTray)));
  PlayAfter(4.4f, "plate_Come.mp3");
  PlayAfter(5.6f, "plate_Come.mp3");
  soap.inHand->runAction(
      seq(delay(5.5), slide(1.0, tray::kSlot), call([this] { soap.state = soap.ready; })));
  HandOneWay(1, 6.5f);
}

void BathLevel::RubSoap() {
  Node* hand = soap.inHand;
  for (Node* b : bubbles) {
    if (b->opacity() > 240 || !Touches(hand, b)) continue;
    if (Paced(0.42f)) rubbingSound = Play("Oskel_soap_rubbing.mp3");
    soapFoam->setVisible(true);
    b->setOpacity(static_cast<uint8_t>(b->opacity() + 1));
    AddToBar(kSoapPerMove);
    if (b->opacity() >= 240) b->setOpacity(255);
  }
  if (Touches(hand, shampooFoam) && shampooFoam->opacity() > 10) {
    shampooFoam->setOpacity(static_cast<uint8_t>(shampooFoam->opacity() - 2));
    dirt->setOpacity(static_cast<uint8_t>(std::max(0, dirt->opacity() - 2)));
  }
  if (bar->percentage() < 97) return;
  bar->setPercentage(100);
  soap.state = 3;
  soapFoam->setVisible(false);
  StopPacing();
  Stop(rubbingSound);
  GenralParticleLarge(kRewardOnHead);
  SchedulePraise(0);
  ReturnHome(soap);
  stepNumber = 2;
  ScheduleToolBack(1.0f);
}

void BathLevel::Rinse() {
  if (Touches(shower.inHand, showerWater) && showerWater->opacity() <= 244) {
    showerWater->setOpacity(static_cast<uint8_t>(showerWater->opacity() + 1));
    AddToBar(kRubPerMove);
    if (showerWater->opacity() > 244) {
      showerWater->setOpacity(255);
      bar->setPercentage(100);
      shampooFoam->setOpacity(0);
      dirt->setVisible(false);
    }
  }
  for (Node* b : bubbles)
    if (b->opacity() > 10 && Touches(shower.inHand, b))
      b->setOpacity(static_cast<uint8_t>(b->opacity() - 4));
  // Only the water reaching full opacity sets the bar to exactly 100.
  if (bar->percentage() != 100) return;
  shower.state = 2;
  for (Node* b : bubbles) b->setOpacity(0);
  GenralParticleLarge(kRewardOnHead);
  SchedulePraise(0);
  Stop(showerSound);
  ReturnHome(shower);
  Face("exp2_puppyChar.png");
  Face("exp1_puppyChar.png", 2.0f);
  stepNumber = 3;
  ScheduleToolBack(1.0f);
}

void BathLevel::Dry() {
  if (Touches(towel.inHand, showerWater) && showerWater->opacity() > 10) {
    if (loopPaused) Audio::get()->resumeEffect(loopSound);
    loopPaused = false;
    showerWater->setOpacity(static_cast<uint8_t>(showerWater->opacity() - 1));
    AddToBar(kRubPerMove);
    if (showerWater->opacity() <= 10) showerWater->setOpacity(0);
  }
  if (bar->percentage() < 96) return;
  bar->setPercentage(100);
  towel.state = 2;
  GenralParticleLarge(kRewardOnHead);
  SchedulePraise(0);
  Stop(loopSound);
  ReturnHome(towel);
  showerWater->setOpacity(0);
  Face("exp2_puppyChar.png");
  Face("exp1_puppyChar.png", 2.0f);
  stepNumber = 4;
  ScheduleToolBack(1.0f);
}

void BathLevel::HandOver() {
  if (babyCareView == 1) {
    nextButton->setPosition(kNextShown);
    return;
  }
  MiniGameLayer::HandOver();
}

// ---- care half ---------------------------------------------------------------------------------

void BathLevel::PowderOn() {
  if (!Touches(powder.inHand, powderTarget)) return;
  powder.state = 2;
  runAction(seq(delay(0.5), call([this] {
                  powderSound = Play("powder.mp3", true);
                  powderDust->setVisible(true);
                }),
                delay(4.0), call([this] {
                  Stop(powderSound);
                  powderDust->setVisible(false);
                  GenralParticleLarge({400, 379});
                  powder.state = 3;
                })));
  // Over the head, down the body and back, puffing.
  Node* p = powder.inHand;
  p->setPosition({496, 711});
  p->runAction(seq(rotateTo(0.5, -135), moveTo(1.0, {521, 512}), moveTo(1.0, {304, 380}),
                   moveTo(1.0, {497, 300}), moveTo(1.0, {287, 215}), rotateTo(0.5, 0),
                   slide(0.5, toolHome), hide(), call([this] {
                     powder.button->setVisible(true);
                     blankSlot->setVisible(false);
                   })));
  SchedulePraise(5.0f);
  Face("exp2_puppyChar.png", 5.0f);
  Face("exp1_puppyChar.png", 7.0f);
  stepNumber = 6;
  ScheduleToolBack(6.0f);
}

bool BathLevel::TakeOffDirtyDiaper() {
  if (cleanDiaper.state != 0 || powder.state != 4 || !TouchIsOn(dirtyDiaper)) return false;
  cleanDiaper.state = 1;
  After(1.0f, [this] { cleanDiaper.state = cleanDiaper.ready; });
  ArrowHide(1);
  Play("toolPickUp.mp3");
  dirtyDiaper->setLocalZOrder(kLegZ + 1);
  for (Node* n : {dirtyDiaper, static_cast<Node*>(smell)})
    n->runAction(seq(together(moveTo(3.0, {509, -1200}), rotateTo(3.0, 360)), hide()));
  stepNumber = 7;
  ScheduleToolCome(1.0f);
  return true;
}

void BathLevel::CleanDiaperOn() {
  if (!Touches(cleanDiaper.inHand, diaperTarget)) return;
  cleanDiaper.state = 4;
  cleanDiaper.inHand->setPosition({391, 194});
  GenralParticleLarge({391, 194});
  cleanDiaper.inHand->setLocalZOrder(kLegZ - 1);  // it stays on, under the leg
  Face("exp2_puppyChar.png");
  Face("exp1_puppyChar.png", 2.0f);
  SchedulePraise(0);
  stepNumber = 8;
  ScheduleToolBack(1.0f);
}

void BathLevel::CombHead() {
  // The hidden target's opacity counts the strokes.
  if (Touches(comb.inHand, powderTarget) && powderTarget->opacity() > 10) {
    if (loopPaused) Audio::get()->resumeEffect(loopSound);
    loopPaused = false;
    powderTarget->setOpacity(static_cast<uint8_t>(powderTarget->opacity() - 1));
    AddToBar(kRubPerMove);
    if (powderTarget->opacity() <= 10) powderTarget->setOpacity(0);
  }
  if (bar->percentage() < 96) return;
  bar->setPercentage(100);
  comb.state = 2;
  Stop(loopSound);
  GenralParticleLarge({392, 583});
  SchedulePraise(0.1f);
  ReturnHome(comb);
  Face("exp2_puppyChar.png");
  Face("exp1_puppyChar.png", 2.0f);
  stepNumber = 9;
  ScheduleToolBack(1.0f);
}

void BathLevel::GivePacifier() {
  if (!Touches(pacifier.inHand, pacifierTarget)) return;
  pacifier.state = 2;
  suckingSound = Play("baby_suck_milk.mp3", true);
  pacifier.inHand->setPosition({393, 325});
  pacifier.inHand->runAction(seq(delay(5.0), slide(0.5, toolHome), hide()));
  pacifier.button->runAction(seq(delay(5.5), show()));
  blankSlot->runAction(seq(delay(5.5), hide()));
  After(5.0f, [this] { GenralParticleLarge({392, 323}); });
  SchedulePraise(5.0f);
  Sprite* e = expression;
  expression->runAction(seq(delay(5.0), call([this, e] {
                              Stop(suckingSound);
                              e->setTexture("exp2_puppyChar.png");
                            }),
                            delay(2.0), call([e] { e->setTexture("exp1_puppyChar.png"); })));
  stepNumber = 10;
  ScheduleToolBack(6.0f);
}

bool BathLevel::PlayWithToy() {
  if (toysDone != 0 || !TouchIsOn(toyButton) || !Paced(1.0f)) return false;
  ArrowHide(1);
  Play("toolPickUp.mp3");
  ++toysShown;
  toy->setVisible(true);
  SchedulePraise(0);
  doneButton->runAction(moveTo(1.0, {320, 951}));
  ArrowCome(3, 1, 0);
  const ToyShow& t = kToys[toysShown - 1];
  toy->setTexture(t.picture);
  toy->setPosition(t.at);
  GenralParticleLarge(t.burst);
  if (toysShown == 5) toysShown = 0;  // the next toy starts the cycle again
  return true;
}

bool BathLevel::TouchDone() {
  // Once is enough: a second press while the button leaves would send the tray off again.
  if (toysDone != 0 || toysShown <= 0 || !TouchIsOn(doneButton)) return false;
  toysDone = 1;
  toysShown = 6;
  ArrowHide(1);
  stepNumber = 11;
  ScheduleToolBack(0);
  return true;
}
