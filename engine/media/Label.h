#pragma once
// Text drawn with a TrueType font. The content size is the measured text (plus the outline on
// every side); the shadow is drawn outside it. Anchored at its centre.
//
// System fonts ("Arial Rounded Bold.ttf") are looked up on the asset search path by name and
// otherwise map to the bundled default font (Label::setDefaultFontFile, "arial.ttf" unless
// changed), which is reported once. A font that cannot be found at all is reported once; the
// label then measures the text with a rough per-character estimate and draws nothing.
#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/media/Texture.h"
#include "engine/render/DrawContext.h"

namespace eng {

class Label : public Node {
 public:
  Label();
  ~Label() override;
  static std::unique_ptr<Label> createWithTTF(const std::string& text, const std::string& fontFile,
                                               float size);
  static std::unique_ptr<Label> createWithSystemFont(const std::string& text,
                                                     const std::string& fontName, float size);

  void setString(const std::string& text);
  const std::string& string() const { return text_; }
  void setTextColor(Color4B c);
  Color4B textColor() const { return textColor_; }
  void enableBold();
  void enableItalics();
  // A copy of the text in `color`, moved by `offset` (x right, y up); no blur.
  void enableShadow(Color4B color = {0, 0, 0, 255}, Size offset = {2, -2}, int blurRadius = 0);
  void enableOutline(Color4B color, int width);
  void disableEffects();
  bool isBold() const { return bold_; }
  bool isItalics() const { return italics_; }
  bool hasShadow() const { return shadow_; }
  int outlineWidth() const { return outline_; }

  float fontSize() const { return size_; }
  const std::string& fontFile() const { return fontFile_; }
  // False when the font could not be loaded.
  bool hasFont() const;

  // The bundled font that system font names fall back to.
  static void setDefaultFontFile(const std::string& name);
  static const std::string& defaultFontFile();

  // The rendered text with its outline and shadow (null without a font or text).
  Texture* renderedTexture() const { return rendered_.get(); }
  // Where the content rectangle's bottom-left corner sits in the rendered picture (pixels
  // from its left and bottom edges).
  Vec2 textOrigin() const { return textOrigin_; }

  void draw(DrawContext& ctx, const AffineTransform& toWorld, uint8_t opacity) override;

 private:
  void render();

  std::string text_;
  std::string fontFile_;
  bool system_ = false;
  float size_ = 12;
  Color4B textColor_{255, 255, 255, 255};
  bool bold_ = false, italics_ = false;
  bool shadow_ = false;
  Color4B shadowColor_{0, 0, 0, 255};
  Size shadowOffset_{2, -2};
  int outline_ = 0;
  Color4B outlineColor_{0, 0, 0, 255};
  TexturePtr rendered_;
  Vec2 textOrigin_;
};

}  // namespace eng
