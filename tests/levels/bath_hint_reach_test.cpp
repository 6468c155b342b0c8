// Where the hint hand leads the child is where each tool does its work: every tool of both
// views, carried from the tray to the end of its own hint, reaches its target there. The
// hint's end, the tool's picture and finger offset and the target's place are all the built
// level's own, so a level that moves one of them without the others fails here.
#include <functional>

#include "BathFixture.h"

TEST_F(Bath, EveryToolReachesItsTargetAtTheEndOfItsHint) {
  struct Case {
    const char* tool;
    std::function<void()> reach;  // plays the level up to the tool in the tray
    std::function<const Tool&()> of;
  };
  const Case cases[] = {
      {"shampoo", [this] { startBathHalf(); turnTap(); },
       [this]() -> const Tool& { return tub()->shampooTool(); }},
      {"shower", [this] { startBathHalf(); turnTap(); shampooHead(); rubSoap(); },
       [this]() -> const Tool& { return tub()->showerTool(); }},
      {"towel", [this] { startBathHalf(); turnTap(); shampooHead(); rubSoap(); rinse(); },
       [this]() -> const Tool& { return tub()->towelTool(); }},
      {"powder", [this] { startCareHalf(); },
       [this]() -> const Tool& { return care()->powderTool(); }},
      {"clean diaper", [this] { startCareHalf(); powderOn(); dirtyDiaperOff(); },
       [this]() -> const Tool& { return care()->diaperTool(); }},
      {"comb", [this] { startCareHalf(); powderOn(); dirtyDiaperOff(); cleanDiaperOn(); },
       [this]() -> const Tool& { return care()->combTool(); }},
      {"pacifier",
       [this] { startCareHalf(); powderOn(); dirtyDiaperOff(); cleanDiaperOn(); combHead(); },
       [this]() -> const Tool& { return care()->pacifierTool(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    boot();
    c.reach();
    const Tool& tool = c.of();
    const eng::Vec2 end = bath()->hintEnd(tool.hint);
    down(kSlotX, kSlotY);
    ASSERT_EQ(tool.state, tool.held);
    expectWorksAtHintEnd(tool, end, [&] { return bar(); });
  }
}
