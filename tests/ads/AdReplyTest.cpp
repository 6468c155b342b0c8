// How the game reads the ad service's string replies: only a clean answer counts, and no reply
// the service can send makes the game misbehave.
#include <climits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/ads/AdReply.h"

namespace {

using Reply = std::optional<std::string>;

TEST(AdReply, OnlyAnExactYesMeansLoaded) {
  EXPECT_TRUE(ads::replyIsYes(std::string("YES")));
  for (const Reply& r : {Reply{}, Reply{""}, Reply{"yes"}, Reply{"Yes"}, Reply{"YES "},
                         Reply{" YES"}, Reply{"YESS"}, Reply{"NO"}, Reply{"1"},
                         Reply{std::string("YES\0", 4)}})
    EXPECT_FALSE(ads::replyIsYes(r)) << (r ? '"' + *r + '"' : "no reply");
}

TEST(AdReply, AHeightIsAWholeDecimalIntElseZero) {
  struct Case {
    Reply reply;
    int value;
  };
  const Case cases[] = {
      {"90", 90},
      {"0", 0},
      {"007", 7},
      {"-3", -3},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      // not numbers at all
      {std::nullopt, 0},
      {"", 0},
      {"abc", 0},
      {"-", 0},
      // a number with something around it is not a number
      {"12abc", 0},
      {" 12", 0},
      {"12 ", 0},
      {"12\n", 0},
      {"+12", 0},
      {"1e3", 0},
      {"0x10", 0},
      {"12.5", 0},
      // too big for an int
      {"2147483648", 0},
      {"-2147483649", 0},
      {"99999999999999999999999999", 0},
      // digits from other scripts (Arabic-Indic, full-width) and stray UTF-8
      {"\xd9\xa1\xd9\xa2", 0},
      {"\xef\xbc\x91\xef\xbc\x92", 0},
      {"9\xc3\xa9", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ads::replyAsInt(c.reply), c.value) << (c.reply ? '"' + *c.reply + '"' : "no reply");
}

}  // namespace
