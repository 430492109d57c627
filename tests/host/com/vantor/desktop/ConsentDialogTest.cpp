// The consent path on the desktop: not asked unless the setting says so; then the host answers
// through the settings store and reports the dialog closed.

#include "core/GdprConsent.h"
#include "core/Preferences.h"
#include "tests/host/com/vantor/desktop/HostFixture.h"

namespace {

struct Listener : GDPRViewDelegate {
    int closed = 0;
    void gdprConsentComplete() override { ++closed; }
};

using ConsentDialogTest = hosttest::HostTest;

} // namespace

TEST_F(ConsentDialogTest, IsNotAskedWithoutTheSetting)
{
    hosttest::setting("BRIMFROST_CONSENT", nullptr);
    EXPECT_FALSE(IsGDPRConsentRequired());
}

TEST_F(ConsentDialogTest, WithTheSettingTheAnswerArrivesThroughTheStore)
{
    hosttest::setting("BRIMFROST_CONSENT", "1");
    ASSERT_TRUE(IsGDPRConsentRequired());
    Preferences::write();
    Listener listener;
    GDPRConsentDialog(&listener);
    ASSERT_TRUE(frameUntil([&] { return listener.closed == 1; }));
    EXPECT_EQ(prefs().gdpr, 0);
    Preferences::refresh();
    EXPECT_EQ(prefs().gdpr, 1);
    idle(0.2);
    EXPECT_EQ(listener.closed, 1);
    forgetGDPRViewDelegate(&listener);
    hosttest::setting("BRIMFROST_CONSENT", nullptr);
}
