// Assets that are not files (an app package's): a source of their own replaces the files on
// the search path, and pictures, particle files, fonts and sounds all come through it.
#include <cstdlib>
#include <map>

#include "MediaFixture.h"
#include "engine/media/Label.h"
#include "engine/media/ParticleSystem.h"

namespace {

// Assets held in memory, as a package's would be; counts what is asked of it.
class MemoryAssets final : public eng::assets::AssetSource {
 public:
  // The transparent std::less<> lets find() take a string_view directly, so a lookup builds no
  // temporary std::string key.
  std::map<std::string, std::string, std::less<>> files;
  int reads = 0;
  bool exists(std::string_view name) override { return files.find(name) != files.end(); }
  bool read(std::string_view name, size_t maxBytes, std::string& bytes, std::string& why) override {
    // Counted before the lookup, so failed reads add to the total as well.
    ++reads;
    auto it = files.find(name);
    // The comma expression stores the reason and then yields false; bytes is left untouched on
    // either failure.
    if (it == files.end()) return why = eng::assets::kNotFound, false;
    if (it->second.size() > maxBytes) return why = "too large", false;
    bytes = it->second;
    return true;
  }
  // No asset here has a path on disk, whatever its name, so its content can only be had through
  // read().
  std::optional<std::string> filePath(std::string_view) override { return std::nullopt; }
};

// Gives an empty string when the file cannot be opened, which is why SetUp checks each result.
std::string realAsset(const std::string& name) {
  const char* dir = std::getenv("CORVALIS_ASSETS");
  std::ifstream in(std::string(dir ? dir : "assets") + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class AssetSourceTest : public MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    auto memory = std::make_unique<MemoryAssets>();
    // The raw pointer is taken before ownership moves to setSource, so tests can still read the
    // counter. It must not be used once another source has been set.
    memory_ = memory.get();
    for (const char* name : {"1_Comb.png", "GreenDust_Particle 2.plist", "fx_puff.png",
                             "Arial Rounded Bold.ttf", "Eating.mp3"}) {
      memory_->files[name] = realAsset(name);
      // A fatal failure here ends SetUp before the source is installed and keeps the test body
      // from running.
      ASSERT_FALSE(memory_->files[name].empty()) << name;
    }
    // The private asset folder stays empty: whatever loads came through the source.
    eng::assets::setSource(std::move(memory));
  }
  void TearDown() override {
    // The source is shared by the whole process, so it is taken out before the next test starts.
    eng::assets::setSource(nullptr);
    MediaTest::TearDown();
  }
  MemoryAssets* memory_ = nullptr;
};

TEST_F(AssetSourceTest, PicturesParticlesFontsAndSoundsComeThroughTheSource) {
  auto picture = eng::TextureCache::get()->addImage("1_Comb.png");
  ASSERT_TRUE(picture);
  EXPECT_FALSE(picture->isPlaceholder());
  EXPECT_GT(picture->width(), eng::TextureCache::kPlaceholderSize / 2);

  EXPECT_TRUE(eng::ParticleSystem::create("GreenDust_Particle 2.plist")->isLoaded());
  EXPECT_TRUE(eng::Label::createWithTTF("hello", "Arial Rounded Bold.ttf", 30)->hasFont());

  eng::Audio::get()->preloadEffect("Eating.mp3");
  EXPECT_EQ(logLinesContaining("not found"), 0);
  // A lower bound only, since how many reads one asset takes is up to its loader.
  EXPECT_GE(memory_->reads, 3);
}

TEST_F(AssetSourceTest, WhatTheSourceLacksIsReportedOnceAndStandsInAsItDoesForFiles) {
  auto missing = eng::TextureCache::get()->addImage("absent.png");
  ASSERT_TRUE(missing);
  EXPECT_TRUE(missing->isPlaceholder());
  EXPECT_FALSE(eng::ParticleSystem::create("absent.plist")->isLoaded());
  eng::Audio::get()->playEffect("absent.mp3");
  EXPECT_EQ(logLinesContaining("picture absent.png: not found on the asset path"), 1);
  EXPECT_EQ(logLinesContaining("particle file absent.plist: not found on the asset path"), 1);
  EXPECT_EQ(logLinesContaining("sound file not found: absent.mp3"), 1);
}

TEST_F(AssetSourceTest, TakingTheSourceAwayGoesBackToTheFilesOnTheSearchPath) {
  eng::assets::setSource(nullptr);
  writePng("only_a_file.png", 12, 7);
  auto picture = eng::TextureCache::get()->addImage("only_a_file.png");
  EXPECT_FALSE(picture->isPlaceholder());
  // 12 is the width just written to disk, so this is the file's own picture.
  EXPECT_EQ(picture->width(), 12);
  // This picture was held only in memory and never written to the asset folder, so without the
  // source a placeholder stands in.
  EXPECT_TRUE(eng::TextureCache::get()->addImage("1_Comb.png")->isPlaceholder());
}

}  // namespace
