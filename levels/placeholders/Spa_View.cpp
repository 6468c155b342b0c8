#include "levels/placeholders/Spa_View.h"

#include "app/Globals.h"

bool Spa_View::init() { return PlaceholderLevel::init(1, Coin_Spa_View); }
