/*
 * The base init does the work, from 6 and this screen's coin-panel value.
 */
#include "levels/placeholders/Eating_View.h"

#include "app/Globals.h"

bool Eating_View::init() { return PlaceholderLevel::init(6, Coin_Panal_Eating_View); }
