// The library's entry points from the host: the VM loading it, and our engine's renderer reporting
// its drawing surface made. The renderer is the Java class "stage/StageRenderer" with
// `static native void nativeInit(int width, int height)`, called on the rendering thread each time
// the surface is created, with its size in pixels. The entry points sit with the screens because
// the first surface gives the application its first screen, the splash.

#include "core/GameApplication.h"
#include "ui/FocusNavigator.h"
#include "menus/BrimSplash.h"
#include "stage/core/Director.h"
#include "stage/core/NotificationCenter.h"
#include "stage/jni/JniHelper.h"
#include "stage/render/TextureCache.h"
#include "ui/AchievementToast.h"

#include <jni.h>

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    stage::jni::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

/// The first creation makes the application and launches it; the application object then lives
/// until its owner (the runner, or the end of the process) destroys it. A later creation means the
/// graphics context was lost and made again while the process lived: the textures upload again
/// and the game's state is untouched.
JNIEXPORT void JNICALL Java_stage_StageRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height)
{
    if (stage::Application::getInstance()) {
        stage::TextureCache::getInstance()->reloadAllTextures();
        stage::NotificationCenter::getInstance()->postNotification("event_come_to_foreground");
        return;
    }
    stage::Director::getInstance()->setWinSize(stage::Size(float(width), float(height)));
    // Every screen can be played by keys: the focus navigator joins the dispatchers.
    FocusNavigator::shared().attach();
    AchievementToasts::install();
    auto* application = new GameApplication(&BrimSplash::scene);
    application->applicationDidFinishLaunching();
}

} // extern "C"
