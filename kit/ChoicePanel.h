#pragma once
#include <vector>

#include "engine/core/Geometry.h"
#include "kit/ChoiceCategory.h"

// The category buttons with their column of choices. Touching a button puts every choice away
// and stands its category's choices in the column; then no button answers for `buttonsLock`
// seconds. Choosing locks that category (only) for `choiceLock` seconds.
struct ChoicePanel {
  std::vector<ChoiceCategory> categories;
  std::vector<eng::Vec2> column;  // where choices 1, 2, ... of the open category stand
  eng::Vec2 away{20000, 2000};    // where every other choice waits
  float buttonsLock = 0.5f;
  float choiceLock = 1.0f;
  const char* openSound = "item_selection_3.mp3";
};
