// Bath care: every tool let go away from its target goes home, can be taken again half a
// second later, stops what it had started and brings back the hint of its own step.
#include <cmath>
#include <functional>

#include "BathFixture.h"

namespace {
constexpr float kAwayX = 120, kAwayY = 860;  // on no target of either half
}

TEST_F(Bath, EveryToolLetGoAwayFromItsTargetGoesHomeAndItsHintComesBack) {
  struct Case {
    const char* tool;
    std::function<void()> reach;  // plays the level up to the tool in the tray
    std::function<const Tool&()> of;  // the tool, in the view now on
    int parking, ready;
    eng::Vec2 hintTo;          // where the hint hand goes again
    const char* loop;          // the looping sound the tool started, stopped on release
  };
  const eng::Vec2 head{431, 677}, body{418, 558}, diaper{430, 164}, mouth{428, 290};
  const Case cases[] = {
      {"shampoo", [this] { startBathHalf(); turnTap(); },
       [this]() -> const Tool& { return tub()->shampooTool(); }, 100, 0, head, nullptr},
      {"soap hand", [this] { startBathHalf(); turnTap(); shampooHead(); },
       [this]() -> const Tool& { return tub()->soapTool(); }, 100, 1, head, nullptr},
      {"shower", [this] { startBathHalf(); turnTap(); shampooHead(); rubSoap(); },
       [this]() -> const Tool& { return tub()->showerTool(); }, 100, 0, head,
       "shower_quor.mp3"},
      {"towel",
       [this] { startBathHalf(); turnTap(); shampooHead(); rubSoap(); rinse(); },
       [this]() -> const Tool& { return tub()->towelTool(); }, 100, 0, head,
       "towel.mp3"},
      {"powder", [this] { startCareHalf(); },
       [this]() -> const Tool& { return care()->powderTool(); }, 100, 0, body, nullptr},
      {"clean diaper", [this] { startCareHalf(); powderOn(); dirtyDiaperOff(); },
       [this]() -> const Tool& { return care()->diaperTool(); }, 200, 2, diaper, nullptr},
      {"comb",
       [this] { startCareHalf(); powderOn(); dirtyDiaperOff(); cleanDiaperOn(); },
       [this]() -> const Tool& { return care()->combTool(); }, 100, 0, body,
       "brush_comb_hair1.mp3"},
      {"pacifier",
       [this] {
         startCareHalf(); powderOn(); dirtyDiaperOff(); cleanDiaperOn(); combHead();
       },
       [this]() -> const Tool& { return care()->pacifierTool(); }, 100, 0, mouth, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    boot();
    c.reach();
    const Tool& tool = c.of();
    ASSERT_EQ(tool.state, c.ready);
    ASSERT_EQ(tool.parking, c.parking);
    // The hint that came with the tool already shows the same way (a cycle is 2.1 s).
    bool shown = false;
    for (int f = 0; f < 130 && !shown; ++f) {
      frames(1);
      const eng::Node* hand = bath()->hintHand();
      shown = hand->isVisible() && std::abs(hand->position().x - c.hintTo.x) < 0.5f &&
              std::abs(hand->position().y - c.hintTo.y) < 0.5f;
    }
    EXPECT_TRUE(shown) << "the tray's hint never reached its target";
    clearTrace();
    const eng::Vec2 home = letGoAway(tool, kSlot, {kAwayX, kAwayY});
    EXPECT_EQ(count("general_tools_back.mp3"), 1);
    if (c.loop) {
      ASSERT_EQ(count(c.loop), 1);
      EXPECT_TRUE(traced(stopLine(idOf(c.loop))));
    }
    // Taking it again on its way home does nothing.
    wait(0.25);
    tap(kSlotX, kSlotY);
    EXPECT_EQ(count("toolPickUp.mp3"), 1);
    wait(0.3);
    expectBackHome(tool, home);
    EXPECT_TRUE(near(home, kSlot));
    EXPECT_FALSE(bath()->blankTraySlot()->isVisible());
    // The step's own hint: half a second's wait, then a second's travel to its target.
    wait(1.05);
    EXPECT_TRUE(bath()->hintHand()->isVisible());
    EXPECT_NEAR(bath()->hintHand()->position().x, c.hintTo.x, 0.5);
    EXPECT_NEAR(bath()->hintHand()->position().y, c.hintTo.y, 0.5);
  }
}
