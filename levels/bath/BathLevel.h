#pragma once
// The puppy's bath (chain number 5), in two halves of one layer chosen by shared::bathView when it
// is built. The bath half: turn the tap, shampoo, rub the fur into bubbles with the soap hand,
// rinse with the shower, dry with the towel, then the level's own next button opens the care
// half: powder, off with the dirty diaper, on with a clean one, comb, pacifier, toys, done.
#include <memory>

#include "kit/DiaperSwap.h"
#include "kit/MiniGameLayer.h"
#include "kit/MouthFeeding.h"
#include "kit/ToyCycle.h"

namespace eng {
class Scene;
class Sprite;
class ParticleSystem;
}  // namespace eng

class BathLevel : public MiniGameLayer {
 public:
  // What the trace and the scripts call this screen.
  static constexpr const char* kTraceName = "Baby_Bath_Care";
  BathLevel() : MiniGameLayer(kTraceName) {}
  static std::unique_ptr<eng::Scene> createScene();
  bool init();

  static constexpr int kBubbles = 54;
  // The soap hand waits off the tray until the shampoo is on, is taken once it has slid in,
  // and is done when the fur is all bubbles.
  enum Soap { kSoapComing = Tool::kInTray, kSoapReady = 1, kSoapInHand = 2, kSoapDone = 3 };
  // The powder after its work: puffed on, then settled (the dirty diaper may come off).
  enum Powder { kPowderPuffed = 3, kPowderSettled = 4 };

  // For tests and tools: where things are and how far the child has come.
  eng::Node* tapPicture() const { return tap_; }
  eng::Node* nextButtonPicture() const { return nextButton_; }
  eng::Node* doneButtonPicture() const { return toys_.doneBadge(); }
  eng::Node* bubble(int i) const { return bubbles_[i]; }
  eng::Node* showerWaterPicture() const { return showerWater_; }
  eng::Node* powderTargetPicture() const { return powderTarget_; }
  eng::Sprite* toyPicture() const { return toys_.toy(); }
  eng::Node* toyButtonPicture() const { return toys_.button(); }
  eng::Node* dirtyDiaperPicture() const { return diaper_.dirtyDiaper(); }
  eng::Sprite* expressionPicture() const { return expression_; }
  const Tool& shampooTool() const { return shampoo_; }
  const Tool& soapTool() const { return soap_; }
  const Tool& showerTool() const { return shower_; }
  const Tool& towelTool() const { return towel_; }
  const Tool& powderTool() const { return powder_; }
  const Tool& diaperTool() const { return diaper_.cleanDiaper(); }
  const Tool& combTool() const { return comb_; }
  const Tool& pacifierTool() const { return pacifier_; }
  int tapState() const { return tapTurned_; }
  int toyCount() const { return toys_.shown(); }

 protected:
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;
  void handOver() override;

 private:
  void buildBathHalf();
  void buildCareHalf();
  void buildPuppyFace(eng::Node* parent);
  void buildSteps();
  void face(const char* picture, float after = 0);

  // Bath half, in the order the child plays it.
  bool touchNextButton();
  bool turnTap();
  void shampooOnHead();
  void rubSoap();
  void rinse();
  void dry();
  // Care half.
  void powderOn();
  bool takeOffDirtyDiaper();
  void cleanDiaperOn();
  void combHead();
  void givePacifier();
  bool touchDone();

  eng::Node* nextButton_ = nullptr;
  eng::Sprite* expression_ = nullptr;

  // Bath half.
  int tapTurned_ = 0;
  eng::Node* tap_ = nullptr;
  eng::Node* tubWater_ = nullptr;
  eng::ParticleSystem* tapStream_ = nullptr;
  eng::Node* puppyBody_ = nullptr;  // behind the tub's front wall
  eng::Node* puppyHead_ = nullptr;  // in front of it
  eng::ParticleSystem* splash_ = nullptr;
  eng::Node* dirt_ = nullptr;
  eng::Node* shampooFoam_ = nullptr;
  eng::Node* shampooTarget_ = nullptr;
  eng::Node* bubbles_[kBubbles] = {};
  eng::ParticleSystem* soapFoam_ = nullptr;
  eng::Node* showerWater_ = nullptr;
  Tool shampoo_, soap_, shower_, towel_;

  // Care half.
  eng::Node* powderTarget_ = nullptr;
  eng::ParticleSystem* powderDust_ = nullptr;
  Tool powder_, comb_, pacifier_;
  DiaperSwap diaper_{*this};
  MouthFeeding feeding_{*this};
  ToyCycle toys_{*this};

  unsigned waterSound_ = 0, rubbingSound_ = 0, showerSound_ = 0, loopSound_ = 0, powderSound_ = 0;
  bool loopPaused_ = false;
};
