#pragma once
// The bath level on the real game, with the child's moves of each step as helpers so that a
// test can start where its step starts.
#include <string>

#include "tests/game/GameFixture.h"
#include "app/Globals.h"
#include "engine/media/ProgressTimer.h"
#include "levels/bath/BathLevel.h"
#include "levels/bath/CareView.h"
#include "levels/bath/TubView.h"

class Bath : public GameFixture {
 protected:
  BathLevel* bath() const { return layerAs<BathLevel>(); }
  TubView* tub() const { return layerAs<TubView>(); }
  CareView* care() const { return layerAs<CareView>(); }
  float bar() const { return bath()->progressBar()->percentage(); }

  void startBathHalf() {
    shared::bathView = shared::BathView::Bath;
    openLevel(5);
    ASSERT_EQ(sceneName(), "Baby_Bath_Care");
  }
  void startCareHalf() {
    shared::bathView = shared::BathView::Care;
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
  // Rubs the whole fur, pass after pass, until the soap step is over (as a child would).
  void rubSoap() {
    down(kSlotX, kSlotY);
    for (int pass = 0; pass < 10 && bath()->step() == 1; ++pass) play("rub 385 489 200 120 600");
    up();
    ASSERT_EQ(bath()->step(), 2) << "the soap step did not end";
    wait(3);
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
  // A tool's picture sits in the tray slot; with a hint, the hint hand shows at that point.
  void expectInTray(const eng::Node* n) {
    EXPECT_NEAR(n->position().x, kSlotX, 0.5);
    EXPECT_NEAR(n->position().y, kSlotY, 0.5);
  }
  void expectInTrayWithHint(const eng::Node* n, float hintX, float hintY) {
    expectInTray(n);
    EXPECT_TRUE(bath()->hintHand()->isVisible());
    EXPECT_NEAR(bath()->hintHand()->position().x, hintX, 1);
    EXPECT_NEAR(bath()->hintHand()->position().y, hintY, 1);
  }
  void givePacifier() {
    play("drag 629 89 392 323 0.5");
    wait(8.5);
  }
};
