#pragma once
// The bath level on the real game, with the child's moves of each step as helpers so that a
// test can start where its step starts.
#include <string>

#include "tests/game/GameFixture.h"
#include "app/Globals.h"
#include "engine/media/ProgressTimer.h"
#include "levels/bath/Baby_Bath_Care.h"

class Bath : public GameFixture {
 protected:
  static constexpr float kSlotX = 629, kSlotY = 89;

  Baby_Bath_Care* bath() const { return layerAs<Baby_Bath_Care>(); }
  float bar() const { return bath()->progressBar()->percentage(); }
  int count(const std::string& sound) const {
    return static_cast<int>(traceWith("sound play \"" + sound + "\"").size());
  }

  void startBathHalf() {
    babyCareView = 1;
    openLevel(5);
    ASSERT_EQ(sceneName(), "Baby_Bath_Care");
  }
  void startCareHalf() {
    babyCareView = 2;
    openLevel(5);
    ASSERT_EQ(sceneName(), "Baby_Bath_Care");
    wait(2.1);  // the powder slides in
  }

  // The bath half, step by step; each ends with the next tool in the tray.
  void turnTap() {
    tap(649, 493);
    wait(8.5);
  }
  void shampooHead() {
    play("drag 629 89 403 783 0.5");
    wait(7);
  }
  void rubSoap() {
    down(kSlotX, kSlotY);
    play("rub 385 490 330 300 " + std::to_string(kSoapMoves));
    up();
    wait(3);
  }
  // Moves on the spot over a target, alternating between two points a unit apart.
  void rubOn(float x, float y, int moves) {
    for (int i = 0; i < moves; ++i) move(x + (i % 2), y);
  }
  void rinse() {
    down(kSlotX, kSlotY);
    rubOn(397, 608, 260);
    up();
    wait(3);
  }
  void dry() {
    down(kSlotX, kSlotY);
    rubOn(397, 608, 260);
    up();
    wait(3.5);
  }

  // The care half.
  void powderOn() {
    play("drag 629 89 400 591 0.5");
    wait(8.5);
  }
  void dirtyDiaperOff() {
    tap(391, 194);
    wait(2.5);
  }
  void cleanDiaperOn() {
    play("drag 629 89 326 268 0.5");
    wait(3);
  }
  void combHead() {
    down(kSlotX, kSlotY);
    rubOn(400, 591, 260);
    up();
    wait(3);
  }
  void givePacifier() {
    play("drag 629 89 392 323 0.5");
    wait(8.5);
  }

  // Enough strokes of the soap hand to fill every bubble (the solution script uses the same).
  static constexpr int kSoapMoves = 2400;
};
