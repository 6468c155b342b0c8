#pragma once
// The light's close-up of the puppy's nose: a pop-up layer (built at scale 0) with the
// nostrils, the dark room round the light spot, two nose hairs, two dirt spots and four germs.
// The doctor's last nose steps clear them one kind at a time.
#include "engine/core/Geometry.h"
#include "engine/core/Node.h"

namespace eng {
class Sprite;
}

class NoseCloseUp {
 public:
  static constexpr int kGerms = 4;
  static constexpr int kSpots = 2;  // dirt spots, and hairs

  // Adds the pop-up to `layer`, collapsed.
  explicit NoseCloseUp(eng::Node* layer);

  eng::Node* popUp() const { return popUp_; }
  eng::Sprite* germ(int k) const { return germ_[k]; }    // 1..4
  eng::Sprite* dirt(int k) const { return dirt_[k]; }    // 1..2
  eng::Sprite* hair(int k) const { return hair_[k]; }    // 1..2

 private:
  eng::Node* popUp_ = nullptr;
  eng::Sprite* hair_[kSpots + 1] = {};
  eng::Sprite* dirt_[kSpots + 1] = {};
  eng::Sprite* germ_[kGerms + 1] = {};
};
