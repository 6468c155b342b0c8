// The ad bridge on a real JVM: each Pexora operation reaches the bridge's static method with
// the right signature and arguments, a broken or missing bridge costs nothing but the
// advertisement, and no JNI state (pending exceptions, local references) is left behind.
#include <jni.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/Pexora.h"
#include "app/ads/RecordingAdService.h"
#include "app/jni/JniAdService.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "tests/jni/TestJvm.h"

extern "C" jint JNI_OnLoad(JavaVM* vm, void* reserved);

namespace {

constexpr const char* kBridge = "com/sdk/pexora/PexoraBridge";
constexpr const char* kPartialBridge = "corvalis/test/PartialBridge";

using Lines = std::vector<std::string>;

// Every operation of the game's ad client, so a test can run them all against one bridge.
void callEveryOperation() {
  Pexora::isIconADLoaded();
  Pexora::isOverlayADLoaded();
  Pexora::getBannerHeight();
  Pexora::ShowOverlayAD();
  Pexora::showMoreApps();
  Pexora::showRewardAds();
  Pexora::showBannerAdsTop();
  Pexora::showBannerAdsBottom();
  Pexora::hideBannerAds();
  Pexora::showInterstitialAds();
  Pexora::showRectangleBanner(RectangleBannerCenter);
  Pexora::hideRectangleBanner();
  Pexora::showIconAd(685, 949, 100, 100);
  Pexora::hideIconAd();
}

class JniAdServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env = testjvm::env();
    // As when the app's Java side loads the library.
    ASSERT_GE(JNI_OnLoad(testjvm::vm(), nullptr), JNI_VERSION_1_6);
    Pexora::setWindowPixels(1080, 1920);
    testjvm::callStatic(kBridge, "reset");
    testjvm::clearOutput();
    eng::setLogToStderr(false);
    eng::trace::setSink([this](std::string_view line) { trace.emplace_back(line); });
  }

  void TearDown() override {
    eng::trace::setSink({});
    eng::setLogToStderr(true);
    Pexora::setService(nullptr);
    // Nothing may be left for the engine's next JNI call to trip over.
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(testjvm::output().find("WARNING"), std::string::npos) << testjvm::output();
  }

  Lines logLines() const {
    Lines out;
    for (const std::string& line : trace)
      if (line.find(" log ") != std::string::npos) out.push_back(line.substr(line.find("log ")));
    return out;
  }

  JNIEnv* env = nullptr;
  Lines trace;
};

TEST_F(JniAdServiceTest, EveryCommandReachesItsMethodWithItsArguments) {
  struct Case {
    std::function<void()> call;
    const char* javaCall;
  };
  const Case cases[] = {
      {Pexora::ShowOverlayAD, "ShowAlertAD"},
      {Pexora::showMoreApps, "moreApps"},
      {Pexora::showRewardAds, "RewardVideoAD"},
      {Pexora::showBannerAdsTop, "bannerAdTop"},
      {Pexora::showBannerAdsBottom, "bannerAdBottom"},
      {Pexora::hideBannerAds, "hideBanner"},
      {Pexora::showInterstitialAds, "interstitialAd"},
      {[] { Pexora::showRectangleBanner(RectangleBannerCenter); }, "showRectangleBanner 1"},
      {Pexora::hideRectangleBanner, "rectangleBannerHide"},
      // The icon for a 90-pixel banner on a 1080 x 1920 phone, in window pixels.
      {[] { Pexora::showIconAd(685, 949 * (1 - 90.0f / 1920), 100, 100); },
       "showIconAd 892 130 140 187"},
      {Pexora::hideIconAd, "showIconAd 0 1920 0 0"},
  };
  for (const Case& c : cases) {
    c.call();
    EXPECT_EQ(testjvm::takeCalls(kBridge), Lines{c.javaCall});
  }
}

// A phone run's trace must read as the headless run's: the same "ad" lines, no questions.
TEST_F(JniAdServiceTest, CommandsAreTracedAsTheHeadlessServiceTracesThem) {
  callEveryOperation();
  Lines onDevice;
  for (const std::string& line : trace)
    if (line.find(" ad ") != std::string::npos) onDevice.push_back(line.substr(line.find("ad ")));
  trace.clear();

  ads::RecordingAdService headless;
  Pexora::setService(&headless);
  callEveryOperation();
  Lines expected;
  for (const std::string& command : headless.commands()) expected.push_back("ad " + command);
  EXPECT_EQ(onDevice, expected);
  EXPECT_EQ(onDevice.size(), 11u);
  testjvm::takeCalls(kBridge);
}

TEST_F(JniAdServiceTest, QuestionsReachTheirMethodsAndReadTheReplies) {
  testjvm::setStaticString(kBridge, "iconLoaded", "YES");
  testjvm::setStaticString(kBridge, "alertLoaded", "YES");
  testjvm::setStaticString(kBridge, "bannerHeight", "90");
  EXPECT_TRUE(Pexora::isIconADLoaded());
  EXPECT_TRUE(Pexora::isOverlayADLoaded());
  EXPECT_EQ(Pexora::getBannerHeight(), 90);
  EXPECT_EQ(testjvm::takeCalls(kBridge), (Lines{"isIconLoaded", "isAlertLoaded", "bannerHeight"}));
}

TEST_F(JniAdServiceTest, RepliesFromJavaAreReadStrictly) {
  struct Case {
    std::optional<std::string> reply;
    bool loaded;
    int height;
  };
  const Case cases[] = {
      {"YES", true, 0},
      {"90", false, 90},
      {std::nullopt, false, 0},
      {"", false, 0},
      {"yes", false, 0},
      {"YES ", false, 0},
      {"12abc", false, 0},
      {"2147483648", false, 0},
      {"99999999999999999999", false, 0},
      {"-90", false, 0},
      {"\xef\xbc\x91\xef\xbc\x92", false, 0},  // full-width "12"
      {"YES\xc0\x80", false, 0},              // "YES" and a NUL character, as JNI encodes it
      {"90\xc0\x80", false, 0},
  };
  for (const Case& c : cases) {
    testjvm::setStaticString(kBridge, "iconLoaded", c.reply);
    testjvm::setStaticString(kBridge, "bannerHeight", c.reply);
    const std::string shown = c.reply ? '"' + *c.reply + '"' : "null";
    EXPECT_EQ(Pexora::isIconADLoaded(), c.loaded) << shown;
    EXPECT_EQ(Pexora::getBannerHeight(), c.height) << shown;
  }
}

TEST_F(JniAdServiceTest, AMissingBridgeOrVmDoesNothingAndAnswersFalseOrZero) {
  ads::JniAdService noBridge("corvalis/test/NoSuchBridge");
  Pexora::setService(&noBridge);
  testjvm::setStaticString(kBridge, "iconLoaded", "YES");
  testjvm::setStaticString(kBridge, "bannerHeight", "90");
  for (int round = 0; round < 2; ++round) {
    callEveryOperation();
    EXPECT_FALSE(Pexora::isIconADLoaded());
    EXPECT_EQ(Pexora::getBannerHeight(), 0);
    EXPECT_FALSE(env->ExceptionCheck());
  }
  EXPECT_TRUE(testjvm::takeCalls(kBridge).empty());
  // Noted once, not on every call.
  EXPECT_EQ(logLines(), Lines{"log \"ad bridge: corvalis/test/NoSuchBridge not found: "
                              "java.lang.NoClassDefFoundError: corvalis/test/NoSuchBridge\""});

  // A library that was never loaded into a VM has nobody to call.
  ads::JniAdService bridge;
  Pexora::setService(&bridge);
  ads::setJavaVM(nullptr);
  callEveryOperation();
  EXPECT_FALSE(Pexora::isIconADLoaded());
  ads::setJavaVM(testjvm::vm());
  EXPECT_TRUE(testjvm::takeCalls(kBridge).empty());
}

TEST_F(JniAdServiceTest, MethodsMissingOrWithAnotherSignatureAreNotCalled) {
  ads::JniAdService partial(kPartialBridge);
  Pexora::setService(&partial);
  callEveryOperation();
  EXPECT_EQ(Pexora::getBannerHeight(), 0);  // bannerHeight exists there, but returns an int
  EXPECT_EQ(testjvm::takeCalls(kPartialBridge), Lines{"moreApps"});
}

TEST_F(JniAdServiceTest, AThrowingMethodIsClearedLoggedOnceAndTheGameGoesOn) {
  testjvm::setStaticString(kBridge, "bannerHeight", "90");
  testjvm::setStaticString(kBridge, "throwFrom", "bannerHeight");
  EXPECT_EQ(Pexora::getBannerHeight(), 0);
  EXPECT_FALSE(env->ExceptionCheck());
  EXPECT_EQ(Pexora::getBannerHeight(), 0);

  testjvm::setStaticString(kBridge, "throwFrom", "showIconAd");
  Pexora::showIconAd(685, 949, 100, 100);
  EXPECT_FALSE(env->ExceptionCheck());
  Pexora::showMoreApps();
  testjvm::setStaticString(kBridge, "throwFrom", "");
  EXPECT_EQ(Pexora::getBannerHeight(), 90);

  EXPECT_EQ(testjvm::takeCalls(kBridge), (Lines{"bannerHeight", "bannerHeight",
                                                "showIconAd 892 46 140 187", "moreApps",
                                                "bannerHeight"}));
  EXPECT_EQ(logLines(),
            (Lines{"log \"ad bridge: bannerHeight threw: java.lang.IllegalStateException: "
                   "scripted failure in bannerHeight\"",
                   "log \"ad bridge: showIconAd threw: java.lang.IllegalStateException: "
                   "scripted failure in showIconAd\""}));
}

// Java messages often run over several lines; the trace holds one event a line.
TEST_F(JniAdServiceTest, AManyLineExceptionMessageIsLoggedOnOneLine) {
  testjvm::setStaticString(kBridge, "throwFrom", "moreApps");
  testjvm::setStaticString(kBridge, "failureDetail", "\n\tat the service\r\nend");
  Pexora::showMoreApps();
  EXPECT_FALSE(env->ExceptionCheck());
  ASSERT_EQ(logLines().size(), 1u);
  EXPECT_EQ(logLines()[0], "log \"ad bridge: moreApps threw: java.lang.IllegalStateException: "
                           "scripted failure in moreApps at the service end\"");
  for (const std::string& line : trace) EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
  testjvm::takeCalls(kBridge);
}

// The game's thread never returns to Java, so a local reference left behind on any path would
// pile up for the life of the app; -Xcheck:jni reports it once the thread holds too many.
TEST_F(JniAdServiceTest, NoPathLeavesLocalReferencesBehind) {
  ads::JniAdService bridge;
  ads::JniAdService noBridge("corvalis/test/NoSuchBridge");
  ads::JniAdService partial(kPartialBridge);
  testjvm::setStaticString(kBridge, "bannerHeight", "90");
  for (int i = 0; i < 100; ++i) {
    for (ads::AdService* service : {static_cast<ads::AdService*>(&bridge),
                                    static_cast<ads::AdService*>(&noBridge),
                                    static_cast<ads::AdService*>(&partial)}) {
      Pexora::setService(service);
      callEveryOperation();
    }
    testjvm::setStaticString(kBridge, "throwFrom", i % 2 ? "bannerHeight" : "bannerAdTop");
  }
  Pexora::setService(&bridge);
  testjvm::takeCalls(kBridge);
  testjvm::takeCalls(kPartialBridge);
  EXPECT_EQ(testjvm::output().find("JNI local refs"), std::string::npos) << testjvm::output();
}

TEST_F(JniAdServiceTest, AThreadNotYetAttachedIsAttachedForTheCall) {
  testjvm::setStaticString(kBridge, "bannerHeight", "90");
  int height = -1;
  bool attachedDuringCall = false;
  std::thread worker([&] {
    JNIEnv* before = nullptr;
    ASSERT_EQ(testjvm::vm()->GetEnv(reinterpret_cast<void**>(&before), JNI_VERSION_1_6),
              JNI_EDETACHED);
    Pexora::showBannerAdsTop();
    height = Pexora::getBannerHeight();
    JNIEnv* after = nullptr;
    attachedDuringCall =
        testjvm::vm()->GetEnv(reinterpret_cast<void**>(&after), JNI_VERSION_1_6) == JNI_OK;
  });
  worker.join();
  EXPECT_TRUE(attachedDuringCall);
  EXPECT_EQ(height, 90);
  EXPECT_EQ(testjvm::takeCalls(kBridge), (Lines{"bannerAdTop", "bannerHeight"}));
}

}  // namespace
