/*
 * Gives the placeholder init 8 and leaves its second argument at the default.
 */
#include "levels/placeholders/DoctorLevel.h"

#include "app/Globals.h"

bool DoctorLevel::init() { return PlaceholderLevel::init(8); }
