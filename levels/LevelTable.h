#pragma once
// The ten mini-games by chain number: level selection's tiles and the between-levels screen
// both open levels through this one table.
//   1 Spa_View, 2 MakeUp_View, 3 MummyCare_View, 4 CheckUp_View (the mother's),
//   5 Baby_Bath_Care, 6 Eating_View, 7 DressUp_View, 8 Baby_Doctor, 9 Baby_Sleeping_View,
//   10 Educational (the puppy's).
#include <memory>
#include <string_view>

#include "engine/core/Node.h"

inline constexpr int kLevelCount = 10;
// The mother's levels are chain numbers 1 to 4, the puppy's 5 to 10.
inline constexpr int kMotherLevels = 4;
inline constexpr int kPuppyLevels = 6;

// A new scene of that level; nullptr outside 1..10.
std::unique_ptr<eng::Scene> openLevel(int chainNumber);
// The level's layer class name ("Spa_View"); empty outside 1..10.
std::string_view levelClassName(int chainNumber);
