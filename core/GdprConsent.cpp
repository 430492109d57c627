#include "core/GdprConsent.h"

#include "platform/HostCall.h"
#include "stage/base/Log.h"

namespace {

const char* kTag = "Admob C++";
const char* kAdViewClass = "com/vantor/Brimfrost/BrimAdView";

// Written and read on the main thread only: the host's report is handed over before it looks.
GDPRViewDelegate* sDelegate = nullptr;

} // namespace

bool IsGDPRConsentRequired()
{
    return callHostBool(kTag, kAdViewClass, "isGDPRConsentRequired", "()Z");
}

void GDPRConsentDialog(GDPRViewDelegate* delegate)
{
    stage::logInfo(kTag, "Adview::showGdprDialog() - IN");
    sDelegate = delegate;
    callHostVoid(kTag, kAdViewClass, "showGdprDialog", "()V");
}

GDPRViewDelegate* takeGDPRViewDelegate()
{
    GDPRViewDelegate* delegate = sDelegate;
    sDelegate = nullptr;
    return delegate;
}

void forgetGDPRViewDelegate(const GDPRViewDelegate* delegate)
{
    if (sDelegate == delegate) {
        sDelegate = nullptr;
    }
}
