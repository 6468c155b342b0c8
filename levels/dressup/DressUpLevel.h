#pragma once
// The puppy's third level (chain number 7), free play: four category buttons spin in at the
// bottom; a tap on one lists its six choices in the right-hand column; a tap on a choice flies
// that piece onto the puppy with sparkles, bursts and a praise voice. Nothing ends it: the
// coin panel's next button is there from the start.
#include <memory>

#include "kit/MiniGameLayer.h"

namespace eng {
class Scene;
class Sprite;
class ParticleSystem;
}  // namespace eng

class DressUpLevel : public MiniGameLayer {
 public:
  // What the trace and the scripts call this screen.
  static constexpr const char* kTraceName = "DressUp_View";
  DressUpLevel() : MiniGameLayer(kTraceName) {}
  static std::unique_ptr<eng::Scene> createScene();
  bool init();

  enum Category { kShirts, kCaps, kGoggles, kBelts, kCategories };
  static constexpr int kChoices = 6;

  // The category buttons come in (once, 1 s after the level is built).
  void bringTool(float) override;

  // ---- read by tests and tools ---------------------------------------------------------
  eng::Node* categoryButton(int c) const { return choicePanel_.categories[c].button; }
  // Choice n (1 to 6) of a category.
  eng::Node* thumbnail(int c, int n) const { return choicePanel_.categories[c].choices[n - 1]; }
  eng::Sprite* wornPiece(int c) const { return worn_[c]; }
  eng::Sprite* flyingCopy(int c) const { return copy_[c]; }
  eng::ParticleSystem* sparkleTrail() const { return sparkle_; }
  bool categoryBusy(int c) const { return isLocked(choicePanel_.categories[c].name); }
  bool buttonsBusy() const { return isLocked(kButtonsLock); }

 protected:
  void touchBegan() override;

 private:
  void buildPuppy();
  void buildCategories();

  // The child's story, in the order it is played.
  void choose(int c, int n);
  void flyPieceOn(int c, int n);
  void trailSparkles(int c, int n);
  void categoryFree(int c);
  void moveCapForGood();

  eng::Sprite* worn_[kCategories] = {};
  eng::Sprite* copy_[kCategories] = {};
  eng::ParticleSystem* sparkle_ = nullptr;
};
