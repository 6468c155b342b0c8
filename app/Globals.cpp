/*
 * Gives each shared variable its launch value, and lets resetAll put the same values back between
 * boots in one process. The defaults stand twice, in the initialisers and in resetAll, so a
 * changed or added variable must be edited in both.
 */
#include "app/Globals.h"

#include <algorithm>
#include <iterator>

#include "app/Pexora.h"

namespace shared {

int totalCoins = 100;
BathView bathView = BathView::Bath;
EducationalView educationalView = EducationalView::Shapes;
int levelNumber = 0;
bool exitPopUpOpen = false;
bool parentalGate = true;
std::string deviceLocale;
double gateLockedUntil = 0;

eng::Size launchWindow;
float launchHeight = 0;
float iconAdX = 0;
float iconAdY = 0;

int shapeOrder[6] = {};
int shapeIndex = 0;
int shapeCount = 0;
int paintingOrder[6] = {};
int paintingIndex = 0;
int paintingCount = 0;

void resetAll() {
  totalCoins = 100;
  bathView = BathView::Bath;
  educationalView = EducationalView::Shapes;
  levelNumber = 0;
  exitPopUpOpen = false;
  parentalGate = true;
  deviceLocale.clear();
  gateLockedUntil = 0;
  launchWindow = {};
  launchHeight = 0;
  iconAdX = 0;
  iconAdY = 0;
  std::fill(std::begin(shapeOrder), std::end(shapeOrder), 0);
  shapeIndex = 0;
  shapeCount = 0;
  std::fill(std::begin(paintingOrder), std::end(paintingOrder), 0);
  paintingIndex = 0;
  paintingCount = 0;
  // Defined in Pexora.cpp but cleared here too, so a listener from one boot does not carry over
  // into the next.
  pexoraRewardListener = nullptr;
}

}  // namespace shared
