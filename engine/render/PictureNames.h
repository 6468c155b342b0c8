#pragma once
// A developer's overlay: the file name of every picture drawn, small, at the picture's place,
// so a screen's pictures can be told apart without opening the pack. Off unless asked for
// (corvalis --show-names); drawn by the renderer on top of the scene, in the window and in
// headless frames alike. It only draws: the scene and its nodes never see it.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/DrawContext.h"

namespace eng {
class Label;
class Node;
}  // namespace eng

namespace eng::render {

// Whether every renderer draws the names (process-wide, off by default).
void setPictureNamesShown(bool shown);
bool pictureNamesShown();

class PictureNames {
 public:
  PictureNames();
  ~PictureNames();
  PictureNames(const PictureNames&) = delete;
  PictureNames& operator=(const PictureNames&) = delete;

  // Draws the name of each picture of `scene` that the frame just showed, in drawing order.
  void draw(DrawContext& ctx, Node* scene);

 private:
  Label* labelFor(const std::string& name);
  std::unordered_map<std::string, std::unique_ptr<Label>> labels_;
};

}  // namespace eng::render
