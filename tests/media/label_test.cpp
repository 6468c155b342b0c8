#include <filesystem>

#include "MediaFixture.h"
#include "RenderProbe.h"
#include "engine/media/Label.h"

using namespace eng;

class LabelTest : public MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", path("arial.ttf"));
  }
};

TEST_F(LabelTest, ContentSizeIsTheMeasuredTextAndFollowsItsChanges) {
  auto l = Label::createWithTTF("1%", "arial.ttf", 40);
  ASSERT_TRUE(l->hasFont());
  Size one = l->contentSize();
  EXPECT_GT(one.width, 30);
  EXPECT_GE(one.height, 40);
  EXPECT_LT(one.height, 60);
  l->setString("100%");
  EXPECT_GT(l->contentSize().width, one.width + 30);  // two more digits
  EXPECT_EQ(l->contentSize().height, one.height);
  EXPECT_EQ(l->string(), "100%");
  auto big = Label::createWithTTF("1%", "arial.ttf", 80);
  EXPECT_NEAR(big->contentSize().width, 2 * one.width, 4);
}

TEST_F(LabelTest, EffectsChangeTheSizeTheyShould) {
  auto plain = Label::createWithTTF("100%", "arial.ttf", 40);
  Size p = plain->contentSize();
  auto outlined = Label::createWithTTF("100%", "arial.ttf", 40);
  outlined->enableOutline({255, 255, 0, 255}, 5);
  EXPECT_EQ(outlined->contentSize(), (Size{p.width + 10, p.height + 10}));
  auto shadowed = Label::createWithTTF("100%", "arial.ttf", 40);
  shadowed->enableShadow({0, 0, 0, 255}, {2, -2});
  EXPECT_EQ(shadowed->contentSize(), p);  // the shadow hangs outside the content
  ASSERT_TRUE(shadowed->renderedTexture());
  EXPECT_EQ(shadowed->renderedTexture()->width(), p.width + 2);
  auto bold = Label::createWithTTF("100%", "arial.ttf", 40);
  bold->enableBold();
  EXPECT_GT(bold->contentSize().width, p.width);
}

TEST_F(LabelTest, SystemFontsFallBackToTheBundledFontAndMissingFontsDoNotCrash) {
  auto sys = Label::createWithSystemFont("Play", "Arial Rounded Bold.ttf", 30);
  EXPECT_TRUE(sys->hasFont());
  EXPECT_EQ(sys->contentSize(), Label::createWithTTF("Play", "arial.ttf", 30)->contentSize());
  // The stand-in is said once, as every other missing file is, naming the font drawn instead.
  Label::createWithSystemFont("Again", "Arial Rounded Bold.ttf", 30);
  EXPECT_EQ(logLinesContaining("font Arial Rounded Bold.ttf: not found on the asset path, "
                               "drawn with arial.ttf"), 1);

  auto missing = Label::createWithTTF("abcd", "nofont.ttf", 20);
  Label::createWithTTF("x", "nofont.ttf", 20);
  EXPECT_FALSE(missing->hasFont());
  EXPECT_EQ(missing->contentSize(), (Size{0.6f * 20 * 4, 1.2f * 20}));
  EXPECT_EQ(logLinesContaining("font nofont.ttf"), 1);
  add(std::move(missing));
  RenderProbe probe(path("frame.png"));  // draws nothing, but draws
  EXPECT_TRUE(probe.ok());
}

TEST_F(LabelTest, TextOutlineAndShadowAreDrawnInTheirColours) {
  auto* l = add(Label::createWithTTF("100%", "arial.ttf", 60));
  l->setTextColor({255, 0, 0, 255});
  l->enableBold();
  l->enableShadow({0, 0, 255, 255}, {6, -6});
  l->enableOutline({255, 255, 0, 255}, 5);
  l->setPosition(384, 512);
  RenderProbe probe(path("label.png"));
  ASSERT_TRUE(probe.ok());
  Size s = l->contentSize();
  int red = 0, yellow = 0, blue = 0, outside = 0;
  for (float y = 512 - s.height / 2 - 20; y < 512 + s.height / 2 + 20; y += 1)
    for (float x = 384 - s.width / 2 - 20; x < 384 + s.width / 2 + 20; x += 1) {
      SDL_Color c = probe.at(x, y);
      bool inside = std::abs(x - 384) < s.width / 2 + 7 && std::abs(y - 512) < s.height / 2 + 7;
      if (c.r > 200 && c.g < 60 && c.b < 60) ++red;
      if (c.r > 200 && c.g > 200 && c.b < 60) ++yellow;
      if (c.b > 200 && c.r < 60) ++blue;
      if (!inside && (c.r | c.g | c.b) > 20) ++outside;
    }
  EXPECT_GT(red, 200);
  EXPECT_GT(yellow, 200);
  EXPECT_GT(blue, 20);
  EXPECT_EQ(outside, 0);
}

// The soft edges of the letters keep the text's own colour and only fade out: on a coloured
// background a white word must not get a grey rim.
TEST_F(LabelTest, SoftEdgesKeepTheirColourAndOnlyFade) {
  auto plain = Label::createWithTTF("Wash", "arial.ttf", 40);
  auto dressed = Label::createWithTTF("Wash", "arial.ttf", 40);
  dressed->setTextColor({255, 0, 0, 255});
  dressed->enableOutline({255, 255, 255, 255}, 3);  // where it fades, only white is left
  dressed->enableShadow({255, 255, 255, 255}, {4, -4});
  for (Label* l : {plain.get(), dressed.get()}) {
    const Texture* t = l->renderedTexture();
    ASSERT_TRUE(t);
    int soft = 0, off = 0;
    for (int y = 0; y < t->height(); ++y)
      for (int x = 0; x < t->width(); ++x) {
        Color4B c = t->pixel(x, y);
        if (c.a == 0 || c.a == 255) continue;
        ++soft;
        if (c.r < 250 || c.g < 250 || c.b < 250) ++off;
      }
    EXPECT_GT(soft, 50);
    EXPECT_EQ(off, 0) << "of " << soft << " soft pixels";
  }
}

namespace {
std::vector<uint8_t> pixelsOf(const Label& l) {
  const Texture* t = l.renderedTexture();
  if (!t) return {};
  std::vector<uint8_t> out;
  for (int y = 0; y < t->height(); ++y) {
    const uint8_t* row = t->pixels() + y * t->pitch();
    out.insert(out.end(), row, row + t->width() * 4);
  }
  return out;
}
}  // namespace

// The between-levels label: bold, italic, shadowed and outlined, its text changing ten times
// a second. Settings that change nothing leave the rendered text as it is, and the fonts it
// is drawn with (one per style and outline, so their glyph caches last) draw the same
// picture every time.
TEST_F(LabelTest, ALabelRendersAgainOnlyWhenItsLookChangesAndAlwaysTheSame) {
  auto l = Label::createWithTTF("0%", "arial.ttf", 40);
  l->setTextColor({255, 0, 0, 255});
  l->enableBold();
  l->enableItalics();
  l->enableShadow({0, 0, 0, 255}, {2, -2}, 0);
  l->enableOutline({255, 255, 0, 255}, 5);
  ASSERT_TRUE(l->renderedTexture());
  const uint64_t rendered = l->renderedTexture()->id();  // ids are never reused
  const std::vector<uint8_t> first = pixelsOf(*l);

  l->setString("0%");
  l->setTextColor({255, 0, 0, 255});
  l->enableBold();
  l->enableItalics();
  l->enableShadow({0, 0, 0, 255}, {2, -2}, 0);
  l->enableOutline({255, 255, 0, 255}, 5);
  EXPECT_EQ(l->renderedTexture()->id(), rendered);

  auto plain = Label::createWithTTF("0%", "arial.ttf", 40);  // the same font, no effects
  const std::vector<uint8_t> plainFirst = pixelsOf(*plain);
  for (const char* text : {" 1%", " 2%", "100%", "0%"}) l->setString(text);
  EXPECT_NE(l->renderedTexture()->id(), rendered);
  EXPECT_EQ(pixelsOf(*l), first);
  plain->setString("1%");
  plain->setString("0%");
  EXPECT_EQ(pixelsOf(*plain), plainFirst);

  l->enableOutline({0, 0, 255, 255}, 5);  // a new colour is a change
  EXPECT_NE(pixelsOf(*l), first);
}

