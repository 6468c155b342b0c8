// The bath level's solution script plays it from launch to its end, and the chain goes on
// from there to the eating level.
#include <fstream>
#include <sstream>

#include "BathFixture.h"
#include "hud/CoinPanel.h"

TEST_F(Bath, TheSolutionScriptPlaysBothHalvesAndTheChainGoesOnToEating) {
  std::string script = readQa("bath.txt");
  ASSERT_FALSE(script.empty());
  auto r = play(script);
  ASSERT_TRUE(r.ok) << "line " << r.line << ": " << r.message;
  EXPECT_EQ(sceneName(), "Baby_Bath_Care");
  EXPECT_EQ(bath()->step(), 11);
  EXPECT_EQ(shared::levelNumber, 5);
  EXPECT_EQ(shared::bathView, shared::BathView::Care);
  // Every bath-half and care-half step was rewarded.
  EXPECT_EQ(count("cheer.mp3"), 2);
  // soap, shower, towel; powder, clean diaper, comb, pacifier, one toy
  EXPECT_EQ(count("particals_large.mp3"), 3 + 5);

  tap(317, 951);  // the coin panel's next button
  wait(1);
  EXPECT_EQ(sceneName(), "loading_screen_complete");
  EXPECT_EQ(shared::levelNumber, 6);
  wait(12);
  EXPECT_EQ(sceneName(), "Eating_View");
}
