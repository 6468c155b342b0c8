#pragma once
// Puts the game together: the first screen and the level table are handed down to the shell
// and the screens from here, above every level, so that includes only ever point downwards.
class GameApp;

void assembleGame(GameApp& app);
