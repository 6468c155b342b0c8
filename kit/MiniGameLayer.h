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
#include "kit/ToolState.h"

namespace eng {
class Sprite;
class ParticleSystem;
class ProgressTimer;
}  // namespace eng
class CoinPanel;

// Fixed places of the tray, in design points.
namespace tray {
inline constexpr eng::Vec2 kSlot{629, 89};
inline constexpr eng::Vec2 kOffTray{1200, 89};
inline constexpr eng::Vec2 kBarBuilt{1200, 510};
inline constexpr eng::Vec2 kBarAway{1200, 324};
inline constexpr eng::Vec2 kBarShown{716, 510};
// Where hidden kit pictures wait.
inline constexpr eng::Vec2 kParked{2000, 2000};
inline constexpr eng::Vec2 kHandBuilt{1200, 1200};
}  // namespace tray

struct HintPath {
  eng::Vec2 from, to;
};

// What differs between levels in the kit. A level fills one in before it builds.
struct KitStyle {
  std::map<int, HintPath> hints;    // the types of showHintHand
  std::map<int, eng::Vec2> arrows;  // the types of showArrow (where arrow 1 hops)
  std::string largeBurst = "All_tool_final_pa.plist";
  std::string ringPicture = "round-indicator_quor.png";
  int burstZ = 0;        // z-order of the three bursts
  int endBurstZ = 0;     // z-order of the celebration
  float arrowGlobalZ = 0;
  const char* praiseLog = nullptr;  // a debug line written before each praise voice
  // bringTool's "plate_Come.mp3" comes this long after the call.
  float plateComeDelay = 0.6f;
  // Hand-over at the end: the chain number written to the level counter before the coin
  // panel's next button comes up. A level with another ending overrides handOver().
  int levelNumber = 0;
  // Touch-lock levels shut touches out with one lock instead of parking values: a pick-up sets
  // it, unlockTouches clears it this long after each bringTool and after a missed drop.
  // Such a level starts locked (registerListeners sets the lock): the first unlock comes
  // unlockAfterBringTool after the first bringTool, once the first tool has settled, so a tool
  // cannot be taken while it still slides in. Give every step that brings a tool a row in the
  // bringTool table, or the lock is never cleared.
  bool touchLock = false;
  float unlockAfterBringTool = 0;
  float unlockAfterRelease = 0.6f;
  // A touch-lock level: unlocked `afterBringTool` after each bringTool and 0.6 s after a miss.
  void lockTouches(float afterBringTool) {
    touchLock = true;
    unlockAfterBringTool = afterBringTool;
  }
};

// A hint to start: a hint-hand path or an arrow, by the level's type number.
struct Hint {
  enum Kind { None, Hand, Arrow } kind = None;
  int type = 0;
  static Hint hand(int t) { return {Hand, t}; }
  static Hint arrow(int t) { return {Arrow, t}; }
};

// One row of a level's bringTool table.
struct BringToolStep {
  int step = 0;
  eng::Node* button = nullptr;  // slides into the tray slot (1.0 s, ease)
  Hint hint = {};               // started with a delay of 1.0 s
  std::function<void()> extra = {};  // whatever else the step brings
  bool plateSound = true;
  bool ends = false;            // the celebration follows 1.0 s later
  eng::Vec2 slot = tray::kSlot;
};

// One row of a level's sendToolBack table (the step number has already moved on).
struct SendToolBackStep {
  enum Then { NextTool, End, Nothing };
  int step = 0;
  eng::Node* button = nullptr;  // the finished tool's button slides off the tray
  bool barLeaves = false;       // the bar slides away and empties when it arrives
  std::function<void()> extra = {};
  Then then = NextTool;
  float thenDelay = 1.0f;
  bool plateSound = true;
  eng::Vec2 offTray = tray::kOffTray;  // where the button slides to
};

// A tool of the tray: its button, the picture that follows the finger, and its state.
struct Tool {
  // The states every tool goes through; a level adds its own after kAtWork (as named
  // constants of its own, never bare numbers).
  static constexpr int kInTray = 0;       // can be picked up
  static constexpr int kInHand = 1;
  static constexpr int kAtWork = 2;       // reached its target: moves and the release leave it
  static constexpr int kFlyingHome = 100;  // a missed tool on its way back

  eng::Node* button = nullptr;  // null or the in-hand picture itself: a tool that is its own button
  eng::Node* inHand = nullptr;
  ToolState state = kInTray;  // several tools can share one: shareStateWith
  int ready = kInTray;        // the state in which the button can be picked up
  int held = kInHand;         // the state while it is in the child's hand
  int parking = kFlyingHome;  // while a missed tool flies home
  int hint = 0;        // showHintHand type restarted after a miss
  bool usesBar = false;
  bool placeAtButton = true;  // the in-hand picture starts on the button, else it waits for the finger
  bool hidesOnReturn = true;
  bool arrowOnTool = false;   // arrow 1 pointed at it: hidden on pick-up
  eng::Vec2 dragOffset = {};  // added to the finger (window units)
  // A hit box that follows the finger at its own offset while the tool is dragged (the tip of
  // an ear stick, a stethoscope's bell): test hitBox() against the target instead of inHand.
  eng::Node* tip = nullptr;
  eng::Vec2 tipOffset = {};
  const char* pickUpSound = "toolPickUp.mp3";
  const char* returnSound = "general_tools_back.mp3";  // on a missed drop; null: silent
  eng::Node* blank = nullptr;  // its own blank tray slot; null: the layer's
  std::function<void()> onPickUp = {}; // sounds that start with the tool in hand
  std::function<void()> onMiss = {}; // stop what the tool started
  // Set: a missed drop does this instead of the kit's return (no flight, sound, state change
  // or hint from the kit; under a touch lock the unlock is still scheduled).
  std::function<void()> missInstead = {};

  bool selfButton() const { return button == nullptr || button == inHand; }
  eng::Node* slotOf(eng::Node* layerBlank) const { return blank ? blank : layerBlank; }
  eng::Node* hitBox() const { return tip ? tip : inHand; }
  // This tool's state is from now on the owner's: one plate, four items.
  void shareStateWith(Tool& owner) { state.shareWith(owner.state); }
};

// One category of a free-play panel (dress-up's T-shirts, make-up's lipsticks): its button, the
// choices it lists in the column, and what choosing one does. Its name names its timed lock.
struct ChoiceCategory {
  std::string name;
  eng::Node* button = nullptr;
  std::vector<eng::Node*> choices;
  std::function<void(int n)> choose;  // n counts from 1
};

// The category buttons with their column of choices. Touching a button puts every choice away
// and stands its category's choices in the column; then no button answers for `buttonsLock`
// seconds. Choosing locks that category (only) for `choiceLock` seconds.
struct ChoicePanel {
  std::vector<ChoiceCategory> categories;
  std::vector<eng::Vec2> column;  // where choices 1, 2, ... of the open category stand
  eng::Vec2 away{20000, 2000};    // where every other choice waits
  float buttonsLock = 0.5f;
  float choiceLock = 1.0f;
  const char* openSound = "item_selection_3.mp3";
};

class MiniGameLayer : public eng::Layer {
 public:
  explicit MiniGameLayer(std::string traceName);
  ~MiniGameLayer() override;
  // A level's looping sounds end with it, whichever way it is left.
  void onExit() override;
  // 0 while touches reach the level (a touch-lock level holds 1 while a tool slides in).
  int touchLockValue() const { return touchLock_; }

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
  void unlockTouches(float) { touchLock_ = 0; }

  // The ten praise voices, in the order of the draw.
  static const std::vector<std::string>& praiseVoices();

  // Read by tests and tools.
  int step() const { return stepNumber_; }
  eng::Node* hintHand() const { return handPointer_; }
  eng::Node* arrowNode(int n) const { return arrow_[n]; }
  eng::Node* ringNode(int n) const { return ring_[n]; }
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
  int touchLock_ = 0;
  eng::Vec2 toolHome_;
  eng::Vec2 touchPoint_;
  eng::Node* blankSlot_ = nullptr;
  CoinPanel* coinPanel_ = nullptr;  // the level's own child: it goes with the level
  eng::Node* barBack_ = nullptr;
  eng::ProgressTimer* bar_ = nullptr;

 private:
  std::map<std::string, bool> locks_;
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
