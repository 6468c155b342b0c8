// The coin panel lets its touches through to the level below: a level that goes on at a touch
// anywhere asks the kit whether the touch was meant for one of the panel's buttons.
#include "KitFixture.h"
#include "hud/CoinPanel.h"

namespace {

class TapAnywhereLevel : public KitLevel {
 public:
  TapAnywhereLevel() { buildCoinPanel(); }
  void touchBegan() override { onPanel.push_back(touchIsOnCoinPanel()); }
  std::vector<bool> onPanel;
};

TEST_F(KitTest, ATouchOnACoinPanelButtonIsToldApartFromATouchAnywhereElse) {
  auto* l = scene_->addChild(std::make_unique<TapAnywhereLevel>());
  CoinPanel* panel = l->coinPanel();
  ASSERT_NE(panel, nullptr);
  frames(1);
  tap(panel->menuButton()->position());
  tap(panel->moreGamesButton()->position());
  tap({384, 512});
  tap({629, 89});
  // The next button waits above the screen until the level ends; then it is a button too.
  panel->showNextButton();
  tap(panel->nextButton()->position());
  EXPECT_EQ(l->onPanel, (std::vector<bool>{true, true, false, false, true}));
}

}  // namespace
