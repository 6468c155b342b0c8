#pragma once
// The foot-massage pop-up: a full-screen layer over the mother-care scene that scales in from
// nothing after the music, holds the mother's feet with three layers of dirt on them, the
// tickle meter, its own tray (the oil bottle and the feather) and the drop of oil, and scales
// away again once the feet are clean. Its pictures are in its own space, which is the level's
// only while it is fully open: hit tests against them are made in world space.
#include <memory>

#include "engine/core/Node.h"

namespace eng {
class Sprite;
}

class FootMassagePopUp : public eng::Layer {
 public:
  static constexpr int kFeet = 3;
  static constexpr float kOpenIn = 1.0f;  // scaling in or out, after a wait of the same length

  static std::unique_ptr<FootMassagePopUp> create();
  FootMassagePopUp();

  eng::Sprite* foot(int i) const { return feet_[i]; }  // 1-based
  eng::Node* meterPointer() const { return pointer_; }
  eng::Node* oilButton() const { return oilButton_; }
  eng::Node* blankSlot() const { return blankSlot_; }
  eng::Node* oilDrop() const { return oilDrop_; }
  eng::Node* oilInHand() const { return oilInHand_; }
  eng::Node* feather() const { return feather_; }

  // Waits, then scales to fully open or back to nothing.
  void open();
  void close();

  // One stroke of the feather over foot i: a little dirt comes off and the meter creeps up.
  // True when this stroke rubbed the foot clean.
  bool rubFoot(int i);
  bool isClean(int i) const;
  // The oil soaks in as the feet are rubbed, and is gone when they are clean.
  void soakOil();
  void oilSoakedIn();

 private:
  eng::Sprite* addPicture(const char* name, eng::Vec2 p);

  eng::Sprite* feet_[kFeet + 1] = {};
  eng::Node* pointer_ = nullptr;
  eng::Node* oilButton_ = nullptr;
  eng::Node* blankSlot_ = nullptr;
  eng::Node* oilDrop_ = nullptr;
  eng::Node* oilInHand_ = nullptr;
  eng::Node* feather_ = nullptr;
};
