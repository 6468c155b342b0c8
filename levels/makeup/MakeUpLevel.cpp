#include "levels/makeup/MakeUpLevel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/media/Sprite.h"
#include "kit/Moves.h"
#include "kit/Names.h"

using namespace eng;
using namespace eng::act;

namespace {
using M = MakeUpLevel;

// What differs in this level, in design points.
struct LayerLook {
  const char* name;  // names the layer's timed lock
  const char* atStart;
  const char* pattern;  // the picture of swatch n, %d = n
  Vec2 sparkles[2];
  bool largeBurst;  // one large burst at the first point instead of two sparkle rings
};
constexpr LayerLook kLayer[M::kLayers] = {
    {"eye colour", "1_eyeballUse.png", "%d_eyeballUse.png", {{292, 672}, {445, 712}}, false},
    {"eyelashes", "1_eyeLash.png", "%d_eyeLash.png", {{275, 725}, {443, 762}}, false},
    {"eye shadow", "1_eyeShadowUse.png", "%d_eyeShadowUse.png", {{275, 725}, {443, 762}}, false},
    {"lipstick", "7_lipsStick.png", "%d_lipsStick.png", {{434, 590}, {}}, true},
    {"blush", "1_blushUse.png", "%d_blushUse.png", {{254, 589}, {488, 646}}, false},
};

// Button k opens the swatches of one panel file; the files are paired with the face layers
// as the stored pictures and the players' scripts have them (the "blush" panel's swatches
// change the eyelashes), and the pack draws each swatch as what it changes.
struct ButtonLook {
  const char* swatches;  // %d = n
  int layer;
  float x;
  float wait;
};
constexpr ButtonLook kButton[M::kButtons] = {
    {"%d_eyelancePanel.png", M::kEyeColour, 86, 0.5f},
    {"%d_eyeShadowPanel.png", M::kBlush, 238, 1.0f},
    {"%d_eyelashPanel.png", M::kEyeShadow, 383, 1.5f},
    {"%d_blushPanel.png", M::kEyelashes, 529, 2.0f},
    {"%d_lipsticPanel.png", M::kLipstick, 679, 2.5f},
};
// The order the swatches are built in (the panels by file).
constexpr int kSwatchBuildOrder[M::kButtons] = {0, 3, 4, 2, 1};

constexpr Vec2 kButtonsBuilt{-384, -512};
constexpr float kButtonsY = 73;
constexpr float kButtonScale = 0.9f, kButtonPulse = 0.8f;
constexpr float kSwatchScale = 0.8f;
constexpr Vec2 kSwatchesBuilt{2000, 2000};
// The right-hand column, bottom to top.
const std::vector<Vec2> kColumn = {{688, 220}, {688, 339}, {688, 456},
                                   {688, 569}, {688, 685}, {688, 802}};
// The body breathes: a little smaller and back, 1.5 s each way.
constexpr float kBreathIn = 0.99f;
constexpr double kBreath = 1.5;
// A full make-over is cheered a moment after its last sparkles.
constexpr float kCheerAfter = 1.0f;

using names::numbered;

int buttonOf(int layer) {
  for (int k = 0; k < M::kButtons; ++k)
    if (kButton[k].layer == layer) return k;
  return 0;
}
}  // namespace

std::unique_ptr<Scene> MakeUpLevel::createScene() { return Scene::build<MakeUpLevel>(); }

Node* MakeUpLevel::swatch(int layer, int n) const {
  return choicePanel_.categories[buttonOf(layer)].choices[n - 1];
}

bool MakeUpLevel::layerBusy(int layer) const { return isLocked(kLayer[layer].name); }

bool MakeUpLevel::init() {
  style_.levelNumber = 2;
  style_.hints = {{1, {{434, 138}, {425, 645}}}};  // never shown in this level
  buildCoinPanel();
  buildMother();
  buildPanel();
  buildKitPictures();
  applyViewScale();
  flyInButtons();
  // Free play: the way on is open from the start.
  handOver();
  registerListeners();
  return true;
}

// ---- layout ------------------------------------------------------------------------------

void MakeUpLevel::buildMother() {
  addPicture("bg_makeup.png", {384, 512});
  addPicture("eye.png", {253, 293});
  face_[kEyeColour] = addPicture(kLayer[kEyeColour].atStart, {251, 289});
  body_ = addPicture("body.png", {256, 292});
  body_->runAction(moves::pulse(kBreathIn, 1.0f, kBreath));
  face_[kEyelashes] = addPicture(kLayer[kEyelashes].atStart, {286.596985f, 640.369629f}, 0, body_);
  // No blinking in this level: the closed eyes are there but never shown.
  addPicture("eyeclose.png", {286.595642f, 639.466553f}, 0, body_)->setVisible(false);
  addPicture("8_lipsStick.png", {256, 292});
  buildProgressBar();  // built as in every level, never shown here
  face_[kBlush] = addPicture(kLayer[kBlush].atStart, {256, 292});
  face_[kEyeShadow] = addPicture(kLayer[kEyeShadow].atStart, {256, 292});
  face_[kLipstick] = addPicture(kLayer[kLipstick].atStart, {256, 292});
}

void MakeUpLevel::buildPanel() {
  choicePanel_.column = kColumn;
  for (int k = 0; k < kButtons; ++k) {
    buttons_[k] = addPicture(numbered("makeUpPanelBtn_%d.png", k + 1), kButtonsBuilt);
    buttons_[k]->setScale(0);
    int layer = kButton[k].layer;
    choicePanel_.categories.push_back({.name = kLayer[layer].name,
                                       .button = buttons_[k],
                                       .choices = {},
                                       .choose = [this, layer](int n) { changeLayer(layer, n); }});
  }
  for (int k : kSwatchBuildOrder)
    for (int n = 1; n <= kSwatches; ++n) {
      Sprite* s = addPicture(numbered(kButton[k].swatches, n), kSwatchesBuilt);
      s->setScale(kSwatchScale);
      choicePanel_.categories[k].choices.push_back(s);
    }
}

// ---- the buttons fly in as the level opens -----------------------------------------------

void MakeUpLevel::flyInButtons() {
  for (int k = 0; k < kButtons; ++k)
    moves::fly(buttons_[k], {.to = {kButton[k].x, kButtonsY},
                             .scale = kButtonScale,
                             .wait = kButton[k].wait,
                             .pulse = moves::Flight::Pulse{kButtonPulse, kButtonScale}});
}

// ---- touches: a button shows its swatches (even while it flies in), a swatch is applied --

void MakeUpLevel::touchBegan() { pickFromPanel(); }

// The panel has locked the layer for a second.
void MakeUpLevel::changeLayer(int layer, int n) {
  face_[layer]->setTexture(numbered(kLayer[layer].pattern, n));
  sparkle(layer);
  schedulePraise(0);
  play("magical_stars.mp3");
  used_[layer] = kUsed;
  countMakeOver();
}

void MakeUpLevel::sparkle(int layer) {
  const LayerLook& look = kLayer[layer];
  if (look.largeBurst) {
    largeBurstAt(look.sparkles[0]);
    return;
  }
  roundBurstAt(look.sparkles[0]);
  roundBurstAt(look.sparkles[1]);
}

// Each layer changed since the last full make-over makes one more; all five are cheered, and
// the marks start over for the next one.
void MakeUpLevel::countMakeOver() {
  if (!std::all_of(std::begin(used_), std::end(used_), [](int u) { return u == kUsed; })) return;
  std::fill(std::begin(used_), std::end(used_), kCounted);
  scheduleCelebration(kCheerAfter);
}
