/*
 * Success or failure comes straight from the placeholder init, called with 2 alone.
 */
#include "levels/placeholders/MakeUpLevel.h"

#include "app/Globals.h"

bool MakeUpLevel::init() { return PlaceholderLevel::init(2); }
