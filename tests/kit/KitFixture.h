/*
 * Drives a small level through whole touches and frames and reads the outcome from node positions
 * and trace lines. Touches are given in design points, converted to view points and handed to the
 * Director, whose frames the test runs itself, so game time moves only when a test asks. SetUp
 * must run before build, because the level joins the scene that SetUp starts. Sounds are checked
 * by parsing the collected trace, not by listening to the audio engine.
 */
#pragma once
// A tiny level on the kit (one comb in the tray, one target) on a fresh engine, with the trace
// collected, so that kit behaviour is seen the way a child and the trace see it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Trace.h"
#include "engine/core/Director.h"
#include "engine/media/Audio.h"
#include "engine/media/Random.h"
#include "engine/media/Sprite.h"
#include "kit/MiniGameLayer.h"

class KitLevel : public MiniGameLayer {
 public:
  static constexpr eng::Vec2 kFrom{667, 54}, kTo{431, 677}, kArrow{686, 455};
  static constexpr eng::Vec2 kTarget{400, 591};

  Tool comb;
  eng::Node* target = nullptr;
  int hits = 0;

  explicit KitLevel(KitStyle s = {}) : MiniGameLayer("KitLevel") {
    style_ = std::move(s);
    // Defaults fill only empty tables, so a test that passes its own hints or arrows keeps exactly
    // those.
    if (style_.hints.empty()) style_.hints = {{1, {kFrom, kTo}}};
    if (style_.arrows.empty()) style_.arrows = {{1, kArrow}};
    buildBlankSlot();
    comb.button = addPicture("1_Comb.png", tray::kOffTray);
    comb.inHand = addPicture("2_Comb.png", tray::kHandBuilt);
    comb.inHand->setVisible(false);
    comb.hint = 1;
    comb.usesBar = true;
    target = addPicture("round-indicator_quor.png", kTarget);
    target->setVisible(false);
    buildProgressBar();
    buildKitPictures();
    // The tables are keyed by step: the comb comes at 1, goes back at 2 and the level ends at 3.
    // The 2 in touchMoved's finishStep must stay in line with them.
    toolComes_ = {{.step = 1, .button = comb.button, .hint = Hint::hand(1)},
                 {.step = 3, .ends = true}};
    toolBacks_ = {{.step = 2, .button = comb.button, .barLeaves = true}};
    registerListeners();
  }

  // Reaching the target finishes the step: the comb goes home and the next step begins.
  void touchBegan() override { tryPickUp(comb); }
  void touchMoved() override {
    // The order matters: drag moves the comb first, and the target is tested only if the comb is
    // really in hand.
    if (!drag(comb) || !touches(comb.hitBox(), target)) return;
    comb.state = Tool::kAtWork;
    ++hits;
    returnHome(comb);
    finishStep(2, 1.0f);
  }
  void touchEnded() override { missedDrop(comb); }

  using MiniGameLayer::addToBar;
  using MiniGameLayer::paced;
  using MiniGameLayer::schedulePraise;
  using MiniGameLayer::stepNumber_;
  using MiniGameLayer::style_;
  using MiniGameLayer::touchLock_;
  using MiniGameLayer::toolBacks_;
  using MiniGameLayer::toolComes_;
  using MiniGameLayer::addPicture;
};

class KitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Director::reset();
    eng::Audio::reset();
    // A fixed seed makes random choices repeat from run to run; TearDown lifts it again.
    eng::seedRandom(7);
    eng::trace::setSink([this](std::string_view l) { lines.emplace_back(l); });
    auto* d = eng::Director::get();
    d->setFrameSize({768, 1024});
    d->setDesignResolution({768, 1024}, eng::ResolutionPolicy::ExactFit);
    auto scene = eng::Scene::create();
    scene_ = scene.get();
    d->runWithScene(std::move(scene));
    frames(1);
  }
  void TearDown() override {
    // The sink captures this fixture, so it must go before the fixture does; removing it first
    // also keeps teardown's own lines out.
    eng::trace::setSink({});
    eng::Director::reset();
    eng::unseedRandom();
  }

  KitLevel* build(KitStyle s = {}) {
    level = scene_->addChild(std::make_unique<KitLevel>(std::move(s)));
    return level;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) eng::Director::get()->runFrame();
  }
  // Takes 60 frames a second and rounds to the nearest: 0.55 s gives 33.5, cut to 33 frames.
  void wait(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
  // A node stands at p, to half a point.
  static void expectAt(const eng::Node* n, eng::Vec2 p) {
    EXPECT_NEAR(n->position().x, p.x, 0.5f);
    EXPECT_NEAR(n->position().y, p.y, 0.5f);
  }
  double now() const { return eng::Director::get()->time(); }
  eng::Vec2 px(eng::Vec2 design) { return eng::Director::get()->convertToView(design); }
  void down(eng::Vec2 p) { eng::Director::get()->touchDown(px(last_ = p)); }
  void move(eng::Vec2 p) { eng::Director::get()->touchMove(px(last_ = p)); }
  // Lifts at the last point pressed or moved to, which last_ keeps in design points.
  void up() { eng::Director::get()->touchUp(px(last_)); }
  void tap(eng::Vec2 p) {
    down(p);
    frames(1);
    up();
  }

  // The sounds played so far, by name, in order.
  std::vector<std::string> played() const {
    std::vector<std::string> out;
    for (const auto& l : lines) {
      auto at = l.find("sound play \"");
      if (at == std::string::npos) continue;
      // Skips the 12 characters of the searched text, opening quote included, so the name runs up
      // to the closing quote.
      auto start = at + 12;
      out.push_back(l.substr(start, l.find('"', start) - start));
    }
    return out;
  }
  int playedCount(const std::string& name) const {
    auto p = played();
    return static_cast<int>(std::count(p.begin(), p.end(), name));
  }

  std::vector<std::string> lines;
  eng::Scene* scene_ = nullptr;
  KitLevel* level = nullptr;
  eng::Vec2 last_;
};
