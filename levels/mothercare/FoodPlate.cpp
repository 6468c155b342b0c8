#include "levels/mothercare/FoodPlate.h"

#include <cstdio>

#include "engine/core/Action.h"
#include "engine/core/Node.h"
#include "engine/media/Audio.h"
#include "engine/media/Sprite.h"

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

// One item's flight, `wait` seconds after the plate was touched: it leaps up and spins twice
// while it travels and grows (or shrinks) to `scale`, in front of the mother.
ActionPtr flight(Node* n, double wait, Vec2 to, float scale) {
  return seq(delay(wait), together(call([n] {
                                     Audio::get()->playEffect("button_press.mp3");
                                     n->setLocalZOrder(10);
                                   }),
                                   jumpBy(0.5, {0, 0}, 200, 1), rotateTo(0.5, 720),
                                   moveTo(0.5, to), scaleTo(0.5, scale)));
}

double flightWait(int k) { return 0.5 * k; }

std::string numbered(const std::string& pattern, int k) {
  char buf[64];
  std::snprintf(buf, sizeof buf, pattern.c_str(), k);
  return buf;
}
}  // namespace

void FoodPlate::setPictures(Node* button, Sprite* const* items, Node* const* inHand,
                            std::string pattern) {
  button_ = button;
  pattern_ = std::move(pattern);
  for (int k = 1; k <= kItems; ++k) {
    items_[k] = items[k];
    Tool& t = tools_[k];
    t.button = items[k];
    t.inHand = inHand[k];
    t.ready = kItemsReady;
    t.held = kItemInHand;
    t.hint = 2;
  }
  setState(kButtonReady);
}

void FoodPlate::setState(int s) {
  state_ = s;
  for (int k = 1; k <= kItems; ++k) tools_[k].state = s;
}

bool FoodPlate::canTake(int k) const {
  return state_ == kItemsReady && landed_[k] && items_[k]->opacity() == kWhole;
}

void FoodPlate::open() {
  setState(kOpening);
  button_->setOpacity(kDimmed);
  for (int k = 1; k <= kItems; ++k) {
    Node* n = items_[k];
    n->runAction(seq(flight(n, flightWait(k), kPlace[k], kOnPlate), call([this, k] {
                       landed_[k] = true;
                       pulse(k);
                     })));
  }
}

void FoodPlate::pulse(int k) {
  items_[k]->runAction(repeatForever(seq(scaleTo(1.0, kPulseLow), scaleTo(1.0, kOnPlate))));
}

void FoodPlate::take(int k) {
  chosen_ = k;
  setState(kItemInHand);
  Sprite* n = items_[k];
  n->setTexture(kBlankTile);
  n->setOpacity(kDimmed);
  n->stopAllActions();
}

bool FoodPlate::eatChosen() {
  setState(kEating);
  ++eaten_;
  // Once she has eaten from the plate the child knows the way: no more hints after a miss.
  for (int k = 1; k <= kItems; ++k) tools_[k].hint = 0;
  if (eaten_ < kItems) return false;
  eaten_ = kItems + 1;  // done: nothing more to eat
  return true;
}

void FoodPlate::putBack() {
  int k = chosen_;
  setState(kItemsReady);
  Sprite* n = items_[k];
  std::string whole = numbered(pattern_, k);
  // The item is back on its place when the picture in hand gets there.
  n->runAction(seq(delay(0.5), call([this, n, k, whole] {
                     n->setTexture(whole);
                     n->setOpacity(kWhole);
                     pulse(k);
                   })));
}

void FoodPlate::flyBack() {
  for (int k = 1; k <= kItems; ++k) {
    Node* n = items_[k];
    n->stopAllActions();
    landed_[k] = false;
    n->runAction(flight(n, flightWait(k), tray::kSlot, 0));
  }
}
