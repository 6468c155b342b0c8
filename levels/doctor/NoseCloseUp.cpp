/*
 * Builds the nose pop-up in one go: the two backdrop pictures go in first, then hairs, dirt and
 * germs, each kept by number for the steps that clear them.
 */
#include "levels/doctor/NoseCloseUp.h"

#include <string>

#include "engine/media/Sprite.h"
#include "kit/Pictures.h"

using namespace eng;
using pictures::put;

namespace {
// Entry 0 is a filler, so index k matches picture k: k = 1 puts nose_Hair_1.png at {315, 464}.
constexpr Vec2 kHair[NoseCloseUp::kSpots + 1] = {{}, {315, 464}, {453, 465}};
constexpr Vec2 kDirt[NoseCloseUp::kSpots + 1] = {{}, {315, 495}, {443, 469}};
constexpr Vec2 kGerm[NoseCloseUp::kGerms + 1] = {{}, {296, 502}, {472, 496}, {439, 436}, {344, 442}};

}  // namespace

NoseCloseUp::NoseCloseUp(Node* layer) {
  auto pop = Layer::create();
  pop->setScale(0);
  popUp_ = layer->addChild(std::move(pop));
  put(popUp_, "dog_light_Tool.png", {375, 507});
  put(popUp_, "bg_light_Tool.png", {383, 475});
  for (int k = 1; k <= kSpots; ++k)
    hair_[k] = put(popUp_, "nose_Hair_" + std::to_string(k) + ".png", kHair[k]);
  for (int k = 1; k <= kSpots; ++k)
    dirt_[k] = put(popUp_, "nose_dirt_puppy" + std::to_string(k) + ".png", kDirt[k]);
  for (int k = 1; k <= kGerms; ++k)
    germ_[k] = put(popUp_, "bug" + std::to_string(k) + "_nose.png", kGerm[k]);
}
