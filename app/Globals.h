#pragma once
// The game's shared globals: what passes from one screen to the next (the level counter, the
// coin total, the views of the bath and educational levels, the educational level's progress),
// the window size captured at launch and the coin panel of each mini-game. They live for the
// whole process; the names are the ones every screen and level uses.
#include "app/Pexora.h"  // pexoraRewardListener is defined with the ad bridge
#include "engine/core/Geometry.h"

class CoinPanel;

extern int Total_Coin;    // 100 at launch; only the coin panel changes it
extern int babyCareView;  // which view of the bath level is shown (level selection resets it)
extern int WhichView10;   // educational level: 1 shapes, 2 painting (level selection resets it)
extern int LEVELNO;       // chain number of the level just played
extern int open_check;    // 1 while an exit pop-up is open

extern eng::Size ResolutionSize;         // window pixels at launch, before the design size
extern float Device_Resosultion_Height;  // its height: the divisor of the banner share
extern float StoreiconadX;               // design place of the icon advertisement,
extern float StoreiconadY;               // before the banner squash

// The educational level's rounds.
extern int shapeShadowCome[6];
extern int whichShapeShadow;
extern int ShapeCount;
extern int paintingComeRandom[6];
extern int whichpainting;
extern int paintingCount;

// Each mini-game's coin panel (non-owning; the panel is the level layer's child). A pointer
// keeps its last value after the level has gone and is only used while that level runs.
extern CoinPanel* Coin_Panal_Baby_Bath_Care;
extern CoinPanel* Coin_Panal_Eating_View;
extern CoinPanel* Coin_Panal_DressUp_View;
extern CoinPanel* Coin_Panal_Baby_Doctor;
extern CoinPanel* Coin_Panal_Baby_Sleeping_View;
extern CoinPanel* Coin_Panal_Educational;
extern CoinPanel* Coin_Spa_View;
extern CoinPanel* Coin_MakeUp_View;
extern CoinPanel* Coin_Panel_MummyCare_View;
extern CoinPanel* Coin_Panal_CheckUp_View;

// Puts every global back to its launch value. A process launches the game once; tests and the
// player boot it many times in one process and call this before each boot.
void resetSharedGlobals();
