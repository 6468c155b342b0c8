#pragma once
// Stand-in until the level is built (see PlaceholderLevel.h).
#include "levels/placeholders/PlaceholderLevel.h"

class EducationalLevel : public PlaceholderLevel {
 public:
  // What the trace and the scripts call this screen.
  static constexpr const char* kTraceName = "Educational";
  EducationalLevel() : PlaceholderLevel(kTraceName) {}
  static std::unique_ptr<eng::Scene> createScene() { return eng::Scene::build<EducationalLevel>(); }
  bool init();
};
