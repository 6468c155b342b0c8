#pragma once
// The bath's second view, the care after it: powder, off with the dirty diaper, on with a
// clean one, comb, pacifier, toys, done.
#include "kit/DiaperSwap.h"
#include "kit/MouthFeeding.h"
#include "kit/ToyCycle.h"
#include "kit/ContactLoop.h"
#include "levels/bath/BathLevel.h"

namespace eng {
class ParticleSystem;
}  // namespace eng

class CareView : public BathLevel {
 public:
  // The powder after its work: puffed on, then settled (the dirty diaper may come off).
  enum Powder { kPowderPuffed = 3, kPowderSettled = 4 };

  // For tests and tools: where things are and how far the child has come.
  eng::Node* doneButtonPicture() const { return toys_.doneBadge(); }
  eng::Node* powderTargetPicture() const { return powderTarget_; }
  eng::Sprite* toyPicture() const { return toys_.toy(); }
  eng::Node* toyButtonPicture() const { return toys_.button(); }
  eng::Node* dirtyDiaperPicture() const { return diaper_.dirtyDiaper(); }
  const Tool& powderTool() const { return powder_; }
  const Tool& diaperTool() const { return diaper_.cleanDiaper(); }
  const Tool& combTool() const { return comb_; }
  const Tool& pacifierTool() const { return pacifier_; }
  int toyCount() const { return toys_.shown(); }

 protected:
  void buildView() override;
  void buildSteps() override;
  void startView() override;
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;

 private:
  // In the order the child plays them.
  void powderOn();
  bool takeOffDirtyDiaper();
  void cleanDiaperOn();
  void combHead();
  void givePacifier();
  bool touchDone();

  eng::Node* powderTarget_ = nullptr;
  eng::ParticleSystem* powderDust_ = nullptr;
  Tool powder_, comb_, pacifier_;
  DiaperSwap diaper_{*this};
  MouthFeeding feeding_{*this};
  ToyCycle toys_{*this};

  unsigned powderSound_ = 0;
  ContactLoop loop_;  // the comb's rubbing sound: it plays once the comb touches its work
};
