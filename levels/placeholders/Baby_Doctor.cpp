/*
 * Runs the placeholder init with 8, as DoctorLevel does, plus a coin-panel value.
 */
#include "levels/placeholders/Baby_Doctor.h"

#include "app/Globals.h"

bool Baby_Doctor::init() { return PlaceholderLevel::init(8, Coin_Panal_Baby_Doctor); }
