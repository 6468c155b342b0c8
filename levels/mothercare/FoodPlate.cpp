#include "levels/mothercare/FoodPlate.h"


#include "engine/core/Action.h"
#include "engine/core/Node.h"
#include "engine/media/Sprite.h"
#include "kit/Moves.h"
#include "kit/Names.h"

using namespace eng;
using namespace eng::act;

namespace {
// Where the items wait beside the mother, from the bottom of the screen up.
constexpr Vec2 kPlace[FoodPlate::kItems + 1] = {{}, {560, 944}, {655, 799}, {655, 635}, {560, 486}};
constexpr float kOnPlate = 0.9f;
constexpr float kPulseLow = 0.8f;
constexpr uint8_t kDimmed = 150;
constexpr uint8_t kWhole = 255;
constexpr const char* kBlankTile = "button_blank.png";

// Item k leaves 0.5 s after the one before it.
float flightWait(int k) { return 0.5f * k; }

}  // namespace

void FoodPlate::setPictures(Node* button, Sprite* const* items, Node* const* inHand,
                            std::string pattern) {
  plate_.button = button;
  pattern_ = std::move(pattern);
  for (int k = 1; k <= kItems; ++k) {
    items_[k] = items[k];
    Tool& t = tools_[k];
    t.shareStateWith(plate_);
    t.button = items[k];
    t.inHand = inHand[k];
    // While an item is in hand the plate itself fills the tray; no blank tile is needed there.
    t.blank = button;
    t.ready = kItemsReady;
    t.held = kItemInHand;
    t.hint = 2;
  }
  setState(kButtonReady);
}

bool FoodPlate::canTake(int k) const {
  return state() == kItemsReady && landed_[k] && items_[k]->opacity() == kWhole;
}

void FoodPlate::open() {
  setState(kOpening);
  plate_.button->setOpacity(kDimmed);
  for (int k = 1; k <= kItems; ++k) {
    moves::Flight f{.to = kPlace[k], .scale = kOnPlate, .wait = flightWait(k),
                    .pulse = moves::Flight::Pulse{kPulseLow, kOnPlate}};
    moves::fly(items_[k], f);
    items_[k]->runAction(seq(delay(f.wait + f.length), call([this, k] { landed_[k] = true; })));
  }
}

void FoodPlate::pulse(int k) { items_[k]->runAction(moves::pulse(kPulseLow, kOnPlate)); }

void FoodPlate::take(int k) {
  chosen_ = k;
  setState(kItemInHand);
  Sprite* n = items_[k];
  n->setVisible(true);
  n->setTexture(kBlankTile);
  n->setOpacity(kDimmed);
  n->stopAllActions();
}

bool FoodPlate::eatChosen() {
  setState(kEating);
  ++eaten_;
  if (eaten_ < kItems) return false;
  eaten_ = kItems + 1;  // done: nothing more to eat
  return true;
}

void FoodPlate::putBack() {
  int k = chosen_;
  setState(kItemsReady);
  Sprite* n = items_[k];
  std::string whole = names::numbered(pattern_.c_str(), k);
  // The item is back on its place when the picture in hand gets there.
  n->runAction(seq(delay(0.5), call([this, n, k, whole] {
                     n->setTexture(whole);
                     n->setOpacity(kWhole);
                     pulse(k);
                   })));
}

void FoodPlate::flyBack() {
  for (int k = 1; k <= kItems; ++k) {
    landed_[k] = false;
    moves::fly(items_[k], {.to = tray::kSlot, .scale = 0, .wait = flightWait(k)});
  }
}
