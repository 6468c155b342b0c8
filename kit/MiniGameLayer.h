#pragma once
// What every mini-game shares, written once: the hint hand, the hopping arrows, the rings, the
// three bursts, the end celebration, the praise voice, the tool tray with its bringTool /
// sendToolBack step tables, tool pick-up and missed drops, the progress bar, the timer node, the
// touch and key listeners and the build skeleton. A level derives from MiniGameLayer, fills
// in a KitStyle (what differs from level to level) and its step tables, and writes one short
// method per step of its story. kit/README.md shows how.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "kit/BringToolStep.h"
#include "kit/ChoicePanel.h"
#include "kit/Hint.h"
#include "kit/KitStyle.h"
#include "kit/SendToolBackStep.h"
#include "kit/Tool.h"
#include "kit/TouchLock.h"
#include "kit/Tray.h"

namespace eng {
class Sprite;
class ParticleSystem;
class ProgressTimer;
}  // namespace eng
class CoinPanel;

class MiniGameLayer : public eng::Layer {
 public:
  explicit MiniGameLayer(std::string traceName);
  ~MiniGameLayer() override;
  // A level's looping sounds end with it, whichever way it is left.
  void onExit() override;
  // Open while a touch may take a tool (a touch-lock level is shut while a tool slides in).
  TouchLock touchLock() const { return touchLock_; }

  // ---- hint hand ---------------------------------------------------------------------------
  void runHintHand(eng::Vec2 from, eng::Vec2 to);
  void showHintHand(int type, float delay);
  void hideHintHand();
  void loopHintHand(float);
  // ---- arrows and rings --------------------------------------------------------------------
  void showArrow(int type, float delay, int angle);
  void hideArrow(int n);
  virtual void showRing(int type) {}
  void hideRing(int n);
  // ---- rewards -----------------------------------------------------------------------------
  eng::ParticleSystem* largeBurstAt(eng::Vec2 p);
  eng::ParticleSystem* smallBurstAt(eng::Vec2 p);
  eng::ParticleSystem* roundBurstAt(eng::Vec2 p);
  void celebrate(float);
  // The level's sticker on level selection, kept from now on.
  void rememberFinished();
  void praise(float);
  // ---- tray --------------------------------------------------------------------------------
  virtual void bringTool(float);
  virtual void sendToolBack(float);
  void unlockTouches(float) { touchLock_ = TouchLock::Open; }
  // Opens the lock after `delay`, for a level's own step that shut it (replaces a pending one).
  void unlockTouchesAfter(float delay);
  // Shuts the lock by hand, for a touch that starts something of the level's own (a plate or
  // a box opening); the kit shuts it on every pick-up.
  void shutTouches() { touchLock_ = TouchLock::Shut; }

  // The ten praise voices, in the order of the draw.
  static const std::vector<std::string>& praiseVoices();

  // Read by tests and tools.
  int step() const { return stepNumber_; }
  // Where the hint hand of `type` leads the child (the origin for a type the level has not).
  eng::Vec2 hintEnd(int type) const {
    auto it = style_.hints.find(type);
    return it == style_.hints.end() ? eng::Vec2{} : it->second.to;
  }
  eng::Node* hintHand() const { return handPointer_; }
  // Arrows 1..10 and rings 1..20; null for any other number.
  eng::Node* arrowNode(int n) const;
  eng::Node* ringNode(int n) const;
  eng::Node* timer() const { return timerNode_; }
  eng::ProgressTimer* progressBar() const { return bar_; }
  eng::Node* progressBarBack() const { return barBack_; }
  eng::Node* blankTraySlot() const { return blankSlot_; }
  eng::ParticleSystem* lastLargeBurst() const { return largeBurst_; }
  eng::ParticleSystem* lastSmallBurst() const { return smallBurst_; }
  eng::ParticleSystem* lastRoundBurst() const { return roundBurst_; }
  eng::ParticleSystem* celebrationBurst() const { return endBurst_; }
  eng::Vec2 lastTouchPoint() const { return touchPoint_; }
  CoinPanel* coinPanel() const { return coinPanel_; }

  // Steps that several levels play alike, written once beside the kit; they work through the
  // layer's own helpers.
  friend class ToyCycle;
  friend class MouthFeeding;
  friend class DiaperSwap;

 protected:
  // ---- build skeleton, in the order a level calls them ------------------------------------
  CoinPanel* buildCoinPanel();
  eng::Node* buildBlankSlot();
  void buildProgressBar();
  void buildKitPictures();
  void applyViewScale();
  void registerListeners();

  // Layout helpers: a picture or a particle system placed on a parent (the layer by default).
  eng::Sprite* addPicture(const std::string& name, eng::Vec2 p, int z = 0, eng::Node* parent = nullptr);
  eng::ParticleSystem* addParticles(const std::string& plist, eng::Vec2 p, float duration,
                                    int z = 0, eng::Node* parent = nullptr);

  // ---- the level's story -------------------------------------------------------------------
  // Called with touchPoint already in the layer's own space. In touch-lock levels the moved
  // and ended handlers are called only while the lock is set, began only while it is not.
  virtual void touchBegan() {}
  virtual void touchMoved() {}
  virtual void touchEnded() {}
  // The touch was taken away (the back key, the menu): by default the same as the finger
  // lifting. A level that decides a drop on release overrides it, since nothing was let go.
  virtual void touchCancelled() { touchEnded(); }
  virtual void keyReleased(eng::KeyCode) {}
  // After the celebration's burst and cheer; by default shared::levelNumber and the coin panel's next button.
  virtual void handOver();

  // ---- tray helpers ------------------------------------------------------------------------
  // Touch began: picks the tool up when it is ready and the touch is on its button.
  bool tryPickUp(Tool& t);
  void pickUp(Tool& t);
  // Touch moved: the in-hand picture (and its tip) follows the finger and the hint hides. False
  // when the tool is not in hand.
  bool drag(Tool& t);
  // Touch ended with the tool still in hand: it flies home and can be taken again in 0.5 s.
  bool missedDrop(Tool& t);
  // After a success: the tool flies home and hides, its button comes back after 0.5 s (a
  // tool that is its own button flies home and stays in sight).
  void returnHome(Tool& t);
  // A drop decided when the finger lifts (shapes onto their outlines): on the target, and
  // `accepted`, the tool is at work (kAtWork) and the level plays its reaction; anywhere else
  // it is a missed drop. NotInHand when this tool is not the one in the hand.
  enum class Drop { NotInHand, OnTarget, Missed };
  Drop dropOnRelease(Tool& t, const eng::Node* target, bool accepted = true);
  // Bounding boxes of two pictures overlap, compared on the screen, so that a tool in the
  // layer meets a target in a pop-up while the pop-up scales in; nothing in a pop-up at scale
  // 0 is met.
  static bool touches(const eng::Node* a, const eng::Node* b);
  // The touch is on the picture's box, on the screen (never under a pop-up at scale 0).
  bool touchIsOn(const eng::Node* n) const;
  // A point of the layer in the space of `space` (a pop-up's child), and back.
  eng::Vec2 inSpaceOf(const eng::Node* space, eng::Vec2 layerPoint) const;
  eng::Vec2 fromSpaceOf(const eng::Node* space, eng::Vec2 point) const;
  // The touch is on one of the coin panel's buttons. The panel does not swallow its touches,
  // so a level that takes a touch anywhere (a tap to go on) leaves these to the panel.
  bool touchIsOnCoinPanel() const;

  // ---- free-play panels and timed locks ----------------------------------------------------
  // Touch began: opens the category whose button is touched, then chooses the touched choice
  // of each category that is not locked. True when it did either.
  bool pickFromPanel();
  // Every choice of every category to the panel's waiting place.
  void putChoicesAway();
  // A named lock, released `seconds` later by a timer of the layer (taking it again while it
  // is held restarts its time).
  void lockFor(const std::string& name, float seconds);
  bool isLocked(const std::string& name) const;
  static constexpr const char* kButtonsLock = "category buttons";
  // The tag of bringTool's slide into the tray, so that a pick-up knows the tool still moves.
  static constexpr int kSlideInTag = 0x7a11;

  void startHint(const Hint& h, float delay);
  void showBar();
  void hideBar();
  void addToBar(float percent);
  // The timer node as a busy flag: true (and busy for `interval`) when it was idle.
  bool paced(float interval);
  void stopPacing();

  // Sounds: not looping, pitch 1, pan 0, gain 1 unless said.
  static unsigned play(const std::string& name, bool loop = false);
  static void stop(unsigned id);
  // Plays `name` after `delay` through an action of the layer.
  void playAfter(float delay, const std::string& name);
  // Runs `fn` after `delay` through an action of the layer.
  void after(float delay, std::function<void()> fn);

  // One-shot timer callbacks of the layer; scheduling one that is pending again replaces it.
  void scheduleBringTool(float delay);
  void scheduleSendToolBack(float delay);
  // The step is done: the level goes on to step `next`, and the tray sends this step's tool
  // back after `sendBackAfter` (the sendToolBack row of `next` says what follows).
  void finishStep(int next, float sendBackAfter);
  // Step `next` begins with nothing to send back: the tray brings its tool after `bringAfter`.
  void startStep(int next, float bringAfter);
  // The end of a level's build, after its pictures and its tray tables: the banner fit, the
  // first step (its tool brought after `bringAfter`) and the listeners. init() returns it.
  bool startPlaying(int firstStep, float bringAfter);
  void schedulePraise(float delay);
  void scheduleCelebration(float delay);

  KitStyle style_;
  std::vector<BringToolStep> toolComes_;
  std::vector<SendToolBackStep> toolBacks_;
  ChoicePanel choicePanel_;

  // ---- kit members -------------------------------------------------------------------------
  eng::Node* handPointer_ = nullptr;
  eng::Node* arrow_[11] = {};
  eng::Node* ring_[21] = {};
  eng::Node* timerNode_ = nullptr;
  eng::Vec2 handStart_, handEnd_;
  eng::ParticleSystem* largeBurst_ = nullptr;
  eng::ParticleSystem* smallBurst_ = nullptr;
  eng::ParticleSystem* roundBurst_ = nullptr;
  eng::ParticleSystem* endBurst_ = nullptr;

  int stepNumber_ = 1;
  TouchLock touchLock_ = TouchLock::Open;
  eng::Vec2 toolHome_;
  eng::Vec2 touchPoint_;
  eng::Node* blankSlot_ = nullptr;
  CoinPanel* coinPanel_ = nullptr;  // the level's own child: it goes with the level
  eng::Node* barBack_ = nullptr;
  eng::ProgressTimer* bar_ = nullptr;

 private:
  std::map<std::string, bool> locks_;
  bool listening_ = false;
  // Where each button brought in by bringTool is sliding to (its slide carries kSlideInTag).
  std::map<const eng::Node*, eng::Vec2> slidingTo_;
  // The tool last picked up: of tools sharing one state, only it is dragged and let go.
  const Tool* lastPickedUp_ = nullptr;
  bool isInHand(const Tool& t) const;
  eng::ParticleSystem* burst(const std::string& plist, eng::Vec2 p, float duration,
                             const std::string& sound);
  void onTouch(const eng::Touch& t);
  void scheduleUnlockAfterRelease();
};
