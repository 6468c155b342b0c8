/*
 * Start-up is the base class's init, given 9 and this screen's coin-panel value.
 */
#include "levels/placeholders/Baby_Sleeping_View.h"

#include "app/Globals.h"

bool Baby_Sleeping_View::init() { return PlaceholderLevel::init(9, Coin_Panal_Baby_Sleeping_View); }
