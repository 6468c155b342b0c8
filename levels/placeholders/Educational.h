#pragma once
// Stand-in until the level is built (see PlaceholderLevel.h).
#include "levels/placeholders/PlaceholderLevel.h"

class Educational : public PlaceholderLevel {
 public:
  static std::unique_ptr<eng::Scene> createScene() { return eng::Scene::build<Educational>(); }
  bool init();
};
