#pragma once
// Stand-in until the level is built (see PlaceholderLevel.h).
#include "levels/placeholders/PlaceholderLevel.h"

class CheckUpLevel : public PlaceholderLevel {
 public:
  // What the trace and the scripts call this screen.
  static constexpr const char* kTraceName = "CheckUp_View";
  CheckUpLevel() : PlaceholderLevel(kTraceName) {}
  static std::unique_ptr<eng::Scene> createScene() { return eng::Scene::build<CheckUpLevel>(); }
  bool init();
};
