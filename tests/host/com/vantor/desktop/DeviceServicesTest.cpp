// The desktop's device services: which addresses open in the browser, no vibrator, and the
// rewarded video's sandbox paying through the game's own video manager, or skipped with Escape.

#include "core/GameEngine.h"
#include "economy/RewardedVideoMgr.h"
#include "platform/BrimPlatform.h"
#include "stage/core/Director.h"
#include "tests/host/com/vantor/desktop/HostFixture.h"

#include <string>

namespace {

using DeviceServicesTest = hosttest::HostTest;

bool opensInBrowser(const char* url)
{
    bool answer = false;
    stage::jni::callStatic("test", "com/vantor/Brimfrost/Brimfrost", "isWebAddress", "(Ljava/lang/String;)Z",
                           [&](JNIEnv* env, jclass cls, jmethodID method) {
                               stage::jni::LocalRef text(env, url ? stage::jni::newString(env, url) : nullptr);
                               answer = env->CallStaticBooleanMethod(cls, method, text.get()) == JNI_TRUE;
                           });
    return answer;
}

} // namespace

TEST_F(DeviceServicesTest, OnlyWebAddressesOpenInTheBrowser)
{
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.org/brimfrost", true},
        {"HTTP://example.org", true},
        {"market://search?q=pub:Vantor", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"http://", false},
        {"", false},
        {nullptr, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(opensInBrowser(c.url), c.opens) << (c.url ? c.url : "(null)");
    }
}

TEST_F(DeviceServicesTest, TheDesktopHasNoVibrator)
{
    EXPECT_FALSE(BrimPlatform::hasVibrator());
}

TEST_F(DeviceServicesTest, TheVideoSandboxIsWatchedAndPaysTheFreeCoins)
{
    RewardedVideoMgr* videos = RewardedVideoMgr::instance();
    videos->init();
    EXPECT_FALSE(videos->canShowAds());

    const hosttest::ScopedSetting sandbox("BRIMFROST_VIDEO_SANDBOX", "1");
    ASSERT_TRUE(videos->canShowAds());
    const int coins = engine().getCoins();
    videos->show(RewardedVideoMgr::kPlacementFreeCoins);
    EXPECT_FALSE(videos->canShowAds());
    ASSERT_TRUE(frameUntil([&] { return engine().getCoins() == coins + 40; }, 10));
    EXPECT_TRUE(videos->canShowAds());
}

// The window is the game's: Escape there reaches the sandbox through the game, which hands the
// back key to the video while it is on screen, and the countdown ends as skipped.
TEST_F(DeviceServicesTest, EscapeDuringTheVideoSandboxSkipsIt)
{
    RewardedVideoMgr* videos = RewardedVideoMgr::instance();
    videos->init();
    const hosttest::ScopedSetting sandbox("BRIMFROST_VIDEO_SANDBOX", "1");
    const int coins = engine().getCoins();
    videos->show(RewardedVideoMgr::kPlacementFreeCoins);
    ASSERT_TRUE(videos->isShowing());

    stage::Director::getInstance()->dispatchBackKey();
    ASSERT_TRUE(frameUntil([&] { return !videos->isShowing(); }, 10));
    EXPECT_EQ(engine().getCoins(), coins);
    // Nothing more arrives: the video was reported once, skipped.
    idle(4);
    EXPECT_EQ(engine().getCoins(), coins);
    EXPECT_TRUE(videos->canShowAds());
}
