/*
 * Uses 10 like Educational, but calls the placeholder init without a coin-panel value.
 */
#include "levels/placeholders/EducationalLevel.h"

#include "app/Globals.h"

bool EducationalLevel::init() { return PlaceholderLevel::init(10); }
