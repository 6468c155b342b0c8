/*
 * Turns the state of the service into nodes under one root: filled rectangles with a caption for
 * the advertisements and a framed full-screen card. sync() is the way in: it compares the
 * service's version and banner height with those last drawn, and on a difference rebuild() empties
 * the root and makes everything again. No panel is changed in place, so a pointer to one is good
 * only until the next rebuild.
 */
#include "tools/player/desktop/AdOverlay.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/backends/sdl/FrameLoop.h"
#include "engine/core/Node.h"
#include "engine/media/Label.h"
#include "engine/render/DrawContext.h"

namespace ads {
namespace {

// A plain filled rectangle covering its content size.
class Panel : public eng::Node {
 public:
  explicit Panel(eng::Color4B c) : colour_(c) {}
  void draw(eng::DrawContext& ctx, const eng::AffineTransform& toWorld, uint8_t opacity) override {
    eng::Size s = contentSize();
    ctx.fillRect(eng::Rect(0, 0, s.width, s.height), toWorld, colour_, opacity);
  }

 private:
  eng::Color4B colour_;
};

}  // namespace

AdOverlay::AdOverlay(const SimulatedAdService& service, eng::Node* parent)
    : service_(service), root_(parent->addChild(eng::Node::create())) {
  sync();
}

void AdOverlay::sync() {
  // The banner's height can change without a call (a script's `banner` command).
  const int banner = service_.bannerPx();
  // The starting values ~0u and -1 make the constructor's call build: bannerPx() is clamped at 0,
  // so -1 cannot match it.
  if (drawn_ == service_.version() && drawnBanner_ == banner) return;
  drawn_ = service_.version();
  drawnBanner_ = banner;
  rebuild();
}

void AdOverlay::rebuild() {
  root_->removeAllChildren();
  const float deviceH = service_.device().height;
  const std::string font = eng::sdl::overlayFontFile();

  // A panel over a device-pixel rectangle (top-left origin), with a centred caption.
  auto panel = [&](const PixelRect& r, eng::Color4B colour, const std::string& caption,
                   eng::Color4B textColour, float textSize) {
    auto p = std::make_unique<Panel>(colour);
    p->setContentSize({float(r.width), float(r.height)});
    // Flips the rectangle from y down to y up: on a screen 1000 high, a banner with top 0 and
    // height 90 goes to y 910.
    p->setPosition(float(r.left), deviceH - float(r.top + r.height));
    eng::Node* node = root_->addChild(std::move(p));
    // Text under 4 px is left out: a banner 7 px high would get 3.85 and stays plain, one of 8 px
    // gets 4.4.
    if (!caption.empty() && textSize >= 4) {
      auto label = eng::Label::createWithTTF(caption, font, textSize);
      label->setTextColor(textColour);
      label->setPosition(r.width / 2.0f, r.height / 2.0f);
      node->addChild(std::move(label));
    }
    return node;
  };

  const eng::Color4B white{255, 255, 255, 255};
  if (auto r = service_.rectangleBannerRect())
    panel(*r, kRectangleColour, "Ad", white, std::min(r->height, r->width) / 4.0f);
  if (auto r = service_.iconRect())
    panel(*r, kIconColour, "Ad", white, std::min(r->height, r->width) / 3.0f);
  if (auto r = service_.bannerRect())
    panel(*r, kBannerColour, "Ad", white, r->height * 0.55f);

  if (service_.card() != SimulatedAdService::Card::None) {
    // The card covers the whole screen, in a coloured frame, with what it is and how it goes.
    const int w = int(service_.device().width), h = int(deviceH);
    // A 640 px wide screen gets a 16 px frame; below 160 px the minimum of 4 takes over.
    const int border = std::max(4, w / 40);
    // The frame is a full-screen panel without a caption; the card, inset by the border on each
    // side, leaves its edge showing.
    panel({0, 0, w, h}, kCardFrameColour, "", white, 0);
    eng::Node* card = panel({border, border, w - 2 * border, h - 2 * border}, kCardColour,
                            cardTitle(service_.card()), {30, 30, 30, 255}, h / 20.0f);
    // The 3 is plain text, not taken from kCardSeconds, so a new value there has to be written
    // here too.
    auto hint = eng::Label::createWithTTF("tap to close, or wait 3 seconds", font, h / 48.0f);
    hint->setTextColor({90, 90, 90, 255});
    hint->setPosition(card->contentSize().width / 2, card->contentSize().height * 0.38f);
    card->addChild(std::move(hint));
  }
}

}  // namespace ads
