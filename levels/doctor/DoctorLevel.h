#pragma once
// The puppy's visit to the vet (chain number 8), fourteen steps on one screen: wipe two drops
// off its face, open and clean its ear in a close-up, look into its eye with a magnifier and
// give eye drops, listen to its heart, look into its nose with a light, pluck four germs out
// onto a plate, clean the nose with a stick, trim two nose hairs, give a syrup, weigh it on a
// scale that counts up to 16, measure its height, then the celebration.
#include <memory>
#include <optional>

#include "kit/MiniGameLayer.h"
#include "levels/doctor/CloseUp.h"
#include "levels/doctor/NoseCloseUp.h"
#include "kit/PuppyFigure.h"
#include "levels/doctor/WeighingScale.h"

namespace eng {
class Scene;
class Sprite;
class Label;
class ParticleSystem;
}  // namespace eng

class DoctorLevel : public MiniGameLayer {
 public:
  // What the trace and the scripts call this screen.
  static constexpr const char* kTraceName = "Baby_Doctor";
  DoctorLevel() : MiniGameLayer(kTraceName) {}
  static std::unique_ptr<eng::Scene> createScene();
  bool init();

  // The ear and the eye: the tool's state is the state of its close-up too.
  enum Ear { kEarClosed = 0, kEarOpening = 1, kEarToolReady = 2, kEarToolInHand = 3, kEarDone = 4 };
  enum Eye { kEyeButtonReady = 0, kMagnifierInHand = 1, kBottleReady = 2, kBottleInHand = 3,
             kDropping = 4 };
  static constexpr int kDone = 2;  // the state of a tool whose step is finished
  // A missed close-up tool on its way back: a number of its own, apart from the tray's.
  static constexpr int kCloseUpToolFlyingHome = 200;
  // The plucker while a germ falls from it onto the plate: taken in no state until it is down.
  static constexpr int kGermFalling = 3;

  // One tick of the scale's display: 1, 2, ... 16, then it stops itself.
  void weightTick(float);

  // ---- read by tests and tools ---------------------------------------------------------
  const Tool& towelTool() const { return towel_; }
  const Tool& earTool() const { return earTool_; }
  const Tool& magnifierTool() const { return magnifier_; }
  const Tool& bottleTool() const { return bottle_; }
  const Tool& stethoscopeTool() const { return stethoscope_; }
  const Tool& lightTool() const { return light_; }
  const Tool& pluckerTool() const { return plucker_; }
  const Tool& stickTool() const { return stick_; }
  const Tool& trimmerTool() const { return trimmer_; }
  const Tool& syrupTool() const { return syrup_; }
  int scaleState() const { return scaleState_; }
  int heightState() const { return heightState_; }
  int caughtGerm() const { return caughtGerm_; }
  int germsDropped() const { return germsDropped_; }
  int cleanedCount() const { return cleaned_; }
  int weightCount() const { return scale_->count(); }
  eng::Sprite* faceDrop(int k) const { return drop_[k]; }
  eng::Node* earPopUp() const { return ear_->popUp(); }
  eng::Sprite* earDirt() const { return ear_->cover(); }
  eng::Node* earTarget() const { return earTarget_; }
  eng::Node* eyePopUp() const { return eye_->popUp(); }
  eng::Sprite* redEye() const { return eye_->cover(); }
  eng::Sprite* fallingDrop() const { return fallingDrop_; }
  eng::Node* heart() const { return heart_; }
  eng::Node* chestTarget() const { return chestTarget_; }
  eng::Node* noseTarget() const { return noseTarget_; }
  const NoseCloseUp& nose() const { return *nose_; }
  eng::Node* plate() const { return plate_; }
  eng::Node* plateGerm(int k) const { return plateGerm_[k]; }
  eng::Node* toolTip() const { return toolTip_; }
  eng::Node* stethoscopeTip() const { return stethoscopeTip_; }
  eng::Node* pluckerTip() const { return pluckerTip_; }
  eng::ParticleSystem* cutHairs() const { return cutHairs_; }
  eng::Node* scaleButton() const { return scaleButton_; }
  eng::Node* scalePicture() const { return scale_->picture(); }
  eng::Label* scaleDisplay() const { return scale_->display(); }
  eng::Node* heightButton() const { return heightButton_; }
  eng::Node* heightBoard() const { return heightBoard_; }
  eng::Node* heightBar() const { return heightBar_; }
  const PuppyFigure& puppy() const { return *puppy_; }
  eng::Node* puppyCopy() const { return copy_; }
  const PuppyFigure& copyFigure() const { return *copyFigure_; }

  void showRing(int type) override;

 protected:
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;

 private:
  void setStyle();
  void buildRoom();
  void buildEar();
  void buildEye();
  void buildStethoscope();
  void buildNose();
  void buildScaleAndBoard();
  void setTrayTables();
  // What the tray's rows do besides sliding buttons.
  void closeCloseUp(eng::Node* popUp, float in, bool sound);
  void closeNoseCloseUp();
  void sendPlateAway();
  void copyTakesThePuppysPlace();

  // The child's story, in the order it is played.
  void wipeDrops();               // 1
  bool openEar();                 // 2
  void cleanEar();                // 3
  void lookIntoEye();             // 4
  void giveEyeDrops();            // 5
  void listenToHeart();           // 6
  void lookIntoNose();            // 7
  void pluckGerm();               // 8
  void dropGermOnPlate();
  void missWithGerm();
  void cleanNose();               // 9
  void trimHairs();               // 10
  void giveSyrup();               // 11
  bool weigh();                   // 12
  void startWeighing();           // 13
  bool measureHeight();           // 14

  // Shared pieces of the steps.
  void rub(const char* sound, float every);
  void wink(float pause = 2.0f);
  void hideAllRings();
  void hopCopy(float wait, float scale);

  Tool towel_, earTool_, magnifier_, bottle_, stethoscope_, light_, plucker_, stick_, trimmer_,
      syrup_;
  bool earShown_ = false;  // the arrow has been brought to the ear: a touch may open it
  int scaleState_ = 0;
  int heightState_ = 0;
  int cleaned_ = 0;
  int caughtGerm_ = 0;  // 1..4 while a germ is in the plucker
  int germsDropped_ = 0;
  eng::Vec2 caughtGermHome_;
  unsigned rubbingSound_ = 0;
  unsigned heartSound_ = 0;

  std::optional<PuppyFigure> puppy_;
  std::optional<PuppyFigure> copyFigure_;
  std::optional<CloseUp> ear_;
  std::optional<CloseUp> eye_;
  std::optional<NoseCloseUp> nose_;
  std::optional<WeighingScale> scale_;
  eng::Sprite* drop_[3] = {};
  eng::Node* blank2_ = nullptr;
  eng::Node* blank3_ = nullptr;
  eng::Node* toolTip_ = nullptr;
  eng::Node* earTarget_ = nullptr;
  eng::Sprite* fallingDrop_ = nullptr;
  eng::Node* heart_ = nullptr;
  eng::Node* stethoscopeTip_ = nullptr;
  eng::Node* chestTarget_ = nullptr;
  eng::Node* noseTarget_ = nullptr;
  eng::Node* plate_ = nullptr;
  eng::Node* plateGerm_[NoseCloseUp::kGerms + 1] = {};
  eng::Node* pluckerTip_ = nullptr;
  eng::ParticleSystem* cutHairs_ = nullptr;
  eng::Node* scaleButton_ = nullptr;
  eng::Node* heightButton_ = nullptr;
  eng::Node* heightBoard_ = nullptr;
  eng::Node* heightBar_ = nullptr;
  eng::Node* copy_ = nullptr;
};
