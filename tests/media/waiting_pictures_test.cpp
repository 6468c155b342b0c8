// Pictures decoded one at a time in a web page's spare time, ahead of the screen that asks:
// they come out as they would have when asked for, and a file that will not decode is still
// reported only when its screen asks (the page has no decoding threads; here the pictures
// are made without them too).
#include "MediaFixture.h"
#include "engine/media/PictureDecoding.h"
#include "engine/media/WaitingPictures.h"

using namespace eng;

TEST_F(MediaTest, PicturesDecodedInSpareTimeStillArriveAndAreReportedWhenAsked) {
  writePng("next.png", 5, 3, SDL_Color{7, 8, 9, 255});
  const std::string good = readFile("next.png");
  const std::string broken = good.substr(0, 8) + "the rest of this file was never written";
  std::vector<std::string> reports;
  const auto picture = [&](const std::string& name, const std::string& bytes,
                           std::shared_ptr<PictureDecoding>& job) {
    job = std::make_shared<PictureDecoding>(bytes);
    return Texture::decodedLater(name, 5, 3, job, [&reports, name](const std::string& why) {
      reports.push_back(name + ": " + why);
    });
  };
  std::shared_ptr<PictureDecoding> nextJob, askedJob, letGoJob, brokenJob;
  WaitingPictures waiting;
  auto next = picture("next.png", good, nextJob);
  auto asked = picture("asked.png", good, askedJob);
  auto letGo = picture("let_go.png", good, letGoJob);
  auto bad = picture("broken.png", broken, brokenJob);
  for (const auto* job : {&nextJob, &askedJob, &letGoJob, &brokenJob}) waiting.add(*job);

  asked->decodeHereIfQueued();  // asked for at once, decoded by its frame: not decoded again
  const std::weak_ptr<PictureDecoding> letGoLeft = letGoJob;
  letGo.reset();  // the screen it was for never came
  letGoJob.reset();
  EXPECT_TRUE(letGoLeft.expired());  // nothing kept for it while it waits its turn
  nextJob.reset();
  askedJob.reset();
  brokenJob.reset();

  EXPECT_TRUE(waiting.decodeOne());  // next.png
  EXPECT_TRUE(waiting.decodeOne());  // broken.png, the two others passed over
  EXPECT_FALSE(waiting.decodeOne());
  EXPECT_EQ(waiting.size(), 0u);
  EXPECT_TRUE(reports.empty());  // decoded, but nothing is said before it is asked for

  EXPECT_EQ(next->pixel(4, 2), (Color4B{7, 8, 9, 255}));
  EXPECT_EQ(asked->pixel(4, 2), (Color4B{7, 8, 9, 255}));
  EXPECT_FALSE(next->isPlaceholder());
  EXPECT_TRUE(bad->isPlaceholder());  // asked for: the checker board, and the report now
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].rfind("broken.png: ", 0), 0u);
  EXPECT_GT(reports[0].size(), std::string("broken.png: ").size());  // with the reason
  EXPECT_EQ(bad->pixel(0, 0).a, 255);
}
