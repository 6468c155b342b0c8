#pragma once
// The mother's spa (chain number 1, the first level of the chain). Eleven tool uses, one at a
// time in the tray: cream with a brush, shower, towel (face), steamer (eyelash), gel, shower,
// towel (body), shampoo bottle, scrubber, shower, dryer (hair). Most steps end when the
// progress bar is full, not on a counter; the touch lock keeps the steps apart.
#include <memory>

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

  // For tests and tools: where things are and how far the child has come.
  eng::Sprite* expressionPicture() const { return expression; }
  eng::Node* creamOnFacePicture() const { return creamOnFace; }
  eng::Node* creamJarPicture() const { return creamJar; }
  eng::Node* smallBrushPicture() const { return smallBrush; }
  eng::Node* eyelashPicture() const { return eyelash; }
  eng::Node* bodyPicture() const { return body; }
  eng::Node* dirtPicture(int i) const { return i == 1 ? dirtFace : dirtHair; }
  eng::Node* gelBlobPicture() const { return gelBlob; }
  eng::Node* foamPicture() const { return foam; }
  eng::Node* shampooDropPicture() const { return shampooDrop; }
  eng::ParticleSystem* steamCloud() const { return steam; }
  eng::Node* faceDrop(int i) const { return faceDrops[i]; }
  eng::Node* bodyDrop(int i) const { return bodyDrops[i]; }
  eng::Node* hairDrop(int i) const { return hairDrops[i]; }
  const Tool& creamTool() const { return cream; }
  const Tool& showerTool() const { return shower; }
  const Tool& towelTool() const { return towel; }
  const Tool& steamerTool() const { return steamer; }
  const Tool& gelTool() const { return gel; }
  const Tool& shampooTool() const { return shampoo; }
  const Tool& scrubberTool() const { return scrubber; }
  const Tool& dryerTool() const { return dryer; }
  int touchLockValue() const { return touchLock; }

 protected:
  void TouchBegan() override;
  void TouchMoved() override;
  void TouchEnded() override;

 private:
  void BuildMother();
  void BuildTools();
  void BuildSteps();

  // The child's story, one method per step, called on every move with the tool in hand.
  void SpreadCream();
  void RinseCream();
  void DryFace();
  void SteamEyelash();
  void SqueezeGel();
  void RinseGel();
  void DryBody();
  void SqueezeShampoo();
  void Scrub();
  void RinseFoam();
  void DryHair();

  // Helpers shared by the steps.
  bool PickUpCream();
  void NextUse(Tool& t, int hint);
  void SetShampooState(int s);
  void StartDrops(eng::Node* const* drops, int count, int firstLate);
  bool DryDrops(eng::Node* tool, eng::Node* const* drops, int count, float perMove);
  void FinishDrying(Tool& t, eng::Node* const* drops, int count);
  void FinishRinse(eng::Node* const* drops, int count);
  void Laugh(float after = 0);
  void PauseRub();
  void ResumeRub();
  void StopRub();
  bool BarFull() const;

  eng::Node* body = nullptr;
  eng::Node* eyelash = nullptr;
  eng::Sprite* expression = nullptr;
  eng::Node* dirtFace = nullptr;
  eng::Node* dirtHair = nullptr;
  eng::Node* creamOnFace = nullptr;
  eng::Node* creamJar = nullptr;
  eng::Node* smallBrush = nullptr;
  eng::ParticleSystem* steam = nullptr;
  eng::Node* gelBlob = nullptr;
  eng::Node* gelDrop = nullptr;
  eng::Node* shampooDrop = nullptr;
  eng::Node* foam = nullptr;
  eng::Sprite* scrubberPicture = nullptr;
  eng::Node* faceDrops[kFaceDrops] = {};
  eng::Node* bodyDrops[kBodyDrops] = {};
  eng::Node* hairDrops[kHairDrops] = {};

  Tool cream, shower, towel, steamer, gel, shampoo, scrubber, dryer;

  unsigned rubSound = 0, showerSound = 0;
  bool rubPaused = false;
};
