#include "kit/MiniGameLayer.h"

#include <algorithm>

#include "app/Globals.h"
#include "app/ViewScale.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/media/Audio.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/ProgressTimer.h"
#include "engine/media/Random.h"
#include "engine/media/Sprite.h"
#include "hud/CoinPanel.h"

using namespace eng;
using namespace eng::act;

namespace {
constexpr const char* kHandPicture = "hand_poiner_quor.png";

template <class Row>
const Row* findStep(const std::vector<Row>& rows, int step) {
  auto it = std::find_if(rows.begin(), rows.end(), [step](const Row& r) { return r.step == step; });
  return it == rows.end() ? nullptr : &*it;
}
}  // namespace

MiniGameLayer::MiniGameLayer(std::string traceName) : eng::Layer(std::move(traceName)) {}
MiniGameLayer::~MiniGameLayer() = default;

const std::vector<std::string>& MiniGameLayer::praiseVoices() {
  static const std::vector<std::string> voices = {
      "great.mp3",     "awesome.mp3",   "excellent.mp3", "perfect.mp3",
      "welldone.mp3",  "amazing.mp3",   "fantastic.mp3", "wonderful.mp3",
      "you_are_very_telented.mp3", "you_have_got_skills.mp3"};
  return voices;
}

// ---- build skeleton ----------------------------------------------------------------------------

CoinPanel* MiniGameLayer::BuildCoinPanel(CoinPanel*& global) {
  global = addChild(CoinPanel::create(), 10);
  return global;
}

Node* MiniGameLayer::BuildBlankSlot() {
  blankSlot = AddPicture("button_blank.png", tray::kSlot);
  blankSlot->setVisible(false);
  return blankSlot;
}

void MiniGameLayer::BuildProgressBar() {
  auto* back = AddPicture("progressBar_back_view.png", tray::kBarBuilt);
  barBack = back;
  auto timer = ProgressTimer::create(Sprite::create("progress_bar_view.png"));
  timer->setType(ProgressTimer::Type::Bar);
  timer->setMidpoint({1, 0});
  timer->setBarChangeRate({0, 1});
  timer->setPercentage(0);
  Size s = back->contentSize();
  timer->setPosition({s.width / 2, s.height / 2});
  bar = back->addChild(std::move(timer));
}

void MiniGameLayer::BuildKitPictures() {
  handPointer = AddPicture(kHandPicture, tray::kHandBuilt, 20);
  handPointer->setVisible(false);
  for (int i = 1; i <= 10; ++i) {
    arrow[i] = AddPicture(kHandPicture, tray::kParked);
    arrow[i]->setVisible(false);
    if (style.arrowGlobalZ != 0) arrow[i]->setGlobalZOrder(style.arrowGlobalZ);
  }
  for (int i = 1; i <= 20; ++i) {
    ring[i] = AddPicture(style.ringPicture, tray::kParked);
    ring[i]->setVisible(false);
  }
  // Never seen: its running actions are the level's busy flag.
  timerNode = AddPicture(kHandPicture, tray::kParked);
}

void MiniGameLayer::ApplyViewScale() { viewScale(this); }

void MiniGameLayer::RegisterListeners() {
  TouchListener l;
  l.swallow = true;
  l.onBegan = [this](const Touch& t) {
    Touched(t);
    if (!(style.touchLock && touchLock == 1)) TouchBegan();
    return true;  // every touch is followed through moved and ended
  };
  l.onMoved = [this](const Touch& t) {
    Touched(t);
    if (!style.touchLock || touchLock == 1) TouchMoved();
  };
  l.onEnded = [this](const Touch& t) {
    Touched(t);
    if (!style.touchLock || touchLock == 1) TouchEnded();
  };
  l.onCancelled = l.onEnded;
  Director::get()->input().addTouchListener(this, std::move(l));
  KeyListener k;
  k.onReleased = [this](KeyCode c) { KeyReleased(c); };
  Director::get()->input().addKeyListener(this, std::move(k));
}

void MiniGameLayer::Touched(const Touch& t) { touchPoint = convertToNodeSpace(t.location); }

Sprite* MiniGameLayer::AddPicture(const std::string& name, Vec2 p, int z, Node* parent) {
  auto s = Sprite::create(name);
  s->setPosition(p);
  return (parent ? parent : this)->addChild(std::move(s), z);
}

ParticleSystem* MiniGameLayer::AddParticles(const std::string& plist, Vec2 p, float duration, int z,
                                            Node* parent) {
  auto ps = ParticleSystem::create(plist);
  ps->setPosition(p);
  ps->setDuration(duration);
  return (parent ? parent : this)->addChild(std::move(ps), z);
}

// ---- hint hand ---------------------------------------------------------------------------------

void MiniGameLayer::HandOneWayRun(Vec2 from, Vec2 to) {
  handPointer->stopAllActions();
  handPointer->setPosition(from);
  handPointer->runAction(
      repeatForever(seq(show(), moveTo(1.0, to), delay(1.0), hide(), moveTo(0.1, from))));
}

void MiniGameLayer::HandOneWay(int type, float d) {
  auto it = style.hints.find(type);
  if (it == style.hints.end()) return;
  HintPath path = it->second;
  // The pending call is an action of the hand, so anything that stops the hand's actions
  // before the delay is over cancels the hint before it shows.
  handPointer->runAction(seq(delay(d), call([this, path] { HandOneWayRun(path.from, path.to); })));
}

void MiniGameLayer::HandHide() {
  handPointer->stopAllActions();
  handPointer->setVisible(false);
  handPointer->setPosition(tray::kParked);
}

void MiniGameLayer::CallHandpointer(float) {
  handPointer->stopAllActions();
  handPointer->setPosition(handStart);
  handPointer->setVisible(true);
  handPointer->runAction(repeatForever(seq(delay(0.5), moveTo(1.0, handEnd), delay(0.5), hide(),
                                           moveTo(0.1, handStart), delay(0.5), show())));
}

// ---- arrows and rings --------------------------------------------------------------------------

void MiniGameLayer::ArrowCome(int type, float d, int angle) {
  auto it = style.arrows.find(type);
  if (it == style.arrows.end()) return;
  Vec2 p = it->second;
  Node* a = arrow[1];
  a->setPosition(p);
  a->runAction(seq(delay(d), rotateTo(0, static_cast<float>(angle)), call([a, p] {
                     a->runAction(repeatForever(seq(show(), jumpTo(0.5, p, 10, 1))));
                   })));
}

void MiniGameLayer::ArrowHide(int n) {
  if (n < 1 || n > 10 || !arrow[n]) return;
  arrow[n]->stopAllActions();
  arrow[n]->setVisible(false);
  arrow[n]->setPosition(tray::kParked);
}

void MiniGameLayer::RingIndicatorHide(int n) {
  if (n < 1 || n > 20 || !ring[n]) return;
  ring[n]->stopAllActions();
  ring[n]->setVisible(false);
  ring[n]->setPosition(tray::kParked);
}

// ---- rewards -----------------------------------------------------------------------------------

ParticleSystem* MiniGameLayer::Burst(const std::string& plist, Vec2 p, float duration,
                                     const std::string& sound) {
  // Each burst is a new system left in the layer; the previous one plays out beside it.
  ParticleSystem* ps = AddParticles(plist, p, duration, style.burstZ);
  Play(sound);
  return ps;
}

ParticleSystem* MiniGameLayer::GenralParticleLarge(Vec2 p) {
  return largeBurst = Burst(style.largeBurst, p, 0.2f, "particals_large.mp3");
}

ParticleSystem* MiniGameLayer::GenralParticleSmall(Vec2 p) {
  return smallBurst = Burst("clean.plist", p, 0.2f, "particle_Small.mp3");
}

ParticleSystem* MiniGameLayer::RoundParticle(Vec2 p) {
  return roundBurst = Burst("buttonShine.plist", p, 0.5f, "particals_large.mp3");
}

void MiniGameLayer::ViewCompleteParticle(float) {
  endBurst = AddParticles("View_End.plist", {384, 512}, 2.0f, style.endBurstZ);
  Play("cheer.mp3");
  HandOver();
}

void MiniGameLayer::HandOver() {
  if (style.levelNumber == 0) return;
  LEVELNO = style.levelNumber;
  if (style.coinPanel && *style.coinPanel) (*style.coinPanel)->Enter_Next_Btn();
}

void MiniGameLayer::AppreciationSound(float) {
  if (style.praiseLog) eng::log("%s", style.praiseLog);
  Play(praiseVoices()[random32() % 10]);
}

// ---- tray --------------------------------------------------------------------------------------

void MiniGameLayer::StartHint(const Hint& h, float d) {
  if (h.kind == Hint::Hand) HandOneWay(h.type, d);
  if (h.kind == Hint::Arrow) ArrowCome(h.type, d, 0);
}

void MiniGameLayer::ToolCome(float) {
  const ToolComeStep* s = findStep(toolComes, stepNumber);
  if (!s || s->plateSound) PlayAfter(style.plateComeDelay, "plate_Come.mp3");
  if (!s) return;
  // Copy: the extra step may change the table.
  ToolComeStep row = *s;
  if (row.button) row.button->runAction(easeBackInOut(moveTo(1.0, row.slot)));
  if (row.extra) row.extra();
  StartHint(row.hint, 1.0f);
  if (row.ends) ScheduleEnd(1.0f);
  if (style.touchLock && style.unlockAfterToolCome > 0)
    scheduleOnce([this](float f) { TouchManage(f); }, style.unlockAfterToolCome, "TouchManage");
}

void MiniGameLayer::ToolBack(float) {
  const ToolBackStep* s = findStep(toolBacks, stepNumber);
  if (!s || s->plateSound) PlayAfter(0.4f, "plate_Come.mp3");
  if (!s) return;  // a step the table does not list leaves the tray as it is
  ToolBackStep row = *s;
  if (row.button) row.button->runAction(easeBackInOut(moveTo(1.0, tray::kOffTray)));
  if (row.barLeaves) BarLeave();
  if (row.extra) row.extra();
  if (row.then == ToolBackStep::NextTool) ScheduleToolCome(row.thenDelay);
  if (row.then == ToolBackStep::End) ScheduleEnd(row.thenDelay);
}

bool MiniGameLayer::TryPickUp(Tool& t) {
  if (t.state != t.ready) return false;
  Node* hit = t.selfButton() ? t.inHand : t.button;
  if (!hit || !TouchIsOn(hit)) return false;
  PickUp(t);
  return true;
}

void MiniGameLayer::PickUp(Tool& t) {
  t.state = t.held;
  if (style.touchLock) touchLock = 1;
  Play(t.pickUpSound);
  if (t.selfButton()) {
    toolHome = t.inHand->position();
  } else {
    toolHome = t.button->position();
    if (t.placeAtButton) t.inHand->setPosition(toolHome);
    t.inHand->setVisible(true);
    t.button->setVisible(false);
    if (Node* b = t.slotOf(blankSlot)) b->setVisible(true);
  }
  if (t.usesBar) BarCome();
  if (t.arrowOnTool) ArrowHide(1);
  if (t.onPickUp) t.onPickUp();
}

bool MiniGameLayer::Drag(Tool& t) {
  if (t.state != t.held) return false;
  t.inHand->setPosition(touchPoint + t.dragOffset);
  // Never a hint while a tool is in the child's hand.
  HandHide();
  return true;
}

bool MiniGameLayer::MissedDrop(Tool& t) {
  if (t.state != t.held) return false;
  Tool* tool = &t;
  // Under a touch lock the state goes straight back and the lock keeps the tool from being
  // taken again at once; otherwise a parking value does that until the button is back.
  t.state = style.touchLock ? t.ready : t.parking;
  Play("general_tools_back.mp3");
  if (t.onMiss) t.onMiss();
  auto restore = [this, tool] {
    if (!style.touchLock) tool->state = tool->ready;
  };
  if (t.selfButton()) {
    t.inHand->runAction(seq(easeBackInOut(moveTo(0.5, toolHome)), call(restore)));
  } else {
    if (t.hidesOnReturn)
      t.inHand->runAction(seq(easeBackInOut(moveTo(0.5, toolHome)), hide()));
    else
      t.inHand->runAction(easeBackInOut(moveTo(0.5, toolHome)));
    t.button->runAction(seq(delay(0.5), show(), call(restore)));
    if (Node* b = t.slotOf(blankSlot)) b->runAction(seq(delay(0.5), hide()));
  }
  HandOneWay(t.hint, 0.5f);
  if (style.touchLock)
    scheduleOnce([this](float f) { TouchManage(f); }, style.unlockAfterRelease, "TouchManage");
  return true;
}

void MiniGameLayer::ReturnHome(Tool& t) {
  if (t.selfButton()) {  // back into the tray, still in sight
    t.inHand->runAction(easeBackInOut(moveTo(0.5, toolHome)));
    return;
  }
  t.inHand->runAction(seq(easeBackInOut(moveTo(0.5, toolHome)), hide()));
  t.button->runAction(seq(delay(0.5), show()));
  if (Node* b = t.slotOf(blankSlot)) b->runAction(seq(delay(0.5), hide()));
}

bool MiniGameLayer::Touches(const Node* a, const Node* b) {
  return a && b && a->boundingBox().intersectsRect(b->boundingBox());
}

bool MiniGameLayer::TouchIsOn(const Node* n) const {
  return n && n->boundingBox().containsPoint(touchPoint);
}

void MiniGameLayer::BarCome() { barBack->runAction(easeBackInOut(moveTo(0.5, tray::kBarShown))); }

void MiniGameLayer::BarLeave() {
  ProgressTimer* b = bar;
  barBack->runAction(
      seq(easeBackInOut(moveTo(1.0, tray::kBarAway)), call([b] { b->setPercentage(0); })));
}

void MiniGameLayer::AddToBar(float percent) { bar->setPercentage(bar->percentage() + percent); }

bool MiniGameLayer::Paced(float interval) {
  if (timerNode->numberOfRunningActions() != 0) return false;
  timerNode->runAction(delay(interval));
  return true;
}

void MiniGameLayer::StopPacing() { timerNode->stopAllActions(); }

unsigned MiniGameLayer::Play(const std::string& name, bool loop) {
  return Audio::get()->playEffect(name, loop, 1.0f, 0.0f, 1.0f);
}

void MiniGameLayer::Stop(unsigned id) { Audio::get()->stopEffect(id); }

void MiniGameLayer::PlayAfter(float d, const std::string& name) {
  runAction(seq(delay(d), call([name] { Play(name); })));
}

void MiniGameLayer::After(float d, std::function<void()> fn) {
  runAction(seq(delay(d), call(std::move(fn))));
}

void MiniGameLayer::ScheduleToolCome(float d) {
  scheduleOnce([this](float f) { ToolCome(f); }, d, "ToolCome");
}
void MiniGameLayer::ScheduleToolBack(float d) {
  scheduleOnce([this](float f) { ToolBack(f); }, d, "ToolBack");
}
void MiniGameLayer::SchedulePraise(float d) {
  scheduleOnce([this](float f) { AppreciationSound(f); }, d, "AppreciationSound");
}
void MiniGameLayer::ScheduleEnd(float d) {
  scheduleOnce([this](float f) { ViewCompleteParticle(f); }, d, "ViewCompleteParticle");
}
