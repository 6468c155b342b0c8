#pragma once
// Stand-in until the level is built (see PlaceholderLevel.h).
#include "levels/placeholders/PlaceholderLevel.h"

class Spa_View : public PlaceholderLevel {
 public:
  static std::unique_ptr<eng::Scene> createScene() { return makeScene<Spa_View>(); }
  bool init();
};
