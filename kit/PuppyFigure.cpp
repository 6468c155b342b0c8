#include "kit/PuppyFigure.h"

#include <string>

#include "engine/media/Sprite.h"
#include "kit/Moves.h"
#include "kit/Pictures.h"

using namespace eng;

namespace {

const char* const kPicture[PuppyPart::Between] = {
    "tail_puppyChar.png", "body_puppyChar.png", "leg_puppyChar.png", "face_puppyChar.png",
    "exp1_puppyChar.png", "nose_puppyChar.png", "eye1_puppyChar.png",
};

constexpr PuppyPart kSeatedRows[] = {
    {PuppyPart::Tail, {485, 387}},       {PuppyPart::Body, {394, 329}},
    {PuppyPart::Leg, {393, 327}},        {PuppyPart::Face, {398, 576}},
    {PuppyPart::Expression, {401, 568}}, {PuppyPart::Nose, {400, 575}},
    {PuppyPart::Blink, {398, 574}},
};

}  // namespace

const std::span<const PuppyPart> PuppyFigure::kSeated{kSeatedRows};

PuppyFigure::PuppyFigure(Node* parent, std::span<const PuppyPart> pose,
                         const std::vector<std::function<void()>>& between) {
  size_t gap = 0;
  for (const PuppyPart& row : pose) {
    if (row.piece == PuppyPart::Between) {
      if (gap < between.size() && between[gap]) between[gap]();
      ++gap;
      continue;
    }
    Sprite* s = pictures::put(parent, kPicture[row.piece], row.at, row.z);
    parts_[row.piece] = s;
    if (row.piece == PuppyPart::Blink) moves::blinkForever(s);
  }
}

void PuppyFigure::hide() {
  for (Sprite* s : parts_)
    if (s) s->setVisible(false);
  if (Sprite* b = blink()) b->stopAllActions();
}
