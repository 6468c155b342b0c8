/*
 * Returns the placeholder init's result for 7 and this screen's coin-panel value.
 */
#include "levels/placeholders/DressUp_View.h"

#include "app/Globals.h"

bool DressUp_View::init() { return PlaceholderLevel::init(7, Coin_Panal_DressUp_View); }
