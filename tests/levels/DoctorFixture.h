#pragma once
// The doctor's level on the real game, played step by step the way its solution script plays
// it: each step leaves the next tool ready in the tray (or the next thing to touch).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/media/ProgressTimer.h"
#include "engine/media/Sprite.h"
#include "levels/doctor/DoctorLevel.h"
#include "tests/game/GameFixture.h"

class Doctor : public GameFixture {
 protected:
  static constexpr float kAwayX = 120, kAwayY = 300;  // on no target of any step

  void SetUp() override {
    GameFixture::SetUp();
    start();
  }
  // The level from its first frame, with the towel in the tray.
  void start() {
    openLevel(8);
    ASSERT_EQ(sceneName(), "Baby_Doctor");
    wait(2.1);
  }
  void restart() {
    boot();
    start();
  }

  DoctorLevel* doc() const { return layerAs<DoctorLevel>(); }
  float bar() const { return doc()->progressBar()->percentage(); }
  static std::string picture(const eng::Node* n) {
    auto* s = dynamic_cast<const eng::Sprite*>(n);
    return s ? s->pictureName() : "";
  }

  // ---- the child's moves, step by step ---------------------------------------------------
  void wipeDrops() {
    down(kSlotX, kSlotY);
    rub(393, 450, 16, 16, 300);
    up();
    wait(3.2);
  }
  void openEar() {
    tap(533, 679);
    wait(2.7);
  }
  void cleanEar() {
    down(kSlotX, kSlotY);
    rub(430, 420, 16, 16, 300);
    up();
    wait(4.7);
  }
  void magnify() {
    drag(kSlotX, kSlotY, 508, 501);
    wait(2.7);
  }
  void giveEyeDrops() {
    drag(673, 137, 497, 566);
    wait(10.2);
  }
  void listen() {
    drag(kSlotX, kSlotY, 490, 355);
    wait(8.2);
  }
  void lightNose() {
    drag(kSlotX, kSlotY, 430, 444);
    wait(2.2);
  }
  // The finger that puts the plucker's tip (100 left, 31 up) on germ k.
  eng::Vec2 fingerOnGerm(int k) const {
    eng::Vec2 g = doc()->nose().germ(k)->position();
    return {g.x + 100, g.y - 31};
  }
  void pluck(int k) {
    down(kSlotX, kSlotY);
    eng::Vec2 f = fingerOnGerm(k);
    move(f.x, f.y);
    wait(1.1);  // the plate slides in with the first germ
    move(247, 62);
    wait(0.1);
    up();
    wait(0.7);
  }
  void pluckAll() {
    for (int k = 1; k <= 4; ++k) pluck(k);
    wait(2.5);
  }
  void cleanNose() {
    down(kSlotX, kSlotY);
    rub(412, 399, 16, 16, 300);
    up();
    wait(3.2);
  }
  void trimHairs() {
    down(kSlotX, kSlotY);
    rub(387, 385, 16, 16, 300);
    up();
    wait(3.2);
  }
  void giveSyrup() {
    drag(kSlotX, kSlotY, 430, 444);
    wait(5.7);
  }
  void weigh() {
    tap(kSlotX, kSlotY);
    wait(6.7);
  }
  void measure() {
    tap(kSlotX, kSlotY);
    wait(6.5);
  }
  // Plays every step before `step` (1..14), so that step's tool is ready.
  void reach(int step) {
    const std::vector<std::function<void()>> steps = {
        [this] { wipeDrops(); }, [this] { openEar(); },      [this] { cleanEar(); },
        [this] { magnify(); },   [this] { giveEyeDrops(); }, [this] { listen(); },
        [this] { lightNose(); }, [this] { pluckAll(); },     [this] { cleanNose(); },
        [this] { trimHairs(); }, [this] { giveSyrup(); },    [this] { weigh(); },
        [] {},                   [this] { measure(); }};
    for (int s = 1; s < step; ++s) steps[s - 1]();
  }
};
