/*
 * Same number as CheckUpLevel, 4, but with a coin-panel value passed along.
 */
#include "levels/placeholders/CheckUp_View.h"

#include "app/Globals.h"

bool CheckUp_View::init() { return PlaceholderLevel::init(4, Coin_Panal_CheckUp_View); }
