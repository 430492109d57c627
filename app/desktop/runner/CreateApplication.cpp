#include "app/desktop/runner/CreateApplication.h"

#include "app/desktop/catalogue/SceneCatalogue.h"
#include "core/GameApplication.h"
#include "core/text/Localizer.h"
#include "stage/core/Director.h"
#include "stage/jni/JniHelper.h"
#include "ui/AchievementToast.h"
#include "ui/FocusNavigator.h"

#include <dlfcn.h>
#include <jni.h>

// The library's entry points, which the host calls and no header of the game declares.
extern "C" {
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);
JNIEXPORT void JNICALL Java_stage_StageRenderer_nativeInit(JNIEnv* env, jclass cls, jint width, jint height);
}

namespace desktop {

namespace {

// The Java VM running in this process, if any; asked without linking the VM library, which a
// plain desktop run does not load.
JavaVM* javaVmOfProcess()
{
    using GetCreatedVms = jint (*)(JavaVM**, jsize, jsize*);
    auto getCreatedVms = reinterpret_cast<GetCreatedVms>(dlsym(RTLD_DEFAULT, "JNI_GetCreatedJavaVMs"));
    JavaVM* vm = nullptr;
    jsize count = 0;
    if (!getCreatedVms || getCreatedVms(&vm, 1, &count) != JNI_OK || count < 1) {
        return nullptr;
    }
    return vm;
}

} // namespace

std::unique_ptr<stage::Application> startApplication(const SceneEntry* scene, const stage::Size& window)
{
    if (JavaVM* vm = javaVmOfProcess()) {
        JNI_OnLoad(vm, nullptr);
    }
    if (scene) {
        AchievementToasts::install();
        // As the surface's start does: every screen can be played by keys.
        FocusNavigator::shared().attach();
        // A screen opened directly has not passed the main menu, which loads the texts.
        auto application = std::make_unique<GameApplication>([build = scene->build] {
            Localizer::instance()->setup();
            return build();
        });
        if (!application->applicationDidFinishLaunching()) {
            return nullptr;
        }
        return application;
    }
    // Under the desktop host our engine's Java renderer reports the surface, as on the phone;
    // without it the runner reports the surface itself.
    const jint width = jint(window.width), height = jint(window.height);
    bool reported = stage::jni::callStatic("Runner", "stage/StageRenderer", "surfaceCreated", "(II)V",
                                           [&](JNIEnv* env, jclass cls, jmethodID method) {
                                               env->CallStaticVoidMethod(cls, method, width, height);
                                           });
    if (!reported) {
        Java_stage_StageRenderer_nativeInit(nullptr, nullptr, width, height);
    }
    std::unique_ptr<stage::Application> application(stage::Application::getInstance());
    if (!stage::Director::getInstance()->getRunningScene()) {
        return nullptr;
    }
    return application;
}

} // namespace desktop
