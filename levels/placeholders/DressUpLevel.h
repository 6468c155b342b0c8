#pragma once
// Stand-in until the level is built (see PlaceholderLevel.h).
#include "levels/placeholders/PlaceholderLevel.h"

class DressUpLevel : public PlaceholderLevel {
 public:
  // What the trace and the scripts call this screen.
  static constexpr const char* kTraceName = "DressUp_View";
  DressUpLevel() : PlaceholderLevel(kTraceName) {}
  static std::unique_ptr<eng::Scene> createScene() { return eng::Scene::build<DressUpLevel>(); }
  bool init();
};
