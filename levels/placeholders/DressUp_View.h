#pragma once
// Stand-in until the level is built (see PlaceholderLevel.h).
#include "levels/placeholders/PlaceholderLevel.h"

class DressUp_View : public PlaceholderLevel {
 public:
  static std::unique_ptr<eng::Scene> createScene() { return eng::Scene::build<DressUp_View>(); }
  bool init();
};
