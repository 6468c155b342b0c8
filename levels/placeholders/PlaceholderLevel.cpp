#include "levels/placeholders/PlaceholderLevel.h"

#include "app/Globals.h"
#include "app/ViewScale.h"
#include "hud/CoinPanel.h"
#include "levels/LevelTable.h"

bool PlaceholderLevel::init(int chainNumber, CoinPanel*& panelSlot) {
  panel_ = addChild(CoinPanel::create(), 10);
  panelSlot = panel_;
  viewScale(this);
  if (chainNumber < kLevelCount) {
    LEVELNO = chainNumber;
    panel_->showNextButton();
  }
  return true;
}
