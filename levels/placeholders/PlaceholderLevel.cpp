/*
 * Adds the coin panel and, for chain numbers below kLevelCount, records the number and offers the
 * next button.
 */
#include "levels/placeholders/PlaceholderLevel.h"

#include "app/Globals.h"
#include "app/ViewScale.h"
#include "hud/CoinPanel.h"
#include "screens/LevelChain.h"

bool PlaceholderLevel::init(int chainNumber) {
  panel_ = addChild(CoinPanel::create(), 10);
  viewScale(this);
  if (chainNumber < kLevelCount) {
    shared::levelNumber = chainNumber;
    panel_->showNextButton();
  }
  return true;
}
