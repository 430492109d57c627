#pragma once

// The fixture of the real desktop host's tests: the VM runs the host's own classes (not the
// stand-ins), the game's call-backs are bound to them, and the host's settings can be set.
// LivesTest runs the game in several processes one after the other, as restarts and kills.

#include "core/GameEngine.h"
#include "core/Preferences.h"
#include "online/Network.h"
#include "stage/io/FileUtils.h"
#include "stage/jni/JniHelper.h"
#include "tests/support/GameTest.h"
#include "tests/support/HostCallbacks.h"
#include "tests/support/TestJvm.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

extern "C" {
JNIEXPORT jstring JNICALL Java_com_vantor_desktop_DataFolder_nativeWritablePath(JNIEnv* env, jclass cls);
}

namespace hosttest {

/// Starts the VM with the host's classes and binds every native method they declare; false
/// (with a test failure) when something is missing.
inline bool startHost()
{
    stage::test::useClassPath(BRIMFROST_HOST_CLASSPATH, BRIMFROST_HOST_LIBRARY_PATH);
    if (!stage::test::jvmEnv()) {
        return false;
    }
    auto native = [](const char* name, const char* signature, void* function) {
        return JNINativeMethod{const_cast<char*>(name), const_cast<char*>(signature), function};
    };
    const JNINativeMethod consent[] = {native("nativeGDPRConsentDialogClosed", "()V",
                                              reinterpret_cast<void*>(&Java_com_vantor_Brimfrost_BrimAdView_nativeGDPRConsentDialogClosed))};
    const JNINativeMethod store[] = {
        native("nativeProductsDownloaded", "()V", reinterpret_cast<void*>(&Java_com_vantor_iap_Iap_nativeProductsDownloaded)),
        native("nativePurchaseStateUpdated", "(Ljava/lang/String;I)V",
               reinterpret_cast<void*>(&Java_com_vantor_iap_Iap_nativePurchaseStateUpdated))};
    const JNINativeMethod video[] = {native("nativeOnVideoCompleted", "(Ljava/lang/String;Z)V",
                                            reinterpret_cast<void*>(&Java_com_vantor_ads_Everyplay_nativeOnVideoCompleted))};
    const JNINativeMethod network[] = {
        native("nativeRequestLogin", "(ILjava/lang/String;)V",
               reinterpret_cast<void*>(&Java_com_vantor_network_Network_nativeRequestLogin)),
        native("nativeRequestLeaderboard", "(ILjava/lang/String;)V",
               reinterpret_cast<void*>(&Java_com_vantor_network_Network_nativeRequestLeaderboard)),
        native("nativePostLeaderboard", "(I)V", reinterpret_cast<void*>(&Java_com_vantor_network_Network_nativePostLeaderboard)),
        native("nativeRequestChallenge", "(ILjava/lang/String;)V",
               reinterpret_cast<void*>(&Java_com_vantor_network_Network_nativeRequestChallenge)),
        native("nativePostChallenge", "(ILjava/lang/String;)V",
               reinterpret_cast<void*>(&Java_com_vantor_network_Network_nativePostChallenge))};
    const JNINativeMethod renderer[] = {
        native("nativeInit", "(II)V", reinterpret_cast<void*>(&Java_stage_StageRenderer_nativeInit))};
    const JNINativeMethod folder[] = {native("nativeWritablePath", "()Ljava/lang/String;",
                                             reinterpret_cast<void*>(&Java_com_vantor_desktop_DataFolder_nativeWritablePath))};
    bool ok = stage::test::registerNatives("com/vantor/Brimfrost/BrimAdView", consent, 1) &&
              stage::test::registerNatives("com/vantor/iap/Iap", store, 2) &&
              stage::test::registerNatives("com/vantor/ads/Everyplay", video, 1) &&
              stage::test::registerNatives("com/vantor/network/Network", network, std::size(network)) &&
              stage::test::registerNatives("stage/StageRenderer", renderer, 1) &&
              stage::test::registerNatives("com/vantor/desktop/DataFolder", folder, 1);
    EXPECT_TRUE(ok) << "a class of the host is missing from " << BRIMFROST_HOST_CLASSPATH;
    return ok;
}

/// Sets one of the host's settings (null removes it), as its environment variable would.
inline void setting(const char* name, const char* value)
{
    bool called = stage::jni::callStatic("test", "com/vantor/desktop/Settings", "override",
                                         "(Ljava/lang/String;Ljava/lang/String;)V",
                                         [&](JNIEnv* env, jclass cls, jmethodID method) {
                                             stage::jni::LocalRef key(env, stage::jni::newString(env, name));
                                             stage::jni::LocalRef text(env, value ? stage::jni::newString(env, value) : nullptr);
                                             env->CallStaticVoidMethod(cls, method, key.get(), text.get());
                                         });
    EXPECT_TRUE(called);
}

/// One of the host's settings for as long as the guard lives: removed again when the scope ends,
/// also when a failed assertion leaves the test early.
class ScopedSetting {
public:
    ScopedSetting(const char* name, const char* value) : mName(name) { setting(name, value); }
    ~ScopedSetting() { setting(mName, nullptr); }
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

private:
    const char* mName;
};

/// The host's fixture: a fresh install, and the host in the VM.
class HostTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        ASSERT_TRUE(startHost());
    }

    /// The host answers from its own threads in real time: runs frames, a little apart, until
    /// `done` holds, for at most `seconds`. What `done` answers at the end.
    bool frameUntil(const std::function<bool()>& done, double seconds = 15)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    /// Frames for a while: time for anything more the host might send to arrive.
    void idle(double seconds)
    {
        frameUntil([] { return false; }, seconds);
    }
};

/// The host's fixture with the game's leaderboard bridge answering the engine, and the
/// service's address as a setting (reset at the end).
class LeaderboardHostTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        Network::instance();
        Network::setDelegate(&engine());
    }

    void TearDown() override
    {
        setting("BRIMFROST_LEADERBOARD_URL", nullptr);
        setting("BRIMFROST_LEADERBOARD_TIMEOUT", nullptr);
        HostTest::TearDown();
    }

    void useService(const std::string& url) { setting("BRIMFROST_LEADERBOARD_URL", url.c_str()); }
    /// A request unanswered for this long fails (instead of the host's 10 s).
    void useTimeOut(const char* seconds) { setting("BRIMFROST_LEADERBOARD_TIMEOUT", seconds); }
};

/// Tests of what survives the process: each "life" of the game runs in a process of its own (a
/// death test's child, with a VM of its own) and ends with std::_Exit, without any clean-up, as
/// a kill would. The lives share one writable folder, made by the test's own process.
class LivesTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        // A life's process finds the folder its parent made.
        if (const char* lives = std::getenv(kLivesFolder)) {
            mLives = lives;
        } else {
            char folder[] = "/tmp/brimfrost-lives-XXXXXX";
            ASSERT_NE(mkdtemp(folder), nullptr);
            mLives = std::string(folder) + "/";
            setenv(kLivesFolder, mLives.c_str(), 1);
            mOwnsLives = true;
        }
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }

    void TearDown() override
    {
        if (mOwnsLives) {
            unsetenv(kLivesFolder);
            std::error_code error;
            std::filesystem::remove_all(mLives, error);
        }
        HostTest::TearDown();
    }

    /// The lives' folder becomes the writable one, its saved state read as at a launch.
    void useLivesFolder()
    {
        stage::FileUtils::getInstance()->setWritablePath(mLives);
        reopenStore();
        Preferences::read();
    }

    /// Waits in real time without running frames (so nothing the host sends reaches the game).
    static bool waitFor(const std::function<bool()>& done, double seconds = 10)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    }

    std::string mLives;

private:
    static constexpr const char* kLivesFolder = "BRIMFROST_TEST_LIVES_FOLDER";
    bool mOwnsLives = false;
};

} // namespace hosttest
