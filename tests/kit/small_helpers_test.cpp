// Opacity rubbed off and on with clamping, a loop that plays only on contact, numbered names,
// the puppy built from a pose.
#include "KitFixture.h"
#include "engine/media/Sprite.h"
#include "kit/ContactLoop.h"
#include "kit/Names.h"
#include "kit/Opacity.h"
#include "kit/PuppyFigure.h"

TEST_F(KitTest, OpacityFadesAndFillsInsideItsRangeAndSnapsAtItsThreshold) {
  build();
  eng::Node* spot = level->addPicture("drop.png", {300, 300});
  // In each row, `from` is the opacity before the step and `after` the one expected from it.
  // `done` is the expected return value: true just for the step that arrives at 0 or 255, so a
  // spot already there reports false.
  struct Case {
    const char* what;
    bool fade;
    int from, by, threshold, after;
    bool done;
  };
  // The threshold is compared with the opacity after the step. Fading 11 by 1 gives 10, which
  // reaches the threshold 10 and snaps to 0; filling 239 by 1 gives 240 and snaps to 255. The big
  // steps would leave the byte's range, 3 - 4 = -1 and 254 + 4 = 258, so they must be clamped and
  // not wrap to 255 or 2.
  const Case cases[] = {
      {"one rub of a dirty spot", true, 255, 1, 10, 254, false},
      {"the rub that reaches the threshold clears", true, 11, 1, 10, 0, true},
      {"a big step never wraps below 0", true, 3, 4, 0, 0, true},
      {"a clean spot stays clean, not cleared again", true, 0, 1, 10, 0, false},
      {"one step of foam on", false, 0, 1, 240, 1, false},
      {"the step that reaches the threshold fills", false, 239, 1, 240, 255, true},
      {"a big step never wraps above 255", false, 254, 4, 255, 255, true},
      {"full stays full, not filled again", false, 255, 1, 240, 255, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one node, so each sets its own starting opacity first.
    spot->setOpacity(static_cast<uint8_t>(c.from));
    bool done = c.fade ? opacity::fadeStep(spot, c.by, c.threshold)
                       : opacity::fillStep(spot, c.by, c.threshold);
    EXPECT_EQ(spot->opacity(), c.after);
    EXPECT_EQ(done, c.done);
  }
}

TEST_F(KitTest, AContactLoopPlaysOnlyWhileTheToolIsOnItsWork) {
  build();
  // Counts the trace lines that contain the text, over everything traced so far, so the expected
  // counts below add up through the test.
  auto traced = [this](const std::string& part) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(part) != std::string::npos; });
  };
  {
    // The inner block ends the loop's life before the last check, which needs its destructor to
    // have run.
    ContactLoop loop;
    loop.start("hairDryerWorks.mp3");
    EXPECT_EQ(playedCount("hairDryerWorks.mp3"), 1);
    EXPECT_FALSE(loop.isPlaying());  // taken, not yet on the hair
    const std::string id = "id=" + std::to_string(loop.id());
    loop.contact();
    loop.contact();  // resumed once, not again while it plays
    EXPECT_TRUE(loop.isPlaying());
    EXPECT_EQ(traced("sound resume " + id), 1);
    loop.noContact();
    EXPECT_FALSE(loop.isPlaying());
    EXPECT_EQ(traced("sound pause " + id), 2);  // at the start and on losing contact
    loop.stop();
    EXPECT_EQ(traced("sound stop " + id), 1);
    loop.contact();  // a stopped loop stays stopped
    EXPECT_EQ(traced("sound resume " + id), 1);
    // Started again and left running, so that the destructor has a sound to stop.
    loop.start("hairDryerWorks.mp3");
  }  // gone with its level: the sound goes too
  // One stop comes from the explicit call and one from the destructor. The id is left out here so
  // that both starts are counted.
  EXPECT_EQ(traced("sound stop "), 2);
}

TEST(NamesTest, ANumberedNameIsThePatternWithItsNumberWhateverItsLength) {
  EXPECT_EQ(names::numbered("%d_colour.png", 3), "3_colour.png");
  EXPECT_EQ(names::numbered("fruitThumb_quor%d.png", 12), "fruitThumb_quor12.png");
  // A long name is not cut short at some buffer's size.
  const std::string longStem(100, 'a');
  EXPECT_EQ(names::numbered((longStem + "%d.png").c_str(), 7), longStem + "7.png");
  EXPECT_EQ(names::numberedFrom1("%d_juice.png", 3),
            (std::vector<std::string>{"1_juice.png", "2_juice.png", "3_juice.png"}));
  EXPECT_TRUE(names::numberedFrom1("%d_juice.png", 0).empty());
}

TEST_F(KitTest, APuppyPoseLaysItsRowsInOrderWithTheRoomsPicturesBetween) {
  build();
  eng::Node* room = level->addPicture("room.png", {0, 0});
  // The rows' order is the order in which the children are added. Each Between row runs the next
  // callback of the list given to the figure: the first adds the diaper, the second the shirt.
  constexpr PuppyPart kPose[] = {{PuppyPart::Tail, {1, 2}},     {PuppyPart::Between},
                                 {PuppyPart::Leg, {3, 4}, 5},    {PuppyPart::Blink, {6, 7}},
                                 {PuppyPart::Between},           {PuppyPart::Expression, {8, 9}},
                                 {PuppyPart::Between}};  // a third gap with nothing to put in it
  PuppyFigure puppy(room, kPose,
                    {[&] { level->addPicture("diaper.png", {0, 0}, 0, room); },
                     [&] { level->addPicture("shirt.png", {0, 0}, 0, room); }});
  std::vector<std::string> names;
  // The cast is unchecked, so everything put into the room here must be a Sprite.
  for (eng::Node* n : room->children()) names.push_back(static_cast<eng::Sprite*>(n)->pictureName());
  // The leg stays third despite its z-order of 5: the list shows the order of adding.
  EXPECT_EQ(names, (std::vector<std::string>{"tail_puppyChar.png", "diaper.png", "leg_puppyChar.png",
                                             "eye1_puppyChar.png", "shirt.png",
                                             "exp1_puppyChar.png"}));
  ASSERT_NE(puppy.leg(), nullptr);
  EXPECT_EQ(puppy.leg()->position(), (eng::Vec2{3, 4}));
  EXPECT_EQ(puppy.leg()->localZOrder(), 5);
  EXPECT_EQ(puppy.face(), nullptr);  // left out of the pose
  EXPECT_GT(puppy.blink()->numberOfRunningActions(), 0);
  EXPECT_EQ(puppy.expression()->numberOfRunningActions(), 0);

  puppy.hide();
  // The casts give the braced list a single element type.
  for (eng::Node* n : {static_cast<eng::Node*>(puppy.leg()), static_cast<eng::Node*>(puppy.blink()),
                       static_cast<eng::Node*>(puppy.expression())})
    EXPECT_FALSE(n->isVisible());
  // Hiding must also end the blink, which has been running since the figure was built.
  EXPECT_EQ(puppy.blink()->numberOfRunningActions(), 0);
}
