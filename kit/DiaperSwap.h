#pragma once
// Off with the dirty diaper, on with a clean one. A tap sends the dirty diaper and its smell
// flying off over the leg (3 s, turning once); a second later the clean diaper can be taken
// from the tray. Put on the hidden diaper ring it stays where the dirty one was, under the leg,
// with a burst, a 2 s smile and the praise voice. The level says when the tap counts (the step
// before is over), moves its step on and brings and sends the tray.
#include "engine/core/Geometry.h"
#include "kit/MiniGameLayer.h"

class DiaperSwap {
 public:
  // The clean diaper's states.
  static constexpr int kWaiting = 0;  // the dirty diaper is still on
  static constexpr int kThrown = 1;   // the dirty one flies off
  static constexpr int kReady = 2;    // the clean one can be taken from the tray
  static constexpr int kHeld = 3;
  static constexpr int kOn = 4;
  static constexpr int kParked = 200;  // flying home after a miss

  explicit DiaperSwap(MiniGameLayer& host) : host_(host) {}

  // The dirty diaper and its smell, where they belong in the drawing order (before the leg).
  void buildDirtyDiaper(eng::Vec2 at, eng::Vec2 smellAt);
  // The clean diaper's tray button and in-hand picture (off the tray) and the hidden ring it
  // must reach; `hint` is the hint-hand type shown again after a miss.
  void buildCleanDiaper(eng::Vec2 ringAt, int hint);
  // The leg the diapers pass in front of and under (read at the moment), and the face.
  void setUp(eng::Node* leg, eng::Sprite* face) {
    leg_ = leg;
    face_ = face;
  }

  // Touch began: true when the touch was on the dirty diaper while it is on.
  bool takeOffOnTap();
  // Touch moved: the clean diaper follows the finger in front of the leg; true when it reached
  // the ring and is on.
  bool putOnOnContact();
  // The clean diaper stays on the puppy, so its blank slot leaves the tray by itself.
  void sendBlankSlotAway();

  Tool& cleanDiaper() { return clean_; }
  const Tool& cleanDiaper() const { return clean_; }
  eng::Node* dirtyDiaper() const { return dirty_; }
  eng::ParticleSystem* smell() const { return smell_; }
  eng::Node* ring() const { return ring_; }

 private:
  MiniGameLayer& host_;
  Tool clean_;
  eng::Node* dirty_ = nullptr;
  eng::ParticleSystem* smell_ = nullptr;
  eng::Node* ring_ = nullptr;
  eng::Node* leg_ = nullptr;
  eng::Sprite* face_ = nullptr;
  eng::Vec2 dirtyAt_;
};
