#pragma once
// The screen between two levels: a rectangle banner in place of the top one, a progress bar
// that fills in about ten seconds, then the next level of the chain (shared::levelNumber) after an
// interstitial advertisement. Only the more-games button can be tapped.
#include <memory>

#include "engine/core/Node.h"

namespace eng {
class Label;
class ProgressTimer;
class Sprite;
struct Touch;
}  // namespace eng

class BetweenLevels : public eng::Layer {
 public:
  // What the trace and the scripts call this screen.
  static constexpr const char* kTraceName = "loading_screen_complete";
  BetweenLevels() : eng::Layer(kTraceName) {}
  static std::unique_ptr<eng::Scene> createScene();
  bool init();

  // Starts the ticks of the bar (0.7 s after the screen is built).
  void startFillingBar(float dt);
  // One tick every 0.1 s: +1 %, and once full, the level 0.5 s later.
  void finishProgress(float dt);
  // Leaves for level shared::levelNumber of the chain.
  void openNextLevel(float dt);

  eng::ProgressTimer* progressTimer() const { return timer_; }
  eng::Label* percentLabel() const { return label_; }
  eng::Node* moreGamesButton() const { return moreGames_; }

 private:
  void swapBanners();
  void addPictures();
  void slideInBar();
  void listen();
  bool onTouchBegan(const eng::Touch& touch);

  eng::Size win_;
  eng::Vec2 location_;
  eng::Node* background_ = nullptr;
  eng::Node* moreGames_ = nullptr;
  eng::Sprite* barFrame_ = nullptr;
  eng::ProgressTimer* timer_ = nullptr;
  eng::Label* label_ = nullptr;
};
