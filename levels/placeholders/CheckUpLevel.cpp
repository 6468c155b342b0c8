/*
 * Passes 4 alone to the placeholder init; CheckUp_View adds a coin-panel value.
 */
#include "levels/placeholders/CheckUpLevel.h"

#include "app/Globals.h"

bool CheckUpLevel::init() { return PlaceholderLevel::init(4); }
