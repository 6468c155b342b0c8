#pragma once
// The mother's third level (chain number 3): the child treats her to seven things, one at a
// time from the tray: a glass of juice, a plate of four fruits, a lemonade, a plate of four
// fast-food things, music, and then, in a foot-massage pop-up, oil and a feather rubbed over
// her feet. Each treat makes her laugh; the pop-up closes, she laughs once more and the level
// ends. One touch lock keeps the treats apart.
#include <memory>

#include "kit/MiniGameLayer.h"
#include "levels/mothercare/FoodPlate.h"

namespace eng {
class Scene;
class Sprite;
class ParticleSystem;
}  // namespace eng
class FootMassagePopUp;

class MotherCareLevel : public MiniGameLayer {
 public:
  // What the trace and the scripts call this screen.
  static constexpr const char* kTraceName = "MummyCare_View";
  MotherCareLevel() : MiniGameLayer(kTraceName) {}
  static std::unique_ptr<eng::Scene> createScene();
  bool init();

  // The steps, in the order the child plays them.
  enum Step { kJuice = 1, kFruit, kLemon, kFastFood, kMusic, kOil, kFeather, kFinished };
  // The drinks', the music's, the oil's and the feather's states.
  enum ToolState { kReady = 0, kInHand = 1, kDone = 2 };

  // ---- read by tests and tools ---------------------------------------------------------
  eng::Sprite* expressionPicture() const { return expression_; }
  const Tool& juiceTool() const { return juice_; }
  const Tool& lemonTool() const { return lemon_; }
  const Tool& musicTool() const { return music_; }
  const Tool& oilTool() const { return oil_; }
  const Tool& featherTool() const { return feather_; }
  const FoodPlate& fruitPlate() const { return fruit_; }
  const FoodPlate& fastFoodPlate() const { return fastFood_; }
  eng::Node* mouthRing() const { return mouthRing_; }
  eng::Node* musicPointer() const { return musicPointer_; }
  eng::Node* musicTarget() const { return musicTarget_; }
  eng::ParticleSystem* musicNotes() const { return notes_; }
  FootMassagePopUp* popUp() const { return popUp_; }
  eng::Node* footRing() const { return footRing_; }
  int feetCleared() const { return feetCleared_; }

 protected:
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;

 private:
  void buildMother();
  void buildDrinksAndPlates();
  void buildMusic();
  void buildPopUp();
  void buildSteps();
  void buildPlate(FoodPlate& plate, const char* button, const char* item, const char* inHand);

  // The child's story, one method per step, called on every move with the tool in hand.
  void drinkJuice();
  void openPlate(FoodPlate& plate);
  void takeFromPlate(FoodPlate& plate, int k);
  void eatFromPlate(FoodPlate& plate, Step next);
  void putBackOnPlate(FoodPlate& plate);
  void drinkLemonade();
  void playMusic();
  void oilFeet();
  void tickleFeet();

  // Helpers shared by the steps.
  bool touchOnPlate(FoodPlate& plate);
  bool dragPlateItem(FoodPlate& plate, Step next);
  void placeInPopUp(Tool& t);
  void laugh();
  void sadFace();

  eng::Sprite* expression_ = nullptr;
  eng::Node* mouthRing_ = nullptr;
  eng::Node* musicPointer_ = nullptr;
  eng::Node* musicTarget_ = nullptr;
  eng::Node* footRing_ = nullptr;
  eng::ParticleSystem* notes_ = nullptr;
  FootMassagePopUp* popUp_ = nullptr;

  Tool juice_, lemon_, music_, oil_, feather_;
  FoodPlate fruit_, fastFood_;
  int feetCleared_ = 0;

  unsigned drinkSound_ = 0, eatingSound_ = 0, musicSound_ = 0, massageSound_ = 0;
};
