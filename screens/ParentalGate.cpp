/*
 * Puts a random five-digit task between a caller and its callback. guard() runs the callback at
 * once or attaches a gate, whose init() pauses the screen, builds the pictures and draws the
 * digits; key taps then go through press(), which leads to refuse() or pass(). g_open admits one
 * gate at a time, while the lock time lives in shared state and so outlasts the gate that set it.
 */
#include "screens/ParentalGate.h"

#include <string>

#include "app/Globals.h"
#include "app/Languages.h"
#include "app/ParentSettings.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/media/Audio.h"
#include "engine/media/Label.h"
#include "engine/media/Random.h"
#include "engine/media/Sprite.h"

using namespace eng;

namespace {

// Above everything, the exit pop-up included.
constexpr int kZ = 1000;
constexpr float kOnTop = 20;

constexpr Vec2 kCard{384, 512};
constexpr Vec2 kWords{384, 790};
constexpr Vec2 kClose{664, 866};
constexpr float kDotsY = 716;
constexpr float kDotGap = 44;
// The keypad: 1 2 3 on top, as on a phone.
constexpr float kKeyX[3] = {224, 384, 544};
constexpr float kKeyY[3] = {580, 420, 260};

ParentalGate* g_open = nullptr;

// The hourglass over the keypad: drawn only while the keypad is locked. It looks at the clock
// itself, since the engine is paused under the gate and no action would take it away.
class LockShade : public Sprite {
 public:
  void draw(DrawContext& ctx, const AffineTransform& toWorld, uint8_t opacity) override {
    if (Director::get()->time() < shared::gateLockedUntil) Sprite::draw(ctx, toWorld, opacity);
  }
};

}  // namespace

void ParentalGate::guard(std::function<void()> passed) {
  if (!shared::parentalGate) {
    if (passed) passed();
    return;
  }
  if (g_open) return;
  auto gate = std::make_unique<ParentalGate>();
  ParentalGate* g = gate.get();
  // When no scene runs, the gate is destroyed with the call and g dangles, so init() must wait for
  // success.
  if (addOverRunningScene(std::move(gate), kZ)) g->init(std::move(passed));
}

ParentalGate::~ParentalGate() {
  // close() normally clears this first, and a newer gate may own it by now; this covers a gate
  // destroyed with its scene while still open.
  if (g_open == this) g_open = nullptr;
}

ParentalGate* ParentalGate::openGate() { return g_open; }

bool ParentalGate::locked() const { return Director::get()->time() < shared::gateLockedUntil; }

void ParentalGate::init(std::function<void()> passed) {
  passed_ = std::move(passed);
  g_open = this;
  holdScreenUnder(kOnTop);
  addPictures();
  ask();
  log("gate open");
}

void ParentalGate::addPictures() {
  addOnTop(Sprite::create("gate_card.png"), kCard);
  auto words = Label::createWithTTF("", "arial.ttf", 34);
  words->setTextColor({60, 50, 90, 255});
  words_ = addOnTop(std::move(words), kWords);
  // i - 2 runs from -2 to 2, so the dots sit at x 296, 340, 384, 428 and 472.
  for (int i = 0; i < kDigits; ++i)
    dots_[i] = addOnTop(Sprite::create("gate_dot.png"),
                        {kCard.x + (i - (kDigits - 1) / 2.0f) * kDotGap, kDotsY});
  for (int digit = 1; digit <= 9; ++digit) {
    // Digit 6 gives row 1, column 2: its key lies at (544, 420).
    const int row = (digit - 1) / 3, column = (digit - 1) % 3;
    const std::string picture = "gate_key" + std::to_string(digit) + ".png";
    keys_[digit - 1] =
        addButton(picture.c_str(), {kKeyX[column], kKeyY[row]}, [this, digit] { press(digit); });
  }
  auto shade = std::make_unique<LockShade>();
  shade->setTexture("gate_wait.png");
  addOnTop(std::move(shade), {kKeyX[1], kKeyY[1]}, 1);
  close_ = addButton("gate_close.png", kClose, [this] { close("gate closed"); });
}

void ParentalGate::ask() {
  const Language& lang = languages()[parents::spokenLanguage()];
  std::string text;
  for (int& d : answer_) {
    // No zero, as the keypad has no key for it; digits may repeat.
    d = randomInt(1, 9);
    if (!text.empty()) text += "  ";
    text += lang.digits[d];
  }
  words_->setString(text);
  entered_ = 0;
  for (Node* dot : dots_) dot->setVisible(false);
}

void ParentalGate::press(int digit) {
  // The hourglass only draws; this check is what makes taps count for nothing.
  if (locked()) return;
  Audio::get()->playEffect("tapbutton.mp3");
  if (digit != answer_[entered_]) return refuse();
  dots_[entered_]->setVisible(true);
  if (++entered_ == kDigits) pass();
}

void ParentalGate::refuse() {
  log("gate refused");
  shared::gateLockedUntil = Director::get()->time() + kLockSeconds;
  ask();
}

void ParentalGate::pass() {
  log("gate passed");
  // Moved out first, as close() detaches the gate. The callback runs after the screen is released,
  // so a pop-up it opens does its own pausing and resuming.
  auto passed = std::move(passed_);
  close(nullptr);
  if (passed) passed();
}

void ParentalGate::close(const char* why) {
  if (g_open != this) return;
  if (why) log("%s", why);
  g_open = nullptr;
  letScreenGo();
}
