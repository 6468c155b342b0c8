#pragma once
// The puppy's bedtime (chain number 9). The child gives the pacifier, plays with the toy until
// the done badge, gives the milk bottle, throws the dirty diaper away and puts on a clean one,
// and tucks the puppy in with two taps on the blanket. Then the night falls: a lullaby, the
// puppy snores, and 18 s after the last tap the celebration brings the coin panel's next button.
// The teddy beside the bed breathes and blinks all along.
#include <memory>

#include "kit/DiaperSwap.h"
#include "kit/MiniGameLayer.h"
#include "kit/MouthFeeding.h"
#include "kit/ToyCycle.h"

namespace eng {
class Scene;
class Sprite;
}  // namespace eng

class SleepingLevel : public MiniGameLayer {
 public:
  // What the trace and the scripts call this screen.
  static constexpr const char* kTraceName = "Baby_Sleeping_View";
  SleepingLevel() : MiniGameLayer(kTraceName) {}
  static std::unique_ptr<eng::Scene> createScene();
  bool init();
  // Leaving the level, by any way, silences the sucking and the night.
  void onExit() override;

  // The milk bottle: after it, the dirty diaper may be tapped.
  static constexpr int kMilkDrinking = 2, kMilkDone = 3;
  // The diaper's states run on into the blanket's: it may be tapped once the diaper is on.
  static constexpr int kBlanketOpen = DiaperSwap::kOn + 1;
  enum BlanketState { kFirstTapAwaited, kFirstTapDone, kSecondTapAwaited, kTuckedIn };
  static constexpr int kNightPictures = 7;

  // For tests and tools: where things are and how far the child has come.
  const Tool& pacifierTool() const { return pacifier_; }
  const Tool& milkTool() const { return milk_; }
  const Tool& diaperTool() const { return diaper_.cleanDiaper(); }
  const ToyCycle& toys() const { return toys_; }
  eng::Node* dirtyDiaperPicture() const { return diaper_.dirtyDiaper(); }
  eng::Node* smellParticles() const;
  eng::Node* legPicture() const { return leg_; }
  eng::Sprite* blanketPicture() const { return blanket_; }
  eng::Sprite* expressionPicture() const { return expression_; }
  eng::Node* eyesShutPicture() const { return eyesShut_; }
  eng::Node* nightPicture() const { return night_; }
  eng::Node* nightPicture(int n) const { return nightPictures_[n - 1]; }
  int blanketState() const { return blanketState_; }

 protected:
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;

 private:
  void buildTeddy();
  void buildPuppy();
  void buildTools();
  void buildNight();
  void buildSteps();

  // The child's story, in the order the child plays it.
  void givePacifier();
  bool finishToys();
  void giveMilk();
  void arrangeForTheDiaper();
  bool takeOffDirtyDiaper();
  void cleanDiaperOn();
  bool tapBlanketOnce();
  bool tapBlanketAgain();
  void fallAsleep();
  void snore();

  eng::Node* leg_ = nullptr;
  eng::Sprite* expression_ = nullptr;
  eng::Node* eyesShut_ = nullptr;
  eng::Sprite* blanket_ = nullptr;
  eng::Node* night_ = nullptr;
  eng::Node* nightPictures_[kNightPictures] = {};
  Tool pacifier_, milk_;
  MouthFeeding feeding_{*this};
  ToyCycle toys_{*this};
  DiaperSwap diaper_{*this};
  int blanketState_ = kFirstTapAwaited;

  // The night's sounds, 0 once stopped.
  unsigned lullaby_ = 0, snoring_ = 0;
};
