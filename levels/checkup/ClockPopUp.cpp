/*
 * Builds a collapsed clock out of layered pictures and plays one timed show on it. The layer and
 * both hands run separate action sequences side by side, so their delays have to agree: the hands
 * wait 1 s and turn for 4 s, which ends at the 5 s mark where the layer stops the tick and rings.
 * They share only tick_, set in the minute hand's sequence and cleared by stopTicking.
 */
#include "levels/checkup/ClockPopUp.h"

#include "engine/core/Action.h"
#include "engine/media/Audio.h"
#include "engine/media/Sprite.h"

using namespace eng;
using namespace eng::act;

namespace {
constexpr Vec2 kCentre{384, 512};
constexpr Vec2 kPivot{389, 515};  // where both hands turn
constexpr float kFaceScale = 2;
constexpr double kPop = 0.5;
constexpr double kHandsWait = 1.0;
constexpr double kHandsTurn = 4.0;
constexpr const char* kPopSound = "pop_up_open 2.mp3";

Sprite* addTo(Node* parent, const char* picture, Vec2 at, float scale) {
  auto s = Sprite::create(picture);
  s->setPosition(at);
  s->setScale(scale);
  return parent->addChild(std::move(s));
}

void playOnce(const char* name) { Audio::get()->playEffect(name, false, 1.0f, 0.0f, 1.0f); }
}  // namespace

std::unique_ptr<ClockPopUp> ClockPopUp::create() {
  auto c = std::make_unique<ClockPopUp>();
  c->build();
  return c;
}

void ClockPopUp::build() {
  setScale(0);
  addTo(this, "bgForPopUp.png", kCentre, 1);
  addTo(this, "clock_down_Mossvale_Quor.png", kCentre, kFaceScale);
  hourHand_ = addTo(this, "hrs_Mossvale_Quor.png", kPivot, kFaceScale);
  // The hand turns about the middle of its left end, so that end has to sit on the pivot.
  hourHand_->setAnchorPoint({0, 0.5f});
  minuteHand_ = addTo(this, "hrs_Mossvale_Quor.png", kPivot, kFaceScale);
  minuteHand_->setAnchorPoint({0, 0.5f});
  minuteHand_->setRotation(-90);
  addTo(this, "clock_up_Mossvale_Quor.png", kCentre, kFaceScale);
}

void ClockPopUp::run(std::function<void()> closing, std::function<void()> closed) {
  stopAllActions();
  runAction(scaleTo(kPop, 1.0f));
  playOnce(kPopSound);
  // The minute hand goes once round while the hour hand moves on by two hours.
  minuteHand_->runAction(seq(delay(kHandsWait), call([this] {
                               tick_ = Audio::get()->playEffect("NFF-clock-tick.mp3", true, 1.0f,
                                                                0.0f, 1.0f);
                             }),
                             rotateBy(kHandsTurn, 360)));
  // An hour is 30 degrees on the dial, so 60 makes two.
  hourHand_->runAction(seq(delay(kHandsWait), rotateBy(kHandsTurn, 60)));
  runAction(seq(delay(kRingsAfter), call([this] {
                  stopTicking();
                  playOnce("Clock Treeing.mp3");
                }),
                delay(kClosesAfter - kRingsAfter), call([this, closing] {
                  playOnce(kPopSound);
                  if (closing) closing();
                }),
                scaleTo(kPop, 0.0f), call([closed] {
                  if (closed) closed();
                })));
}

void ClockPopUp::stopTicking() {
  // Zero means that no tick is going, so a repeated call does nothing.
  if (tick_ == 0) return;
  Audio::get()->stopEffect(tick_);
  tick_ = 0;
}
