#include "levels/LevelTable.h"

#include <array>

#include "levels/bath/Baby_Bath_Care.h"
#include "levels/placeholders/Baby_Doctor.h"
#include "levels/placeholders/Baby_Sleeping_View.h"
#include "levels/placeholders/CheckUp_View.h"
#include "levels/placeholders/DressUp_View.h"
#include "levels/eating/Eating_View.h"
#include "levels/placeholders/Educational.h"
#include "levels/placeholders/MakeUp_View.h"
#include "levels/placeholders/MummyCare_View.h"
#include "levels/spa/Spa_View.h"

namespace {

struct LevelEntry {
  std::string_view name;
  std::unique_ptr<eng::Scene> (*open)();
};

// Chain order. A level that is built replaces its stand-in's line here.
constexpr std::array<LevelEntry, kLevelCount> kLevels{{
    {"Spa_View", &Spa_View::createScene},
    {"MakeUp_View", &MakeUp_View::createScene},
    {"MummyCare_View", &MummyCare_View::createScene},
    {"CheckUp_View", &CheckUp_View::createScene},
    {"Baby_Bath_Care", &Baby_Bath_Care::createScene},
    {"Eating_View", &Eating_View::createScene},
    {"DressUp_View", &DressUp_View::createScene},
    {"Baby_Doctor", &Baby_Doctor::createScene},
    {"Baby_Sleeping_View", &Baby_Sleeping_View::createScene},
    {"Educational", &Educational::createScene},
}};

}  // namespace

std::unique_ptr<eng::Scene> openLevel(int chainNumber) {
  if (chainNumber < 1 || chainNumber > kLevelCount) return nullptr;
  return kLevels[chainNumber - 1].open();
}

std::string_view levelClassName(int chainNumber) {
  if (chainNumber < 1 || chainNumber > kLevelCount) return {};
  return kLevels[chainNumber - 1].name;
}
