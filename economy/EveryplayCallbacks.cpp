// The host's report that a rewarded video ended; it may come from any thread, so it is handed
// to the main thread before it pays anything or touches the music.

#include "economy/Everyplay.h"
#include "platform/MainThread.h"
#include "stage/base/Log.h"
#include "stage/jni/JniHelper.h"
#include "platform/sound/Soundmanager.h"

#include <string>

extern "C" JNIEXPORT void JNICALL Java_com_vantor_ads_Everyplay_nativeOnVideoCompleted(JNIEnv* env, jclass,
                                                                                      jstring text, jboolean skipped)
{
    if (!text) {
        stage::logInfo("Admob C++", "video report without a text; read as empty");
    }
    std::string note = stage::jni::toUtf8(env, text);
    bool wasSkipped = skipped != JNI_FALSE;
    runOnMainThread([note, wasSkipped] {
        if (EveryplayObserver* observer = Everyplay::getObserver()) {
            observer->onVideoCompleted(note.c_str(), wasSkipped);
        }
        Soundmanager::sharedSoundmanager()->resumeBackgroundMusic();
    });
}
