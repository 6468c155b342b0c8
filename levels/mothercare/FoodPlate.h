#pragma once
// A plate of four things to eat. It comes into the tray as one button; touching the button
// opens the plate: the four items fly out to their places beside the mother and wait there,
// pulsing, to be taken one at a time and fed to her. The button and the four items share one
// tool state, so the plate is always in exactly one of the states below and taking one item
// puts the whole plate in hand. It must stay where it was built (the items point at its state).
#include <string>

#include "engine/core/Geometry.h"
#include "kit/MiniGameLayer.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

class FoodPlate {
 public:
  enum State {
    kButtonReady = 0,  // the button in the tray can be touched
    kOpening = 1,      // the items are flying out
    kItemsReady = 2,   // an item can be taken
    kItemInHand = 3,
    kEating = 4,       // an item is being eaten (or the plate is done)
  };
  static constexpr int kItems = 4;
  static constexpr float kOpenFor = 2.0f;  // from the touch on the button to kItemsReady

  FoodPlate() = default;
  FoodPlate(const FoodPlate&) = delete;
  FoodPlate& operator=(const FoodPlate&) = delete;

  // The pictures, made by the level: `pattern` names an item's plate picture by its number
  // ("%d_fruitPanel.png"); `items` and `inHand` are 1-based.
  void setPictures(eng::Node* button, eng::Sprite* const* items, eng::Node* const* inHand,
                   std::string pattern);

  int state() const { return plate_.state; }
  void setState(int s) { plate_.state = s; }
  eng::Node* button() const { return plate_.button; }
  eng::Sprite* item(int k) const { return items_[k]; }
  Tool& tool(int k) { return tools_[k]; }
  const Tool& tool(int k) const { return tools_[k]; }
  int chosen() const { return chosen_; }
  int eaten() const { return eaten_; }
  bool finished() const { return eaten_ > kItems; }
  bool hasLanded(int k) const { return landed_[k]; }

  // Can item k be taken now? Only a whole item that has landed on its place: an eaten one is a
  // dimmed blank tile, and one still flying in has no place to go back to yet.
  bool canTake(int k) const;

  // The button was touched: it stays in the tray, dimmed, and the items fly to their places
  // and pulse there.
  void open();
  // Item k has been picked up: a dimmed blank tile stays in its place.
  void take(int k);
  // The item in hand was eaten; true when it was the last one.
  bool eatChosen();
  // The item in hand was let go and flies back: its place fills again as it arrives (0.5 s).
  void putBack();
  // Has anything been eaten from this plate yet?
  bool started() const { return eaten_ > 0; }
  // The plate is done: the items fly back into the tray and vanish.
  void flyBack();

 private:
  void pulse(int k);

  Tool plate_;  // the button in the tray; the owner of the state the items share
  eng::Sprite* items_[kItems + 1] = {};
  Tool tools_[kItems + 1];
  bool landed_[kItems + 1] = {};
  std::string pattern_;
  int chosen_ = 0;
  int eaten_ = 0;
};
