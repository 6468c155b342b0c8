#include "levels/placeholders/SleepingLevel.h"

#include "app/Globals.h"

bool SleepingLevel::init() { return PlaceholderLevel::init(9); }
