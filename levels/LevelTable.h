#pragma once
// Every level of the game in chain order, for the game's assembly to hand to the screens.
#include <span>

#include "screens/LevelChain.h"

std::span<const LevelEntry> allLevels();
