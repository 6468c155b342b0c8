#pragma once
// A close-up of one part of the puppy, opened over the room as a pop-up (built collapsed):
// a background, the part as it looks once treated, and over it what the treatment clears
// away (the ear's wax, the eye's redness), whose opacity is how much is left.
#include "engine/core/Node.h"

namespace eng {
class Sprite;
}

class CloseUp {
 public:
  struct Pictures {
    const char* background;
    const char* treated;
    const char* cover;
  };
  // Adds the pop-up to `layer`, collapsed.
  CloseUp(eng::Node* layer, const Pictures& pictures);

  eng::Node* popUp() const { return popUp_; }
  eng::Sprite* cover() const { return cover_; }

 private:
  eng::Node* popUp_ = nullptr;
  eng::Sprite* cover_ = nullptr;
};
