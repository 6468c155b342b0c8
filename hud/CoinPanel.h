#pragma once
// The overlay every mini-game puts on top of itself: the menu button (exit pop-up), the next
// button (hidden until the level is done), the more-games button, the icon advertisement and
// the coin counter; it also takes the back key during a level. Building one adds 10 coins.
#include <memory>

#include "app/Pexora.h"
#include "engine/core/Node.h"

namespace eng {
class Sprite;
class Label;
struct Touch;
}  // namespace eng

class CoinPanel : public eng::Layer, public PexoraRewardListener {
 public:
  // What the trace and the scripts call this screen.
  static constexpr const char* kTraceName = "coin_panal";
  CoinPanel() : eng::Layer(kTraceName) {}
  // Built by a mini-game while it builds itself; the level keeps it in its global pointer and
  // adds it as its own child at z 10.
  static std::unique_ptr<CoinPanel> create();
  // The panel of the screen that runs now, or null. Nothing keeps a pointer to a panel past its
  // level: the panel is the level's child and is looked up on the live scene.
  static CoinPanel* current();
  bool init();

  // The level is finished (it has set shared::levelNumber to its own number): the next button comes down.
  void showNextButton();
  // +10 coins, shown and stored.
  void addCoins();
  // Pauses sound and the engine and opens the exit pop-up, unless one is open.
  void openLevelSelection();
  // On to the next level of the chain through the between-levels screen.
  void openBetweenLevels();
  // The back key counts from now on (1.5 s after building).
  void enableBackKey();

  void onRewardAdLoaded() override;
  void onRewardAdFailedToLoad() override;
  void onUserEarnedReward() override;

  // For tests and levels that need to see where things are.
  eng::Sprite* menuButton() const { return menu_; }
  eng::Sprite* nextButton() const { return next_; }
  eng::Sprite* moreGamesButton() const { return moreGames_; }
  eng::Label* coinLabel() const { return coinLabel_; }

 private:
  void addButtons();
  void addIconAd();
  void addCoinCounter();
  void listenForTouches();
  bool onTouchBegan(const eng::Touch& touch);
  void onBackKey();
  static bool pressing(const eng::Sprite* button);
  bool hits(const eng::Sprite* button) const;
  void pressButton(eng::Sprite* button, void (CoinPanel::*then)());
  void showCoins();
  void storeCoins();

  eng::Sprite* coolDown_ = nullptr;
  eng::Sprite* menu_ = nullptr;
  eng::Sprite* next_ = nullptr;
  eng::Sprite* moreGames_ = nullptr;
  eng::Sprite* iconBackdrop_ = nullptr;
  eng::Sprite* coinBar_ = nullptr;
  eng::Label* coinLabel_ = nullptr;
  eng::Vec2 location_;
  bool keyBackEnabled_ = false;
};
