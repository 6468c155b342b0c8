#include "levels/placeholders/SleepingLevel.h"

#include "app/Globals.h"

bool SleepingLevel::init() { return PlaceholderLevel::init(9, Coin_Panal_Baby_Sleeping_View); }
