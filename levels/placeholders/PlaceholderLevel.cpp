#include "levels/placeholders/PlaceholderLevel.h"

#include "app/Globals.h"
#include "app/ViewScale.h"
#include "hud/coin_panal.h"
#include "levels/LevelTable.h"

bool PlaceholderLevel::init(int chainNumber, coin_panal*& panelSlot) {
  panel_ = addChild(coin_panal::create(), 10);
  panelSlot = panel_;
  viewScale(this);
  if (chainNumber < kLevelCount) {
    LEVELNO = chainNumber;
    panel_->Enter_Next_Btn();
  }
  return true;
}
