#include "MediaFixture.h"
#include "engine/media/Sprite.h"

using namespace eng;

TEST_F(MediaTest, PicturesDecodeOnceWithTheirSizeAndAlpha) {
  writePng("half.png", 6, 4, [](int x, int) {
    return SDL_Color{10, 20, 30, static_cast<uint8_t>(x < 3 ? 0 : 255)};
  });
  auto t = TextureCache::get()->addImage("half.png");
  ASSERT_TRUE(t);
  EXPECT_FALSE(t->isPlaceholder());
  EXPECT_EQ(t->size(), (Size{6, 4}));
  EXPECT_EQ(t->pixel(0, 0).a, 0);
  EXPECT_EQ(t->pixel(5, 3), (Color4B{10, 20, 30, 255}));
  EXPECT_EQ(TextureCache::get()->addImage("half.png"), t);  // cached by name
}

TEST_F(MediaTest, MissingAndBrokenPicturesGiveAPlaceholderAndOneLogLineEach) {
  writePng("good.png", 9, 9);
  std::string png = readFile("good.png");
  writeFile("truncated.png", png.substr(0, png.size() / 2));
  writeFile("not_a_picture.png", "hello");
  for (const char* name : {"missing.png", "truncated.png", "not_a_picture.png"}) {
    SCOPED_TRACE(name);
    auto t = TextureCache::get()->addImage(name);
    TextureCache::get()->addImage(name);
    TextureCache::get()->removeTexture(name);
    TextureCache::get()->addImage(name);  // asked again after a purge: still reported once
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->isPlaceholder());
    EXPECT_EQ(t->size(), (Size{TextureCache::kPlaceholderSize, TextureCache::kPlaceholderSize}));
    EXPECT_EQ(t->pixel(0, 0).a, 255);  // visible
    EXPECT_EQ(logLinesContaining(std::string("picture ") + name), 1);
  }
}

TEST_F(MediaTest, TheSearchPathFindsTheFirstFolderThatHasTheFile) {
  std::filesystem::create_directories(path("a"));
  std::filesystem::create_directories(path("b"));
  writePng("a/x.png", 2, 2);
  writePng("b/x.png", 3, 3);
  writePng("b/y.png", 4, 4);
  assets::setSearchPath({path("a"), path("b")});
  EXPECT_EQ(TextureCache::get()->addImage("x.png")->width(), 2);
  EXPECT_EQ(TextureCache::get()->addImage("y.png")->width(), 4);
  EXPECT_FALSE(assets::find("z.png"));
  EXPECT_EQ(*assets::find(path("b/x.png")), path("b/x.png"));
}

TEST_F(MediaTest, PicturesOfAFinishedScreenAreLetGo) {
  writePng("kept.png", 2, 2);
  writePng("old.png", 3, 3);
  writePng("new.png", 4, 4);
  auto* s = scene_->addChild(Sprite::create("old.png"));
  (void)s;
  TexturePtr held = TextureCache::get()->addImage("kept.png");
  frames(1);
  EXPECT_TRUE(TextureCache::get()->contains("old.png"));
  director().replaceScene(Scene::create());
  frames(1);
  TextureCache::get()->addImage("new.png");
  EXPECT_FALSE(TextureCache::get()->contains("old.png"));
  EXPECT_TRUE(TextureCache::get()->contains("kept.png"));  // still in use
  EXPECT_TRUE(TextureCache::get()->contains("new.png"));
}

TEST_F(MediaTest, TheDefaultSearchPathStartsWithTheProgramsAssetsVariable) {
  // The engine knows no product: the program names the variable.
  setenv("ENGINE_TEST_ASSETS", dir_.c_str(), 1);
  assets::resetSearchPath();
  for (const auto& d : assets::searchPath()) EXPECT_NE(d, dir_.string()) << "no variable named yet";
  assets::setFolderVariable("ENGINE_TEST_ASSETS");
  ASSERT_FALSE(assets::searchPath().empty());
  EXPECT_EQ(assets::searchPath().front(), dir_.string());
  setenv("ENGINE_TEST_ASSETS", (dir_ / "does_not_exist").c_str(), 1);
  assets::resetSearchPath();
  for (const auto& d : assets::searchPath()) EXPECT_NE(d, (dir_ / "does_not_exist").string());
  unsetenv("ENGINE_TEST_ASSETS");
  assets::setFolderVariable("");
}
