#pragma once
// Feeding at the puppy's mouth: a tool (the pacifier, the milk bottle) that touches the mouth
// is held there for 5 s with a looping sucking sound, its picture changing as it goes (the
// bottle empties); then it flies home and hides, a burst and the praise voice come, the face
// smiles for 2 s and the sound stops. Its button and the blank slot come back 5.5 s after the
// contact. One per level: the levels stop the same sucking sound later.
#include <vector>

#include "engine/core/Geometry.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng
class MiniGameLayer;
struct Tool;

// The tool's picture becomes `picture` this long after it reached the mouth.
struct FeedingLook {
  float at;
  const char* picture;
};

// What differs from one fed tool to another.
struct Feed {
  eng::Vec2 heldAt;                // where the tool is held while it feeds
  eng::Vec2 burstAt;
  std::vector<FeedingLook> looks;  // in time order, all before kLength
  int feedingState = 2;            // the tool's state from the contact on
};

class MouthFeeding {
 public:
  static constexpr float kLength = 5.0f;  // at the mouth, before the tool's way home
  static constexpr float kSmile = 2.0f;   // the happy face after it
  static constexpr const char* kSuckingSound = "baby_suck_milk.mp3";

  explicit MouthFeeding(MiniGameLayer& host) : host_(host) {}
  // The hidden ring on the mouth that the tools are tested against, and the face that smiles.
  void setUp(eng::Node* mouth, eng::Sprite* face) {
    mouth_ = mouth;
    face_ = face;
  }

  // Touch moved with the tool in hand: true when it reached the mouth and feeding began.
  bool feedOnContact(Tool& tool, const Feed& feed);
  void stopSound();
  // For a level that is left while a tool feeds.
  void stopIfSucking() {
    if (sucking_) stopSound();
  }

  eng::Node* mouth() const { return mouth_; }
  unsigned sound() const { return sound_; }

 private:
  MiniGameLayer& host_;
  eng::Node* mouth_ = nullptr;
  eng::Sprite* face_ = nullptr;
  unsigned sound_ = 0;
  bool sucking_ = false;
};
