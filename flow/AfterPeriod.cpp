/*
 * Builds the score table shown between periods and decides what follows it. init() creates the
 * labels with placeholder texts, then updateUI() fills them from the saved preferences and starts
 * a one-second sequence that may offer a stick and then shows the arrow. The indicators and the
 * reminder open the shop through the same openShop(), which works on the shared overlay. The arrow
 * and the back key meet in onContinuePressed(), where mLeaving admits one press; after a last
 * spin, goToNextScene() picks the scene from the score, the period and the round.
 */
#include "flow/AfterPeriod.h"

#include "championship/PreMatchGrid.h"
#include "championship/QualificationDialog.h"
#include "core/ChampRound.h"
#include "core/GameEngine.h"
#include "flow/ChallengeResult.h"
#include "core/Preferences.h"
#include "core/SceneId.h"
#include "flow/AfterMatch.h"
#include "flow/FlowHud.h"
#include "flow/FlowShop.h"
#include "flow/Spinner.h"
#include "match/BaseGame.h"
#include "core/text/Localizer.h"
#include "core/text/LocalizedNames.h"
#include "stage/action/Actions.h"
#include "stage/core/Director.h"
#include "stage/scene/Label.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "ui/ContinueButton.h"
#include "ui/Fonts.h"
#include "ui/HintBox.h"
#include "ui/IndicatorCoins.h"
#include "ui/IndicatorPads.h"
#include "ui/IndicatorStick.h"
#include "ui/IndicatorVideo.h"
#include "ui/Initialised.h"
#include "ui/LayoutFrame.h"
#include "ui/Palette.h"
#include "ui/Picture.h"
#include "ui/ScreenBackground.h"
#include "ui/ScreenOverlay.h"
#include "ui/ScreenScene.h"
#include "ui/Shop.h"
#include "platform/sound/Soundmanager.h"
#include "ui/TeamFlags.h"

#include <algorithm>
#include <cstring>
#include <string>

using namespace stage;

namespace {

constexpr int kZBackground = 1;
constexpr int kZBoard = 2;
constexpr int kZTexts = 3;
constexpr int kZOverlay = 4;
constexpr int kZHud = 5;

// The table's columns: periods 1, 2, 3, overtime, total.
constexpr float kCellX[5] = {390, 450, 510, 570, 630};
// The width of a column of the table, in design units: a head wider than it is narrowed.
constexpr float kColumnWidth = 56;
// Heights of the two rows of cells. The team names in createScoreboard() carry their own heights,
// 167 and 108, so moving a row means changing both places.
constexpr float kUserRowY = 167;
constexpr float kOpponentRowY = 107;
// A team's name is centred over the left part of the table and must end before the first
// column: 360 design units wide at most, from the shade's left edge.
constexpr float kNameRoom = 290;
constexpr float kStickHintSeconds = 3;

Preferences& prefs()
{
    return *Preferences::sharedPreferences();
}

std::string number(int value)
{
    return std::to_string(value);
}

/// Whether the stick reminder is due in this state of the match (without looking at the
/// equipment or whether it was shown), and with which text.
const char* stickHintKey(int periods, int user, int opponent, int round)
{
    const bool level = user == opponent;
    if (round == kChampRoundFinal || round == kChampRoundBronze) {
        // A medal game: remind unless the user leads by two.
        if ((periods >= 3 && level) || (periods <= 2 && user - opponent < 2)) {
            return "LOC_HINT_BUY_STICK_MEDAL_GAME";
        }
        return nullptr;
    }
    // Outside the medal games a lead of one is enough to stay silent: after two periods 2:2 or 1:2
    // reminds, 2:1 does not.
    if ((periods <= 2 && opponent >= user) || (periods >= 3 && level)) {
        return "LOC_HINT_BUY_STICK_AND_WIN";
    }
    return nullptr;
}

} // namespace

Scene* AfterPeriod::scene()
{
    return screenScene(AfterPeriod::create(), kSceneIdAfterPeriod);
}

AfterPeriod* AfterPeriod::create()
{
    return initialised(new AfterPeriod(), [](AfterPeriod* layer) { return layer->init(); });
}

bool AfterPeriod::init()
{
    if (!Layer::init()) {
        return false;
    }
    const Vec2 f = screenFactors();
    mScaleX = f.x;
    mScaleY = f.y;
    mScale = std::min(f.x, f.y);

    createHud();
    createScoreboard();

    mContinueButton = addContinueButton(this, menu_selector(AfterPeriod::onContinuePressed), kZHud, kTagContinue);
    mSpinner = addSpinner(this, kZHud, mContinueButton);
    if (mSpinner) {
        mSpinner->setTag(kTagSpinner);
        mSpinner->setVisible(false);
    }
    // Has to come after everything above: it writes into the labels of the scoreboard and uses the
    // overlay, the arrow and the spinner.
    updateUI();
    // The back key works from the start, even during the second in which the arrow is still
    // hidden.
    setKeypadEnabled(true);
    return true;
}

void AfterPeriod::createHud()
{
    mCoinsIndicator = IndicatorCoins::create(this, false, menu_selector(AfterPeriod::onCoinsIndicatorPressed));
    mStickIndicator = IndicatorStick::create(this, menu_selector(AfterPeriod::onStickIndicatorPressed));
    mPadsIndicator = IndicatorPads::create(this, menu_selector(AfterPeriod::onPadsIndicatorPressed));
    const float padsRight = addIndicatorRow(this, {mCoinsIndicator, mStickIndicator, mPadsIndicator}, kZHud, kTagCoins);
    mVideoIndicator = IndicatorVideo::create(this, menu_selector(AfterPeriod::onVideoIndicatorPressed));
    if (mVideoIndicator) {
        mVideoIndicator->setOriginalScale(mScale);
        // Hangs the indicator from y 480: at factors of 1 a picture 60 high has its centre at 450
        // and its top at 480.
        mVideoIndicator->setPosition(
            Vec2(360 * mScaleX, 480 * mScaleY - mVideoIndicator->getContentSize().height * 0.5f * mScale));
        addChild(mVideoIndicator, kZHud, kTagVideo);
    }

    mHintBox = addHintBox(this, padsRight + mScaleX, 405 * mScaleY, kZHud, kTagHintBox);
    // The hint box is handed to the shop, so it has to be made first.
    mShop = addShop(this, mHintBox, callfunc_selector(AfterPeriod::onShopClosePressed), kZHud, kTagShop);
    mOverlay = addScreenOverlay(this, kZOverlay, kTagOverlay);
}

// The position is given in design units and scaled here, but the two scales are used as they are;
// callers multiply them by the screen factors themselves.
Label* AfterPeriod::addText(const std::string& text, float x, float y, float scaleX, float scaleY, int tag)
{
    Label* label = Label::create(text, kSystemFont, 40);
    label->setPosition(Vec2(x * mScaleX, y * mScaleY));
    label->setScale(scaleX, scaleY);
    addChild(label, kZTexts, tag);
    return label;
}

void AfterPeriod::createScoreboard()
{
    const float sx = mScaleX;
    const float sy = mScaleY;
    const float s = mScale;
    const Preferences& p = prefs();
    addScreenBackground(this, kZBackground);
    if (Sprite* band = addPicture(this, "redblue.png", kZBoard)) {
        band->setAnchorPoint(Vec2(0, 0.5f));
        band->setPosition(Vec2(0, 370 * sy));
        band->setScale(sx, sy);
    }
    if (Sprite* flag = createBigFlag(p.team1)) {
        flag->setPosition(Vec2(72 * sx + flag->getContentSize().width * 0.5f, 370 * sy));
        flag->setScale(s);
        addChild(flag, kZBoard, kTagUserFlag);
    }
    if (Sprite* flag = createBigFlag(p.team2)) {
        flag->setPosition(Vec2(648 * sx - flag->getContentSize().width * 0.5f, 370 * sy));
        flag->setScale(s);
        addChild(flag, kZBoard, kTagOpponentFlag);
    }
    // The zeros are placeholders. The label is kept in a member because updateUI() replaces its
    // text with the saved total.
    mScoreLabel1 = addText("00", 290, 370, 1.5f * sx, 1.5f * sy, kTagUserTotal);
    mScoreLabel2 = addText("00", 430, 370, 1.5f * sx, 1.5f * sy, kTagOpponentTotal);

    float shadeLeft = 60;
    float shadeWidth = 0;
    if (Sprite* shade = addPicture(this, "gradientDarkAll(1).png", kZBoard)) {
        shade->setAnchorPoint(Vec2(0, 1));
        shade->setPosition(Vec2(shadeLeft * sx, 255 * sy));
        shade->setScale(sx, sy);
        shadeWidth = shade->getContentSize().width;
    }
    // A quarter of the shade's width from its left edge, in design units. A shade 600 wide gives
    // 60 + 150 = 210; without the picture the width stays 0 and the names are centred at 60.
    const float nameX = shadeLeft + 0.25f * shadeWidth;
    const struct {
        int team;
        float y;
        int tag;
    } names[] = {{p.team1, 167, kTagUserName}, {p.team2, 108, kTagOpponentName}};
    for (const auto& name : names) {
        Label* label = addText(getTeamNameLong(name.team), nameX, name.y, 1, 1, name.tag);
        // Long names shrink to end before the first column.
        const float scale = fitScale(label->getContentSize(), Size(kNameRoom * sx, label->getContentSize().height * s),
                                     1, 0.9f * s);
        label->setScale(scale);
    }
    addText(playedMatchName(), 360, 290, 0.85f * s, 0.85f * s, kTagRoundName);

    // The overtime and the total in the language of the screen, as the match's scoreboard
    // names the overtime.
    const struct {
        const char* text;
        float x;
    } heads[] = {{"1", 390},
                 {"2", 450},
                 {"3", 510},
                 {Localizer::instance()->get("LOC_SCOREBOARD_PERIOD_4TH"), 571},
                 {Localizer::instance()->get("LOC_TABLE_TOTAL"), 630}};
    for (const auto& head : heads) {
        Label* label = addText(head.text, head.x, 220, 0.9f * sx, 0.9f * sy, 0);
        label->setColor(palette::kInk);
        // A longer word is narrowed to its column.
        const float width = label->getContentSize().width * label->getScaleX();
        if (width > kColumnWidth * sx) {
            // Only the width is changed, so the heads keep one height. At a factor of 1 a word 100
            // wide is drawn 90 wide at scale 0.9; 0.9 * 56 / 90 = 0.56 brings it to 56.
            label->setScaleX(label->getScaleX() * kColumnWidth * sx / width);
        }
    }
    // Cells 0 to 3 are the three periods and the overtime, cell 4 is the total; updateUI() relies
    // on this order.
    for (int cell = 0; cell < 5; ++cell) {
        mPeriodLabels1[cell] = addText("-", kCellX[cell], kUserRowY, 0.9f * sx, 0.9f * sy, kTagUserCells + cell);
        // The opponent's second period cell is drawn at full size.
        const float scale = cell == 1 ? 1.0f : 0.9f;
        mPeriodLabels2[cell] =
            addText("-", kCellX[cell], kOpponentRowY, scale * sx, scale * sy, kTagOpponentCells + cell);
    }
}

void AfterPeriod::updateUI()
{
    const Preferences& p = prefs();
    for (int period = 0; period < 4; ++period) {
        // Tells a period without goals from one not yet played. With periodNum 2 the first two
        // columns show numbers, a 0 included, and the third and the overtime show a dash.
        const bool played = p.periodNum >= period + 1;
        mPeriodLabels1[period]->setString(played ? number(p.team1GoalsInPeriod[period]) : "-");
        mPeriodLabels2[period]->setString(played ? number(p.team2GoalsInPeriod[period]) : "-");
    }
    mPeriodLabels1[4]->setString(number(p.team1Goals));
    mPeriodLabels2[4]->setString(number(p.team2Goals));
    mScoreLabel1->setString(number(p.team1Goals));
    mScoreLabel2->setString(number(p.team2Goals));

    if (mOverlay) {
        mOverlay->setVisible(false);
    }
    if (mContinueButton) {
        mContinueButton->setVisible(false);
    }
    // No callback is passed, so the end of this spin leads nowhere; the sequence below brings the
    // arrow after 0.5 + 0.5 seconds.
    spinOnce(mSpinner, this, nullptr);
    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create(this, callfunc_selector(AfterPeriod::checkStick)),
                               DelayTime::create(0.5f),
                               CallFunc::create(this, callfunc_selector(AfterPeriod::showContinueIcon)), nullptr));
}

void AfterPeriod::checkStick()
{
    Preferences& p = prefs();
    // No reminder if one was already recorded in iaphint or if the user owns at least one stick.
    if (p.iaphint != 0 || GameEngine::getInstance()->getStick() >= 1) {
        return;
    }
    const char* key = stickHintKey(p.periodNum, p.team1Goals, p.team2Goals, p.champRound);
    if (!key || !mHintBox) {
        return;
    }
    const char* text = Localizer::instance()->get(key);
    // An empty text, or the key itself coming back, means there is nothing readable to show, so
    // the reminder is skipped without being marked as shown.
    if (!*text || std::strcmp(text, key) == 0) {
        return;
    }
    mHintBox->setText(text);
    mHintBox->animateShow(kStickHintSeconds);
    openShop(kShopPageStick);
    Soundmanager::sharedSoundmanager()->onHintSound();
    // Set only once the hint is really on screen; the early returns above leave it alone, so the
    // reminder can still come after a later period.
    p.iaphint = 1;
}

void AfterPeriod::openShopFromIndicator(int page, bool click)
{
    // The video indicator passes false, so no click is played here for it; the other three pass
    // true.
    if (click) {
        Soundmanager::sharedSoundmanager()->onClickSound();
    }
    openShop(page);
}

void AfterPeriod::onCoinsIndicatorPressed(Ref*)
{
    openShopFromIndicator(kShopPageCoins, true);
}

void AfterPeriod::onVideoIndicatorPressed(Ref*)
{
    openShopFromIndicator(kShopPageVideo, false);
}

void AfterPeriod::onStickIndicatorPressed(Ref*)
{
    openShopFromIndicator(kShopPageStick, true);
}

void AfterPeriod::onPadsIndicatorPressed(Ref*)
{
    openShopFromIndicator(kShopPagePads, true);
}

void AfterPeriod::openShop(int page)
{
    openShopPage(mShop, mOverlay, page);
}

void AfterPeriod::closeShop()
{
    // Lets onContinuePressed() call this without knowing whether the shop is open. A hint is taken
    // down here only together with an open shop, as the reminder shows the two together.
    if (!isShopOpen(mShop)) {
        return;
    }
    if (HintBox::isAnimating() && mHintBox) {
        mHintBox->animateHide();
    }
    closeOpenShop(mShop, mOverlay);
}

void AfterPeriod::onShopClosePressed()
{
    closeShop();
}

void AfterPeriod::showContinueIcon()
{
    stopSpinner(mSpinner);
    // The spinner stops in any case, but once the screen is being left the arrow stays hidden.
    if (mContinueButton && !mLeaving) {
        mContinueButton->setVisible(true);
    }
}

void AfterPeriod::onContinuePressed(Ref*)
{
    // The back key, the arrow, or both: the screen is left once.
    if (mLeaving) {
        return;
    }
    mLeaving = true;
    // The reminder's sequence must not bring the arrow back.
    stopAllActions();
    // The shop and its overlay are put away before the last spin, which takes the arrow's place
    // until the scene changes.
    closeShop();
    if (mContinueButton) {
        mContinueButton->setVisible(false);
    }
    continueToGame();
}

void AfterPeriod::keyBackClicked()
{
    // Tested here as well as in onContinuePressed(), so that a second press makes no click sound.
    if (mLeaving) {
        return;
    }
    Soundmanager::sharedSoundmanager()->onClickSound();
    onContinuePressed(this);
}

void AfterPeriod::continueToGame()
{
    // Here the spin does carry a callback: goToNextScene() is handed over to it rather than called
    // directly.
    spinOnce(mSpinner, this, callfunc_selector(AfterPeriod::goToNextScene));
}

AfterPeriod::NextScene AfterPeriod::nextScene()
{
    const Preferences& p = prefs();
    // Comes before the other tests because an unfinished match goes on whatever its kind. After
    // two periods even 5:0 leads back to the game, and 2:2 after the third leads to overtime; a
    // score still level after that returns here again.
    if (p.periodNum < 3 || p.team1Goals == p.team2Goals) {
        return kNextMatch;
    }
    // Must come before the switch, or a finished challenge would be sent on by whatever
    // championship round is saved.
    if (GameEngine::getInstance()->isPlayingChallenge()) {
        return kNextChallenge;
    }
    switch (p.champRound) {
    case kChampRoundQualification:
        return kNextQualification;
    // The medal games skip AfterMatch here and go to the grid first; the rounds in the default go
    // to AfterMatch directly.
    case kChampRoundFinal:
    case kChampRoundBronze:
        return kNextPreMatchGrid;
    default:
        return kNextAfterMatch;
    }
}

void AfterPeriod::goToNextScene()
{
    // The cases cover the five values nextScene() returns. A new destination needs a case here
    // too, or `next` stays null when it reaches replaceScene().
    Scene* next = nullptr;
    switch (nextScene()) {
    case kNextMatch:
        next = BaseGame::scene();
        break;
    case kNextQualification:
        next = QualificationDialog::scene(true);
        break;
    case kNextPreMatchGrid:
        next = PreMatchGrid::scene(true);
        break;
    case kNextAfterMatch:
        next = AfterMatch::scene();
        break;
    case kNextChallenge:
        next = ChallengeResult::scene();
        break;
    }
    Director::getInstance()->replaceScene(next);
}
