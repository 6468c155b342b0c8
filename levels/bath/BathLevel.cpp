#include "levels/bath/BathLevel.h"

#include <string>

#include "app/Globals.h"
#include "engine/core/Action.h"
#include "engine/media/Audio.h"
#include "engine/media/Sprite.h"
#include "levels/bath/CareView.h"
#include "levels/bath/TubView.h"

using namespace eng;
using namespace eng::act;

namespace {

// ---- what this level's kit looks like -----------------------------------------------------
KitStyle bathStyle() {
  KitStyle s;
  // The keys are the numbers used by the tools' hint fields and by Hint::hand(); each pair is
  // where the hand starts and where it points.
  s.hints = {{1, {{667, 54}, {431, 677}}},   // tray to the head: shampoo, soap, shower, towel
             {2, {{667, 54}, {418, 558}}},   // powder and comb
             {3, {{667, 54}, {430, 164}}},   // clean diaper
             {4, {{667, 54}, {428, 290}}}};  // pacifier
  // These keys are used by Hint::arrow(), by the first showArrow() in init() and by
  // kToys.arrowType, so renumbering one means changing all of them.
  s.arrows = {{1, {686, 455}},   // the tap
              {2, {433, 163}},   // the dirty diaper
              {3, {674, 55}}};   // the tray (the toy button)
  s.largeBurst = "All_tool_final_pa.plist";
  s.levelNumber = 5;
  return s;
}

constexpr Vec2 kAboveScreen{317, 1200};

}  // namespace

std::unique_ptr<Scene> BathLevel::createScene() {
  if (shared::bathView == shared::BathView::Care) return Scene::build<CareView>();
  return Scene::build<TubView>();
}

bool BathLevel::init() {
  style_ = bathStyle();
  buildCoinPanel();
  Audio::get()->preloadEffect("shower.mp3");
  buildView();
  buildProgressBar();
  buildKitPictures();
  // Parked above the layout until the tub is done, and hidden there: a tall banner squashes
  // the layer enough to bring that place on screen.
  nextButton_ = addPicture("next.png", kAboveScreen);
  nextButton_->setVisible(false);
  applyViewScale();
  buildSteps();
  startView();
  registerListeners();
  return true;
}

void BathLevel::face(const char* picture, float after) {
  // The delayed change runs after this call has returned, so it carries its own copy of the name.
  std::string name = picture;
  if (after <= 0) {
    expression_->setTexture(name);
    return;
  }
  // Two calls together make a passing look: exp2 at once and exp1 after 2.0 s shows exp2 for two
  // seconds.
  Sprite* e = expression_;
  expression_->runAction(seq(delay(after), call([e, name] { e->setTexture(name); })));
}
