#include "engine/media/Label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/media/Assets.h"

namespace eng {
namespace {

std::string& defaultFont() {
  static std::string name = "arial.ttf";
  return name;
}

// One open font for each file, point size, style and outline width, set up once and never
// changed: changing a font's style or outline empties its glyph cache, so a label drawn with
// an outline would otherwise rasterise every glyph again on each render. Fonts live for the
// whole run, as the game uses a few.
struct FontKey {
  std::string asset;
  int size = 0;
  int style = 0;
  int outline = 0;
  // Spelled out: the web build's C++ library cannot default a comparison over a string.
  bool operator<(const FontKey& o) const {
    return std::tie(asset, size, style, outline) < std::tie(o.asset, o.size, o.style, o.outline);
  }
};

class Fonts {
 public:
  static Fonts& get() {
    static Fonts f;
    return f;
  }
  TTF_Font* open(const std::string& name, int size, bool systemName, int style = 0,
                 int outline = 0) {
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    std::string asset = locate(name, systemName);
    if (asset.empty()) {
      if (reported_.insert(name).second) log("font %s: not found on the asset path", name.c_str());
      return nullptr;
    }
    FontKey key{asset, size, style, outline};
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    TTF_Font* font = nullptr;
    std::string why;
    if (const std::string* bytes = fontBytes(asset, why))
      font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())),
                            1, size);
    else
      TTF_SetError("%s", why.c_str());
    if (!font && reported_.insert(name).second) log("font %s: %s", name.c_str(), TTF_GetError());
    if (font) {
      TTF_SetFontStyle(font, style);
      TTF_SetFontOutline(font, outline);
    }
    open_[key] = font;
    return font;
  }

 private:
  std::string locate(const std::string& name, bool systemName) {
    std::vector<std::string> tries = {name, "fonts/" + name};
    if (systemName) {
      tries.push_back(name + ".ttf");
      tries.push_back("fonts/" + name + ".ttf");
    }
    for (const auto& t : tries)
      if (assets::exists(t)) return t;
    if (!systemName) return {};
    // A system font the assets lack stands in with the default, and says so once: the text
    // shows, in a face other than the one the screen was made for.
    for (const std::string& t : {defaultFont(), "fonts/" + defaultFont()}) {
      if (!assets::exists(t)) continue;
      if (reported_.insert(name).second)
        log("font %s: not found on the asset path, drawn with %s", name.c_str(), t.c_str());
      return t;
    }
    return {};
  }
  // A font file's bytes, read once: the font reads its glyphs from them for as long as it is
  // open, which is the whole run.
  const std::string* fontBytes(const std::string& asset, std::string& why) {
    if (auto it = bytes_.find(asset); it != bytes_.end()) return &it->second;
    std::string bytes;
    if (!assets::read(asset, kMaxFontBytes, bytes, why)) return nullptr;
    return &bytes_.emplace(asset, std::move(bytes)).first->second;
  }
  static constexpr size_t kMaxFontBytes = 32u << 20;
  ~Fonts() {
    for (auto& [key, font] : open_)
      if (font) TTF_CloseFont(font);
  }
  std::map<FontKey, TTF_Font*> open_;
  std::map<std::string, std::string> bytes_;
  std::set<std::string> reported_;
};

int codePoints(const std::string& s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

SDL_Surface* renderText(TTF_Font* font, const std::string& text, Color4B c) {
  SDL_Color col{c.r, c.g, c.b, c.a};
  SDL_Surface* s = text.find('\n') == std::string::npos
                       ? TTF_RenderUTF8_Blended(font, text.c_str(), col)
                       : TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), col, 0);
  if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;  // what the font renders
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return argb;
}

// Lays `src` (ARGB8888, as the font renders it) over `dst` (RGBA32) at (x, y), both with
// straight alpha. SDL's own surface blending
// leaves the colour of a half-covered pixel multiplied by its alpha when the pixel below is
// clear, which gives soft letter edges a dark rim once the picture is drawn with its alpha.
void over(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
  if (!src) return;
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(dst->w, x + src->w), y1 = std::min(dst->h, y + src->h);
  for (int dy = y0; dy < y1; ++dy) {
    const auto* from = static_cast<const uint8_t*>(src->pixels) + (dy - y) * src->pitch + (x0 - x) * 4;
    auto* d = static_cast<uint8_t*>(dst->pixels) + dy * dst->pitch + x0 * 4;
    for (int dx = x0; dx < x1; ++dx, from += 4, d += 4) {
      uint32_t argb;
      std::memcpy(&argb, from, 4);
      const uint8_t s[4] = {uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24)};
      const int sa = s[3];
      if (sa == 0) continue;
      // Over a clear pixel, or fully covering one, the blend below gives the source pixel
      // exactly: most of a label's pixels, copied without the divisions.
      if (sa == 255 || d[3] == 0) {
        std::memcpy(d, s, 4);
        continue;
      }
      const int keep = d[3] * (255 - sa);  // what shows of the pixel below, times 255
      const int oa = sa * 255 + keep;      // the new alpha, times 255
      for (int k = 0; k < 3; ++k)
        d[k] = static_cast<uint8_t>((s[k] * sa * 255 + d[k] * keep + oa / 2) / oa);
      d[3] = static_cast<uint8_t>((oa + 127) / 255);
    }
  }
}

}  // namespace

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }
Label::~Label() = default;

std::unique_ptr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile,
                                            float size) {
  auto l = std::make_unique<Label>();
  l->fontFile_ = fontFile;
  l->size_ = size;
  l->text_ = text;
  l->render();
  return l;
}

std::unique_ptr<Label> Label::createWithSystemFont(const std::string& text,
                                                   const std::string& fontName, float size) {
  auto l = std::make_unique<Label>();
  l->fontFile_ = fontName;
  l->system_ = true;
  l->size_ = size;
  l->text_ = text;
  l->render();
  return l;
}

void Label::setDefaultFontFile(const std::string& name) { defaultFont() = name; }
const std::string& Label::defaultFontFile() { return defaultFont(); }

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  render();
}
// A setting that does not change the text's look does not render it again.
void Label::setTextColor(Color4B c) {
  if (c == textColor_) return;
  textColor_ = c;
  render();
}
void Label::enableBold() {
  if (bold_) return;
  bold_ = true;
  render();
}
void Label::enableItalics() {
  if (italics_) return;
  italics_ = true;
  render();
}
void Label::enableShadow(Color4B color, Size offset, int) {
  if (shadow_ && color == shadowColor_ && offset == shadowOffset_) return;
  shadow_ = true;
  shadowColor_ = color;
  shadowOffset_ = offset;
  render();
}
void Label::enableOutline(Color4B color, int width) {
  const int wanted = std::max(width, 0);
  const bool same = wanted == outline_ && (outline_ == 0 || color == outlineColor_);
  outline_ = wanted;
  outlineColor_ = color;
  if (same) return;
  render();
}
void Label::disableEffects() {
  if (!shadow_ && outline_ == 0 && !bold_ && !italics_) return;
  shadow_ = false;
  outline_ = 0;
  bold_ = italics_ = false;
  render();
}

bool Label::hasFont() const {
  return Fonts::get().open(fontFile_, static_cast<int>(std::lround(size_)), system_) != nullptr;
}

void Label::render() {
  rendered_.reset();
  textOrigin_ = {};
  int px = std::max(1, static_cast<int>(std::lround(size_)));
  const int style = (bold_ ? TTF_STYLE_BOLD : 0) | (italics_ ? TTF_STYLE_ITALIC : 0);
  TTF_Font* font = Fonts::get().open(fontFile_, px, system_, style);
  if (!font) {
    // No font: keep a plausible size so layout and hit boxes still work.
    setContentSize({0.6f * size_ * codePoints(text_), 1.2f * size_});
    return;
  }
  if (text_.empty()) {
    setContentSize({0, static_cast<float>(TTF_FontHeight(font))});
    return;
  }
  SDL_Surface* text = renderText(font, text_, textColor_);
  SDL_Surface* outline = nullptr;
  SDL_Surface* shadow = nullptr;
  if (outline_ > 0) {
    TTF_Font* outlined = Fonts::get().open(fontFile_, px, system_, style, outline_);
    if (outlined) {
      outline = renderText(outlined, text_, outlineColor_);
      if (shadow_) shadow = renderText(outlined, text_, shadowColor_);
    }
  } else if (shadow_) {
    shadow = renderText(font, text_, shadowColor_);
  }
  if (!text) {
    setContentSize({0, static_cast<float>(TTF_FontHeight(font))});
    return;
  }
  int o = outline_;
  int w = text->w + 2 * o, h = text->h + 2 * o;
  // Shadow offsets are y up; picture rows go down.
  int dx = shadow_ ? static_cast<int>(std::lround(shadowOffset_.width)) : 0;
  int dy = shadow_ ? -static_cast<int>(std::lround(shadowOffset_.height)) : 0;
  int mainX = std::max(0, -dx), mainY = std::max(0, -dy);
  int cw = w + std::abs(dx), ch = h + std::abs(dy);
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, cw, ch, 32, SDL_PIXELFORMAT_RGBA32);
  if (canvas) {
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 0, 0, 0, 0));
    // The outlined glyphs are as big as the whole block; plain text sits inside the outline.
    over(shadow, canvas, mainX + dx, mainY + dy);
    over(outline, canvas, mainX, mainY);
    over(text, canvas, mainX + o, mainY + o);
    rendered_ = std::make_shared<Texture>("label:" + text_, canvas);
    textOrigin_ = {static_cast<float>(mainX), static_cast<float>(ch - (mainY + h))};
  }
  SDL_FreeSurface(text);
  if (outline) SDL_FreeSurface(outline);
  if (shadow) SDL_FreeSurface(shadow);
  setContentSize({static_cast<float>(w), static_cast<float>(h)});
}

void Label::draw(DrawContext& ctx, const AffineTransform& toWorld, uint8_t opacity) {
  if (!rendered_ || opacity == 0) return;
  Color3B c = color();
  float w = static_cast<float>(rendered_->width()), h = static_cast<float>(rendered_->height());
  ctx.drawTexture(rendered_.get(), Rect(0, 0, w, h), Rect(-textOrigin_.x, -textOrigin_.y, w, h),
                  toWorld, Color4B{c.r, c.g, c.b, 255}, opacity);
}

}  // namespace eng
