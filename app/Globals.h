#pragma once
// The game's shared state: what passes from one screen to the next (the level counter, the
// coin total, the views of the bath and educational levels, the educational level's progress)
// and the window size captured at launch. It lives for the whole process.
#include <string>

#include "engine/core/Geometry.h"

namespace shared {

// The two views of the bath level and of the educational level; the first view of each comes
// first when its level is played from level selection.
enum class BathView { Bath = 1, Care = 2 };
enum class EducationalView { Shapes = 1, Painting = 2 };

extern int totalCoins;                    // 100 at launch; only the coin panel changes it
extern BathView bathView;                 // level selection resets it
extern EducationalView educationalView;   // level selection resets it
extern int levelNumber;                   // chain number of the level just played
extern bool exitPopUpOpen;                // while an exit pop-up is open

// What exists only for a person playing: the parental gate before anything that leaves the
// game, and the parents' corner behind it. On at launch; scripted runs switch it off.
extern bool parentalGate;
extern std::string deviceLocale;  // as the platform passed it ("" when it did not)
extern double gateLockedUntil;    // the gate's keypad is locked until this director time

extern eng::Size launchWindow;  // window pixels at launch, before the design size
extern float launchHeight;      // its height: the divisor of the banner share
extern float iconAdX;           // design place of the icon advertisement,
extern float iconAdY;           // before the banner squash

// The educational level's rounds.
extern int shapeOrder[6];
extern int shapeIndex;
extern int shapeCount;
extern int paintingOrder[6];
extern int paintingIndex;
extern int paintingCount;

// Puts everything back to its launch value. A process launches the game once; tests and the
// player boot it many times in one process and call this before each boot.
void resetAll();

}  // namespace shared
