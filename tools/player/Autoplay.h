#pragma once
// `corvalis --autoplay`: plays the whole game from launch as a child would. Through the loading
// screen, the title and level selection to the first level that has a solution script in qa/,
// then every such level in chain order: the next button and the between-levels screen where
// the chain leads on to the next one, back through the menu and level selection to the level's
// tile where it does not.
//
// Each level's solution (qa/<level>.txt) starts with the way in from launch, so that it can be
// played on its own with --script, and then a line "# level starts" after which it plays the
// level from its first frame to its end. Autoplay plays only the part after that line and
// brings the level itself.
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace player {

class Session;

struct AutoplayLevel {
  int chain;           // chain number (1 SpaLevel .. 10 EducationalLevel)
  const char* script;  // its solution in qa/
};

// The levels with a solution, in chain order.
const std::vector<AutoplayLevel>& autoplayLevels();

inline constexpr std::string_view kLevelStarts = "# level starts";

// The part of a solution script after its "# level starts" line (all of it when it has none).
std::string levelPart(std::string_view script);

// Where the qa scripts are: $CORVALIS_QA, qa/ beside or above the program, qa/ in the working
// directory, the source tree's qa/ (the first that exists); empty when none does.
std::string findQaDir();

// The scripts autoplay plays, one per step, so that tests can follow them: the way from launch
// to level selection, a level's way in from level selection, its solution, and the way on.
std::string autoplayRouteToLevelSelection();
std::string autoplayRouteToTile(int chain);
std::string autoplayFollowChain(int nextChain);
std::string autoplayBackToLevelSelection();

// Plays the whole game on a launched session. Returns the exit status: 0 at the end, 1 when
// an expect failed (the reason on `err`), 2 when a solution script cannot be read or parsed.
int runAutoplay(Session& session, const std::string& qaDir, std::ostream& err);

}  // namespace player
