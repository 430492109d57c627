/*
 * Shows a finished daily challenge in two panels, the match statistics beside the player's
 * standing, and then returns to the main menu. init() builds the standing panel with empty lines,
 * and updateStanding() fills them from standingLines(), which turns the engine's post state and
 * standing into one text per line. While the standing is pending a scheduled check polls the
 * engine, and updateStanding() runs again when the request is over. The arrow and the back key
 * share mLeaving, so one exit is started.
 */
#include "flow/ChallengeResult.h"

#include "core/GameEngine.h"
#include "core/Preferences.h"
#include "core/SceneId.h"
#include "core/Statistics.h"
#include "core/Teams.h"
#include "core/text/Localizer.h"
#include "flow/PanelRules.h"
#include "flow/AfterMatch.h"
#include "flow/FlowHud.h"
#include "flow/FlowShop.h"
#include "flow/Spinner.h"
#include "menus/MenuHead.h"
#include "platform/sound/Soundmanager.h"
#include "stage/action/Actions.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/scene/Label.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "ui/ContinueButton.h"
#include "ui/CountText.h"
#include "ui/Fonts.h"
#include "ui/HintBox.h"
#include "ui/IndicatorCoins.h"
#include "ui/IndicatorPads.h"
#include "ui/IndicatorStick.h"
#include "ui/Initialised.h"
#include "ui/LayoutFrame.h"
#include "ui/Palette.h"
#include "ui/ScreenBackground.h"
#include "ui/ScreenScene.h"

#include <algorithm>

using namespace stage;

namespace {

constexpr const char* kTag = "ChallengeResult";
constexpr int kZBackground = 1;
constexpr int kZPanel = 2;
constexpr int kZButton = 3;
constexpr int kZHint = 5;
// The two panels side by side, each a little smaller than the after-match screen's one.
constexpr float kPanelScale = 0.78f;
constexpr std::size_t kLineLimit = 255;
constexpr Color3B kUserText{182, 67, 45};

/// How each line of the standing panel is drawn: its scale at most, and its colour.
struct LineStyle {
    float scale;
    Color3B colour;
};
// Indexed like the lines themselves. If kLineCount grows without a new entry here, the added line
// gets a scale of 0.
constexpr LineStyle kLineStyles[ChallengeResult::kLineCount] = {
    {0.75f, kUserText}, {0.6f, palette::kInk}, {0.6f, palette::kInk}, {0.5f, palette::kRed}};

const char* text(const char* key)
{
    return Localizer::instance()->get(key);
}

/// "Daily challenge: FIN 4 - 2 GER".
std::string resultLine()
{
    const Preferences& p = *Preferences::sharedPreferences();
    return std::string(text("LOC_CHALLENGE")) + ": " + getTeamCode(p.team1) + " " + std::to_string(p.team1Goals) +
           " - " + std::to_string(p.team2Goals) + " " + getTeamCode(p.team2);
}

/// Why a played challenge has no standing to show.
const char* noStandingKey(GameEngine::ChallengePost post)
{
    using Post = GameEngine::ChallengePost;
    switch (post) {
    case Post::kRepeat:
        return "LOC_CHALLENGE_REPEAT";
    case Post::kNoName:
        return "LOC_CHALLENGE_NONAME";
    case Post::kAssisted:
        return "LOC_CHALLENGE_ASSISTED";
    // Also the answer for a posted result whose request has ended without a standing.
    default:
        return "LOC_CHALLENGE_OFFLINE";
    }
}

} // namespace

Scene* ChallengeResult::scene()
{
    return screenScene(ChallengeResult::create(), kSceneIdChallengeResult);
}

ChallengeResult* ChallengeResult::create()
{
    return initialised(new ChallengeResult(), [](ChallengeResult* layer) { return layer->init(); });
}

bool ChallengeResult::init()
{
    if (!Layer::init()) {
        return false;
    }
    const Vec2 f = screenFactors();
    mScaleX = f.x;
    mScaleY = f.y;
    mScale = std::min(f.x, f.y);
    addScreenBackground(this, kZBackground);
    mContinueButton = addContinueButton(this, menu_selector(ChallengeResult::onContinuePressed), kZButton, kTagContinue);
    mSpinner = addSpinner(this, kZButton, mContinueButton);
    if (mSpinner) {
        mSpinner->setTag(kTagSpinner);
        mSpinner->setVisible(false);
    }
    // Shown only: the coins a goal earned, the equipment it spent.
    const float padsRight = addIndicatorRow(this,
                                            {IndicatorCoins::create(nullptr, false, nullptr),
                                             IndicatorStick::create(nullptr, nullptr), IndicatorPads::create(nullptr, nullptr)},
                                            kZPanel, kTagCoins);

    Node* statistics = AfterMatch::buildGameStats();
    mStandingPanel = buildStandingPanel();
    // Both are used below without a check, so a missing one ends the set-up here.
    if (!statistics || !mStandingPanel) {
        logInfo(kTag, "init: a picture of the screen is missing");
        return false;
    }
    const float scale = kPanelScale * mScale;
    // The left panel's half width places both, one on each side of the screen's middle with 10
    // design units between them. For a width of 400 and factors of 1 it is 400 * 0.78 / 2 = 156,
    // and the centres lie at 199 and 521.
    const float halfWidth = statistics->getContentSize().width * scale * 0.5f;
    const float y = statistics->getContentSize().height * scale * 0.5f + 75 * mScaleY;
    statistics->setScale(scale);
    statistics->setPosition(Vec2(360 * mScaleX - halfWidth - 5 * mScaleX, y));
    addChild(statistics, kZPanel, kTagStatistics);
    mStandingPanel->setScale(scale);
    mStandingPanel->setPosition(Vec2(360 * mScaleX + halfWidth + 5 * mScaleX, y));
    addChild(mStandingPanel, kZPanel, kTagStanding);
    // setLine() reads mStandingPanel without a check, so the panel has to be stored before this
    // call.
    updateStanding();

    mHintBox = addHintBox(this, padsRight + mScaleX, 380 * mScaleY, kZHint, kTagHintBox);
    if (mHintBox) {
        mHintBox->setText(resultLine().c_str());
        mHintBox->animateShow(0);
    }
    if (Statistics::sharedStatistics()->userWon()) {
        Soundmanager::sharedSoundmanager()->onHornSound();
    }
    // The arrow and the back key become available together, half a second after the screen is
    // built.
    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] {
                                   if (mContinueButton && !mLeaving) {
                                       mContinueButton->setVisible(true);
                                   }
                                   setKeypadEnabled(true);
                               }),
                               nullptr));
    return true;
}

Node* ChallengeResult::buildStandingPanel()
{
    Sprite* panel = Sprite::create("staticsbackround.png");
    if (!panel) {
        return nullptr;
    }
    const Size size = panel->getContentSize();
    Label* title = Label::create(text("LOC_CHALLENGE"), kSystemFont, 40);
    title->setColor(palette::kInk);
    // At most 0.7, and less for a long translation: on a panel 400 wide the room is 360, so a
    // title 600 wide needs 0.6.
    title->setScale(fitWidth(title->getContentSize().width, 0.9f * size.width, 0.7f));
    const float titleY = size.height - halfHeight(title) - 10;
    title->setPosition(Vec2(size.width / 2, titleY));
    panel->addChild(title, 1, kTagTitle);

    const RuledRoom room = addPanelRules(panel, titleY - halfHeight(title) - 7);
    const float upperBottom = room.top;
    const float lowerTop = room.bottom;
    // The lines share the room between the rules evenly.
    const float pitch = (upperBottom - lowerTop) / kLineCount;
    for (int index = 0; index < kLineCount; ++index) {
        // Empty for now; setLine() finds the label again by its tag and gives it text and scale.
        Label* line = Label::create("", kSystemFont, 40);
        line->setColor(kLineStyles[index].colour);
        // The half step centres each line in its share: with room from 200 down to 40 the pitch is
        // 40 and the lines stand at 180, 140, 100 and 60.
        line->setPosition(Vec2(size.width / 2, upperBottom - pitch * (float(index) + 0.5f)));
        panel->addChild(line, 1, kTagLines + index);
    }
    return panel;
}

std::array<std::string, ChallengeResult::kLineCount> ChallengeResult::standingLines()
{
    using Post = GameEngine::ChallengePost;
    const GameEngine* engine = GameEngine::getInstance();
    const Post post = engine->getChallengePost();
    std::array<std::string, kLineCount> lines;
    const ChallengeStandingData* standing = engine->getChallengeStanding();
    if (!standing) {
        // Waiting applies to a result that was posted and is still pending. Otherwise the reason
        // comes from the post state. The other lines stay empty either way, which clears older
        // text when they are written.
        const bool waiting = post == Post::kPosted && engine->isChallengeStandingPending();
        lines[0] = text(waiting ? "LOC_CHALLENGE_WAIT" : noStandingKey(post));
        return lines;
    }
    // With one player at most there is nobody to be compared with, so the number in better is not
    // used.
    lines[0] = standing->players <= 1 ? text("LOC_CHALLENGE_FIRST")
                                      : formatCount(text("LOC_CHALLENGE_BETTER"), standing->better, kLineLimit);
    lines[1] = formatCount(Localizer::instance()->getCounted("LOC_CHALLENGE_PLAYERS", standing->players),
                           standing->players, kLineLimit);
    if (!standing->bestName.empty()) {
        lines[2] = std::string(text("LOC_CHALLENGE_BEST")) + ": " + standing->bestName + " " +
                   std::to_string(standing->bestGoals) + " - " + std::to_string(standing->bestAgainst);
    }
    // The service keeps the day's first result; this one is shown against it, not counted.
    if (post == Post::kRepeat || !standing->counted) {
        lines[3] = text("LOC_CHALLENGE_REPEAT");
    }
    return lines;
}

void ChallengeResult::setLine(int index, const std::string& line)
{
    auto* label = static_cast<Label*>(mStandingPanel->getChildByTag(kTagLines + index));
    if (!label) {
        return;
    }
    label->setString(line);
    // Measured after setString(), since the new text has its own width. The scale is worked out
    // afresh on each call, so a short text after a long one is not left at the smaller scale.
    const float room = 0.9f * mStandingPanel->getContentSize().width;
    label->setScale(fitWidth(label->getContentSize().width, room, kLineStyles[index].scale));
}

void ChallengeResult::updateStanding()
{
    const std::array<std::string, kLineCount> lines = standingLines();
    for (int index = 0; index < kLineCount; ++index) {
        setLine(index, lines[std::size_t(index)]);
    }
    const GameEngine* engine = GameEngine::getInstance();
    // A standing already at hand is shown at once, even with a request still pending.
    const bool waiting = !engine->getChallengeStanding() && engine->isChallengeStandingPending();
    if (waiting) {
        // Called again while still waiting, this keeps the running poll instead of scheduling a
        // second one.
        if (!isScheduled(schedule_selector(ChallengeResult::checkStanding))) {
            schedule(schedule_selector(ChallengeResult::checkStanding), kPollSeconds);
        }
        spinForever(mSpinner);
        return;
    }
    unschedule(schedule_selector(ChallengeResult::checkStanding));
    stopSpinner(mSpinner);
    logInfo(kTag, "standing shown: %s | %s | %s | %s", lines[0].c_str(), lines[1].c_str(), lines[2].c_str(),
            lines[3].c_str());
}

void ChallengeResult::checkStanding(float)
{
    // Asks about the request, not the standing: one that ends without a result also stops the
    // wait, and standingLines() then gives the reason in place of the waiting text.
    if (!GameEngine::getInstance()->isChallengeStandingPending()) {
        updateStanding();
    }
}

void ChallengeResult::onContinuePressed(Ref*)
{
    // The back key, the arrow, or both: the screen is left once.
    if (mLeaving) {
        return;
    }
    mLeaving = true;
    // Drops the opening delay if it is still running. It has to stand before the runAction() calls
    // below, or it would cancel the step that leaves the screen.
    stopAllActions();
    if (mContinueButton) {
        mContinueButton->runAction(EaseBackIn::create(ScaleTo::create(0.25f, 0)));
    }
    if (mHintBox) {
        mHintBox->animateHide();
    }
    runAction(Sequence::create(DelayTime::create(0.5f),
                               CallFunc::create(this, callfunc_selector(ChallengeResult::goToMainMenu)), nullptr));
}

void ChallengeResult::keyBackClicked()
{
    // Checked here as well, so a press during the exit makes no click sound.
    if (mLeaving) {
        return;
    }
    Soundmanager::sharedSoundmanager()->onClickSound();
    onContinuePressed(this);
}

void ChallengeResult::goToMainMenu()
{
    // Comes first, so the menu scene is built with the challenge already ended in the engine.
    GameEngine::getInstance()->endChallengeMatch();
    Director::getInstance()->replaceScene(MenuHead::scene());
}
