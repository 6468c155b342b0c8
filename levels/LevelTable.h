#pragma once
// The ten mini-games by chain number: level selection's tiles and the between-levels screen
// both open levels through this one table.
//   1 SpaLevel, 2 MakeUpLevel, 3 MotherCareLevel, 4 CheckUpLevel (the mother's),
//   5 BathLevel, 6 EatingLevel, 7 DressUpLevel, 8 DoctorLevel, 9 SleepingLevel,
//   10 EducationalLevel (the puppy's).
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
