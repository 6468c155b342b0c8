#pragma once
// Stand-in until the level is built (see PlaceholderLevel.h).
#include "levels/placeholders/PlaceholderLevel.h"

class MakeUpLevel : public PlaceholderLevel {
 public:
  // What the trace and the scripts call this screen.
  static constexpr const char* kTraceName = "MakeUp_View";
  MakeUpLevel() : PlaceholderLevel(kTraceName) {}
  static std::unique_ptr<eng::Scene> createScene() { return eng::Scene::build<MakeUpLevel>(); }
  bool init();
};
