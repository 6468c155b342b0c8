#include "levels/educational/EducationalLevel.h"


#include "app/Globals.h"
#include "engine/media/Sprite.h"
#include "levels/educational/PaintingView.h"
#include "levels/educational/ShapesView.h"

using namespace eng;

namespace {
constexpr Vec2 kBackground{384, 512};
// Both wait above the screen, hidden, until their view brings them down: a tall banner's
// squash brings that place into the banner's band, and a hidden picture takes no touch.
constexpr Vec2 kDoneAbove{693, 1200};
constexpr Vec2 kNextAbove{317, 1200};
}  // namespace

std::unique_ptr<Scene> EducationalLevel::createScene() {
  if (shared::educationalView == shared::EducationalView::Painting) return Scene::build<PaintingView>();
  return Scene::build<ShapesView>();
}

bool EducationalLevel::init() {
  style_.burstZ = 100;
  style_.endBurstZ = 101;
  style_.praiseLog = "Quor 15";
  buildCoinPanel();
  addPicture("bg_education.png", kBackground);
  buildView();
  buildKitPictures();
  done_ = addPicture("done.png", kDoneAbove);
  next_ = addPicture("next.png", kNextAbove);
  done_->setVisible(false);
  next_->setVisible(false);
  applyViewScale();
  startView();
  registerListeners();
  return true;
}
