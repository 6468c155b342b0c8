#pragma once
// Stand-in until the level is built (see PlaceholderLevel.h).
#include "levels/placeholders/PlaceholderLevel.h"

class Baby_Sleeping_View : public PlaceholderLevel {
 public:
  static std::unique_ptr<eng::Scene> createScene() { return eng::Scene::build<Baby_Sleeping_View>(); }
  bool init();
};
