#include "levels/educational/PaintingView.h"

#include "app/Globals.h"
#include "engine/media/ClippingNode.h"
#include "engine/media/DrawNode.h"
#include "engine/media/Random.h"
#include "engine/media/ScrollView.h"
#include "engine/media/Sprite.h"
#include "hud/CoinPanel.h"
#include "kit/Names.h"

using namespace eng;
using namespace eng::act;
using names::numbered;

namespace {
// What differs in this view, in design points.
constexpr Vec2 kFrame{384, 655 - 120};
constexpr float kFrameScaleY = 0.9f;
constexpr Vec2 kPanel{383, 68};
constexpr Size kStripView{768, 147};
constexpr Size kStripContent{1650, 147};
constexpr float kPotFirstX = 110, kPotStep = 160, kPotY = 55;  // inside the strip
constexpr Vec2 kEraser{711, 155};
constexpr Vec2 kWaiting{10000, 10000};
constexpr Vec2 kPaintingShown{392, 533};
constexpr Vec2 kDoneShown{317, 951};
// This view never shows the coin panel's next button: it waits a little aside, still hidden.
constexpr Vec2 kPanelNextAside{320, 1200};

// The pots' colours, by pot number (0: none chosen, paints nothing).
constexpr Color3B kPalette[PaintingView::kColours + 1] = {
    {0, 0, 0},      {0, 0, 0},     {255, 255, 255}, {245, 205, 70}, {106, 106, 196},
    {180, 87, 247}, {92, 150, 215}, {111, 175, 78},  {218, 118, 44}, {235, 68, 44},
    {210, 44, 110}};
constexpr Color4F kEraserWhite{1, 1, 1, 1};

// The paint comes out a little above the finger, so the child sees it.
constexpr Vec2 kAboveFinger{0, 60};
constexpr float kBrushRadius = 30;
constexpr float kEraserRadius = 35;
constexpr float kClipAlpha = 0.2f;
constexpr float kBrushSoundEvery = 0.86f;

constexpr float kFirstPainting = 0.3f;
constexpr float kCelebration = 1.0f;
constexpr const char* kPaintingKey = "PaintingCome";
// Eraser opacity: 255 off (it can be taken), 254 on.
constexpr uint8_t kOff = 255, kOn = 254;
}  // namespace

Color4F PaintingView::colourOf(int n) {
  if (n < 1 || n > kColours) return {0, 0, 0, 0};
  const Color3B c = kPalette[n];
  return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1};
}

bool PaintingView::eraserOn() const { return eraser_->opacity() == kOn; }

// ---- layout ------------------------------------------------------------------------------------

void PaintingView::buildView() {
  addPicture("popup_painting.png", kFrame)->setScale(1, kFrameScaleY);
  panel_ = addPicture("panel_paint.png", kPanel);
  buildColourStrip();
  eraser_ = addPicture("eraser.png", kEraser);
  buildCanvas();
}

void PaintingView::buildColourStrip() {
  auto strip = ScrollView::create(kStripView, kStripContent);
  strip->setDirection(ScrollView::Direction::Horizontal);
  strip->setAnchorPoint({0.5f, 0.5f});
  strip->setPosition(kPanel);
  strip->setBounceEnabled(true);
  strip_ = addChild(std::move(strip));
  for (int n = 1; n <= kColours; ++n) {
    auto pot = Button::create(numbered("%d_colour.png", n));
    pot->setPosition({kPotFirstX + kPotStep * static_cast<float>(n - 1), kPotY});
    pot->setTag(n);
    pot->addTouchEventListener([this](Button* b, Button::TouchEvent e) { onColourButton(b, e); });
    pot_[n] = strip_->addToContent(std::move(pot));
  }
  // Show the child that the strip goes on: to its right end and back.
  ScrollView* s = strip_;
  strip_->runAction(seq(delay(0.5), call([s] { s->scrollToRight(3); }), delay(3.5),
                        call([s] { s->scrollToLeft(3); })));
}

void PaintingView::buildCanvas() {
  auto clip = ClippingNode::create();
  clip->setAlphaThreshold(kClipAlpha);
  clip_ = addChild(std::move(clip));
  // The white silhouette is both drawn (the paper) and the stencil the paint is clipped to.
  stencil_ = addPicture("1_painting.png", kWaiting, 0, clip_);
  clip_->setStencil(stencil_);
  paint_ = clip_->addChild(DrawNode::create());
  line_ = addPicture("3_painting.png", kWaiting);
  brush_ = addPicture("round-indicator_quor (1).png", kWaiting);
  brush_->setVisible(false);  // only a hit box
}

void PaintingView::startView() {
  coinPanel()->nextButton()->setPosition(kPanelNextAside);
  done_->setOpacity(kOff);
  scheduleOnce([this](float f) { showPainting(f); }, kFirstPainting, kPaintingKey);
}

void PaintingView::touchBegan() {
  lastPoint_ = touchPoint_;
  takeEraser() || touchDone();
}

void PaintingView::touchMoved() {
  if (paintingEnabled_) brushSound();
  stroke(lastPoint_, touchPoint_);
  lastPoint_ = touchPoint_;
}

void PaintingView::touchEnded() {
  if (paintSound_ == 0) return;
  stop(paintSound_);
  paintSound_ = 0;
}

// ---- the story ---------------------------------------------------------------------------------

void PaintingView::showPainting(float) {
  const int k = randomInt(1, kPaintings);
  shared::paintingIndex = k;
  stencil_->setTexture(numbered("WhitePainting_%d_Quor.png", k));
  line_->setTexture(numbered("%d_painting.png", k));
  clip_->setStencil(stencil_);
  if (shared::paintingOrder[k] == 0) {
    shared::paintingOrder[k] = 1;
    ++shared::paintingCount;
    stencil_->setPosition(kPaintingShown);
    line_->setPosition(stencil_->position());
  } else {
    scheduleOnce([this](float f) { showPainting(f); }, 0, kPaintingKey);
  }
  if (shared::paintingCount == kPaintings) {  // the round is over: the next visit starts anew
    shared::paintingCount = 0;
    for (int n = 1; n <= kPaintings; ++n) shared::paintingOrder[n] = 0;
    unschedule(kPaintingKey);
  }
}

void PaintingView::onColourButton(Button* pot, Button::TouchEvent type) {
  if (type == Button::TouchEvent::Ended) chooseColour(pot->tag());
}

void PaintingView::chooseColour(int n) {
  colour_ = n;
  play("starTouch.mp3");
  done_->setPosition(kDoneShown);
  done_->setVisible(true);
  eraser_->setOpacity(kOff);
  paintingEnabled_ = true;
}

bool PaintingView::takeEraser() {
  if (eraser_->opacity() != kOff || !touchIsOn(eraser_)) return false;
  eraser_->setOpacity(kOn);
  play("starTouch.mp3");
  eraser_->runAction(seq(scaleTo(0.1, 1.1f, 1), scaleTo(0.1, 1, 1.1f), scaleTo(0.1, 1, 1),
                         scaleTo(0.1, 1.2f, 1.1f), scaleTo(0.1, 1, 1), scaleTo(0.1, 1, 1)));
  done_->setPosition(kDoneShown);
  done_->setVisible(true);
  return true;
}

// The brush sound while the brush is over the picture, started again at most every 0.86 s.
void PaintingView::brushSound() {
  brush_->setPosition(touchPoint_);
  if (!touches(brush_, stencil_) || !paced(kBrushSoundEvery)) return;
  paintSound_ = play("paint_sound.mp3");
}

// Dots one unit apart from the previous touch point to this one, so that a fast finger leaves
// no gaps. The clipping node keeps them inside the picture; with no colour chosen they are
// transparent. The canvas keeps pixels, not dots, so painting for long costs no more a frame.
void PaintingView::stroke(Vec2 from, Vec2 to) {
  const float d = to.distance(from);
  const Color4F colour = colourOf(colour_);
  const bool erasing = eraserOn();
  for (int j = 0; j < d; ++j) {
    Vec2 p = to + (from - to) * (static_cast<float>(j) / d) + kAboveFinger;
    paint_->drawDot(p, kBrushRadius, colour);
    if (erasing) paint_->drawDot(p, kEraserRadius, kEraserWhite);
  }
}

bool PaintingView::touchDone() {
  if (!done_->isVisible() || done_->opacity() != kOff || !touchIsOn(done_)) return false;
  done_->setOpacity(kOn);
  done_->setPosition(tray::kParked);
  done_->setVisible(false);
  for (Node* n : {static_cast<Node*>(panel_), static_cast<Node*>(strip_), static_cast<Node*>(eraser_)})
    n->setScale(0);
  for (int n = 1; n <= kColours; ++n) pot_[n]->setScale(0);
  scheduleCelebration(kCelebration);
  return true;
}
