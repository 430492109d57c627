// The host's report that its consent dialog closed. It may come from any thread, so it is handed
// to the main thread before the start-up goes on.

#include "core/GdprConsent.h"
#include "platform/MainThread.h"
#include "stage/base/Log.h"

#include <jni.h>

extern "C" JNIEXPORT void JNICALL Java_com_vantor_Brimfrost_BrimAdView_nativeGDPRConsentDialogClosed(JNIEnv*, jclass)
{
    stage::logInfo("Admob C++", "nativeGDPRConsentDialogClosed()");
    runOnMainThread([] {
        if (GDPRViewDelegate* delegate = takeGDPRViewDelegate()) {
            delegate->gdprConsentComplete();
        }
    });
}
