// The rewarded-video call-backs: Java calls the library's exported entry points, which tell the
// registered listener, or nobody.
#include <dlfcn.h>
#include <jni.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Pexora.h"
#include "tests/jni/TestJvm.h"

namespace {

constexpr const char* kRewardedClass = "com/sdk/pexora/PexoraRewardedAdmob";

struct RecordingListener : PexoraRewardListener {
  std::vector<std::string> heard;
  void onRewardAdLoaded() override { heard.push_back("loaded"); }
  void onRewardAdFailedToLoad() override { heard.push_back("failed"); }
  void onUserEarnedReward() override { heard.push_back("earned"); }
};

// Binds the Java natives to the functions exported under the names the VM would look for, so a
// misspelt export fails here as it would on the device.
void bindExportedEntryPoints() {
  static bool bound = false;
  if (bound) return;
  const char* methods[] = {"PexoraOnRewardADLoaded", "PexoraOnRewardAdFailedToLoad",
                           "PexoraOnUserEarnedReward"};
  std::vector<std::string> symbols;
  std::vector<JNINativeMethod> natives;
  for (const char* method : methods) symbols.push_back(std::string("Java_com_sdk_pexora_PexoraRewardedAdmob_") + method);
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    void* fn = dlsym(RTLD_DEFAULT, symbols[i].c_str());
    ASSERT_NE(fn, nullptr) << symbols[i] << " is not exported";
    natives.push_back({const_cast<char*>(methods[i]), const_cast<char*>("()V"), fn});
  }
  JNIEnv* env = testjvm::env();
  jclass rewarded = env->FindClass(kRewardedClass);
  ASSERT_NE(rewarded, nullptr);
  ASSERT_EQ(env->RegisterNatives(rewarded, natives.data(), static_cast<jint>(natives.size())), 0);
  env->DeleteLocalRef(rewarded);
  bound = true;
}

TEST(RewardCallbacks, JavaEventsReachTheRegisteredListenerAndNobodyAfterItIsRemoved) {
  bindExportedEntryPoints();
  RecordingListener listener;
  Pexora::setPexoraRewardListener(&listener);
  EXPECT_EQ(pexoraRewardListener, &listener);
  for (const char* event : {"loaded", "failed", "earned", "earned"})
    testjvm::callStatic(kRewardedClass, "deliver", event);
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"loaded", "failed", "earned", "earned"}));

  Pexora::removePexoraRewardListener();
  EXPECT_EQ(pexoraRewardListener, nullptr);
  for (const char* event : {"loaded", "failed", "earned"})
    testjvm::callStatic(kRewardedClass, "deliver", event);
  EXPECT_EQ(listener.heard.size(), 4u);
  EXPECT_FALSE(testjvm::env()->ExceptionCheck());
}

}  // namespace
