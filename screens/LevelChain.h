#pragma once
// The ten mini-games in chain order, as level selection and the between-levels screen open
// them: 1 spa, 2 make-up, 3 mother care, 4 check-up (the mother's), 5 bath, 6 eating,
// 7 dress-up, 8 doctor, 9 sleeping, 10 educational (the puppy's). The screens know the levels
// only through this table, which the game's assembly hands down, so no screen includes a level.
#include <memory>
#include <span>
#include <string_view>

#include "engine/core/Node.h"

inline constexpr int kLevelCount = 10;
// The mother's levels are chain numbers 1 to 4, the puppy's 5 to 10.
inline constexpr int kMotherLevels = 4;
inline constexpr int kPuppyLevels = 6;

struct LevelEntry {
  std::string_view traceName;  // what the trace calls the level ("Spa_View")
  std::unique_ptr<eng::Scene> (*open)();
};

// The table every opening goes through from now on (kLevelCount entries, chain order).
void useLevelChain(std::span<const LevelEntry> levels);
// A new scene of that level; nullptr outside 1..10 or before a table is given.
std::unique_ptr<eng::Scene> openLevel(int chainNumber);
// The level's trace name; empty outside 1..10.
std::string_view levelTraceName(int chainNumber);
