/*
 * Initialises the placeholder base with 7 alone, without DressUp_View's coin-panel value.
 */
#include "levels/placeholders/DressUpLevel.h"

#include "app/Globals.h"

bool DressUpLevel::init() { return PlaceholderLevel::init(7); }
