#pragma once
// The one lock of a touch-lock level. Open: a touch may take a tool, and moves and releases
// reach nothing. Shut (a tool is in hand, or the tray is still busy): no touch takes anything,
// while moves and the release go on to the level, for the tool in hand.
enum class TouchLock { Open, Shut };
