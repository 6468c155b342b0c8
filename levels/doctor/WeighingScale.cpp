/*
 * Builds a scale picture and a number label as hidden children of the given layer, keeps plain
 * pointers to both, and moves the label up by one for each tick() until the top weight. No timer
 * runs here: the caller repeats tick() and stops when it returns false.
 */
#include "levels/doctor/WeighingScale.h"

#include <string>

#include "engine/media/Audio.h"
#include "engine/media/Label.h"
#include "engine/media/Sprite.h"

using namespace eng;

namespace {
constexpr Vec2 kScale{364, 525};
constexpr Vec2 kDisplay{397, 809};
}  // namespace

WeighingScale::WeighingScale(Node* layer) {
  auto scale = Sprite::create("use_Doctor.png");
  scale->setPosition(kScale);
  scale->setVisible(false);
  picture_ = layer->addChild(std::move(scale));
  auto label = Label::createWithTTF("0", "arial.ttf", 35);
  label->setTextColor({0, 0, 0, 255});
  label->setPosition(kDisplay);
  label->setVisible(false);
  display_ = layer->addChild(std::move(label));
}

void WeighingScale::show() {
  picture_->setVisible(true);
  display_->setVisible(true);
}

void WeighingScale::hide() {
  picture_->setVisible(false);
  display_->setVisible(false);
}

bool WeighingScale::tick() {
  if (count_ >= kTopWeight) {
    // The label keeps its text, so showing the scale again reads 16 until the next tick writes 1.
    count_ = 0;
    return false;
  }
  ++count_;
  display_->setString(std::to_string(count_));
  Audio::get()->playEffect("fever_check.mp3", false, 1.0f, 0.0f, 1.0f);
  return true;
}
