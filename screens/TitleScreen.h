#pragma once
// The title screen: the title, the mother and the puppy, a pulsing play button (on to level
// selection) and a more-games button; in the top corner, away from everything a child aims
// at, a small quiet button to the parents' corner. The back key closes the app.
#include <memory>

#include "engine/core/Node.h"

namespace eng {
struct Touch;
}

class TitleScreen : public eng::Layer {
 public:
  // What the trace and the scripts call this screen.
  static constexpr const char* kTraceName = "mainScreen";
  TitleScreen() : eng::Layer(kTraceName) {}
  static std::unique_ptr<eng::Scene> createScene();
  bool init();

  eng::Node* playButton() const { return play_; }
  eng::Node* moreGamesButton() const { return moreGames_; }
  eng::Node* parentsButton() const { return parents_; }

 private:
  void addPictures();
  void pulseMoreGames();
  void pulsePlay();
  void breatheTitle();
  void breatheCharacters();
  void blinkPuppy();
  void listen();
  bool onTouchBegan(const eng::Touch& touch);

  eng::Node* background_ = nullptr;
  eng::Node* moreGames_ = nullptr;
  eng::Node* play_ = nullptr;
  eng::Node* title_ = nullptr;
  eng::Node* mom_ = nullptr;
  eng::Node* puppy_ = nullptr;
  eng::Node* puppyEyeBlink_ = nullptr;
  eng::Node* parents_ = nullptr;
  eng::Vec2 location_;
};
