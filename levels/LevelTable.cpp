/*
 * Pairs each level's trace name with the function that creates its scene and hands the pairs out
 * as a read-only view. Only function addresses are stored, so building the table creates no scene.
 * Row order is the chain order: the bath, chain number 5, is the fifth row.
 */
#include "levels/LevelTable.h"

#include <array>

#include "levels/bath/BathLevel.h"
#include "levels/doctor/DoctorLevel.h"
#include "levels/checkup/CheckUpLevel.h"
#include "levels/dressup/DressUpLevel.h"
#include "levels/educational/EducationalLevel.h"
#include "levels/eating/EatingLevel.h"
#include "levels/makeup/MakeUpLevel.h"
#include "levels/mothercare/MotherCareLevel.h"
#include "levels/sleeping/SleepingLevel.h"
#include "levels/spa/SpaLevel.h"

namespace {

// The order the levels follow each other in, from level selection on.
constexpr std::array<LevelEntry, kLevelCount> kLevels{{
    {SpaLevel::kTraceName, &SpaLevel::createScene},
    {MakeUpLevel::kTraceName, &MakeUpLevel::createScene},
    {MotherCareLevel::kTraceName, &MotherCareLevel::createScene},
    {CheckUpLevel::kTraceName, &CheckUpLevel::createScene},
    {BathLevel::kTraceName, &BathLevel::createScene},
    {EatingLevel::kTraceName, &EatingLevel::createScene},
    {DressUpLevel::kTraceName, &DressUpLevel::createScene},
    {DoctorLevel::kTraceName, &DoctorLevel::createScene},
    {SleepingLevel::kTraceName, &SleepingLevel::createScene},
    {EducationalLevel::kTraceName, &EducationalLevel::createScene},
}};

}  // namespace

// The span points into a constant with static storage, so it stays valid for the whole run.
std::span<const LevelEntry> allLevels() { return kLevels; }
