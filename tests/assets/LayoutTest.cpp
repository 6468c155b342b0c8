// The picture sizes decide every hit test of the game.  These cases place pictures where the
// levels put them (and tools where the hint hand leads the child) and check that each step's
// target is reached, and that things one tap must tell apart do not overlap.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "Manifest.h"
#include "engine/media/TextureCache.h"

namespace {

// An upright box with x0 <= x1 and y0 <= y1, which both tests rely on. They differ at the edges:
// boxes spanning 0 to 10 and 10 to 20 on x, level with each other, intersect but do not overlap.
// The reach tests use the first, so touching is enough; the tap test uses the second, so
// neighbours may share an edge.
struct Rect {
  double x0, y0, x1, y1;
  bool intersects(const Rect& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
  bool overlaps(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// A picture placed as a sprite: position of its anchor, scale and rotation (degrees, clockwise)
// give its bounding box in the parent's space.
struct Placed {
  // The file name as the manifest spells it. The pointer is borrowed, so the text must outlive the
  // Placed.
  const char* picture;
  double x, y;
  // The anchor is a fraction of the picture's size measured from its lower left corner, so 0.5,
  // 0.5 is the centre and ay = 1 hangs the picture below its position. Rows that stop early keep
  // these defaults.
  double scale = 1, ax = 0.5, ay = 0.5, rotation = 0;
};

// Takes the size from the manifest without opening the picture, so these results hold for the real
// files as long as the picture test in AssetFilesTest.cpp confirms the sizes.
Rect box(const Placed& p) {
  const auto& pics = asset_test::pictures();
  auto it = pics.find(p.picture);
  // A name the manifest does not know throws, which fails the test, so a misspelt row cannot pass
  // by being skipped.
  if (it == pics.end()) throw std::runtime_error(std::string("no picture ") + p.picture);
  double w = it->second.width * p.scale, h = it->second.height * p.scale;
  // The four corners relative to the anchor, before turning. A picture 200 wide with ax = 0.7 runs
  // from -140 to 60.
  double cx[4] = {-p.ax * w, (1 - p.ax) * w, (1 - p.ax) * w, -p.ax * w};
  double cy[4] = {-p.ay * h, -p.ay * h, (1 - p.ay) * h, (1 - p.ay) * h};
  // The sign flips because the rotation is given clockwise, while the sine and cosine formulas
  // below turn counterclockwise when y points up.
  double a = -p.rotation * M_PI / 180, c = std::cos(a), s = std::sin(a);
  // Starts inside out, so the first corner replaces all four limits. The result encloses the
  // turned picture and can be larger than it: a 100 x 100 picture turned by 45 degrees gets a box
  // about 141.4 wide.
  Rect r{1e9, 1e9, -1e9, -1e9};
  for (int i = 0; i < 4; ++i) {
    double x = p.x + cx[i] * c - cy[i] * s, y = p.y + cx[i] * s + cy[i] * c;
    r = {std::min(r.x0, x), std::min(r.y0, y), std::max(r.x1, x), std::max(r.y1, y)};
  }
  return r;
}

// One step of a level: the tool where the hint ends and the thing it must touch, both in the same
// space. The step text identifies the row in a failure message.
struct Reach {
  const char* step;
  Placed tool, target;
};

}  // namespace

TEST(AssetLayout, EveryToolReachesItsTargetFromTheHintsEndPoint) {
  const Reach cases[] = {
      // The bath's, the spa's, the doctor's, the check-up's, the feeding's, the bedtime's and
      // mother care's tools (the gel tubes too) are checked in the built levels themselves
      // (tests/levels: EveryToolReachesItsTargetAtTheEndOfItsHint); what is left here of them
      // is a tool that must reach two things at once, a piece the shapes view gives no hint
      // for, or a medicine taken out of its box.
      {"doctor towel, drop 1", {"use_Towel.png", 430, 420}, {"drop 2.png", 374, 476, 0.7, 0.5, 1}},
      {"doctor towel, drop 2", {"use_Towel.png", 430, 420}, {"drop 2.png", 412, 473, 0.6, 0.5, 1, -30}},
      {"doctor trimmer tip, hair 1", {"round-indicator_quor.png", 427, 524, 3}, {"nose_Hair_1.png", 315, 464}},
      {"doctor trimmer tip, hair 2", {"round-indicator_quor.png", 427, 524, 3}, {"nose_Hair_2.png", 453, 465}},
      {"doctor plucker tip on the plate", {"round-indicator_quor.png", 147, 124}, {"plate_nose.png", 147, 93}},
      {"shapes piece", {"1_use.png", 420, 600}, {"round-indicator_quor.png", 383, 654}},
      {"check-up medicine", {"1_madicine.png", 465, 560, 0.9}, {"round-indicator_quor.png", 428, 624}},
  };
  for (const Reach& c : cases) EXPECT_TRUE(box(c.tool).intersects(box(c.target))) << c.step;
}

TEST(AssetLayout, SteamerTestInBodySpaceLandsWhereTheEyelashIsDrawn) {
  // The steamer's box (layer space) is compared with the eyelash's box in the body's own space;
  // the body's origin must be the layer origin for the two spaces to agree.
  const auto& body = asset_test::pictures().at("body.png");
  // The body is placed by its centre at (256, 292), so its lower left corner falls on the layer
  // origin when the picture is exactly 512 x 584. Any other size shifts the eyelash's box against
  // the steamer's by half the difference: a width of 520 would move it 4 units.
  EXPECT_DOUBLE_EQ(256 - body.width / 2.0, 0);
  EXPECT_DOUBLE_EQ(292 - body.height / 2.0, 0);
}

TEST(AssetLayout, SoapHandHeldOverThePuppyTouchesEveryBubble) {
  // The array length is fixed at 54. Removing a row without lowering it would leave a bubble at
  // (0, 0) to be tested, not a shorter list.
  const double bubbles[54][2] = {
      {318, 713}, {296, 689}, {343, 688}, {343, 657}, {307, 645}, {275, 630}, {245, 601}, {254, 569}, {232, 545},
      {274, 535}, {254, 513}, {291, 503}, {301, 473}, {322, 512}, {355, 495}, {340, 470}, {357, 527}, {446, 518},
      {461, 492}, {495, 482}, {487, 514}, {525, 505}, {521, 533}, {539, 568}, {524, 597}, {523, 627}, {492, 643},
      {389, 557}, {414, 541}, {408, 582}, {380, 601}, {413, 621}, {380, 637}, {350, 629}, {445, 646}, {472, 670},
      {434, 673}, {406, 668}, {378, 678}, {422, 701}, {369, 709}, {398, 728}, {397, 700}, {350, 732}, {453, 703},
      {432, 730}, {479, 718}, {494, 693}, {511, 665}, {465, 464}, {430, 459}, {402, 446}, {369, 450}, {420, 492}};
  // The hand is held 100 above the finger; a finger anywhere in a small patch keeps every bubble.
  for (double dx : {-8.0, 0.0, 8.0})
    for (double dy : {-8.0, 0.0, 8.0}) {
      // The middle of the patch, a finger at (385, 489), puts the hand's centre at (385, 589).
      // With three offsets each way there are nine hand positions, and each one has to reach all
      // 54 bubbles at half size without moving.
      Rect hand = box({"Hand_quor.png", 385 + dx, 489 + dy + 100});
      for (const auto& b : bubbles)
        EXPECT_TRUE(hand.intersects(box({"bubble_bath_view.png", b[0], b[1], 0.5})))
            << "finger at (" << 385 + dx << ", " << 489 + dy << ") misses the bubble at (" << b[0] << ", " << b[1] << ")";
    }
}

TEST(AssetLayout, StickTipBetweenTheNostrilsWipesBothDirtSpots) {
  // The tip lies 33 left of and 91 above (412, 391), at (379, 482). That is 64 units from either
  // spot's centre on the x axis, so the ring and the spots must together be wide enough to bridge
  // that distance on both sides.
  Rect tip = box({"round-indicator_quor.png", 412 - 33, 391 + 91});
  EXPECT_TRUE(tip.intersects(box({"nose_dirt_puppy1.png", 315, 495})));
  EXPECT_TRUE(tip.intersects(box({"nose_dirt_puppy2.png", 443, 469})));
}

TEST(AssetLayout, ThingsOneTapTellsApartDoNotOverlap) {
  // Things that can be tapped in the same view, placed in one shared space. Items are compared
  // within their group and not across groups, so different screens may reuse the same place.
  struct Group { const char* what; std::vector<Placed> items; };
  // Builds a column of numbered pictures at one x and one scale. The numbers start at 1, so
  // "%d_tishirt_thumb.png" with six heights gives 1_tishirt_thumb.png to 6_tishirt_thumb.png, in
  // the order of the heights.
  auto column = [](const char* fmt, double x, std::vector<double> ys, double scale) {
    std::vector<Placed> v;
    static std::vector<std::string> names;  // keeps the formatted names alive
    for (size_t i = 0; i < ys.size(); ++i) {
      char buf[64];
      std::snprintf(buf, sizeof buf, fmt, static_cast<int>(i + 1));
      names.emplace_back(buf);
    }
    // The list of names is shared by all calls, so the index counts back from its end to the names
    // this call added. On a second call with six heights, 12 - 6 + 0 starts at entry 6.
    for (size_t i = 0; i < ys.size(); ++i) v.push_back({names[names.size() - ys.size() + i].c_str(), x, ys[i], scale});
    return v;
  };
  // Buttons that pulse are entered at their largest scale, such as 1.1, because that is when they
  // come closest to their neighbours. Enlarging a picture or moving a button can break a group
  // even if the screen looks right at rest.
  std::vector<Group> groups = {
      {"coin panel bar (more games pulsing to 1.1)", {{"MOREGAME.png", 74, 951, 1.1}, {"menu.png", 197, 951}, {"next.png", 317, 951}}},
      {"level selection top bar and the mother", {{"home.png", 74, 951}, {"MOREGAME.png", 197, 951}, {"menu.png", 317, 951}, {"char1.png", 386, 703}, {"char2.png", 386, 234}}},
      {"title buttons", {{"MOREGAME.png", 77, 71}, {"play.png", 523, 581}}},
      {"mother tiles at 1.1", {{"momSubLevel1.png", 217, 660, 1.1}, {"momSubLevel2.png", 554, 660, 1.1}, {"momSubLevel3.png", 213, 286, 1.1}, {"momSubLevel4.png", 559, 286, 1.1}}},
      {"puppy tiles", {{"puppuSubLevel1.png", 207, 747}, {"puppuSubLevel2.png", 555, 747}, {"puppuSubLevel3.png", 207, 453}, {"puppuSubLevel4.png", 555, 453}, {"puppuSubLevel5.png", 207, 155}, {"puppuSubLevel6.png", 555, 155}, {"home.png", 74, 951}}},
      {"exit pop-up buttons", {{"YESexitPopUp.png", 132, 80}, {"MOREGAME.png", 387, 80}, {"noexitPopUp.png", 636, 80}, {"exit_popup_newQuor.png", 383, 288}}},
      {"loading screen buttons", {{"more_games_button_.png", 102.46, 347.27}, {"spider_play_button.png", 660.55, 341.28}}},
      {"dress-up category buttons", {{"btnForDressUp_1.png", 115, 75, 0.9}, {"btnForDressUp_2.png", 294, 75, 0.9}, {"btnForDressUp_3.png", 473, 75, 0.9}, {"btnForDressUp_4.png", 647, 75, 0.9}}},
      {"dress-up thumbnails", column("%d_tishirt_thumb.png", 695, {202, 324, 445, 565, 684, 803}, 0.8)},
      {"make-up category buttons", {{"makeUpPanelBtn_1.png", 86, 73, 0.9}, {"makeUpPanelBtn_2.png", 238, 73, 0.9}, {"makeUpPanelBtn_3.png", 383, 73, 0.9}, {"makeUpPanelBtn_4.png", 529, 73, 0.9}, {"makeUpPanelBtn_5.png", 679, 73, 0.9}}},
      {"make-up swatches", column("%d_lipsticPanel.png", 688, {220, 339, 456, 569, 685, 802}, 0.8)},
      {"juice pop-up fruits, lid and switch", {{"fruitThumb_quor1.png", 216, 704}, {"fruitThumb_quor2.png", 394, 696}, {"fruitThumb_quor3.png", 565, 701}, {"fruitThumb_quor4.png", 247, 561}, {"fruitThumb_quor5.png", 387, 567}, {"fruitThumb_quor6.png", 563, 548}, {"2_mixter.png", 470, 245}, {"on_mixter.png", 260, 264}}},
      {"mother care plate items", {{"1_fruitPanel.png", 560, 944, 0.9}, {"2_fruitPanel.png", 655, 799, 0.9}, {"3_fruitPanel.png", 655, 635, 0.9}, {"4_fruitPanel.png", 560, 486, 0.9}, {"button_blank.png", 629, 89}}},
      {"check-up medicines and tray", {{"1_madicine.png", 680, 219, 0.9}, {"2_madicine.png", 680, 314, 0.9}, {"madicine.png", 629, 89}}},
      {"shape tray pieces", {{"1_thumb.png", 146, 105}, {"2_thumb.png", 389, 105}, {"3_thumb.png", 634, 121}, {"4_thumb.png", 239, 283}, {"5_thumb.png", 517, 283}}},
      {"painting eraser and colour pots", {{"eraser.png", 711, 155}, {"1_colour.png", 109, 49.5}, {"4_colour.png", 589, 49.5}, {"5_colour.png", 749, 49.5}}},
  };
  // j starts after i, so each pair is checked once and nothing is compared with itself; four items
  // give six pairs. A failure names both pictures.
  for (const Group& g : groups)
    for (size_t i = 0; i < g.items.size(); ++i)
      for (size_t j = i + 1; j < g.items.size(); ++j)
        EXPECT_FALSE(box(g.items[i]).overlaps(box(g.items[j])))
            << g.what << ": " << g.items[i].picture << " overlaps " << g.items[j].picture;
}

TEST(AssetLayout, TrayButtonsFitTheSlotAndAFinger) {
  std::vector<std::string> bad;
  for (const auto& [name, row] : asset_test::pictures()) {
    // Tray buttons are recognised by the manifest's text: draw must begin with "button:" and why
    // must contain "tray button". Rewording either text takes a picture out of this test.
    if (row.draw.rfind("button:", 0) != 0 || row.why.find("tray button") == std::string::npos) continue;
    Rect r = box({name.c_str(), 629, 89});
    // Width and height are checked separately, so a long thin button fails too.
    if (row.width < 110 || row.height < 110) bad.push_back(name + ": smaller than a finger");
    // The slot is in the lower right corner, so the right and bottom edges are the ones at risk.
    // Centred on (629, 89), a button can be at most 278 wide before it passes x = 768, and 178
    // high before it drops below 0.
    if (r.x1 > 768 || r.y0 < 0) bad.push_back(name + ": sticks out of the screen from the tray slot");
  }
  EXPECT_TRUE(bad.empty()) << bad.size() << " bad, first: " << (bad.empty() ? "" : bad.front());
}

namespace {

// The drawn (mostly opaque) pixels of a picture placed as a sprite, as design points (y up),
// turned about the anchor as the sprite is.
std::vector<std::pair<double, double>> drawnPoints(const Placed& p) {
  std::vector<std::pair<double, double>> out;
  std::string why;
  const eng::TexturePtr t = eng::loadTextureFile(asset_test::assetsDir() + "/" + p.picture, p.picture, &why);
  if (!t) throw std::runtime_error(std::string("cannot read ") + p.picture + ": " + why);
  const double a = -p.rotation * M_PI / 180, c = std::cos(a), sn = std::sin(a);
  const int w = t->width(), h = t->height();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (t->pixel(x, y).a >= 128) {
        double dx = (x + 0.5 - p.ax * w) * p.scale, dy = ((1 - p.ay) * h - y - 0.5) * p.scale;
        out.emplace_back(p.x + dx * c - dy * sn, p.y + dx * sn + dy * c);
      }
  return out;
}

// Compares each drawn pixel of one picture with each of the other, so the time grows with the
// product of the two counts; keep it to small pictures or few cases. Pixels that coincide give 0.
double gapBetween(const Placed& a, const Placed& b) {
  auto pa = drawnPoints(a), pb = drawnPoints(b);
  // If either picture draws nothing the gap stays infinite, so the callers' upper limit fails
  // instead of passing on an empty picture.
  double best = std::numeric_limits<double>::infinity();
  for (const auto& [ax, ay] : pa)
    for (const auto& [bx, by] : pb) best = std::min(best, std::hypot(ax - bx, ay - by));
  return best;
}

// How much of what `b` draws lies within `reach` of something `a` draws (0 to 1).
double shareCoveredBy(const Placed& a, const Placed& b, double reach = 1) {
  auto pa = drawnPoints(a), pb = drawnPoints(b);
  // A picture that draws nothing counts as not covered, which also avoids dividing by zero.
  if (pb.empty()) return 0;
  size_t covered = 0;
  // The share is measured over b, so swapping the arguments changes the answer: a small picture on
  // a large one gives 1 one way and a small fraction the other. The break counts a pixel of b once
  // however many of a's are near it. The default reach of 1 bridges pixel grids that are out of
  // step, where the nearest centre can be about 0.71 away.
  for (const auto& [bx, by] : pb)
    for (const auto& [ax, ay] : pa)
      if (std::hypot(ax - bx, ay - by) <= reach) {
        ++covered;
        break;
      }
  return static_cast<double>(covered) / pb.size();
}

// Loads PNG support once for all tests of the suite and unloads it after the last one. Tests that
// call drawnPoints() through this fixture need no setup of their own.
class PngPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_NE(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, 0) << IMG_GetError(); }
  static void TearDownTestSuite() { IMG_Quit(); }
};

}  // namespace

TEST(AssetLayout, FoodAndDrinkHeldWhereTheLevelsPutThemTouchThePuppysMouth) {
  // The puppy's mouth picture (its expression) draws the mouth and nothing else, so the gap
  // between what the two pictures draw is the gap between the tool and the mouth. The straw of
  // the tall glass cannot leave its canvas, which ends just beside the mouth: hence the slack.
  constexpr double kTouching = 24;
  struct AtMouth { const char* step; Placed food, mouth; };
  // The food's position is already in the mouth's space. For the bowl, a centre at (392, 371) plus
  // the child's offset of (0.19, 5.24) from the middle of the bowl gives (392.19, 376.24). In the
  // bath row the mouth is 140 lower than its base height, at 465.
  const AtMouth cases[] = {
      {"eating milk", {"1_milkBottle.png", 401, 348}, {"exp1_puppyChar.png", 401, 568}},
      {"eating glass", {"glass_01_Mossvale_Quor.png", 486, 338, 1.7}, {"exp1_puppyChar.png", 401, 568}},
      // the food is the bowl's child at (100.19, 70.24) of its 200 x 130: 5.24 above its centre
      {"eating bowl's food", {"food_EatingView_Quor.png", 392.19, 376.24}, {"exp1_puppyChar.png", 401, 568}},
      {"doctor syrup", {"1_Mossvale_Quor.png", 471, 460}, {"exp1_puppyChar.png", 401, 568}},
      {"bath pacifier", {"2_pacifier.png", 393, 325}, {"exp1_puppyChar.png", 398, 605 - 140}},
      {"sleeping pacifier", {"2_pacifier.png", 512, 499}, {"exp1_puppyChar.png", 519, 643}},
      {"sleeping milk", {"1_milkBottle.png", 518, 428}, {"exp1_puppyChar.png", 519, 643}},
  };
  // This test does not use the PngPictures fixture, so it starts and stops the image library
  // itself.
  ASSERT_NE(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, 0) << IMG_GetError();
  for (const AtMouth& c : cases) {
    double gap = gapBetween(c.food, c.mouth);
    EXPECT_LE(gap, kTouching) << c.step << ": drawn " << gap << " units from the mouth";
  }
  IMG_Quit();
}

TEST_F(PngPictures, WhatTheMotherIsGivenMeetsHerMouthWhereTheLevelsHoldIt) {
  // Her lips picture draws the lips and nothing else, at the mouth every expression shares.
  constexpr double kTouching = 24;
  // The lips are placed at the body's centre, (256, 292), though the mouth is drawn far from
  // there: the picture's position says nothing of where the lips are, so the checks below go by
  // drawn pixels.
  const Placed lips{"8_lipsStick.png", 256, 292};
  struct AtMouth { const char* step; Placed thing; };
  // The lemonade appears twice because it is tipped while she drinks: the straw has to stay near
  // her mouth both upright and turned 25 degrees counterclockwise.
  const AtMouth cases[] = {
      {"care juice's straw", {"1_juice.png", 465, 495}},
      {"care lemonade's straw, as it comes", {"1_lemon.png", 436, 513}},
      {"care lemonade's straw, tipped back", {"1_lemon.png", 436, 513, 1, 0.5, 0.5, -25}},
      {"care apple", {"1_fruitUse.png", 431, 566}},
      {"care banana", {"2_fruitUse.png", 437, 537}},
      {"care strawberry", {"3_fruitUse.png", 439, 564}},
      {"care grapes", {"4_fruitUse.png", 436, 566}},
      {"care burger", {"1_fastFoodUse.png", 431, 566}},
      {"care fries", {"2_fastFoodUse.png", 437, 537}},
      {"care pizza", {"3_fastFoodUse.png", 439, 564}},
      {"care hot dog", {"4_fastFoodUse.png", 436, 566}},
      {"check-up thermometer's bulb", {"2_thermo.png", 461, 512}},
      {"check-up first medicine", {"1_madicine.png", 431, 566, 0.9}},
      {"check-up second medicine", {"2_madicine.png", 437, 537, 0.9}},
  };
  for (const AtMouth& c : cases) {
    double gap = gapBetween(c.thing, lips);
    EXPECT_LE(gap, kTouching) << c.step << ": drawn " << gap << " units from her mouth";
  }
  // The rings the levels test the mouth with are hit boxes only: the drawn mouth's middle is
  // inside each of them.
  const auto mouth = drawnPoints(lips);
  // The average of the drawn pixels, which gives the middle of the lips themselves and not of
  // their canvas.
  double mx = 0, my = 0;
  for (const auto& [x, y] : mouth) mx += x / mouth.size(), my += y / mouth.size();
  // The middle is passed as a box of no size, so it must lie in or on each ring's box. The second
  // ring is at half scale and so leaves much less room for the lips to move.
  for (const Placed& ring : {Placed{"round-indicator_quor.png", 428, 624}, Placed{"round-indicator_quor.png", 430, 601, 0.5}})
    EXPECT_TRUE(box(ring).intersects({mx, my, mx, my}))
        << "the mouth's middle (" << mx << ", " << my << ") is outside the ring at (" << ring.x << ", " << ring.y << ")";
}

TEST_F(PngPictures, MaskCuffOilAndFeatherSitOnTheMotherWhereTheLevelsPutThem) {
  // The share is the least part of the second picture's drawn pixels that the first must cover. In
  // the feather rows the foot picture comes first, so 0.2 asks for a fifth of the feather to lie
  // on the mud, not for a fifth of the mud to be stroked.
  struct OnHer { const char* step; Placed tool, part; double share; };
  const OnHer cases[] = {
      // the oxygen mask's cup covers her whole mouth
      {"check-up mask over the mouth", {"1_oxygen.png", 466, 629, 1, 0.99, 0.9}, {"8_lipsStick.png", 256, 292}, 1.0},
      // the cuff's band is round the upper arm at the cuff ring (the arm as the body draws it
      // between y 340 and 410)
      {"check-up cuff round the arm", {"2_bp.png", 160, 371}, {"body.png", 256, 292}, 0},
      // in the foot pop-up the feather at the hint's end strokes the mud, the sand and the leaves
      {"care feather on the mud", {"1_footMassage.png", 383, 503}, {"feather_footMassage.png", 415, 423}, 0.2},
      {"care feather on the sand", {"2_footMassage.png", 383, 506}, {"feather_footMassage.png", 415, 423}, 0.2},
      {"care feather on the leaves", {"3_footMassage.png", 388, 484}, {"feather_footMassage.png", 415, 423}, 0.2},
      // and the oil drop lands on the mud of a foot
      {"care oil drop on the foot", {"1_footMassage.png", 383, 503}, {"drope_quor.png", 374, 429}, 0.5},
  };
  for (const OnHer& c : cases) {
    // A share of 0 marks the cuff, which cannot be judged by how much of the whole body it covers;
    // the probes after this loop test it instead.
    if (c.share == 0) continue;
    double share = shareCoveredBy(c.tool, c.part);
    EXPECT_GE(share, c.share) << c.step << ": " << share;
  }
  // The cuff ring's row across the upper arm: the body draws the arm there, the cuff covers it.
  const auto body = drawnPoints({"body.png", 256, 292}), cuff = drawnPoints({"2_bp.png", 160, 371});
  // True when some drawn pixel's centre is within 1 unit of the point, which allows for probes
  // that fall between pixel centres.
  auto draws = [](const std::vector<std::pair<double, double>>& pts, double x, double y) {
    return std::any_of(pts.begin(), pts.end(), [&](const auto& q) { return std::hypot(q.first - x, q.second - y) <= 1; });
  };
  // Ten probes from x = 200 to 245 at y 374, the height of the cuff ring in the reach test. The
  // body is probed as well, so that a redrawn arm that has moved away is reported as such and not
  // mistaken for a good fit.
  for (double x = 200; x <= 245; x += 5) {
    EXPECT_TRUE(draws(body, x, 374)) << "no arm drawn at (" << x << ", 374)";
    EXPECT_TRUE(draws(cuff, x, 374)) << "check-up cuff: its band misses the arm at (" << x << ", 374)";
  }
}
