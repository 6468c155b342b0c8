/*
 * Supplies 10 and a coin-panel value to the init that placeholders share.
 */
#include "levels/placeholders/Educational.h"

#include "app/Globals.h"

bool Educational::init() { return PlaceholderLevel::init(10, Coin_Panal_Educational); }
