#pragma once
// Rubbing something away or on, one move at a time, with the opacity kept inside 0..255: an
// 8-bit opacity that wraps would make a cleaned spot flash back fully dirty.
namespace eng {
class Node;
}

namespace opacity {

// Lowers the opacity by `by` (never below 0); once it is at or below `clearAt` it becomes 0.
// True on the move that clears it.
bool fadeStep(eng::Node* n, int by, int clearAt);
// Raises the opacity by `by` (never above 255); once it is at or above `fullAt` it becomes 255.
// True on the move that fills it.
bool fillStep(eng::Node* n, int by, int fullAt);

}  // namespace opacity
