/*
 * Finds levels by a number counted from 1; until useLevelChain supplies a list, each lookup comes
 * back empty.
 */
#include "screens/LevelChain.h"

namespace {
// A view, not a copy: the caller's array must outlive the lookups.
std::span<const LevelEntry> chain;

const LevelEntry* entry(int chainNumber) {
  if (chainNumber < 1 || chainNumber > static_cast<int>(chain.size())) return nullptr;
  return &chain[chainNumber - 1];
}
}  // namespace

void useLevelChain(std::span<const LevelEntry> levels) { chain = levels; }

std::unique_ptr<eng::Scene> openLevel(int chainNumber) {
  const LevelEntry* e = entry(chainNumber);
  return e ? e->open() : nullptr;
}

std::string_view levelTraceName(int chainNumber) {
  const LevelEntry* e = entry(chainNumber);
  return e ? e->traceName : std::string_view();
}
