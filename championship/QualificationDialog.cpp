/*
 * Builds the qualification screen for the time before or after the user's group match and leads on
 * from it. The two group tables come first, because the edges of their last rows give the free gap
 * into which the speech bubble and the points reward are then fitted. The mode and the
 * qualification result choose the message, the horn and the next scene. The continue button
 * appears at once, or, when points are counted up, only after the count has ended. Both continue
 * and back go through leave, which shuts off input and hides things before the scene changes.
 */
#include "championship/QualificationDialog.h"

#include "championship/ChampionshipTexts.h"
#include "championship/MatchPanel.h"
#include "championship/MenuChampionship.h"
#include "championship/PreMatchGrid.h"
#include "core/GameEngine.h"
#include "core/PlayOffGrid.h"
#include "core/Preferences.h"
#include "core/SceneId.h"
#include "core/ScoreController.h"
#include "flow/BeforeMatch.h"
#include "core/text/Localizer.h"
#include "menus/MenuHead.h"
#include "stage/action/Actions.h"
#include "stage/base/Log.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Label.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "ui/ContinueButton.h"
#include "ui/Initialised.h"
#include "ui/LayoutFrame.h"
#include "ui/Palette.h"
#include "ui/ScoreBubble.h"
#include "ui/ScreenScene.h"
#include "ui/SpeechBubble.h"
#include "platform/sound/Soundmanager.h"

#include <string>

using namespace stage;

namespace {

// Rows, the match panel and the bubbles lie on the lower level. The group headers and the team
// codes lie above them, since a code is a sibling of its row and would otherwise depend on the
// order of adding.
constexpr int kZPanel = 2;
constexpr int kZText = 3;
// Group A holds slots 0–7 and group B slots 8–15 of the round-robin arrays in the preferences, so
// this is also the first slot of group B.
constexpr int kSlotsPerGroup = 8;
constexpr float kRowFontSize = 40;
// The reward's horn and the count start this long after the screen is built.
constexpr float kRewardDelay = 0.25f;

} // namespace

Scene* QualificationDialog::scene(bool afterMatch)
{
    return resumableScreenScene(QualificationDialog::create(afterMatch), kSceneIdQualification);
}

QualificationDialog* QualificationDialog::create(bool afterMatch)
{
    return initialised(new QualificationDialog(),
                       [afterMatch](QualificationDialog* dialog) { return dialog->init(afterMatch); });
}

bool QualificationDialog::init(bool afterMatch)
{
    if (!Layer::init()) {
        return false;
    }
    mAfterMatch = afterMatch;
    // Must come before the tables, which read the team slots from the preferences. After the match
    // the draw is skipped and the stored groups are shown.
    if (!mAfterMatch) {
        PlayOffGrid::createRoundRobinGrid();
        PlayOffGrid::findOpponentInPlayOffGrid();
    }
    initLayout();
    TextureCache::getInstance()->addImage("grid_red.png");
    TextureCache::getInstance()->addImage("grid_blue.png");
    mLastRowA = createGroupA();
    mLastRowB = createGroupB();
    createMatchTeams();
    // Needed before the message is made: after the match bubbleKey picks its text by this flag.
    mQualified = PlayOffGrid::isTeam1OneOfTheBest8Teams();

    const std::string message = createBubblText();
    mSpeechBubble = SpeechBubble::create(message.c_str());
    if (mSpeechBubble) {
        // In lines, so that the message is as large as the bubble allows, and never larger than
        // the English message is drawn: one size in every language where it fits.
        const Size bubble = mSpeechBubble->getContentSize();
        const BubbleText own = wrapForBubble(message, bubble);
        const BubbleText english = wrapForBubble(Localizer::instance()->getReference(bubbleKey()), bubble);
        mSpeechBubble->setInfoText(own.text.c_str());
        // The smaller scale wins: 0.8 for the own text and 0.6 for the English one gives 0.6,
        // while 0.5 and 0.6 gives 0.5.
        mSpeechBubble->setMaxTextScale(std::min(own.scale, english.scale));
        mSpeechBubble->setFlipX(true);
        mSpeechBubble->setVisible(false);
        // The free width between the groups, less 2 units beside each table. The bubble takes 70%
        // of it: a gap of 300 and a bubble 420 wide give a scale of 0.5. The scale is kept in
        // mBubbleScale because animateBubbleShow starts from 0 and grows back to it.
        const float gap = (rowLeft(mLastRowB) - 2 * mScaleX) - (rowRight(mLastRowA) + 2 * mScaleX);
        mBubbleScale = 0.7f * gap / mSpeechBubble->getContentSize().width;
        mSpeechBubble->setScale(mBubbleScale);
        mSpeechBubble->setPosition(at(360, 240));
        addChild(mSpeechBubble, kZPanel, kTagBubble);
    }
    if (mAfterMatch) {
        createRewards();
    }
    if (ContinueButton* button = addContinueButton(menu_selector(QualificationDialog::onContinuePressed))) {
        button->setTag(kTagContinue);
    }

    animateBubbleShow();
    // With a score bubble the continue button waits for onScoreAnimationComplete. Without one that
    // callback never comes, so the button has to be shown here.
    if (mScoreBubble) {
        runAction(Sequence::create(DelayTime::create(kRewardDelay),
                                   CallFunc::create(this, callfunc_selector(QualificationDialog::animateScore)),
                                   nullptr));
    } else {
        animateShowContinue();
    }
    // The horn depends on the qualification alone, not on the score bubble. It shares the bubble's
    // delay, so the two start together when both are due.
    if (mAfterMatch && mQualified) {
        scheduleOnce([this](float) { playRewardSound(); }, "reward", kRewardDelay);
    }
    return true;
}

Sprite* QualificationDialog::createGroupA()
{
    return createGroup(0, "LOC_QUALIFICATION_GROUP_A");
}

Sprite* QualificationDialog::createGroupB()
{
    return createGroup(kSlotsPerGroup, "LOC_QUALIFICATION_GROUP_B");
}

// Stacks the rows downwards from the header and returns the last one, from which the callers
// measure the gap between the groups. Without a header or row picture it returns null, and rowLeft
// and rowRight then answer 0.
Sprite* QualificationDialog::createGroup(int firstSlot, const char* titleKey)
{
    const bool groupA = firstSlot == 0;
    Sprite* header = Sprite::create("header.png");
    if (!header) {
        logInfo(logTag(), "createGroup: no header picture");
        return nullptr;
    }
    // Group A hangs from the top-left corner, group B from the top-right one.
    header->setAnchorPoint(Vec2(groupA ? 0 : 1, 1));
    header->setPosition(groupA ? at(10, 475) : at(710, 475));
    header->setScale(mScale);
    addChild(header, kZText, groupA ? kTagHeaderA : kTagHeaderB);
    const Size headerSize = header->getContentSize();
    Label* title = createText(Localizer::instance()->get(titleKey), 30, palette::kInk);
    // Fits the title to half the header's width in every language: a header 300 wide and a text
    // 200 wide give 0.75. An empty text has no width and must not be divided by.
    if (title->getContentSize().width > 0) {
        title->setScale(headerSize.width * 0.5f / title->getContentSize().width);
    }
    title->setPosition(Vec2(headerSize.width * 0.5f, headerSize.height * 0.5f));
    header->addChild(title);

    // Taken only after the header has its anchor, position and scale, since the box reflects all
    // three.
    const Rect box = header->getBoundingBox();
    const float x = box.getMidX();
    float top = box.getMinY() - 5 * mScaleY;
    Sprite* row = nullptr;
    for (int slot = firstSlot; slot < firstSlot + kSlotsPerGroup; ++slot) {
        row = createTeam(prefs().roundRobinTeam[slot], prefs().roundRobinTeamScore[slot], x, top, slot);
        if (!row) {
            return nullptr;
        }
        // Rows hang from their top edge, so the next one starts 5 units below this one's bottom: a
        // top of 400 and a drawn height of 40 lead to 355 at a vertical scale of 1.
        top = row->getBoundingBox().getMinY() - 5 * mScaleY;
    }
    return row;
}

Sprite* QualificationDialog::createTeam(int team, int points, float x, float y, int slot)
{
    Sprite* row = Sprite::create(team == prefs().team1 ? "grid_red.png" : "grid_blue.png");
    if (!row) {
        logInfo(logTag(), "createTeam: no row picture");
        return nullptr;
    }
    row->setAnchorPoint(Vec2(0.5f, 1));
    row->setPosition(Vec2(x, y));
    row->setScale(mScale);
    addChild(row, kZPanel, kTagRow + slot);
    const Size size = row->getContentSize();

    if (Sprite* flag = createTeamFlag(team)) {
        // The flag is scaled before it is placed, because its x uses the scaled width. In a row 50
        // high the flag is 40 high; if that makes it 60 wide, its centre is at 5 + 30 = 35,
        // leaving a margin of 5.
        scaleToHeight(flag, size.height * 0.8f);
        flag->setPosition(Vec2(size.height * 0.1f + flag->getBoundingBox().size.width * 0.5f, size.height * 0.5f));
        row->addChild(flag, 1, kTagRowFlag);
    }
    // Added to the layer, not to the row, so it needs the screen scale itself and the row's middle
    // worked out in layer coordinates.
    Label* code = createCodeText(team, kRowFontSize);
    code->setScale(mScale * 0.8f);
    code->setPosition(Vec2(x, y - size.height * mScale * 0.5f));
    addChild(code, kZText, kTagCode + slot);

    if (mAfterMatch) {
        Label* score = createText(std::to_string(points), kRowFontSize);
        // Anchored at its right edge, so that points with one and two digits end at the same
        // place.
        score->setAnchorPoint(Vec2(1, 0.5f));
        scaleToHeight(score, size.height);
        score->setPosition(Vec2(size.width - 15, size.height * 0.5f));
        row->addChild(score, 1, kTagRowPoints);
    }
    return row;
}

void QualificationDialog::createMatchTeams()
{
    Sprite* panel = createMatchPanel(mAfterMatch);
    if (!panel) {
        logInfo(logTag(), "createMatchTeams: no panel picture");
        return;
    }
    panel->setScale(mScale);
    panel->setPosition(Vec2(360 * mScaleX, 1 * mScaleY + panel->getContentSize().height * mScale * 0.5f));
    addChild(panel, kZPanel, kTagMatchPanel);
}

const char* QualificationDialog::bubbleKey() const
{
    return !mAfterMatch ? "LOC_ONLY_8_BEST_TEAMS" : mQualified ? "LOC_TEAM_CONTINUE_PLAYOFF" : "LOC_TEAM_HAS_LOST";
}

const char* QualificationDialog::createBubblText() const
{
    return Localizer::instance()->get(bubbleKey());
}

float QualificationDialog::rowLeft(const Sprite* row) const
{
    return row ? row->getPositionX() - row->getContentSize().width * 0.5f * mScaleX : 0;
}

float QualificationDialog::rowRight(const Sprite* row) const
{
    return row ? row->getPositionX() + row->getContentSize().width * 0.5f * mScaleX : 0;
}

void QualificationDialog::createRewards()
{
    const int points = ScoreController::getUserScore();
    // Only a win with at least one point is rewarded. After a draw such as 3:3 mScoreBubble stays
    // null, which init takes as the sign to show the continue button at once.
    if (prefs().team1Goals <= prefs().team2Goals || points < 1) {
        return;
    }
    mScoreBubble = ScoreBubble::create(points);
    if (!mScoreBubble) {
        logInfo(logTag(), "createRewards: no score font");
        return;
    }
    mScoreBubble->setScale(mScale * 0.8f);
    // Dark, as the bubble's words, where white would vanish on the ice.
    mScoreBubble->setCascadeColorEnabled(true);
    mScoreBubble->setColor(palette::kBlue);
    mScoreBubble->setCallback(this, callfunc_selector(QualificationDialog::onScoreAnimationComplete));
    mScoreBubble->setVisible(false);
    mPointsLabel = createText(Localizer::instance()->getCounted("LOC_POINTS", points), 40, palette::kBlue);
    mPointsLabel->setScale(mScale * 0.6f);
    mPointsLabel->setVisible(false);

    // A word space keeps the count and its word apart.
    const float gap = wordSpace(mPointsLabel);
    const float labelWidth = mPointsLabel->getContentSize().width * mPointsLabel->getScale();
    // What the tables leave for the number beside its word. With 300 between the rows, a label of
    // 90, a gap of 10 and a horizontal scale of 1 it is 198, and a wider bubble is shrunk to
    // exactly that.
    const float room = rowLeft(mLastRowB) - rowRight(mLastRowA) - labelWidth - gap - 2 * mScaleX;
    const float bubbleWidth = mScoreBubble->getContentSize().width * mScoreBubble->getScale();
    if (bubbleWidth > room && mScoreBubble->getContentSize().width > 0) {
        mScoreBubble->setScale(room / mScoreBubble->getContentSize().width);
    }
    // Read again here, as the scale may just have been reduced.
    const Size bubble = mScoreBubble->getContentSize() * mScoreBubble->getScale();
    const float y = 64 * mScaleY + bubble.height * 0.5f;
    // Centres number, gap and word together on 360; x is where the number's right edge falls. For
    // widths of 100, 10 and 60 at scale 1 that is 375, so the group runs from 275 to 445.
    const float x = 360 * mScaleX + bubble.width * 0.5f - labelWidth * 0.5f - gap * 0.5f;
    mScoreBubble->setPosition(Vec2(x, y));
    mPointsLabel->setPosition(Vec2(x + labelWidth * 0.5f + gap, y));
    addChild(mScoreBubble, kZPanel, kTagScoreBubble);
    addChild(mPointsLabel, kZPanel, kTagPointsLabel);
}

void QualificationDialog::animateBubbleShow()
{
    if (mSpeechBubble) {
        mSpeechBubble->stopAllActions();
        mSpeechBubble->setScale(0);
        mSpeechBubble->setVisible(true);
        mSpeechBubble->runAction(EaseBackOut::create(ScaleTo::create(0.3f, mBubbleScale)));
    }
}

void QualificationDialog::animateBubbleHide()
{
    if (mSpeechBubble) {
        // Ends a show still in progress, which would otherwise go on setting the scale against the
        // shrinking.
        mSpeechBubble->stopAllActions();
        mSpeechBubble->runAction(EaseBackIn::create(ScaleTo::create(0.2f, 0)));
    }
}

void QualificationDialog::animateScore()
{
    if (!mScoreBubble) {
        return;
    }
    mScoreBubble->setVisible(true);
    mPointsLabel->setVisible(true);
    mScoreBubble->animate();
}

void QualificationDialog::onScoreAnimationComplete()
{
    animateShowContinue();
}

void QualificationDialog::playRewardSound()
{
    Soundmanager::sharedSoundmanager()->onHornSound();
}

// Input goes off first, so a second press cannot start another exit. The layer's actions are
// stopped before the new sequence runs, which also drops a count that has not started yet. The
// wait of 0.3 seconds outlasts the bubble's 0.2-second shrink.
void QualificationDialog::leave(SEL_CallFunc then)
{
    setKeypadEnabled(false);
    if (mContinueButton) {
        mContinueButton->setEnabled(false);
    }
    stopAllActions();
    runAction(Sequence::create(CallFunc::create(this, callfunc_selector(QualificationDialog::animateHideContinue)),
                               CallFunc::create(this, callfunc_selector(QualificationDialog::animateBubbleHide)),
                               DelayTime::create(0.3f), CallFunc::create(this, then), nullptr));
}

void QualificationDialog::onContinuePressed(Ref* sender)
{
    leave(callfunc_selector(QualificationDialog::goToNextScene));
}

void QualificationDialog::keyBackClicked()
{
    Soundmanager::sharedSoundmanager()->onClickSound();
    leave(callfunc_selector(QualificationDialog::goToBackScene));
}

void QualificationDialog::goToNextScene()
{
    if (!mAfterMatch) {
        goTo(BeforeMatch::scene(true), "BeforeMatch::scene(true)");
        return;
    }
    // The opponent is looked up last, after the play-off grid has been made and the round updated,
    // and all of it precedes the bracket screen, which shows the stored state.
    if (mQualified) {
        PlayOffGrid::createPlayOffGrid();
        GameEngine::getInstance()->updateChampRound();
        PlayOffGrid::findOpponentInPlayOffGrid();
        goTo(PreMatchGrid::scene(false), "PreMatchGrid::scene(false)");
        return;
    }
    // Out of the championship.
    goTo(MenuHead::scene(), "MenuHead::scene()");
}

// Only before the match does back return to the menu. Afterwards it takes the same way as
// continue, so the play-off is set up on either path.
void QualificationDialog::goToBackScene()
{
    Soundmanager::sharedSoundmanager()->onClickSound();
    if (!mAfterMatch) {
        goTo(MenuChampionship::scene(), "MenuChampionship::scene()");
        return;
    }
    goToNextScene();
}
