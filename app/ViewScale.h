#pragma once
// The portrait design space (768 x 1024, origin bottom-left, y up) and how full-screen layers
// make room for the top banner advertisement.
#include "engine/core/Geometry.h"

namespace eng {
class Node;
}

// Banner fitting: fits the layer at once and then looks again every second for as long as the
// layer is on screen (the banner may report its height late, and the music may stop).
// Squashes the layer under the top banner once the banner reports a height, checks again every
// second, and (re)starts the background music whenever it has stopped.
void viewScale(eng::Node* layer);
void fitUnderBanner(eng::Node* layer);

// Design scale of the window: (sx, sy) = (W / 768, H / 1024) in portrait. With the fixed
// design resolution both are 1, but every screen still places through them.
eng::Vec2 designScale();
// The form used by the loading screen and the exit pop-up: W / 768 and H / 1024 always.
eng::Vec2 portraitScale();

// The part of the screen height the top banner takes: its height over the device height. A
// banner reported as tall as half the screen or more (only a broken reply can say so) counts
// as half, so a layer is never squashed flat or turned upside down. 0 before launch.
float bannerShare();
inline constexpr float kLargestBannerShare = 0.5f;

// The icon advertisement is shown only when it is loaded and the banner is taller than 20 px.
bool iconAdShouldShow();
// Requests the icon at the design point (x, y), moved down by the banner squash so that it
// lines up with a squashed layer; 100 x 100, unscaled. Reads the banner height again.
void showIconAdPlaced(float x, float y);
