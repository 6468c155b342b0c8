#pragma once
#include <map>
#include <string>

#include "engine/core/Geometry.h"
#include "kit/HintPath.h"

// What differs between levels in the kit. A level fills one in before it builds.
struct KitStyle {
  std::map<int, HintPath> hints;    // the types of showHintHand
  std::map<int, eng::Vec2> arrows;  // the types of showArrow (where arrow 1 hops)
  std::string largeBurst = "All_tool_final_pa.plist";
  std::string ringPicture = "round-indicator_quor.png";
  int burstZ = 0;        // z-order of the three bursts
  int endBurstZ = 0;     // z-order of the celebration
  float arrowGlobalZ = 0;
  const char* praiseLog = nullptr;  // a debug line written before each praise voice
  // bringTool's "plate_Come.mp3" comes this long after the call.
  float plateComeDelay = 0.6f;
  // Hand-over at the end: the chain number written to the level counter before the coin
  // panel's next button comes up. A level with another ending overrides handOver().
  int levelNumber = 0;
  // Touch-lock levels shut touches out with one lock instead of parking values: a pick-up sets
  // it, unlockTouches clears it this long after each bringTool and after a missed drop.
  // Such a level starts locked (registerListeners sets the lock): the first unlock comes
  // unlockAfterBringTool after the first bringTool, once the first tool has settled, so a tool
  // cannot be taken while it still slides in. Give every step that brings a tool a row in the
  // bringTool table, or the lock is never cleared.
  bool touchLock = false;
  float unlockAfterBringTool = 0;
  float unlockAfterRelease = 0.6f;
  // A touch-lock level: unlocked `afterBringTool` after each bringTool and 0.6 s after a miss.
  void lockTouches(float afterBringTool) {
    touchLock = true;
    unlockAfterBringTool = afterBringTool;
  }
};
