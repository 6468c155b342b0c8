#pragma once
// The first screen: a child in bed dreaming of space, with a play button and a more-games
// button that drop in on spider threads. Play opens the title screen; the screen never leaves
// by itself.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Node.h"

namespace eng {
class ParticleSystem;
struct Touch;
}  // namespace eng

class LoadingScreen : public eng::Layer {
 public:
  // What the trace and the scripts call this screen.
  static constexpr const char* kTraceName = "Loading_Screen";
  LoadingScreen() : eng::Layer(kTraceName) {}
  static std::unique_ptr<eng::Scene> createScene();
  bool init();

  eng::Node* playButton() const { return slot_[kPlayButton]; }
  eng::Node* moreGamesButton() const { return slot_[kMoreGamesButton]; }

  // Slots of the animated pictures.
  static constexpr int kRocket = 6, kCloud = 8, kMoreGamesRope = 31, kMoreGamesButton = 32,
                       kPlayRope = 33, kPlayButton = 34, kLatestTwinkle = 38;

 private:
  struct Picture;
  static const Picture kPictures[];
  void addPictures();
  eng::Node* addPicture(const Picture& p);

  // One behaviour each, started as its picture is added.
  void hideBlackScreen(eng::Node* n);
  void showDreamParticle(eng::Node* n);
  void bobClouds(eng::Node* n);
  void flyRocket(eng::Node* n);
  void animateFirstDragon(eng::Node* n);
  void animateSecondDragon(eng::Node* n);
  void blinkEyesOnce(eng::Node* n);
  void rememberEyeBlink(eng::Node* n);
  void wobbleAndFlipTitle(eng::Node* n);
  void showRopeAfterDrop(eng::Node* n);
  void dropPlayButton(eng::Node* n);
  void dropMoreGamesButton(eng::Node* n);
  void twinkleStars();
  void swingPlanets();

  void startButtonBobbing(float dt);
  void addTwinkleParticle(float dt);
  void startEyeBlinking();
  bool onTouchBegan(const eng::Touch& touch);

  eng::Vec2 at(eng::Vec2 design) const { return {design.x * sx_, design.y * sy_}; }

  eng::Size win_;
  float sx_ = 1, sy_ = 1;
  std::array<eng::Node*, 39> slot_{};
  eng::Node* eyeCloseImagine_ = nullptr;
  // The twinkle systems still on screen; finished ones are taken away on the next tick.
  std::vector<eng::ParticleSystem*> twinkles_;
  eng::Vec2 location_;
};
