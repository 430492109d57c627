/*
 * Runs the match's overlays in a bare scene, without a match around them: the sliding message, the
 * referee's call at a change of sides, and the pause menu. Each test creates its overlay, adds it
 * to the fixture's running scene, and steps frames where an animation has to play out. The
 * animated overlays report back through a target and selector, which a small counter records. The
 * pause menu is instead driven by writing the shared preferences and calling its handlers
 * directly.
 */
#include "match/ContextMenu.h"
#include "match/RIDUMessage.h"
#include "match/Substitution.h"
#include "core/text/Localizer.h"
#include "stage/scene/LabelBMFont.h"
#include "stage/scene/Sprite.h"
#include "tests/support/GameTest.h"
#include "ui/OnOffButton.h"
#include "ui/SpeechBubble.h"

#include <gtest/gtest.h>

namespace {

// Target for the overlays' call-backs. It derives from stage::Ref so that callfunc_selector can
// name its method, and the tests keep it on the stack while the frames run.
class Calls : public stage::Ref {
public:
    void done() { ++count; }
    int count = 0;
};

class OverlaysTest : public GameTest {
protected:
    // The scene must be running before a test steps frames, since the slides asserted below
    // advance only with them.
    void SetUp() override
    {
        GameTest::SetUp();
        useLanguage(1);
        mScene = stage::Scene::create();
        stage::Director::getInstance()->runWithScene(mScene);
    }
    stage::Scene* mScene = nullptr;
};

TEST_F(OverlaysTest, AMessageShownAgainStartsOverWithTheNewTextAndOnlyTheNewCallBack)
{
    RIDUMessage* message = RIDUMessage::create();
    ASSERT_NE(message, nullptr);
    mScene->addChild(message);
    // The message's own height is its travel: it waits at y = +height and stands shown at y =
    // -height.
    const float hidden = message->getContentSize().height;
    Calls first, second;
    message->animateShow("Pro stick", &first, callfunc_selector(Calls::done));
    runFrames(60);
    EXPECT_FLOAT_EQ(message->getPositionY(), -hidden);
    // The second show comes while the first message still stands, before its call-back was due. It
    // must jump back to the start at once and drop the first target, so only the second is called
    // after the full run.
    message->animateShow("Final", &second, callfunc_selector(Calls::done));
    EXPECT_FLOAT_EQ(message->getPositionY(), hidden);
    EXPECT_EQ(message->getText(), "Final");
    runFrames(60 * 4);
    EXPECT_EQ(first.count, 0);
    EXPECT_EQ(second.count, 1);
    EXPECT_FLOAT_EQ(message->getPositionY(), hidden);
}

TEST_F(OverlaysTest, TheRefereeAnnouncesTheComingSideAndCallsBackWhenInAndOut)
{
    Substitution* substitution = Substitution::create();
    ASSERT_NE(substitution, nullptr);
    mScene->addChild(substitution);
    EXPECT_FALSE(substitution->isVisible());
    substitution->setMode(0);
    EXPECT_EQ(substitution->getBubble()->getInfoText(), Localizer::instance()->get("LOC_ATTACK_NOW"));
    substitution->setMode(1);
    EXPECT_EQ(substitution->getBubble()->getInfoText(), Localizer::instance()->get("LOC_DEFEND_NOW"));

    Calls calls;
    substitution->animateShow(&calls, callfunc_selector(Calls::done));
    EXPECT_TRUE(substitution->isVisible());
    runFrames(20);
    EXPECT_EQ(calls.count, 1);
    EXPECT_FLOAT_EQ(substitution->getReferee()->getPositionX(), 0);
    EXPECT_FLOAT_EQ(substitution->getBubble()->getScale(), 0.7f);
    // The same counter serves both directions, so a total of 2 means one call for the way in and
    // one for the way out.
    substitution->animateHide(&calls, callfunc_selector(Calls::done));
    runFrames(20);
    EXPECT_EQ(calls.count, 2);
    EXPECT_LT(substitution->getReferee()->getPositionX(), 0);
    EXPECT_FALSE(substitution->isVisible());
}

TEST_F(OverlaysTest, BothCallsAreDrawnAtTheEnglishSizeInEveryLanguageWhereTheyFit)
{
    // Set in the pass for language 1, which must therefore stay first in the list; the later
    // languages are measured against it.
    float english = 0;
    for (int language : {1, 2, 3}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        Substitution* substitution = Substitution::create();
        ASSERT_NE(substitution, nullptr);
        mScene->addChild(substitution);
        SpeechBubble* bubble = substitution->getBubble();
        float scales[2] = {};
        float fits[2] = {};
        for (int mode : {0, 1}) {
            substitution->setMode(mode);
            scales[mode] = bubble->getTextScale();
            fits[mode] = bubble->fitOf(bubble->getInfoText().c_str());
        }
        if (language == 1) {
            // English draws both calls at one size, the one the longer call fits at.
            EXPECT_FLOAT_EQ(scales[0], scales[1]);
            // With fits of 0.8 and 0.6, for example, both English calls are drawn at 0.6. A
            // language whose calls fit at 0.5 and 0.9 then gets 0.5 and 0.6.
            EXPECT_FLOAT_EQ(scales[0], std::min(fits[0], fits[1]));
            english = scales[0];
        }
        for (int mode : {0, 1}) {
            // At the English size where the call fits at it, else as large as it fits.
            EXPECT_NEAR(scales[mode], std::min(english, fits[mode]), 1e-4f) << "mode " << mode;
        }
    }
}

TEST_F(OverlaysTest, ThePauseMenuShowsWholeNumbersAndAFullSavePercentageWithoutShotsAgainst)
{
    prefs().team1 = 0;
    prefs().team2 = 2;
    prefs().team1ShotsOnGoal = 3;
    prefs().team2Saves = 2;
    ContextMenu* menu = ContextMenu::create();
    ASSERT_NE(menu, nullptr);
    mScene->addChild(menu);
    // Two saves from three shots are 66.67 percent, cut to 66 and not rounded up. The other column
    // has faced no shots and shows 100.
    EXPECT_EQ(menu->getValueLabel(4, false)->getString(), "66");
    EXPECT_EQ(menu->getValueLabel(4, true)->getString(), "100");
    EXPECT_EQ(menu->getValueLabel(1, true)->getString(), "3");
    // The menu already exists when the saves change, so updateUI has to carry the new number into
    // the labels: 3 of 3 gives 100.
    prefs().team2Saves = 3;
    menu->updateUI();
    EXPECT_EQ(menu->getValueLabel(3, false)->getString(), "3");
    EXPECT_EQ(menu->getValueLabel(4, false)->getString(), "100");

    // The check boxes flip the settings they show.
    EXPECT_TRUE(menu->getSoundBox()->getState());
    menu->onSoundPressed();
    EXPECT_FALSE(prefs().sound);
    EXPECT_FALSE(menu->getSoundBox()->getState());
    Calls calls;
    menu->setControlsCallback(&calls, callfunc_selector(Calls::done));
    menu->onCtrlsPressed();
    EXPECT_FALSE(prefs().ctrls);
    EXPECT_FALSE(menu->getControlsBox()->getState());
    EXPECT_EQ(calls.count, 1);

    // Hidden, it is out of the drawing and takes no taps; shown, the panel is at full scale.
    EXPECT_FALSE(menu->isVisible());
    // No frame runs between show and the checks, so the panel has to be visible and at full scale
    // immediately.
    menu->show();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FLOAT_EQ(menu->getPanel()->getScale(), 1);
}

} // namespace
