/*
 * Runs a mini-game as a chain of numbered steps, driven by timers and touches. A step number is
 * set first and a delayed call then looks up that step's row in a tray table, which slides a tool
 * in or out, starts a hint and may schedule the next call or the celebration. Between those calls,
 * touches move a tool through its states: ready, held, then at work or flying home. The style, the
 * tables and the pictures must be in place before startPlaying, because the timers and touch
 * handlers use them without building anything themselves.
 */
#include "kit/MiniGameLayer.h"

#include <algorithm>
#include <cassert>
#include <iterator>

#include "app/Globals.h"
#include "app/ParentSettings.h"
#include "app/ViewScale.h"
#include "kit/Pictures.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/media/Audio.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/ProgressTimer.h"
#include "engine/media/Random.h"
#include "engine/media/Sprite.h"
#include "hud/CoinPanel.h"
#include "kit/Moves.h"
#include "screens/LevelChain.h"

using namespace eng;
using namespace eng::act;

namespace {
constexpr const char* kHandPicture = "hand_poiner_quor.png";

// A step with two rows in one table is a slip in the level's table: the second row would
// never run. Said once per table when the listeners are registered, and fatal in debug builds.
template <class Row>
void checkOneRowPerStep(const std::vector<Row>& rows, const char* table) {
  // Compares each pair once and stops at the first repeat: for steps 1, 2, 2 it reports step 2
  // when i is 1 and j is 2.
  for (size_t i = 0; i < rows.size(); ++i)
    for (size_t j = i + 1; j < rows.size(); ++j)
      if (rows[i].step == rows[j].step) {
        eng::log("kit: step %d has two rows in the %s table; only the first is used",
                 rows[i].step, table);
        // A string literal is never null, so the negation is false and the assert fails whenever
        // asserts are compiled in. With NDEBUG only the log line above remains.
        assert(!"a step with two rows in one tray table");
        return;
      }
}

// Gives the first row for the step, or null if the table has none. The pointer leads into the
// vector itself, so it is good only until the table changes; callers copy the row before running
// level code.
template <class Row>
const Row* findStep(const std::vector<Row>& rows, int step) {
  auto it = std::find_if(rows.begin(), rows.end(), [step](const Row& r) { return r.step == step; });
  return it == rows.end() ? nullptr : &*it;
}
}  // namespace

MiniGameLayer::MiniGameLayer(std::string traceName) : eng::Layer(std::move(traceName)) {}
MiniGameLayer::~MiniGameLayer() = default;

void MiniGameLayer::onExit() {
  Layer::onExit();
  Audio::get()->stopLoopingEffects();
}

// Built on the first call and then shared. praise() draws an index from 0 to 9, so the list and
// that draw must change together.
const std::vector<std::string>& MiniGameLayer::praiseVoices() {
  static const std::vector<std::string> voices = {
      "great.mp3",     "awesome.mp3",   "excellent.mp3", "perfect.mp3",
      "welldone.mp3",  "amazing.mp3",   "fantastic.mp3", "wonderful.mp3",
      "you_are_very_telented.mp3", "you_have_got_skills.mp3"};
  return voices;
}

// ---- build skeleton ----------------------------------------------------------------------------

CoinPanel* MiniGameLayer::buildCoinPanel() {
  // Order 10 lies between the default 0 of the level's pictures and the 20 of the hint hand.
  coinPanel_ = addChild(CoinPanel::create(), 10);
  return coinPanel_;
}

Node* MiniGameLayer::buildBlankSlot() {
  blankSlot_ = addPicture("button_blank.png", tray::kSlot);
  blankSlot_->setVisible(false);
  return blankSlot_;
}

// The fill is a child of the back picture, so sliding barBack_ moves both. Its position is
// therefore in the back's own space: a back of 100 by 400 puts the fill at 50, 200. The change
// rate is 0 in x and 1 in y, so only the height follows the percentage.
void MiniGameLayer::buildProgressBar() {
  auto* back = addPicture("progressBar_back_view.png", tray::kBarBuilt);
  barBack_ = back;
  auto timer = ProgressTimer::create(Sprite::create("progress_bar_view.png"));
  timer->setType(ProgressTimer::Type::Bar);
  timer->setMidpoint({1, 0});
  timer->setBarChangeRate({0, 1});
  timer->setPercentage(0);
  Size s = back->contentSize();
  timer->setPosition({s.width / 2, s.height / 2});
  bar_ = back->addChild(std::move(timer));
}

// Reads ringPicture and arrowGlobalZ from the style, so the style must be filled in before this
// call. Arrows and rings count from 1; element 0 of both arrays stays null and is never handed
// out.
void MiniGameLayer::buildKitPictures() {
  handPointer_ = addPicture(kHandPicture, tray::kHandBuilt, 20);
  handPointer_->setVisible(false);
  for (int i = 1; i <= 10; ++i) {
    arrow_[i] = addPicture(kHandPicture, tray::kParked);
    arrow_[i]->setVisible(false);
    if (style_.arrowGlobalZ != 0) arrow_[i]->setGlobalZOrder(style_.arrowGlobalZ);
  }
  for (int i = 1; i <= 20; ++i) {
    ring_[i] = addPicture(style_.ringPicture, tray::kParked);
    ring_[i]->setVisible(false);
  }
  // Never seen: its running actions are the level's busy flag.
  timerNode_ = addPicture(kHandPicture, tray::kParked);
}

void MiniGameLayer::applyViewScale() { viewScale(this); }

void MiniGameLayer::registerListeners() {
  checkOneRowPerStep(toolComes_, "bringTool");
  checkOneRowPerStep(toolBacks_, "sendToolBack");
  // Only bringTool opens a touch-lock level's first lock: without a row it would never open.
  if (style_.touchLock && toolComes_.empty()) {
    eng::log("kit: a touch-lock level with no bringTool row stays locked");
    assert(!"a touch-lock level with no bringTool row");
  }
  // A second set would answer no touch (the first swallows them) but every key twice.
  if (listening_) {
    eng::log("kit: the listeners are registered once; a second call is left out");
    return;
  }
  listening_ = true;
  // Locked until the first tool has settled in the tray (see KitStyle::touchLock).
  if (style_.touchLock) touchLock_ = TouchLock::Shut;
  TouchListener l;
  l.swallow = true;
  l.onBegan = [this](const Touch& t) {
    // The touch point is updated before the lock is looked at, so it stays current even when the
    // level's handler is not called.
    onTouch(t);
    if (!(style_.touchLock && touchLock_ == TouchLock::Shut)) touchBegan();
    return true;  // every touch is followed through moved and ended
  };
  l.onMoved = [this](const Touch& t) {
    onTouch(t);
    // The lock test is the reverse of the one for began. A pick-up shuts the lock, so shut is the
    // state in which a tool can be in the hand and moves matter. A touch that began with the lock
    // open and took nothing gets no moves. While a tool slides in, moves do come through, but
    // drag() refuses a tool that is not held.
    if (!style_.touchLock || touchLock_ == TouchLock::Shut) touchMoved();
  };
  l.onEnded = [this](const Touch& t) {
    onTouch(t);
    if (!style_.touchLock || touchLock_ == TouchLock::Shut) touchEnded();
  };
  l.onCancelled = [this](const Touch& t) {
    onTouch(t);
    if (!style_.touchLock || touchLock_ == TouchLock::Shut) touchCancelled();
  };
  Director::get()->input().addTouchListener(this, std::move(l));
  KeyListener k;
  // Keys bypass the touch lock, so a level's keyReleased can run while touches are shut out.
  k.onReleased = [this](KeyCode c) { keyReleased(c); };
  Director::get()->input().addKeyListener(this, std::move(k));
}

// Stores the point in the layer's own space, where tool positions and drag offsets are added to
// it. Tests against pictures under other parents convert it back to world space first.
void MiniGameLayer::onTouch(const Touch& t) { touchPoint_ = convertToNodeSpace(t.location); }

Sprite* MiniGameLayer::addPicture(const std::string& name, Vec2 p, int z, Node* parent) {
  return pictures::put(parent ? parent : this, name, p, z);
}

ParticleSystem* MiniGameLayer::addParticles(const std::string& plist, Vec2 p, float duration, int z,
                                            Node* parent) {
  auto ps = ParticleSystem::create(plist);
  ps->setPosition(p);
  // Set after loading, so the caller's duration counts rather than the one the plist brought.
  ps->setDuration(duration);
  return (parent ? parent : this)->addChild(std::move(ps), z);
}

// ---- hint hand ---------------------------------------------------------------------------------

void MiniGameLayer::runHintHand(Vec2 from, Vec2 to) {
  // Ends an earlier loop first; two repeating moves on one hand would pull it towards different
  // places.
  handPointer_->stopAllActions();
  handPointer_->setPosition(from);
  // One round takes 2.1 s: 1 s of travel, 1 s resting at the target, then 0.1 s back to the start
  // while hidden, so the return is not seen as a gesture.
  handPointer_->runAction(
      repeatForever(seq(show(), moveTo(1.0, to), delay(1.0), hide(), moveTo(0.1, from))));
}

void MiniGameLayer::showHintHand(int type, float d) {
  auto it = style_.hints.find(type);
  if (it == style_.hints.end()) return;
  HintPath path = it->second;
  // The pending call is an action of the hand, so anything that stops the hand's actions
  // before the delay is over cancels the hint before it shows.
  handPointer_->runAction(seq(delay(d), call([this, path] { runHintHand(path.from, path.to); })));
}

void MiniGameLayer::hideHintHand() {
  handPointer_->stopAllActions();
  handPointer_->setVisible(false);
  handPointer_->setPosition(tray::kParked);
}

// Takes its path from handStart_ and handEnd_ instead of the style's table, so a level sets those
// two first. One round lasts 2.6 s, of which the hand is hidden for the last 0.6 s.
void MiniGameLayer::loopHintHand(float) {
  handPointer_->stopAllActions();
  handPointer_->setPosition(handStart_);
  handPointer_->setVisible(true);
  handPointer_->runAction(repeatForever(seq(delay(0.5), moveTo(1.0, handEnd_), delay(0.5), hide(),
                                           moveTo(0.1, handStart_), delay(0.5), show())));
}

// ---- arrows and rings --------------------------------------------------------------------------

void MiniGameLayer::showArrow(int type, float d, int angle) {
  auto it = style_.arrows.find(type);
  if (it == style_.arrows.end()) return;
  Vec2 p = it->second;
  Node* a = arrow_[1];
  a->setPosition(p);
  // The turn takes no time and happens after the delay. The jump ends where it starts, at p, so
  // the arrow hops 10 units up and lands on the same spot twice a second. It is built hidden,
  // hence the show() in the loop.
  a->runAction(seq(delay(d), rotateTo(0, static_cast<float>(angle)), call([a, p] {
                     a->runAction(repeatForever(seq(show(), jumpTo(0.5, p, 10, 1))));
                   })));
}

eng::Node* MiniGameLayer::arrowNode(int n) const {
  return n >= 1 && n < static_cast<int>(std::size(arrow_)) ? arrow_[n] : nullptr;
}

eng::Node* MiniGameLayer::ringNode(int n) const {
  return n >= 1 && n < static_cast<int>(std::size(ring_)) ? ring_[n] : nullptr;
}

// Also cancels an arrow still waiting to appear, since showArrow's delay is an action of the same
// node. A number out of range is ignored.
void MiniGameLayer::hideArrow(int n) {
  if (!arrowNode(n)) return;
  arrow_[n]->stopAllActions();
  arrow_[n]->setVisible(false);
  arrow_[n]->setPosition(tray::kParked);
}

void MiniGameLayer::hideRing(int n) {
  if (!ringNode(n)) return;
  ring_[n]->stopAllActions();
  ring_[n]->setVisible(false);
  ring_[n]->setPosition(tray::kParked);
}

// ---- rewards -----------------------------------------------------------------------------------

ParticleSystem* MiniGameLayer::burst(const std::string& plist, Vec2 p, float duration,
                                     const std::string& sound) {
  // Each burst is a new system left in the layer; the previous one plays out beside it.
  ParticleSystem* ps = addParticles(plist, p, duration, style_.burstZ);
  play(sound);
  return ps;
}

// The member keeps only the newest burst; an earlier one stays in the layer but is no longer
// reachable through it.
ParticleSystem* MiniGameLayer::largeBurstAt(Vec2 p) {
  return largeBurst_ = burst(style_.largeBurst, p, 0.2f, "particals_large.mp3");
}

ParticleSystem* MiniGameLayer::smallBurstAt(Vec2 p) {
  return smallBurst_ = burst("clean.plist", p, 0.2f, "particle_Small.mp3");
}

ParticleSystem* MiniGameLayer::roundBurstAt(Vec2 p) {
  return roundBurst_ = burst("buttonShine.plist", p, 0.5f, "particals_large.mp3");
}

// The finish is recorded before handOver(), so a level that overrides the ending still gets its
// sticker.
void MiniGameLayer::celebrate(float) {
  endBurst_ = addParticles("View_End.plist", {384, 512}, 2.0f, style_.endBurstZ);
  play("cheer.mp3");
  rememberFinished();
  handOver();
}

void MiniGameLayer::rememberFinished() {
  // The level selection's sticker: by the running level's name, which every view of a level
  // (the educational level's two) shares.
  const std::string level = eng::Director::get()->runningSceneName();
  for (int k = 1; k <= kLevelCount; ++k)
    if (levelTraceName(k) == level) parents::markLevelFinished(k);
}

void MiniGameLayer::handOver() {
  // Zero, the default, means no hand-over: neither the counter nor the next button is touched.
  if (style_.levelNumber == 0) return;
  // Written before the button appears, so the number is already in place when the button can be
  // pressed.
  shared::levelNumber = style_.levelNumber;
  if (coinPanel_) coinPanel_->showNextButton();
}

void MiniGameLayer::praise(float) {
  if (style_.praiseLog) eng::log("%s", style_.praiseLog);
  // The remainder is an index from 0 to 9: a draw of 27 gives 7, which is "wonderful.mp3".
  play(praiseVoices()[random32() % 10]);
}

// ---- tray --------------------------------------------------------------------------------------

void MiniGameLayer::startHint(const Hint& h, float d) {
  // A hint of kind None matches neither line and shows nothing.
  if (h.kind == Hint::Hand) showHintHand(h.type, d);
  if (h.kind == Hint::Arrow) showArrow(h.type, d, 0);
}

void MiniGameLayer::bringTool(float) {
  // The step is read when the timer fires, not when it was scheduled, so a step number changed in
  // between decides which row runs.
  const BringToolStep* s = findStep(toolComes_, stepNumber_);
  // A step without a row still gets the plate sound; a row can turn it off.
  if (!s || s->plateSound) playAfter(style_.plateComeDelay, "plate_Come.mp3");
  if (!s) return;
  // Copy: the extra step may change the table.
  BringToolStep row = *s;
  if (row.button) {
    // The tag and the recorded goal belong together: pickUp finds the slide by its tag and reads
    // from slidingTo_ where it was heading.
    row.button->runAction(moves::slide(1.0, row.slot))->setTag(kSlideInTag);
    slidingTo_[row.button] = row.slot;
  }
  if (row.extra) row.extra();
  startHint(row.hint, 1.0f);
  if (row.ends) scheduleCelebration(1.0f);
  // Reached only when the step has a row. The delay counts from the start of the 1 s slide, so a
  // value of 1.2 opens the lock 0.2 s after the tool has settled. Zero leaves the unlocking to the
  // level.
  if (style_.touchLock && style_.unlockAfterBringTool > 0)
    unlockTouchesAfter(style_.unlockAfterBringTool);
}

// The number changes at once but the tray moves later. finishStep(3, 0.5) makes step() return 3
// immediately, and half a second later sendToolBack reads row 3, so the row that removes a tool is
// filed under the step that follows its use.
void MiniGameLayer::finishStep(int next, float sendBackAfter) {
  stepNumber_ = next;
  scheduleSendToolBack(sendBackAfter);
}

void MiniGameLayer::startStep(int next, float bringAfter) {
  stepNumber_ = next;
  scheduleBringTool(bringAfter);
}

// Needs the style, both tables and the kit pictures ready. Registering the listeners also checks
// the tables and shuts the lock of a touch-lock level, which the bringTool scheduled here opens
// later.
bool MiniGameLayer::startPlaying(int firstStep, float bringAfter) {
  applyViewScale();
  startStep(firstStep, bringAfter);
  registerListeners();
  return true;
}

void MiniGameLayer::sendToolBack(float) {
  const SendToolBackStep* s = findStep(toolBacks_, stepNumber_);
  if (!s || s->plateSound) playAfter(0.4f, "plate_Come.mp3");
  if (!s) return;  // a step the table does not list leaves the tray as it is
  SendToolBackStep row = *s;
  if (row.button) row.button->runAction(moves::slide(1.0, row.offTray));
  if (row.barLeaves) hideBar();
  if (row.extra) row.extra();
  // thenDelay counts from now, not from the end of the slide: with 0.5 the next tool sets off
  // while the old one is halfway out. Any other value of `then` ends the chain here, and the level
  // must schedule what follows.
  if (row.then == SendToolBackStep::NextTool) scheduleBringTool(row.thenDelay);
  if (row.then == SendToolBackStep::End) scheduleCelebration(row.thenDelay);
}

// Only the exact ready value lets a tool be taken, so one that is held, parked or at work is
// refused before the touch is tested. A tool that is its own button is tested by its in-hand
// picture.
bool MiniGameLayer::tryPickUp(Tool& t) {
  if (t.state != t.ready) return false;
  Node* hit = t.selfButton() ? t.inHand : t.button;
  if (!hit || !touchIsOn(hit)) return false;
  pickUp(t);
  return true;
}

void MiniGameLayer::pickUp(Tool& t) {
  t.state = t.held;
  lastPickedUp_ = &t;
  // Besides blocking a second pick-up, this lets the moved and ended handlers through for the drag
  // that follows.
  if (style_.touchLock) touchLock_ = TouchLock::Shut;
  play(t.pickUpSound);
  Node* button = t.selfButton() ? t.inHand : t.button;
  // There is one home for the whole layer, overwritten by each pick-up. Both missedDrop and
  // returnHome fly to it, so it has to be read before the tool is moved.
  toolHome_ = button->position();
  // A tool can be taken as it slides into the tray, before it has come to rest: its home is
  // the place it is sliding to, not the spot where the finger caught it, and a tool that is
  // its own button stops sliding so that it stays under the finger.
  if (button->getActionByTag(kSlideInTag)) {
    // Goals are not removed from the map when a slide ends; the tag test above keeps an old one
    // from being used.
    if (auto to = slidingTo_.find(button); to != slidingTo_.end()) toolHome_ = to->second;
    if (t.selfButton()) button->stopActionByTag(kSlideInTag);
  }
  if (!t.selfButton()) {
    if (t.placeAtButton) t.inHand->setPosition(button->position());
    t.inHand->setVisible(true);
    t.button->setVisible(false);
    if (Node* b = t.slotOf(blankSlot_)) b->setVisible(true);
  }
  if (t.usesBar) showBar();
  if (t.arrowOnTool) hideArrow(1);
  // Runs last, so the level's own reaction finds the state, the pictures and the home already set.
  if (t.onPickUp) t.onPickUp();
}

// If tools A and B share one state and A was taken, both read as held, but B is not the last one
// picked up and shares A's state, so it is refused. A held tool with a state of its own passes
// even if another was picked up later.
bool MiniGameLayer::isInHand(const Tool& t) const {
  if (t.state != t.held) return false;
  // A plate is "in hand" for all its items; the one the child took is the one in the hand.
  return !lastPickedUp_ || lastPickedUp_ == &t || !lastPickedUp_->state.isSameAs(t.state);
}

// Places the tool from the finger's point each time instead of adding up movements, so a skipped
// move leaves no error behind.
bool MiniGameLayer::drag(Tool& t) {
  if (!isInHand(t)) return false;
  t.inHand->setPosition(touchPoint_ + t.dragOffset);
  if (t.tip) t.tip->setPosition(touchPoint_ + t.tipOffset);
  // Never a hint while a tool is in the child's hand.
  hideHintHand();
  return true;
}

bool MiniGameLayer::missedDrop(Tool& t) {
  if (!isInHand(t)) return false;
  // A level's own answer replaces the whole flight home, including the state change, the sound and
  // the hint; only the timed unlock is still arranged here.
  if (t.missInstead) {
    t.missInstead();
    scheduleUnlockAfterRelease();
    return true;
  }
  // The callback below keeps this pointer and runs 0.5 s later, so the Tool must stay at the same
  // address until then.
  Tool* tool = &t;
  // Under a touch lock the state goes straight back and the lock keeps the tool from being
  // taken again at once; otherwise a parking value does that until the button is back.
  t.state = style_.touchLock ? t.ready : t.parking;
  if (t.returnSound) play(t.returnSound);
  if (t.onMiss) t.onMiss();
  auto restore = [this, tool] {
    if (!style_.touchLock) tool->state = tool->ready;
  };
  if (t.selfButton()) {
    t.inHand->runAction(seq(moves::slide(0.5, toolHome_), call(restore)));
  } else {
    if (t.hidesOnReturn)
      t.inHand->runAction(seq(moves::slide(0.5, toolHome_), hide()));
    else
      t.inHand->runAction(moves::slide(0.5, toolHome_));
    // The 0.5 s wait equals the slide's length, so the button reappears and the blank slot
    // vanishes just as the tool arrives. The state becomes ready only then.
    t.button->runAction(seq(delay(0.5), show(), call(restore)));
    if (Node* b = t.slotOf(blankSlot_)) b->runAction(seq(delay(0.5), hide()));
  }
  // The hint waits for the same 0.5 s, so the hand appears once the tool is home.
  showHintHand(t.hint, 0.5f);
  scheduleUnlockAfterRelease();
  return true;
}

// Unlocks after bringTool and after a miss share this one timer name, so the later request
// replaces the earlier and its delay decides.
void MiniGameLayer::unlockTouchesAfter(float delay) {
  scheduleOnce([this](float f) { unlockTouches(f); }, delay, "unlockTouches");
}

void MiniGameLayer::scheduleUnlockAfterRelease() {
  if (style_.touchLock) unlockTouchesAfter(style_.unlockAfterRelease);
}

// Moves pictures only. Unlike missedDrop it changes no state, plays no sound and schedules no
// unlock, so the level does these itself after a success.
void MiniGameLayer::returnHome(Tool& t) {
  if (t.selfButton()) {  // back into the tray, still in sight
    t.inHand->runAction(moves::slide(0.5, toolHome_));
    return;
  }
  t.inHand->runAction(seq(moves::slide(0.5, toolHome_), hide()));
  t.button->runAction(seq(delay(0.5), show()));
  if (Node* b = t.slotOf(blankSlot_)) b->runAction(seq(delay(0.5), hide()));
}

// On the target, the tool stays where it was dropped and a touch lock stays shut until something
// opens it. A refused or misplaced drop goes through missedDrop and reports Missed, even when
// missInstead handled it.
MiniGameLayer::Drop MiniGameLayer::dropOnRelease(Tool& t, const Node* target, bool accepted) {
  if (!isInHand(t)) return Drop::NotInHand;
  if (accepted && touches(t.hitBox(), target)) {
    t.state = Tool::kAtWork;
    return Drop::OnTarget;
  }
  missedDrop(t);
  return Drop::Missed;
}

bool MiniGameLayer::touches(const Node* a, const Node* b) { return a && a->meetsInWorld(b); }

// Compares in world space, so the picture may have any parent. Visibility is not tested; a caller
// that must ignore hidden pictures checks it, as touchIsOnCoinPanel does.
bool MiniGameLayer::touchIsOn(const Node* n) const {
  return n && !n->isCollapsed() &&
         n->worldBoundingBox().containsPoint(convertToWorldSpace(touchPoint_));
}

// Goes by way of world space, so the two nodes need not be related. `space` must not be null.
Vec2 MiniGameLayer::inSpaceOf(const Node* space, Vec2 layerPoint) const {
  return space->convertToNodeSpace(convertToWorldSpace(layerPoint));
}

Vec2 MiniGameLayer::fromSpaceOf(const Node* space, Vec2 point) const {
  return convertToNodeSpace(space->convertToWorldSpace(point));
}

bool MiniGameLayer::touchIsOnCoinPanel() const {
  if (!coinPanel_) return false;
  // The casts give the three pointers one common type, which the braced list needs.
  for (const Node* b : {static_cast<const Node*>(coinPanel_->menuButton()),
                        static_cast<const Node*>(coinPanel_->nextButton()),
                        static_cast<const Node*>(coinPanel_->moreGamesButton())})
    if (b && b->isVisible() && touchIsOn(b)) return true;
  return false;
}

// ---- free-play panels and timed locks --------------------------------------------------------

bool MiniGameLayer::pickFromPanel() {
  ChoicePanel& p = choicePanel_;
  bool acted = false;
  // This lock covers the opening of all categories, while choices are locked by category name
  // below. A choice can thus still be made while the buttons are locked.
  if (!isLocked(kButtonsLock)) {
    for (ChoiceCategory& c : p.categories) {
      if (!touchIsOn(c.button)) continue;
      lockFor(kButtonsLock, p.buttonsLock);
      if (p.openSound) play(p.openSound);
      // Clearing first keeps only one category in the column.
      putChoicesAway();
      // Stops at the shorter list: with six choices and four places, the first four are shown and
      // the other two stay away.
      for (size_t n = 0; n < c.choices.size() && n < p.column.size(); ++n)
        c.choices[n]->setPosition(p.column[n]);
      acted = true;
      break;  // one touch opens one category
    }
  }
  for (ChoiceCategory& c : p.categories) {
    if (isLocked(c.name)) continue;
    for (size_t n = 0; n < c.choices.size(); ++n) {
      if (!touchIsOn(c.choices[n])) continue;
      lockFor(c.name, p.choiceLock);
      // Choices are numbered from 1 for the level, so the first, at index 0, is passed as 1.
      if (c.choose) c.choose(static_cast<int>(n) + 1);
      acted = true;
      break;  // one choice a category
    }
  }
  return acted;
}

void MiniGameLayer::putChoicesAway() {
  for (ChoiceCategory& c : choicePanel_.categories)
    for (Node* n : c.choices) n->setPosition(choicePanel_.away);
}

void MiniGameLayer::lockFor(const std::string& name, float seconds) {
  locks_[name] = true;
  // Each name has its own timer, so locks run out independently. The name is captured by value
  // because the caller's string may be gone by then.
  scheduleOnce([this, name](float) { locks_[name] = false; }, seconds, "lock " + name);
}

bool MiniGameLayer::isLocked(const std::string& name) const {
  // Uses find rather than the index operator, so asking about an unknown name adds no entry and
  // gives false.
  auto it = locks_.find(name);
  return it != locks_.end() && it->second;
}

void MiniGameLayer::showBar() { barBack_->runAction(moves::slide(0.5, tray::kBarShown)); }

void MiniGameLayer::hideBar() {
  ProgressTimer* b = bar_;
  // The fill is emptied only after the slide, so the bar is not seen dropping to zero on its way
  // out.
  barBack_->runAction(
      seq(moves::slide(1.0, tray::kBarAway), call([b] { b->setPercentage(0); })));
}

void MiniGameLayer::addToBar(float percent) { bar_->setPercentage(bar_->percentage() + percent); }

// Thins out repeated calls: with an interval of 0.3, a call from touchMoved returns true once,
// then false until 0.3 s have passed. All callers share one timer node, so pacing one thing also
// holds back another.
bool MiniGameLayer::paced(float interval) {
  if (timerNode_->numberOfRunningActions() != 0) return false;
  timerNode_->runAction(delay(interval));
  return true;
}

// Makes the layer idle again at once, so the next paced() call returns true.
void MiniGameLayer::stopPacing() { timerNode_->stopAllActions(); }

// Returns the effect's id, which stop() needs; keep it for a looping sound that must end before
// the level does.
unsigned MiniGameLayer::play(const std::string& name, bool loop) {
  return Audio::get()->playEffect(name, loop, 1.0f, 0.0f, 1.0f);
}

void MiniGameLayer::stop(unsigned id) { Audio::get()->stopEffect(id); }

void MiniGameLayer::playAfter(float d, const std::string& name) {
  runAction(seq(delay(d), call([name] { play(name); })));
}

// Unlike the named timers below, calls made this way do not replace each other: two calls run both
// functions.
void MiniGameLayer::after(float d, std::function<void()> fn) {
  runAction(seq(delay(d), call(std::move(fn))));
}

void MiniGameLayer::scheduleBringTool(float d) {
  scheduleOnce([this](float f) { bringTool(f); }, d, "bringTool");
}
void MiniGameLayer::scheduleSendToolBack(float d) {
  scheduleOnce([this](float f) { sendToolBack(f); }, d, "sendToolBack");
}
void MiniGameLayer::schedulePraise(float d) {
  scheduleOnce([this](float f) { praise(f); }, d, "praise");
}
void MiniGameLayer::scheduleCelebration(float d) {
  scheduleOnce([this](float f) { celebrate(f); }, d, "celebrate");
}
