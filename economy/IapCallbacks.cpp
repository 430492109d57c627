// The store's reports from the host. They may come from any thread, so each one copies what it
// needs and hands the work to the main thread, where the delegate of that moment hears it.

#include "economy/Iap.h"
#include "platform/MainThread.h"
#include "stage/base/Log.h"
#include "stage/jni/JniHelper.h"

#include <string>

extern "C" {

JNIEXPORT void JNICALL Java_com_vantor_iap_Iap_nativeProductsDownloaded(JNIEnv*, jclass)
{
    runOnMainThread([] {
        if (Iap::IapDelegate* delegate = Iap::getDelegate()) {
            delegate->productsDownloaded();
        }
    });
}

JNIEXPORT void JNICALL Java_com_vantor_iap_Iap_nativePurchaseStateUpdated(JNIEnv* env, jclass, jstring productId,
                                                                         jint state)
{
    if (!productId) {
        stage::logInfo("Iap C++", "purchase state %d reported without a product id; read as empty",
                       static_cast<int>(state));
    }
    // toUtf8 takes and releases the Java characters here, on the calling thread.
    std::string id = stage::jni::toUtf8(env, productId);
    runOnMainThread([id, state] {
        if (Iap::IapDelegate* delegate = Iap::getDelegate()) {
            delegate->purchaseStateUpdated(id.c_str(), state);
        }
    });
}

} // extern "C"
