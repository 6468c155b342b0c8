#pragma once
// An input script turned into what a browser test does with it: touches and the back key it
// dispatches as real input events, frames it tells the page to run, and the checks it makes.
// The steps follow the headless script runner's exactly (a tap is down, one frame, up; a
// drag one move a frame, the last at its end point; a rub one move a frame along its path),
// so a script played in the page gives the headless trace.
#include <string>
#include <string_view>

namespace web {

// The steps as JSON: {"steps": [[op, args...], ...]} with
//   ["frames", N]  ["down", X, Y]  ["move", X, Y]  ["up"]  (points in design points)
//   ["back"]  ["background"]  ["foreground"]  ["banner", PX]  ["icon", 0|1]
//   ["scene", NAME, LINE]  ["coins", N, LINE]
// or {"error": "LINE: why"} for a script that does not parse or rubs with no finger down
// ({"error": "why"} when the fault is the whole script's, its size).
std::string planScript(std::string_view text);

}  // namespace web
