#pragma once
// The mother's spa (chain number 1, the first level of the chain). Eleven tool uses, one at a
// time in the tray: cream with a brush, shower, towel (face), steamer (eyelash), gel, shower,
// towel (body), shampoo bottle, scrubber, shower, dryer (hair). Most steps end when the
// progress bar is full, not on a counter; the touch lock keeps the steps apart.
#include <memory>

#include "kit/ContactLoop.h"
#include "kit/MiniGameLayer.h"

namespace eng {
class Scene;
class Sprite;
class ParticleSystem;
}  // namespace eng

class SpaLevel : public MiniGameLayer {
 public:
  // What the trace and the scripts call this screen.
  static constexpr const char* kTraceName = "Spa_View";
  SpaLevel() : MiniGameLayer(kTraceName) {}
  static std::unique_ptr<eng::Scene> createScene();
  bool init();

  static constexpr int kFaceDrops = 8;
  static constexpr int kBodyDrops = 5;
  static constexpr int kHairDrops = 3;

  // The shower has three uses (face, body, hair) and the towel two (face, body), kept in one
  // state each: a use is taken in its own state and held in the one after.
  enum class Use { Face, Body, Hair, Over };
  static constexpr int readyFor(Use u) { return 2 * static_cast<int>(u); }
  static constexpr int heldFor(Use u) { return readyFor(u) + 1; }
  // The shampoo bottle and the scrubber share one state: squeezed, the scrubber may be taken.
  enum Shampoo { kShampooSqueezed = 2, kScrubberReady = 2, kScrubberInHand = 3, kScrubbed = 4 };
  // A tool whose last use is over: taken in no state it has.
  static constexpr int kUsedUp = 4;

  // For tests and tools: where things are and how far the child has come.
  eng::Sprite* expressionPicture() const { return expression_; }
  eng::Node* creamOnFacePicture() const { return creamOnFace_; }
  eng::Node* creamJarPicture() const { return creamJar_; }
  eng::Node* smallBrushPicture() const { return smallBrush_; }
  eng::Node* eyelashPicture() const { return eyelash_; }
  eng::Node* bodyPicture() const { return body_; }
  eng::Node* dirtPicture(int i) const { return i == 1 ? dirtFace_ : dirtHair_; }
  eng::Node* gelBlobPicture() const { return gelBlob_; }
  eng::Node* foamPicture() const { return foam_; }
  eng::Node* shampooDropPicture() const { return shampooDrop_; }
  eng::ParticleSystem* steamCloud() const { return steam_; }
  eng::Node* faceDrop(int i) const { return faceDrops_[i]; }
  eng::Node* bodyDrop(int i) const { return bodyDrops_[i]; }
  eng::Node* hairDrop(int i) const { return hairDrops_[i]; }
  const Tool& creamTool() const { return cream_; }
  const Tool& showerTool() const { return shower_; }
  const Tool& towelTool() const { return towel_; }
  const Tool& steamerTool() const { return steamer_; }
  const Tool& gelTool() const { return gel_; }
  const Tool& shampooTool() const { return shampoo_; }
  const Tool& scrubberTool() const { return scrubber_; }
  const Tool& dryerTool() const { return dryer_; }

 protected:
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;

 private:
  void buildMother();
  void buildTools();
  void buildCream();
  void buildSteamer();
  void buildGel();
  void buildShampooAndScrubber();
  void buildHairAndFaceDrops();
  void buildShower();
  void buildTowel();
  void buildDryer();
  void buildSteps();

  // The child's story, one method per step, called on every move with the tool in hand.
  void spreadCream();
  void rinseCream();
  void dryFace();
  void steamEyelash();
  void squeezeGel();
  void rinseGel();
  void dryBody();
  void squeezeShampoo();
  void scrub();
  void rinseFoam();
  void dryHair();

  // Helpers shared by the steps.
  bool pickUpCream();
  void nextUse(Tool& t, Use& use, int hint);
  void setShampooState(int s);
  void startDrops(eng::Node* const* drops, int count, int firstLate);
  bool dryDrops(eng::Node* tool, eng::Node* const* drops, int count, float perMove);
  void finishDrying(Tool& t, eng::Node* const* drops, int count);
  void rinseOff(eng::Node* target, eng::Node* const* drops, int count, int next);
  void finishRinse(eng::Node* const* drops, int count);
  void laugh(float after = 0);
  void stopRub();
  bool barFull() const;

  eng::Node* body_ = nullptr;
  eng::Node* eyelash_ = nullptr;
  eng::Sprite* expression_ = nullptr;
  eng::Node* dirtFace_ = nullptr;
  eng::Node* dirtHair_ = nullptr;
  eng::Node* creamOnFace_ = nullptr;
  eng::Node* creamJar_ = nullptr;
  eng::Node* smallBrush_ = nullptr;
  eng::ParticleSystem* steam_ = nullptr;
  eng::Node* gelBlob_ = nullptr;
  eng::Node* gelDrop_ = nullptr;
  eng::Node* shampooDrop_ = nullptr;
  eng::Node* foam_ = nullptr;
  eng::Sprite* scrubberPicture_ = nullptr;
  eng::Node* faceDrops_[kFaceDrops] = {};
  eng::Node* bodyDrops_[kBodyDrops] = {};
  eng::Node* hairDrops_[kHairDrops] = {};

  Tool cream_, shower_, towel_, steamer_, gel_, shampoo_, scrubber_, dryer_;
  Use showerUse_ = Use::Face, towelUse_ = Use::Face;

  // The steamer's, the towel's and the dryer's loop plays while the tool is on wet skin; the
  // cream brush and the scrubber make a stroke sound now and then instead.
  ContactLoop rub_;
  unsigned strokeSound_ = 0, showerSound_ = 0;
};
