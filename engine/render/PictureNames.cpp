#include "engine/render/PictureNames.h"

#include <atomic>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/media/Label.h"
#include "engine/media/Sprite.h"
#include "engine/render/Renderer.h"

namespace eng::render {
namespace {

std::atomic<bool> shown{false};

// Small on a phone's screen, still readable: design units, so it scales with the frame.
constexpr float kTextSize = 11;
constexpr Color4B kText{255, 255, 255, 255};
constexpr Color4B kEdge{20, 20, 60, 255};
// So many different names at most are kept rendered; past that they are made afresh.
constexpr size_t kKeptLabels = 512;

}  // namespace

void setPictureNamesShown(bool on) { shown = on; }
bool pictureNamesShown() { return shown; }

PictureNames::PictureNames() = default;
PictureNames::~PictureNames() = default;

Label* PictureNames::labelFor(const std::string& name) {
  auto it = labels_.find(name);
  if (it != labels_.end()) return it->second.get();
  if (labels_.size() >= kKeptLabels) labels_.clear();
  auto label = Label::createWithTTF(name, Label::defaultFontFile(), kTextSize);
  label->setTextColor(kText);
  label->enableOutline(kEdge, 1);
  label->setAnchorPoint({0.5f, 0.5f});
  return labels_.emplace(name, std::move(label)).first->second.get();
}

void PictureNames::draw(DrawContext& ctx, Node* scene) {
  if (!scene) return;
  for (Node* n : Renderer::drawnInOrder(scene, true)) {
    auto* sprite = dynamic_cast<Sprite*>(n);
    if (!sprite || sprite->pictureName().empty()) continue;
    if (Renderer::displayedOpacity(n) == 0) continue;
    AffineTransform toWorld = n->nodeToWorldTransform();
    // A picture scaled to nothing (waiting to grow in) shows nothing, so it has no name either.
    if (std::fabs(toWorld.a * toWorld.d - toWorld.b * toWorld.c) < 1e-6f) continue;
    Size s = n->contentSize();
    Label* label = labelFor(sprite->pictureName());
    label->setPosition(toWorld.apply({s.width / 2, s.height / 2}));
    label->draw(ctx, label->nodeToWorldTransform(), 255);
  }
}

}  // namespace eng::render
