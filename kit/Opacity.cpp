/*
 * The steps calculate in int and narrow to 8 bits only after clamping and snapping to the end
 * value.
 */
#include "kit/Opacity.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Node.h"

namespace opacity {

bool fadeStep(eng::Node* n, int by, int clearAt) {
  // Already clear, so the finish is not reported twice.
  if (n->opacity() == 0) return false;
  int o = std::max(0, n->opacity() - by);
  if (o <= clearAt) o = 0;
  n->setOpacity(static_cast<uint8_t>(o));
  return o == 0;
}

bool fillStep(eng::Node* n, int by, int fullAt) {
  if (n->opacity() == 255) return false;
  int o = std::min(255, n->opacity() + by);
  if (o >= fullAt) o = 255;
  n->setOpacity(static_cast<uint8_t>(o));
  return o == 255;
}

}  // namespace opacity
