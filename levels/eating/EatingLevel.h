#pragma once
// The puppy's second level. On one screen the child wipes two dirt spots off the puppy's face
// with a towel, gives it the milk bottle, makes fruit juice in a pop-up (the three fruits of a
// random recipe, the mixer lid, the mixer switch) and gives it the glass, then pours food
// into the bowl and feeds it. Chain number 6.
#include <array>
#include <memory>
#include <vector>

#include "kit/MiniGameLayer.h"

namespace eng {
class Scene;
class Sprite;
}  // namespace eng

class EatingLevel : public MiniGameLayer {
 public:
  // What the trace and the scripts call this screen.
  static constexpr const char* kTraceName = "Eating_View";
  EatingLevel() : MiniGameLayer(kTraceName) {}
  static std::unique_ptr<eng::Scene> createScene();
  bool init();

  // The bowl, its own button beside the puppy: taken once the food is in it.
  enum Bowl { kBowlFilled = 3, kBowlInHand = 4, kBowlEaten = 5, kBowlFlyingHome = 300 };

  // Juice states (the glass tool's state while the pop-up runs).
  enum Juice {
    kGlassOpensPopUp = 0,
    kPopUpOpening = 1,
    kChoosingFruits = 2,
    kFruitsDone = 3,
    kLidReady = 4,
    kLidMoving = 5,
    kSwitchReady = 6,
    kMixing = 7,
    kGlassReady = 8,
    kGlassInHand = 9,
    kGlassDrinking = 10,
    kGlassReturning = 800,
  };

  // ---- read by tests and tools ---------------------------------------------------------
  int towelState() const { return towel_.state; }
  int milkState() const { return milk_.state; }
  int juiceState() const { return glass_.state; }
  int bagState() const { return bag_.state; }
  int bowlState() const { return bowl_.state; }
  int spotsCleaned() const { return cleanedSpots_; }
  int fruitsChosen() const { return chosenFruits_; }
  const std::array<int, 3>& recipe() const { return recipePicks_; }
  eng::Sprite* dirtSpot(int n) const { return spot_[n]; }
  eng::Sprite* gridFruit(int n) const { return fruit_[n]; }
  eng::Sprite* fruitInJug(int n) const { return jugFruit_[n]; }
  eng::Sprite* recipeSlot(int k) const { return slot_[k]; }
  eng::Node* juicePopUp() const { return popUp_; }
  eng::Sprite* mixerLid() const { return lid_; }
  eng::Sprite* mixerSwitch() const { return mixerOn_; }
  eng::Sprite* juicePicture() const { return juice_; }
  eng::Sprite* expression() const { return mouth_; }
  eng::Sprite* milkRing() const { return milkTarget_; }
  eng::Sprite* bowlPicture() const { return bowlNode_; }
  eng::Sprite* foodInBowl() const { return food_; }
  const Tool& towelTool() const { return towel_; }
  const Tool& milkTool() const { return milk_; }
  const Tool& glassTool() const { return glass_; }
  const Tool& bagTool() const { return bag_; }
  const Tool& bowlTool() const { return bowl_; }

 protected:
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;

 private:
  void setStyle();
  void buildPuppy();
  void buildTowel();
  void buildMilk();
  void buildJuicePopUp();
  void buildFood();
  void setTrayTables();

  // The child's story, in the order it is played.
  void rubSpots();
  void towelDone();
  void milkDrinks();
  void openJuicePopUp();
  void scheduleRecipeSlot(int k, float delay);
  void fillRecipeSlot(int k);
  void chooseFruits(eng::Vec2 p);
  void lidOn();
  void mixerOn();
  void closeJuicePopUp();
  void glassDrinks();
  void pourFood();
  void bowlEats();

  Tool towel_, milk_, glass_, bag_, bowl_;
  int cleanedSpots_ = 0;
  int chosenFruits_ = 0;
  std::array<int, 3> recipePicks_ = {0, 0, 0};
  std::vector<int> usedFruits_;

  eng::Vec2 popUpTouchPoint_;
  unsigned suckSound_ = 0;
  unsigned workSound_ = 0;  // the rubbing, pouring or eating sound: one at a time
  unsigned mixerSound_ = 0;

  eng::Sprite* mouth_ = nullptr;
  eng::Sprite* spot_[3] = {};
  eng::Sprite* milkTarget_ = nullptr;
  eng::Node* popUp_ = nullptr;
  eng::Sprite* fruit_[7] = {};
  eng::Sprite* jugFruit_[7] = {};
  eng::Sprite* slot_[4] = {};
  eng::Sprite* mixerOn_ = nullptr;
  eng::Sprite* lid_ = nullptr;
  eng::Sprite* juice_ = nullptr;
  eng::Sprite* bowlNode_ = nullptr;
  eng::Sprite* food_ = nullptr;
  eng::Sprite* stream_ = nullptr;
};
