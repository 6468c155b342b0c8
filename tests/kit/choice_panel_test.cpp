// A free-play panel: category buttons that stand their choices in a column, a lock on the
// buttons after each opening and a lock per category after each choice.
#include <string>
#include <vector>

#include "KitFixture.h"

using eng::Vec2;

namespace {
constexpr Vec2 kShirts{115, 75}, kCaps{294, 75};
const std::vector<Vec2> kColumn = {{695, 202}, {695, 324}, {695, 445}};

class PanelLevel : public KitLevel {
 public:
  std::vector<std::string> chosen;

  PanelLevel() {
    auto category = [this](const char* name, const char* button, Vec2 at, const char* thumb) {
      ChoiceCategory c;
      c.name = name;
      c.button = addPicture(button, at);
      for (int n = 1; n <= 3; ++n) {
        c.choices.push_back(addPicture(std::to_string(n) + thumb, tray::kParked));
        c.choices.back()->setScale(0.8f);
      }
      c.choose = [this, name](int n) { chosen.push_back(name + std::to_string(n)); };
      return c;
    };
    choicePanel_.categories = {category("shirts", "btnForDressUp_1.png", kShirts, "_tishirt_thumb.png"),
                               category("caps", "btnForDressUp_2.png", kCaps, "_cap_thumb.png")};
    choicePanel_.column = kColumn;
  }
  void touchBegan() override { pickFromPanel(); }
  eng::Node* choice(int category, int n) const {
    return choicePanel_.categories[category].choices[n - 1];
  }
  using MiniGameLayer::isLocked;
  using MiniGameLayer::kButtonsLock;
};

class Panel : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    panel = scene_->addChild(std::make_unique<PanelLevel>());
    frames(1);
  }
  PanelLevel* panel = nullptr;
};
}  // namespace

TEST_F(Panel, AButtonStandsItsChoicesInTheColumnAndPutsTheOthersAway) {
  tap(kShirts);
  EXPECT_EQ(playedCount("item_selection_3.mp3"), 1);
  for (int n = 1; n <= 3; ++n) {
    expectAt(panel->choice(0, n), kColumn[n - 1]);
    expectAt(panel->choice(1, n), {20000, 2000});
  }
  wait(0.55);
  tap(kCaps);
  for (int n = 1; n <= 3; ++n) {
    expectAt(panel->choice(1, n), kColumn[n - 1]);
    expectAt(panel->choice(0, n), {20000, 2000});
  }
  // A choice is hit only while it stands in the column.
  tap(kColumn[0]);
  EXPECT_EQ(panel->chosen, std::vector<std::string>{"caps1"});
}

TEST_F(Panel, TheButtonsRestForHalfASecondAfterEachOpening) {
  tap(kShirts);
  wait(0.4);
  tap(kCaps);  // still locked: the shirts stay open, no sound
  EXPECT_TRUE(panel->isLocked(PanelLevel::kButtonsLock));
  EXPECT_EQ(playedCount("item_selection_3.mp3"), 1);
  expectAt(panel->choice(0, 1), kColumn[0]);
  wait(0.15);
  EXPECT_FALSE(panel->isLocked(PanelLevel::kButtonsLock));
  tap(kCaps);
  EXPECT_EQ(playedCount("item_selection_3.mp3"), 2);
  expectAt(panel->choice(1, 1), kColumn[0]);
}

TEST_F(Panel, ACategoryTakesOneChoiceASecondWhileAnotherCanBeChosenAtOnce) {
  tap(kShirts);
  tap(kColumn[1]);
  wait(0.5);
  tap(kColumn[2]);  // the shirts are locked for a second
  EXPECT_EQ(panel->chosen, std::vector<std::string>{"shirts2"});
  EXPECT_TRUE(panel->isLocked("shirts"));
  tap(kCaps);  // the buttons are free again, and the caps are not locked
  tap(kColumn[0]);
  EXPECT_EQ(panel->chosen, (std::vector<std::string>{"shirts2", "caps1"}));
  wait(0.55);  // a second after the shirt: shirts can be chosen again
  EXPECT_FALSE(panel->isLocked("shirts"));
  EXPECT_TRUE(panel->isLocked("caps"));
}
