/*
 * Leaves all set-up to the shared placeholder init, passing 5 and its coin-panel value.
 */
#include "levels/placeholders/Baby_Bath_Care.h"

#include "app/Globals.h"

bool Baby_Bath_Care::init() { return PlaceholderLevel::init(5, Coin_Panal_Baby_Bath_Care); }
