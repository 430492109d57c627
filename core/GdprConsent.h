#pragma once

/// Told when the host's consent dialog has closed (on the main thread).
class GDPRViewDelegate {
public:
    virtual void gdprConsentComplete() = 0;

protected:
    ~GDPRViewDelegate() = default;
};

// The bridge to the host's consent dialog (Java class "com/vantor/Brimfrost/BrimAdView"). The host
// keeps the answer in the saved "gdpr" itself and reports the dialog closed through
// nativeGDPRConsentDialogClosed, which reaches the stored delegate on the main thread.

/// The host's answer whether the player must be asked for consent; false when the host cannot be
/// reached.
bool IsGDPRConsentRequired();
/// Stores `delegate` as the one to tell when the dialog closes, then asks the host to open it.
/// Without a host the dialog never opens and the delegate is never told.
void GDPRConsentDialog(GDPRViewDelegate* delegate);
/// The stored delegate, which is forgotten: one dialog is reported closed once. Null when none.
GDPRViewDelegate* takeGDPRViewDelegate();
/// Forgets `delegate` if it is the stored one (it is going away).
void forgetGDPRViewDelegate(const GDPRViewDelegate* delegate);
