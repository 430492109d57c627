// The entry points only the desktop host calls: its renderer running the game's frame loop with
// the command line, and the data folder the host keeps its own files in. They live in the shared
// library beside the game's own entry points (menus/LibraryEntryPoints.cpp).

#include "app/desktop/runner/Runner.h"
#include "stage/io/FileUtils.h"
#include "stage/jni/JniHelper.h"

#include <jni.h>

#include <string>
#include <vector>

extern "C" {

/// Runs the game as the native runner does, with the host's command line (the same options), on
/// the calling Java thread, which becomes the rendering thread; returns the runner's exit code.
JNIEXPORT jint JNICALL Java_stage_StageRenderer_nativeRun(JNIEnv* env, jclass, jobjectArray args)
{
    std::vector<std::string> arguments;
    const jsize count = args ? env->GetArrayLength(args) : 0;
    for (jsize i = 0; i < count; ++i) {
        stage::jni::LocalRef argument(env, env->GetObjectArrayElement(args, i));
        arguments.push_back(stage::jni::toUtf8(env, static_cast<jstring>(argument.get())));
    }
    return desktop::runCommandLine(arguments);
}

/// The game's writable folder (a scratch one for runs that show a given state). Called on the
/// rendering thread, inside the game's own calls into the host.
JNIEXPORT jstring JNICALL Java_com_vantor_desktop_DataFolder_nativeWritablePath(JNIEnv* env, jclass)
{
    return stage::jni::newString(env, stage::FileUtils::getInstance()->getWritablePath());
}

} // extern "C"
