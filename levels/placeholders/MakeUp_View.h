#pragma once
// Stand-in until the level is built (see PlaceholderLevel.h).
#include "levels/placeholders/PlaceholderLevel.h"

class MakeUp_View : public PlaceholderLevel {
 public:
  static std::unique_ptr<eng::Scene> createScene() { return eng::Scene::build<MakeUp_View>(); }
  bool init();
};
