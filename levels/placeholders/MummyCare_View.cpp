#include "levels/placeholders/MummyCare_View.h"

#include "app/Globals.h"

bool MummyCare_View::init() { return PlaceholderLevel::init(3, Coin_Panel_MummyCare_View); }
