#pragma once
// Puts the game together: the first screen and the level table are handed down to the shell
// and the screens from here, above every level, so that includes only ever point downwards.
#include <memory>

#include "engine/host/Host.h"

class GameApp;

void assembleGame(GameApp& app);

// The product's own names, which the engine does not carry: the variable that points the game
// at other pictures and sounds ("CORVALIS_ASSETS"), and the folder of the saved coin total.
// assembleGame names them; a program may name them earlier to look at the asset path first.
void nameProductFolders();

// The whole game, put together and ready to launch, in the host every platform drives it
// through (the window, the headless runner, the phone library). Starts the engine's services
// and the shared state afresh; any earlier host must be gone first.
std::unique_ptr<eng::Host> openGame(eng::HostSettings settings);
