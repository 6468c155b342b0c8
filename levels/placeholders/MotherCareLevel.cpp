#include "levels/placeholders/MotherCareLevel.h"

#include "app/Globals.h"

bool MotherCareLevel::init() { return PlaceholderLevel::init(3); }
