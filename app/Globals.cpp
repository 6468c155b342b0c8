#include "app/Globals.h"

#include <algorithm>
#include <iterator>

int Total_Coin = 100;
int babyCareView = 1;
int WhichView10 = 1;
int LEVELNO = 0;
int open_check = 0;

eng::Size ResolutionSize;
float Device_Resosultion_Height = 0;
float StoreiconadX = 0;
float StoreiconadY = 0;

int shapeShadowCome[6] = {};
int whichShapeShadow = 0;
int ShapeCount = 0;
int paintingComeRandom[6] = {};
int whichpainting = 0;
int paintingCount = 0;

CoinPanel* Coin_Panal_Baby_Bath_Care = nullptr;
CoinPanel* Coin_Panal_Eating_View = nullptr;
CoinPanel* Coin_Panal_DressUp_View = nullptr;
CoinPanel* Coin_Panal_Baby_Doctor = nullptr;
CoinPanel* Coin_Panal_Baby_Sleeping_View = nullptr;
CoinPanel* Coin_Panal_Educational = nullptr;
CoinPanel* Coin_Spa_View = nullptr;
CoinPanel* Coin_MakeUp_View = nullptr;
CoinPanel* Coin_Panel_MummyCare_View = nullptr;
CoinPanel* Coin_Panal_CheckUp_View = nullptr;

void resetSharedGlobals() {
  Total_Coin = 100;
  babyCareView = 1;
  WhichView10 = 1;
  LEVELNO = 0;
  open_check = 0;
  ResolutionSize = {};
  Device_Resosultion_Height = 0;
  StoreiconadX = 0;
  StoreiconadY = 0;
  std::fill(std::begin(shapeShadowCome), std::end(shapeShadowCome), 0);
  whichShapeShadow = 0;
  ShapeCount = 0;
  std::fill(std::begin(paintingComeRandom), std::end(paintingComeRandom), 0);
  whichpainting = 0;
  paintingCount = 0;
  for (CoinPanel** p : {&Coin_Panal_Baby_Bath_Care, &Coin_Panal_Eating_View,
                         &Coin_Panal_DressUp_View, &Coin_Panal_Baby_Doctor,
                         &Coin_Panal_Baby_Sleeping_View, &Coin_Panal_Educational, &Coin_Spa_View,
                         &Coin_MakeUp_View, &Coin_Panel_MummyCare_View, &Coin_Panal_CheckUp_View})
    *p = nullptr;
  pexoraRewardListener = nullptr;
}
