#pragma once
// The mother's check-up (chain number 4). Seven tools, one at a time in the tray: the
// stethoscope on her chest, the thermometer in her mouth (its display counts 92 to 104), the
// blood-pressure cuff on her arm, the gel tube on her belly, the scanner rubbed over the gel
// while the monitor's pictures change, two medicines that pop out of their box, and the oxygen
// mask. Then the curtain closes while she rests (the clock shows the time going by), she cries,
// a tap opens the curtain onto the final pop-up, and the celebration ends the level. Her face is
// sad between the steps and laughs while a tool works on her. One touch lock keeps the steps
// apart: it shuts out every pick-up from a tool's pick-up until the next tool has settled.
#include <memory>

#include "kit/MiniGameLayer.h"

namespace eng {
class Scene;
class Sprite;
class Label;
class ParticleSystem;
}  // namespace eng
class ClockPopUp;
class Curtain;

class CheckUpLevel : public MiniGameLayer {
 public:
  // What the trace and the scripts call this screen.
  static constexpr const char* kTraceName = "CheckUp_View";
  CheckUpLevel() : MiniGameLayer(kTraceName) {}
  static std::unique_ptr<eng::Scene> createScene();
  bool init();
  // Leaving the level stops the sounds that loop.
  void onExit() override;

  // Where the oxygen step stands: the mask's own state runs on into the curtain's.
  enum OxygenState {
    kMaskReady = Tool::kInTray,
    kMaskHeld = Tool::kInHand,
    kMaskOn = Tool::kAtWork,
    kCurtainClosed,
    kCurtainTappable,
    kFinished
  };
  // The medicines, one state for the box and both: the box, then the two capsules.
  enum MedicineState { kBoxReady, kBoxOpening, kMedicineReady, kMedicineHeld, kMedicineGiven };

  // For tests and tools: where things are and how far the child has come.
  eng::Sprite* expressionPicture() const { return expression_; }
  eng::Node* heartPicture() const { return heart_; }
  eng::Node* chestRing() const { return chestRing_; }
  eng::Node* fingerRing() const { return fingerRing_; }
  eng::Label* thermometerDisplay() const { return display_; }
  eng::Node* needlePicture() const { return needle_; }
  eng::Node* gelPicture() const { return gel_; }
  eng::Sprite* monitorPicture() const { return monitor_; }
  eng::Node* medicineBoxPicture() const { return medicineBox_; }
  eng::Node* medicinePicture(int n) const { return medicine_[n - 1].inHand; }
  eng::ParticleSystem* oxygenCloud() const { return oxygen_; }
  Curtain* curtain() const { return curtain_; }
  ClockPopUp* clockPopUp() const { return clock_; }
  eng::Node* finalPopUp() const { return finalPopUp_; }
  const Tool& stethoscopeTool() const { return stethoscope_; }
  const Tool& thermometerTool() const { return thermometer_; }
  const Tool& cuffTool() const { return cuff_; }
  const Tool& tubeTool() const { return tube_; }
  const Tool& scannerTool() const { return scanner_; }
  const Tool& medicineTool(int n) const { return medicine_[n - 1]; }
  const Tool& maskTool() const { return mask_; }
  int medicineState() const { return medicine_[0].state; }
  int oxygenState() const { return mask_.state; }
  int dosesGiven() const { return doses_; }
  int thermometerReading() const { return reading_; }

 protected:
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;
  void handOver() override;

 private:
  void buildMother();
  void buildTools();
  void buildMedicines();
  void buildEnding();
  void buildSteps();

  // The child's story, one method per step, in the order the child plays them.
  void listenToHeart();
  void takeTemperature();
  void countTemperature(float);
  void measurePressure();
  void squeezeGel();
  void scanBelly();
  void openMedicineBox();
  void giveMedicine(int n);
  void putOnMask();
  void closeCurtain();
  void runClock(float);
  void openCurtain();

  // Helpers shared by the steps.
  void laugh();
  void beSad();
  void stopLoops();

  eng::Sprite* expression_ = nullptr;
  eng::Node* heart_ = nullptr;
  eng::Node* fingerRing_ = nullptr;
  eng::Node* chestRing_ = nullptr;
  eng::Node* mouthRingA_ = nullptr;
  eng::Node* mouthRingB_ = nullptr;
  eng::Label* display_ = nullptr;
  eng::Node* needle_ = nullptr;
  eng::Node* gel_ = nullptr;
  eng::Sprite* monitor_ = nullptr;
  eng::Node* medicineBox_ = nullptr;
  eng::ParticleSystem* oxygen_ = nullptr;
  Curtain* curtain_ = nullptr;
  ClockPopUp* clock_ = nullptr;
  eng::Node* finalPopUp_ = nullptr;

  Tool stethoscope_, thermometer_, cuff_, tube_, scanner_, mask_;
  Tool medicine_[2];

  int doses_ = 0;
  int reading_ = 0;

  unsigned heartSound_ = 0, thermometerSound_ = 0, cuffSound_ = 0, scanSound_ = 0,
           swallowSound_ = 0, cryingSound_ = 0;
};
