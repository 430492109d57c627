/*
 * Enters the native library the way the Java host does, through JNI_OnLoad and the renderer's
 * surface callback. The fixture registers the native function under its Java class, and the tests
 * then call the Java method instead of the function. The first surface creates the application,
 * which the test must adopt so that the teardown can destroy it; a later surface has to reuse it.
 */
#include "core/SceneId.h"
#include "stage/core/Application.h"
#include "stage/core/Director.h"
#include "stage/core/NotificationCenter.h"
#include "stage/render/TextureCache.h"
#include "tests/host-doubles/HostJournal.h"
#include "tests/support/GameTest.h"
#include "tests/support/HostCallbacks.h"

#include <memory>

namespace {

const char* kRenderer = "stage/StageRenderer";

class LibraryEntryPointsTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        ASSERT_NE(stage::test::jvmEnv(), nullptr);
        // The signature stands for two ints and no result, and has to agree with the one used for
        // the call in surfaceCreated().
        static const JNINativeMethod natives[] = {
            {const_cast<char*>("nativeInit"), const_cast<char*>("(II)V"),
             reinterpret_cast<void*>(&Java_stage_StageRenderer_nativeInit)},
        };
        ASSERT_TRUE(stage::test::registerNatives(kRenderer, natives, 1));
    }

    void TearDown() override
    {
        // The director lets go of its scenes while the application still exists; the application
        // goes next, and the base fixture last.
        stage::Director::getInstance()->reset();
        mApplication.reset();
        GameTest::TearDown();
    }

    static void surfaceCreated(int width, int height)
    {
        hostjournal::call(kRenderer, "surfaceCreated", "(II)V", {width, height});
    }

    // Created by the native callback and adopted by the tests that launch it; stays null in the
    // test that doesn't.
    std::unique_ptr<stage::Application> mApplication;
};

} // namespace

TEST_F(LibraryEntryPointsTest, LoadingTheLibraryRecordsTheVmForJni14)
{
    JavaVM* vm = stage::jni::getJavaVM();
    // Cleared first, so that the last check can pass only if JNI_OnLoad stored the pointer again.
    stage::jni::setJavaVM(nullptr);
    EXPECT_EQ(JNI_OnLoad(vm, nullptr), JNI_VERSION_1_4);
    EXPECT_EQ(stage::jni::getJavaVM(), vm);
}

TEST_F(LibraryEntryPointsTest, TheFirstSurfaceLaunchesTheApplicationOnTheSplash)
{
    surfaceCreated(720, 480);
    mApplication.reset(stage::Application::getInstance());
    ASSERT_NE(mApplication, nullptr);
    stage::Scene* scene = stage::Director::getInstance()->getRunningScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getTag(), kSceneIdSplash);
}

TEST_F(LibraryEntryPointsTest, ASecondSurfaceReloadsTheTexturesWithoutASecondApplication)
{
    surfaceCreated(720, 480);
    mApplication.reset(stage::Application::getInstance());
    stage::Scene* splash = stage::Director::getInstance()->getRunningScene();
    runFrames(2);
    const int uploaded = backend().getTextureCount();
    // With no texture uploaded, the comparison at the end would hold without any reload.
    ASSERT_GT(uploaded, 0);
    int comebacks = 0;
    stage::NotificationCenter::getInstance()->addObserver(
        splash, [&](stage::Ref*) { ++comebacks; }, "event_come_to_foreground");

    // The context went and came back while the process lived.
    surfaceCreated(720, 480);
    EXPECT_EQ(stage::Application::getInstance(), mApplication.get());
    EXPECT_EQ(stage::Director::getInstance()->getRunningScene(), splash);
    // The surface callback just empties the texture count; the uploads come back with the next
    // frame.
    EXPECT_EQ(backend().getTextureCount(), 0);
    EXPECT_EQ(comebacks, 1);
    runFrames(1);
    EXPECT_EQ(backend().getTextureCount(), uploaded);
    // The observer holds a reference to a local counter, so it must be gone before the test
    // returns.
    stage::NotificationCenter::getInstance()->removeAllObservers(splash);
}
