#pragma once
// The bath's first view, in the tub: turn the tap, shampoo, rub the fur into bubbles with the
// soap hand, rinse with the shower, dry with the towel; then the level's own next button
// opens the care view.
#include "kit/ContactLoop.h"
#include "levels/bath/BathLevel.h"

namespace eng {
class ParticleSystem;
}  // namespace eng

class TubView : public BathLevel {
 public:
  static constexpr int kBubbles = 54;
  // The soap hand waits off the tray until the shampoo is on, is taken once it has slid in,
  // and is done when the fur is all bubbles.
  enum Soap { kSoapComing = Tool::kInTray, kSoapReady = 1, kSoapInHand = 2, kSoapDone = 3 };

  // For tests and tools: where things are and how far the child has come.
  eng::Node* tapPicture() const { return tap_; }
  eng::Node* bubble(int i) const { return bubbles_[i]; }
  eng::Node* showerWaterPicture() const { return showerWater_; }
  const Tool& shampooTool() const { return shampoo_; }
  const Tool& soapTool() const { return soap_; }
  const Tool& showerTool() const { return shower_; }
  const Tool& towelTool() const { return towel_; }
  int tapState() const { return tapTurned_; }

 protected:
  void buildView() override;
  void buildSteps() override;
  void startView() override;
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;
  // The tub's end: its own next button comes down, for the care view.
  void handOver() override;

 private:
  // The tub and the puppy in it, then each tool, in the drawing order.
  void buildTub();
  void buildPuppyInTub();
  void buildShampoo();
  void buildBubbles();
  void buildSoapHand();
  void buildShower();
  void buildTowel();
  void buildPuppyFace(eng::Node* parent);

  // In the order the child plays them.
  bool turnTap();
  void shampooOnHead();
  void rubSoap();
  void rinse();
  void dry();
  bool touchNextButton();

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

  unsigned waterSound_ = 0, rubbingSound_ = 0, showerSound_ = 0;
  ContactLoop loop_;  // the towel's rubbing sound: it plays once the towel touches its work
};
