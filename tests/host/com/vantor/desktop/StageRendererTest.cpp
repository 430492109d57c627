// Our engine's Java renderer in the host: the first surface launches the game, a second one (the
// context lost and made again while the process lives) only reloads the textures.

#include "core/SceneId.h"
#include "stage/core/Application.h"
#include "stage/core/Director.h"
#include "stage/render/TextureCache.h"
#include "tests/host/com/vantor/desktop/HostFixture.h"

#include <memory>

namespace {

class StageRendererTest : public hosttest::HostTest {
protected:
    void TearDown() override
    {
        // The director is reset while the application still exists, and the base fixture's
        // teardown comes last, after both are gone.
        stage::Director::getInstance()->reset();
        mApplication.reset();
        HostTest::TearDown();
    }

    // Passes the size to the static Java method. False means that callStatic did not get through,
    // so callers assert on it before looking at any native state.
    static bool surfaceCreated(int width, int height)
    {
        return stage::jni::callStatic("test", "stage/StageRenderer", "surfaceCreated", "(II)V",
                                      [&](JNIEnv* env, jclass cls, jmethodID method) {
                                          env->CallStaticVoidMethod(cls, method, jint(width), jint(height));
                                      });
    }

    std::unique_ptr<stage::Application> mApplication;
};

} // namespace

TEST_F(StageRendererTest, ASecondSurfaceReloadsTheTexturesOfTheOneApplication)
{
    ASSERT_TRUE(surfaceCreated(720, 480));
    // The launch made the application; from here the fixture owns it, and TearDown deletes it.
    mApplication.reset(stage::Application::getInstance());
    ASSERT_NE(mApplication, nullptr);
    stage::Scene* splash = stage::Director::getInstance()->getRunningScene();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->getTag(), kSceneIdSplash);
    runFrames(2);
    // This count is the baseline for the end of the test. It has to be above zero, or the last
    // comparison would hold with nothing loaded.
    const int uploaded = backend().getTextureCount();
    ASSERT_GT(uploaded, 0);

    ASSERT_TRUE(surfaceCreated(720, 480));
    EXPECT_EQ(stage::Application::getInstance(), mApplication.get());
    EXPECT_EQ(stage::Director::getInstance()->getRunningScene(), splash);
    // Right after the second surface the count is zero, and the next frame brings it back to the
    // baseline.
    EXPECT_EQ(backend().getTextureCount(), 0);
    runFrames(1);
    EXPECT_EQ(backend().getTextureCount(), uploaded);
}
