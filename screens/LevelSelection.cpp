/*
 * Builds the level menu and carries a tap through it: first a character, then one of that
 * character's tiles, then the level's scene. The pictures are created once in init; later steps
 * show or hide them by moving them off the layout, scaling tiles to 0 and starting or stopping
 * actions. onTouchBegan tests location_ against each node's current box, so what can be tapped
 * depends on where the nodes stand at that moment. A tile press keeps background_ busy for a
 * second and opens the scene from the last step of the tile's own action.
 */
#include "screens/LevelSelection.h"

#include <algorithm>
#include <string>

#include "app/Globals.h"
#include "app/ParentSettings.h"
#include "app/Pexora.h"
#include "app/ViewScale.h"
#include "engine/core/Action.h"
#include "screens/ScreenTouch.h"
#include "engine/core/Director.h"
#include "engine/media/Audio.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Random.h"
#include "engine/media/Sprite.h"
#include "screens/LevelChain.h"
#include "screens/ParentalGate.h"
#include "screens/PausingPopUp.h"
#include "screens/TitleScreen.h"
#include "screens/ScreenPictures.h"

using namespace eng;

namespace {

// In design units, the point the background is placed on. The ten tiles wait here at scale 0 and
// fly out from it.
constexpr Vec2 kTileStart{384, 512};
constexpr Vec2 kGone{2000, 2000};
constexpr Vec2 kBackToCharactersShown{317, 951};
constexpr float kCharacterOffstage = 700;

// finalScale equals the low end of tilePulse for the same character (1 or 0.9), so a tile keeps
// one resting size from its landing on.
struct Tile {
  Vec2 place;
  float finalScale;
};
// Mother tiles 1..4 in slots 0..3, puppy tiles 1..6 in slots 5..10.
constexpr std::array<Tile, 4> kMotherTiles{
    {{{217, 660}, 1}, {{554, 660}, 1}, {{213, 286}, 1}, {{559, 286}, 1}}};
// Entry k - 1 belongs to puppy tile k: tile 3 lands at (207, 453) and opens chain level 4 + 3 = 7.
constexpr std::array<Tile, 6> kPuppyTiles{{{{207, 747}, 0.9f},
                                           {{555, 747}, 0.9f},
                                           {{207, 453}, 0.9f},
                                           {{555, 453}, 0.9f},
                                           {{207, 155}, 0.9f},
                                           {{555, 155}, 0.9f}}};

// A tile shrunk to nothing has a box of no size; it must never take a tap, not even one
// exactly on its centre.
// Nor does a hidden one (the back button parked above the layout, which a tall banner's squash
// brings into the banner's band).
bool hits(const Node* n, Vec2 p) {
  const Rect box = n->boundingBox();
  return n->isVisible() && box.size.width > 0 && box.size.height > 0 && box.containsPoint(p);
}

// Once a tile has landed it pulses: mother tiles swell from 1, puppy tiles from 0.9.
ActionPtr tilePulse(bool motherTile) {
  return motherTile ? act::repeatForever(act::seq(act::scaleTo(1, 1.1f), act::scaleTo(1, 1)))
                    : act::repeatForever(act::seq(act::scaleTo(1, 1), act::scaleTo(1, 0.9f)));
}

}  // namespace

std::unique_ptr<Scene> LevelSelection::createScene() { return Scene::build<LevelSelection>(); }

// enterCharacters needs both the resting places set here and the nodes made by addPictures, so it
// has to come after them.
bool LevelSelection::init() {
  resetSharedViews();
  motherPlace_ = at({386, 703});
  puppyPlace_ = at({386, 234});
  addPictures();
  enterCharacters();
  showIconAd();
  viewScale(this);
  listen();
  return true;
}

Vec2 LevelSelection::at(Vec2 design) const {
  const Vec2 s = designScale();
  return {design.x * s.x, design.y * s.y};
}

void LevelSelection::resetSharedViews() {
  // Every visit starts the bath and educational levels from their first view.
  shared::bathView = shared::BathView::Bath;
  shared::educationalView = shared::EducationalView::Shapes;
  std::fill(std::begin(shared::shapeOrder), std::end(shared::shapeOrder), 0);
}

// ---- what the screen places ------------------------------------------------------------------

void LevelSelection::addPictures() {
  auto place = [&](const std::string& name, Vec2 p, float scale = 1, int z = 0) {
    Node* n = addChild(Sprite::create(name), z);
    n->setPosition(at(p));
    n->setScale(scale);
    return n;
  };
  background_ = place("bg_l.png", {384, 512});
  home_ = place("home.png", {74, 951});
  moreGames_ = place("MOREGAME.png", {197, 951});
  // Parked above the layout and hidden until a character is chosen.
  backToCharacters_ = place("menu.png", {317, 1200});
  backToCharacters_->setVisible(false);
  // These two starting places last only until init calls enterCharacters, which sets them again.
  mother_ = place("char1.png", {1086, 703});
  puppy_ = place("char2.png", {-314, 234});
  for (int k = 1; k <= 4; ++k)
    tiles_[k - 1] = place("momSubLevel" + std::to_string(k) + ".png", kTileStart, 0);
  // 4 + k fills slots 5 to 10. Slot 4 stays null, so a loop over tiles_ has to skip it.
  for (int k = 1; k <= 6; ++k)
    tiles_[4 + k] = place("puppuSubLevel" + std::to_string(k) + ".png", kTileStart, 0);
  addStickers();
  // One burst serves both the character choice and the tile press. It waits stopped and far off
  // screen until one of them moves it and resets it.
  particle_ = addChild(ParticleSystem::create("New_Event_Complete.plist"), 40);
  particle_->setPosition(10000, 10000);
  particle_->stopSystem();
  if (Pexora::getBannerHeight() > 20) iconBackdrop_ = place("AD_Quor.png", {685, 939}, 1, 50);
}

void LevelSelection::addStickers() {
  // On each tile's top right corner, so it spins in and pulses with its tile; shown on the
  // levels a child has finished.
  for (int chain = 1; chain <= kLevelCount; ++chain) {
    // Chain level 7, for example, is puppyTile(3), which sits in slot 7.
    Node* tile = chain <= kMotherLevels ? motherTile(chain) : puppyTile(chain - kMotherLevels);
    Node* sticker = tile->addChild(Sprite::create("level_sticker.png"), 5);
    // The tile's own unscaled size, the space its children are placed in, so the inset of 30 grows
    // and shrinks with the tile.
    const Size s = tile->contentSize();
    sticker->setPosition(s.width - 30, s.height - 30);
    // Read once, while the screen is built; a level finished later gets its sticker when the next
    // visit builds a new scene.
    sticker->setVisible(parents::levelFinished(chain));
    stickers_[chain - 1] = sticker;
  }
}

Node* LevelSelection::characterNode(Character who) const {
  return who == Character::Mother ? mother_ : puppy_;
}
Vec2 LevelSelection::characterPlace(Character who) const {
  return who == Character::Mother ? motherPlace_ : puppyPlace_;
}
// The 700 is added after at() has scaled the place. With a design scale of 1 the mother starts at
// 386 + 700 = 1086 and the puppy at 386 - 700 = -314.
Vec2 LevelSelection::characterStart(Character who) const {
  const float dx = who == Character::Mother ? kCharacterOffstage : -kCharacterOffstage;
  return characterPlace(who) + Vec2{dx, 0};
}

void LevelSelection::enterCharacters() {
  enterCharacter(Character::Mother);
  enterCharacter(Character::Puppy);
}

// Does not stop earlier actions itself. On the way back from the tiles chooseCharacter has already
// stopped them; otherwise two bobs would run on one node.
void LevelSelection::enterCharacter(Character who) {
  Node* n = characterNode(who);
  const Vec2 place = characterPlace(who);
  // The mother sets off after 0.2 s and the puppy after 0.4 s.
  const double i = who == Character::Mother ? 1 : 2;
  // The pause between bobs is drawn once per entrance: 2 s or 3 s for the whole sequence.
  const int d = randomInt(2, 3);
  n->setPosition(characterStart(who));
  auto arrive = act::together(act::moveTo(0.5, place), act::call([] {
    Audio::get()->playEffect("Entry_SFX.mp3");
  }));
  // Each jump ends 5 higher, so the node is 10 above its place before the absolute moveTo brings
  // it back, and rounds do not add up to a drift. With d = 2 a round lasts 2 + 3 x 0.5 = 3.5 s.
  auto bob = act::seq(act::delay(d), act::jumpBy(0.5, {0, 5}, 5, 1),
                      act::jumpBy(0.5, {0, 5}, -5, 1), act::moveTo(0.5, place));
  // 4294967295 rounds: for ever, in effect.
  n->runAction(act::seq(act::delay(0.2 * i), std::move(arrive),
                        act::repeat(std::move(bob), 4294967295u)));
}

void LevelSelection::showIconAd() {
  // Stored even when no icon is due now, because other code places the icon from these shared
  // values, as ExitPopUp::onNo does.
  shared::iconAdX = 685;
  shared::iconAdY = 949;
  if (iconAdShouldShow()) showIconAdPlaced(shared::iconAdX, shared::iconAdY);
}

void LevelSelection::listen() {
  listenForScreenTouches(this, location_, [this](const Touch& t) { return onTouchBegan(t); });

  KeyListener keys;
  keys.onReleased = [](KeyCode) {
    if (!PausingPopUp::takesBackKey()) Director::get()->replaceScene(TitleScreen::createScene());
  };
  Director::get()->input().addKeyListener(this, std::move(keys));
}

// ---- touch: each check stands on its own, in this order --------------------------------------

bool LevelSelection::onTouchBegan(const Touch& touch) {
  // Turned into the layer's own coordinates, the space in which the children's boxes are measured.
  location_ = convertToNodeSpace(touch.location);
  if (hits(home_, location_)) goHome();
  if (hits(moreGames_, location_)) showMoreGames();
  if (hits(backToCharacters_, location_)) backToCharacters();
  if (hits(mother_, location_)) chooseCharacter(Character::Mother);
  if (hits(puppy_, location_)) chooseCharacter(Character::Puppy);
  // One tile press at a time: the background's 1 s wait blocks the next.
  if (background_->numberOfRunningActions() == 0) pressTile(Character::Mother);
  // Asked again because a mother tile hit just above has made the background busy.
  if (background_->numberOfRunningActions() == 0) pressTile(Character::Puppy);
  return true;
}

void LevelSelection::goHome() {
  Audio::get()->playEffect("genral_click.mp3");
  Director::get()->replaceScene(TitleScreen::createScene());
}

void LevelSelection::showMoreGames() {
  Audio::get()->playEffect("genral_click.mp3");
  ParentalGate::guard([] { Pexora::showMoreApps(); });
}

void LevelSelection::backToCharacters() {
  Audio::get()->playEffect("genral_click.mp3");
  enterCharacters();
  backToCharacters_->setPosition(at(kGone));
  backToCharacters_->setVisible(false);
  for (Node* tile : tiles_) {
    if (!tile) continue;
    tile->setPosition(at(kGone));
    tile->setScale(0);
    // This also cancels a level opening still pending from pressTile, since that call is the last
    // step of the tile's sequence.
    tile->stopAllActions();
  }
}

void LevelSelection::chooseCharacter(Character who) {
  Audio::get()->playEffect("bring2.mp3");
  // Read before the loop below moves the characters away, so the burst appears where the tapped
  // one stood.
  particle_->setPosition(characterNode(who)->position());
  particle_->resetSystem();
  for (Character c : {Character::Mother, Character::Puppy}) {
    characterNode(c)->setPosition(characterStart(c));
    // A bob left running would move the character back on screen with its moveTo.
    characterNode(c)->stopAllActions();
  }
  backToCharacters_->setPosition(at(kBackToCharactersShown));
  backToCharacters_->setVisible(true);
  flyInTiles(who);
}

// Tile k starts after 0.5 x k seconds and flies for half a second, so the mother's last tile lands
// after 2.5 s and the puppy's after 3.5 s.
void LevelSelection::flyInTiles(Character who) {
  const bool mom = who == Character::Mother;
  const int count = mom ? 4 : 6;
  for (int k = 1; k <= count; ++k) {
    Node* tile = mom ? motherTile(k) : puppyTile(k);
    const Tile& look = mom ? kMotherTiles[k - 1] : kPuppyTiles[k - 1];
    const Vec2 start = at(kTileStart);
    tile->setPosition(start);
    // At scale 0 hits() refuses the tile, so the touch that chose the character cannot also press
    // a tile.
    tile->setScale(0);
    tile->stopAllActions();
    // A relative move, so that it adds up with the jump it runs beside.
    tile->runAction(act::seq(
        act::delay(0.5 * k),
        act::together(act::callN([](Node* t) {
                        Audio::get()->playEffect("button_press.mp3");
                        t->setLocalZOrder(10);
                      }),
                      act::jumpBy(0.5, {0, 0}, 200, 1), act::rotateTo(0.5, 720),
                      act::moveBy(0.5, at(look.place) - start), act::scaleTo(0.5, look.finalScale)),
        act::callN([mom](Node* t) { t->runAction(tilePulse(mom)); })));
  }
}

// Acts on the first tile whose box holds location_ and no other. The level opens 0.2 + 0.2 = 0.4 s
// after the press, within the second during which the background blocks another one.
void LevelSelection::pressTile(Character who) {
  const bool mom = who == Character::Mother;
  const int count = mom ? 4 : 6;
  for (int k = 1; k <= count; ++k) {
    Node* tile = mom ? motherTile(k) : puppyTile(k);
    if (!hits(tile, location_)) continue;
    background_->runAction(act::delay(1));
    Audio::get()->playEffect("tool_particle.mp3");
    (mom ? motherLevel_ : puppyLevel_) = k;
    // The press and the interstitial give the level's pictures a head start.
    decodeAheadFor(levelTraceName(mom ? k : kMotherLevels + k));
    particle_->setPosition(tile->position());
    particle_->resetSystem();
    tile->runAction(act::seq(act::easeBackOut(act::scaleTo(0.2, 1.1f, 1.1f)),
                             act::easeBackOut(act::scaleTo(0.2, 1, 1)),
                             act::call([this, mom] { mom ? openMotherLevel() : openPuppyLevel(); })));
    return;
  }
}

// ---- leaving for a level ---------------------------------------------------------------------

void LevelSelection::openMotherLevel() {
  Pexora::showInterstitialAds();
  // motherLevel_ is 0 until a mother tile is pressed, and then no scene is opened. A value above 4
  // must not pass either, as openLevel would take it for one of the puppy's levels.
  if (motherLevel_ >= 1 && motherLevel_ <= kMotherLevels)
    Director::get()->replaceScene(openLevel(motherLevel_));
}

void LevelSelection::openPuppyLevel() {
  Pexora::showInterstitialAds();
  // Puppy level 1 is chain level 5 and puppy level 6 is chain level 10, the last in the table.
  if (puppyLevel_ >= 1 && puppyLevel_ <= kPuppyLevels)
    Director::get()->replaceScene(openLevel(kMotherLevels + puppyLevel_));
}
