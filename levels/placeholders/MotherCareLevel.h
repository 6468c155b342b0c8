#pragma once
// Stand-in until the level is built (see PlaceholderLevel.h).
#include "levels/placeholders/PlaceholderLevel.h"

class MotherCareLevel : public PlaceholderLevel {
 public:
  // What the trace and the scripts call this screen.
  static constexpr const char* kTraceName = "MummyCare_View";
  MotherCareLevel() : PlaceholderLevel(kTraceName) {}
  static std::unique_ptr<eng::Scene> createScene() { return eng::Scene::build<MotherCareLevel>(); }
  bool init();
};
