#include "levels/placeholders/MakeUp_View.h"

#include "app/Globals.h"

bool MakeUp_View::init() { return PlaceholderLevel::init(2, Coin_MakeUp_View); }
