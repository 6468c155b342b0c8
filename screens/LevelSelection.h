#pragma once
// Level selection: the mother and the puppy bob on screen; tapping one brings in that
// character's level tiles with a spin, and a tile opens its level after an interstitial
// advertisement. Home and the back key return to the title screen.
#include <array>
#include <memory>

#include "engine/core/Node.h"

namespace eng {
class ParticleSystem;
struct Touch;
}  // namespace eng

class LevelSelection : public eng::Layer {
 public:
  // What the trace and the scripts call this screen.
  static constexpr const char* kTraceName = "levelScreen";
  LevelSelection() : eng::Layer(kTraceName) {}
  static std::unique_ptr<eng::Scene> createScene();
  bool init();

  // Open the chosen mother level (1..4) / puppy level (1..6) after the advertisement.
  void openMotherLevel();
  void openPuppyLevel();

  // Tiles: mother 1..4, puppy 1..6.
  eng::Node* motherTile(int k) const { return tiles_[k - 1]; }
  eng::Node* puppyTile(int k) const { return tiles_[4 + k]; }
  eng::Node* mother() const { return mother_; }
  eng::Node* puppy() const { return puppy_; }
  eng::Node* homeButton() const { return home_; }
  eng::Node* backToCharactersButton() const { return backToCharacters_; }
  eng::Node* busyNode() const { return background_; }
  // The finished-level sticker on the tile of chain level 1..10.
  eng::Node* sticker(int chainNumber) const { return stickers_[chainNumber - 1]; }

 private:
  enum class Character { Mother, Puppy };

  void resetSharedViews();
  void addPictures();
  void addStickers();
  void enterCharacters();
  void enterCharacter(Character who);
  void showIconAd();
  void listen();

  bool onTouchBegan(const eng::Touch& touch);
  void goHome();
  void showMoreGames();
  void backToCharacters();
  void chooseCharacter(Character who);
  void flyInTiles(Character who);
  void pressTile(Character who);

  eng::Node* characterNode(Character who) const;
  eng::Vec2 characterStart(Character who) const;
  eng::Vec2 characterPlace(Character who) const;
  eng::Vec2 at(eng::Vec2 design) const;

  eng::Vec2 location_;
  eng::Node* home_ = nullptr;
  eng::Node* moreGames_ = nullptr;
  eng::Node* iconBackdrop_ = nullptr;
  eng::Node* backToCharacters_ = nullptr;
  eng::ParticleSystem* particle_ = nullptr;
  eng::Node* background_ = nullptr;  // also the busy node of the tile press
  eng::Node* mother_ = nullptr;
  eng::Node* puppy_ = nullptr;
  std::array<eng::Node*, 11> tiles_{};  // mother 0..3, puppy 5..10; slot 4 stays empty
  std::array<eng::Node*, 10> stickers_{};
  eng::Vec2 motherPlace_, puppyPlace_;
  int motherLevel_ = 0;
  int puppyLevel_ = 0;
};
