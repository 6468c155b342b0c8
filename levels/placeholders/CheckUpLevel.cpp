#include "levels/placeholders/CheckUpLevel.h"

#include "app/Globals.h"

bool CheckUpLevel::init() { return PlaceholderLevel::init(4, Coin_Panal_CheckUp_View); }
