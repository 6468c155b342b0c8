#pragma once
#include <functional>

#include "engine/core/Geometry.h"
#include "kit/ToolState.h"

namespace eng {
class Node;
}  // namespace eng

// A tool of the tray: its button, the picture that follows the finger, and its state.
struct Tool {
  // The states every tool goes through; a level adds its own after kAtWork (as named
  // constants of its own, never bare numbers).
  static constexpr int kInTray = 0;       // can be picked up
  static constexpr int kInHand = 1;
  static constexpr int kAtWork = 2;       // reached its target: moves and the release leave it
  static constexpr int kFlyingHome = 100;  // a missed tool on its way back

  eng::Node* button = nullptr;  // null or the in-hand picture itself: a tool that is its own button
  eng::Node* inHand = nullptr;
  ToolState state = kInTray;  // several tools can share one: shareStateWith
  int ready = kInTray;        // the state in which the button can be picked up
  int held = kInHand;         // the state while it is in the child's hand
  int parking = kFlyingHome;  // while a missed tool flies home
  int hint = 0;        // showHintHand type restarted after a miss
  bool usesBar = false;
  bool placeAtButton = true;  // the in-hand picture starts on the button, else it waits for the finger
  bool hidesOnReturn = true;
  bool arrowOnTool = false;   // arrow 1 pointed at it: hidden on pick-up
  eng::Vec2 dragOffset = {};  // added to the finger (window units)
  // A hit box that follows the finger at its own offset while the tool is dragged (the tip of
  // an ear stick, a stethoscope's bell): test hitBox() against the target instead of inHand.
  eng::Node* tip = nullptr;
  eng::Vec2 tipOffset = {};
  const char* pickUpSound = "toolPickUp.mp3";
  const char* returnSound = "general_tools_back.mp3";  // on a missed drop; null: silent
  eng::Node* blank = nullptr;  // its own blank tray slot; null: the layer's
  std::function<void()> onPickUp = {}; // sounds that start with the tool in hand
  std::function<void()> onMiss = {}; // stop what the tool started
  // Set: a missed drop does this instead of the kit's return (no flight, sound, state change
  // or hint from the kit; under a touch lock the unlock is still scheduled).
  std::function<void()> missInstead = {};

  bool selfButton() const { return button == nullptr || button == inHand; }
  eng::Node* slotOf(eng::Node* layerBlank) const { return blank ? blank : layerBlank; }
  eng::Node* hitBox() const { return tip ? tip : inHand; }
  // This tool's state is from now on the owner's: one plate, four items.
  void shareStateWith(Tool& owner) { state.shareWith(owner.state); }
};
