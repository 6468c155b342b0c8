#pragma once
// The puppy's bath (chain number 5), in two halves of one layer chosen by babyCareView when it
// is built. The bath half: turn the tap, shampoo, rub the fur into bubbles with the soap hand,
// rinse with the shower, dry with the towel, then the level's own next button opens the care
// half: powder, off with the dirty diaper, on with a clean one, comb, pacifier, toys, done.
#include <memory>

#include "kit/MiniGameLayer.h"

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

  // For tests and tools: where things are and how far the child has come.
  eng::Node* tapPicture() const { return tap; }
  eng::Node* nextButtonPicture() const { return nextButton; }
  eng::Node* doneButtonPicture() const { return doneButton; }
  eng::Node* bubble(int i) const { return bubbles[i]; }
  eng::Node* showerWaterPicture() const { return showerWater; }
  eng::Node* powderTargetPicture() const { return powderTarget; }
  eng::Sprite* toyPicture() const { return toy; }
  eng::Node* toyButtonPicture() const { return toyButton; }
  eng::Node* dirtyDiaperPicture() const { return dirtyDiaper; }
  eng::Sprite* expressionPicture() const { return expression; }
  const Tool& shampooTool() const { return shampoo; }
  const Tool& soapTool() const { return soap; }
  const Tool& showerTool() const { return shower; }
  const Tool& towelTool() const { return towel; }
  const Tool& powderTool() const { return powder; }
  const Tool& diaperTool() const { return cleanDiaper; }
  const Tool& combTool() const { return comb; }
  const Tool& pacifierTool() const { return pacifier; }
  int tapState() const { return tapTurned; }
  int toyCount() const { return toysShown; }

 protected:
  void TouchBegan() override;
  void TouchMoved() override;
  void TouchEnded() override;
  void HandOver() override;

 private:
  void BuildBathHalf();
  void BuildCareHalf();
  void BuildPuppyFace(eng::Node* parent);
  void BuildSteps();
  void Face(const char* picture, float after = 0);

  // Bath half, in the order the child plays it.
  bool TouchNextButton();
  bool TurnTap();
  void ShampooOnHead();
  void RubSoap();
  void Rinse();
  void Dry();
  // Care half.
  void PowderOn();
  bool TakeOffDirtyDiaper();
  void CleanDiaperOn();
  void CombHead();
  void GivePacifier();
  bool PlayWithToy();
  bool TouchDone();

  eng::Node* nextButton = nullptr;
  eng::Sprite* expression = nullptr;

  // Bath half.
  int tapTurned = 0;
  eng::Node* tap = nullptr;
  eng::Node* tubWater = nullptr;
  eng::ParticleSystem* tapStream = nullptr;
  eng::Node* puppy = nullptr;
  eng::ParticleSystem* splash = nullptr;
  eng::Node* dirt = nullptr;
  eng::Node* shampooFoam = nullptr;
  eng::Node* shampooTarget = nullptr;
  eng::Node* bubbles[kBubbles] = {};
  eng::ParticleSystem* soapFoam = nullptr;
  eng::Node* showerWater = nullptr;
  Tool shampoo, soap, shower, towel;

  // Care half.
  eng::Node* dirtyDiaper = nullptr;
  eng::ParticleSystem* smell = nullptr;
  eng::Node* leg = nullptr;
  eng::Node* powderTarget = nullptr;
  eng::ParticleSystem* powderDust = nullptr;
  eng::Node* diaperTarget = nullptr;
  eng::Node* pacifierTarget = nullptr;
  eng::Node* toyButton = nullptr;
  eng::Sprite* toy = nullptr;
  eng::Node* doneButton = nullptr;
  Tool powder, cleanDiaper, comb, pacifier;
  int toysDone = 0;
  int toysShown = 0;

  unsigned waterSound = 0, rubbingSound = 0, showerSound = 0, loopSound = 0, powderSound = 0,
           suckingSound = 0;
  bool loopPaused = false;
};
