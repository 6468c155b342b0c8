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

  // Fill recipe slot 1, 2 or 3 with a random fruit that is not on the recipe yet.
  void Random_FruitGenerate_1(float);
  void Random_FruitGenerate_2(float);
  void Random_FruitGenerate_3(float);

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
  int towelState() const { return towel.state; }
  int milkState() const { return milk.state; }
  int juiceState() const { return glass.state; }
  int bagState() const { return bag.state; }
  int bowlState() const { return bowl.state; }
  int spotsCleaned() const { return cleanedSpots; }
  int fruitsChosen() const { return chosenFruits; }
  const std::array<int, 3>& recipe() const { return recipePicks; }
  eng::Sprite* dirtSpot(int n) const { return spot[n]; }
  eng::Sprite* gridFruit(int n) const { return fruit[n]; }
  eng::Sprite* fruitInJug(int n) const { return jugFruit[n]; }
  eng::Sprite* recipeSlot(int k) const { return slot[k]; }
  eng::Node* juicePopUp() const { return popUp; }
  eng::Sprite* mixerLid() const { return lid; }
  eng::Sprite* mixerSwitch() const { return mixerOn; }
  eng::Sprite* juicePicture() const { return juice; }
  eng::Sprite* expression() const { return mouth; }
  eng::Sprite* milkRing() const { return milkTarget; }
  eng::Sprite* bowlPicture() const { return bowlNode; }
  eng::Sprite* foodInBowl() const { return food; }
  const Tool& towelTool() const { return towel; }
  const Tool& milkTool() const { return milk; }
  const Tool& glassTool() const { return glass; }
  const Tool& bagTool() const { return bag; }
  const Tool& bowlTool() const { return bowl; }

 protected:
  void TouchBegan() override;
  void TouchMoved() override;
  void TouchEnded() override;

 private:
  void SetStyle();
  void BuildPuppy();
  void BuildTowel();
  void BuildMilk();
  void BuildJuicePopUp();
  void BuildFood();
  void SetTrayTables();

  // The child's story, in the order it is played.
  void RubSpots();
  void TowelDone();
  void MilkDrinks();
  void OpenJuicePopUp();
  void FillRecipeSlot(int k);
  void ChooseFruits(eng::Vec2 p);
  void LidOn();
  void MixerOn();
  void CloseJuicePopUp();
  void GlassDrinks();
  void PourFood();
  void BowlEats();

  // The pop-up's own space, for hit tests on its pictures.
  eng::Vec2 InPopUp(eng::Vec2 layerPoint) const;
  // A point of the pop-up in the layer's space (bursts are added to the layer).
  eng::Vec2 FromPopUp(eng::Vec2 popUpPoint) const;

  Tool towel, milk, glass, bag, bowl;
  int cleanedSpots = 0;
  int chosenFruits = 0;
  std::array<int, 3> recipePicks = {0, 0, 0};
  std::vector<int> usedFruits;

  eng::Vec2 popUpTouchPoint;
  unsigned suckSound = 0;
  unsigned workSound = 0;  // the rubbing, pouring or eating sound: one at a time
  unsigned mixerSound = 0;

  eng::Sprite* mouth = nullptr;
  eng::Sprite* spot[3] = {};
  eng::Sprite* milkTarget = nullptr;
  eng::Node* popUp = nullptr;
  eng::Sprite* fruit[7] = {};
  eng::Sprite* jugFruit[7] = {};
  eng::Sprite* slot[4] = {};
  eng::Sprite* mixerOn = nullptr;
  eng::Sprite* lid = nullptr;
  eng::Sprite* juice = nullptr;
  eng::Sprite* bowlNode = nullptr;
  eng::Sprite* food = nullptr;
  eng::Sprite* stream = nullptr;
};
