/*
 * Builds every picture of the pop-up once, hidden by a layer scale of zero, and then changes only
 * scales, opacities and the meter's position. Each stroke on a dirty foot fades that foot and
 * moves the pointer; the level calls soakOil after it, and oilSoakedIn once all the feet are done.
 * A foot's opacity is the record of its dirt, so fading a foot for another reason would count as
 * cleaning it.
 */
#include "levels/mothercare/FootMassagePopUp.h"


#include "engine/core/Action.h"
#include "engine/media/Sprite.h"
#include "kit/MiniGameLayer.h"
#include "kit/Names.h"
#include "kit/Opacity.h"

using namespace eng;
using namespace eng::act;

namespace {
constexpr Vec2 kCentre{384, 512};
constexpr Vec2 kFootAt[FootMassagePopUp::kFeet + 1] = {{}, {383, 503}, {383, 506}, {388, 484}};
constexpr Vec2 kMeterStart{257, 735};
constexpr Vec2 kOilDropAt{391, 540};
// A foot is clean when its dirt is this faint: 245 strokes from fully dirty.
constexpr uint8_t kFaint = 10;
// Cleaning one foot moves the pointer 245 * 0.34 = 83.3, so three feet take it from x 257 to about
// 507.
constexpr float kMeterPerStroke = 0.34f;
}  // namespace

std::unique_ptr<FootMassagePopUp> FootMassagePopUp::create() {
  return std::make_unique<FootMassagePopUp>();
}

FootMassagePopUp::FootMassagePopUp() {
  setScale(0);
  addPicture("bg_footMassage.png", kCentre);
  addPicture("popup_footMassage.png", kCentre);
  for (int i = 1; i <= kFeet; ++i)
    feet_[i] = addPicture(names::numbered("%d_footMassage.png", i).c_str(), kFootAt[i]);
  pointer_ = addPicture("point_footMassage.png", kMeterStart);
  oilButton_ = addPicture("btn_footOil.png", tray::kOffTray);
  oilButton_->setVisible(false);
  blankSlot_ = addPicture("button_blank.png", tray::kSlot);
  blankSlot_->setVisible(false);
  oilDrop_ = addPicture("drope_quor.png", kOilDropAt);
  oilDrop_->setVisible(false);
  oilInHand_ = addPicture("1_footOil.png", tray::kHandBuilt);
  oilInHand_->setVisible(false);
  // The feather is its own button: the same picture waits in the tray and does the tickling.
  feather_ = addPicture("feather_footMassage.png", tray::kOffTray);
  feather_->setVisible(false);
}

Sprite* FootMassagePopUp::addPicture(const char* name, Vec2 p) {
  auto s = Sprite::create(name);
  s->setPosition(p);
  return addChild(std::move(s));
}

// Fully open two seconds after the call: one waiting, one scaling.
void FootMassagePopUp::open() { runAction(seq(delay(kOpenIn), scaleTo(kOpenIn, 1.0f))); }

void FootMassagePopUp::close() { runAction(seq(delay(kOpenIn), scaleTo(kOpenIn, 0.0f))); }

bool FootMassagePopUp::isClean(int i) const { return feet_[i]->opacity() <= kFaint; }

bool FootMassagePopUp::rubFoot(int i) {
  // Strokes on a clean foot end here, so they can't push the meter past its share.
  if (isClean(i)) return false;
  bool cleared = opacity::fadeStep(feet_[i], 1, kFaint);
  pointer_->setPositionX(pointer_->position().x + kMeterPerStroke);
  return cleared;
}

void FootMassagePopUp::soakOil() {
  // Stopping at kFaint keeps the byte from wrapping below zero; the faint rest stays until
  // oilSoakedIn.
  if (oilDrop_->opacity() > kFaint) oilDrop_->setOpacity(static_cast<uint8_t>(oilDrop_->opacity() - 1));
}

void FootMassagePopUp::oilSoakedIn() { oilDrop_->setOpacity(0); }
