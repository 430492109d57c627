/*
 * Builds the layer shown after a match and plays it as timed steps. init() places the card, the
 * shot map and the rewards hidden, then one sequence pops in the hint, the card and the cup. If
 * there is a score bubble, the buttons wait until it reports that its animation is over; otherwise
 * the sequence shows them itself. Both ways of leaving meet in onContinuePressed(), where mLeaving
 * lets only the first through; it stops the opening and runs the closing steps, the last of which
 * replaces the scene. The result and the round are read again at that point, not carried over from
 * init().
 */
#include "flow/AfterMatch.h"

#include "championship/PreMatchGrid.h"
#include "core/ChampRound.h"
#include "core/GameEngine.h"
#include "core/PlayOffGrid.h"
#include "core/Preferences.h"
#include "core/SceneId.h"
#include "core/ScoreController.h"
#include "core/Statistics.h"
#include "core/Teams.h"
#include "economy/RewardedVideoMgr.h"
#include "flow/PanelRules.h"
#include "flow/DoubleRewards.h"
#include "flow/ShotMap.h"
#include "flow/TitleCelebration.h"
#include "core/text/LocalizedNames.h"
#include "core/text/Localizer.h"
#include "flow/FlowHud.h"
#include "flow/FlowShop.h"
#include "menus/MenuHead.h"
#include "stage/action/Actions.h"
#include "stage/core/Director.h"
#include "stage/scene/Label.h"
#include "stage/scene/LabelBMFont.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "ui/ButtonItem.h"
#include "ui/ContinueButton.h"
#include "ui/FireWorkParticles.h"
#include "ui/Fonts.h"
#include "ui/HintBox.h"
#include "ui/IndicatorCoins.h"
#include "ui/IndicatorPads.h"
#include "ui/IndicatorStick.h"
#include "ui/Initialised.h"
#include "ui/LayoutFrame.h"
#include "ui/Palette.h"
#include "ui/ScoreBubble.h"
#include "platform/sound/Soundmanager.h"
#include "ui/ScreenBackground.h"
#include "ui/ScreenScene.h"

#include <algorithm>
#include <vector>

using namespace stage;

namespace {

constexpr int kZBackground = 1;
constexpr int kZPanel = 2;
constexpr int kZButton = 3;
constexpr int kZHint = 5;
constexpr int kZCelebration = 6;
constexpr float kStepSeconds = 0.25f;
// Counted in bytes, not letters: in UTF-8 a Cyrillic letter takes two, so such a text holds about
// 127 letters.
constexpr size_t kHintLimit = 255;
// The round shot map button, as the screens show their round buttons.
constexpr float kShotMapButtonScale = 0.4f;

constexpr Color3B kUserText{182, 67, 45};
constexpr Color3B kGold{255, 215, 0};
constexpr Color3B kSilver{192, 192, 192};
constexpr Color3B kBronze{204, 153, 102};

Preferences& prefs()
{
    return *Preferences::sharedPreferences();
}

/// `format` with its one "%s" replaced by `name` and "%%" read as "%"; every other character,
/// other conversions too, is shown as it stands.
std::string formatWithName(const char* format, const char* name)
{
    // The text is copied by hand rather than given to a printf call, so a stray conversion in a
    // translation cannot read an argument that was never passed. "%s wins 100%%" with "Canada"
    // gives "Canada wins 100%"; a second "%s" stays as written because `named` is already set.
    std::string text;
    bool named = false;
    for (const char* c = format; *c; ++c) {
        if (c[0] == '%' && c[1] == '%') {
            text += '%';
            ++c;
        } else if (c[0] == '%' && c[1] == 's' && !named) {
            text += name;
            named = true;
            ++c;
        } else {
            text += *c;
        }
    }
    return text;
}

/// `text` cut to at most `limit` bytes, never inside a character.
std::string cutText(std::string text, size_t limit)
{
    if (text.size() <= limit) {
        return text;
    }
    // text[end] is the first byte to be dropped. If it is a UTF-8 continuation byte (10xxxxxx),
    // the cut would split a letter, so the end moves back to that letter's first byte. With a
    // limit of 255 and a two-byte letter in bytes 254 and 255, the end becomes 254 and the whole
    // letter goes.
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    text.resize(end);
    return text;
}

/// A lost match is offered again when a video is ready to pay for it.
bool replayOffered()
{
    // The result is tested first, so after a win the video service is not asked at all.
    return !Statistics::sharedStatistics()->userWon() && RewardedVideoMgr::instance()->canShowAds();
}

std::string number(int value)
{
    return std::to_string(value);
}

// The width in the parent's units: only the node's own scale is counted, so for parts of the
// statistics panel this is a width inside the unscaled panel.
float scaledWidth(const Node* node)
{
    return node->getContentSize().width * node->getScaleX();
}

Label* statsLabel(const std::string& text, const Color3B& colour, float scale)
{
    Label* label = Label::create(text, kSystemFont, 40);
    label->setColor(colour);
    label->setScale(scale);
    return label;
}

// Can return null, which is passed on; callers test it and leave that cell of the table empty.
LabelBMFont* statsValue(const std::string& text, const Color3B& colour, float scale)
{
    LabelBMFont* value = LabelBMFont::create(text, kTableDigitsFont);
    if (value) {
        value->setColor(colour);
        value->setScale(scale);
    }
    return value;
}

} // namespace

Scene* AfterMatch::scene()
{
    return scene(replayOffered());
}

Scene* AfterMatch::scene(bool replayOffer)
{
    return resumableScreenScene(AfterMatch::create(replayOffer), kSceneIdAfterMatch);
}

AfterMatch* AfterMatch::create(bool replayOffer)
{
    // The lambda picks the overload that takes the choice. The plain init() would ask the result
    // and the video service again and lose a choice forced through scene(bool).
    return initialised(new AfterMatch(), [&](AfterMatch* layer) { return layer->init(replayOffer); });
}

bool AfterMatch::init()
{
    return init(replayOffered());
}

bool AfterMatch::init(bool replayOffer)
{
    if (!Layer::init()) {
        return false;
    }
    const Vec2 f = screenFactors();
    mScaleX = f.x;
    mScaleY = f.y;
    // Pictures take the smaller factor so that they keep their shape, while positions use the
    // factor of their own axis. With factors 1.5 and 2 a picture grows 1.5 times both ways, but a
    // y position is doubled.
    mScale = std::min(f.x, f.y);
    addScreenBackground(this, kZBackground);
    createNextButton();
    // Shown only: a tap on them does nothing here.
    const float padsRight = addIndicatorRow(this,
                                            {IndicatorCoins::create(nullptr, false, nullptr),
                                             IndicatorStick::create(nullptr, nullptr), IndicatorPads::create(nullptr, nullptr)},
                                            kZPanel, kTagCoins);

    const bool won = Statistics::sharedStatistics()->userWon();
    const int round = GameEngine::getInstance()->getChampRound();
    if (replayOffer) {
        mPanel = DoubleRewards::create();
    } else {
        mPanel = buildGameStats();
    }
    if (mPanel) {
        // The position is the panel's centre, so half its scaled height plus the margin puts its
        // lower edge 50 design units up. With a height of 200, mScale 1.5 and mScaleY 2, the
        // centre is at 250 and the lower edge at 100.
        const float halfPanel = mPanel->getContentSize().height * 0.5f * mScale;
        mPanel->setPosition(Vec2(360 * mScaleX, halfPanel + 50 * mScaleY));
        mPanel->setScale(mScale);
        mPanel->setVisible(false);
        addChild(mPanel, kZPanel, kTagPanel);
    }
    createShotMap();
    // Must follow the placing of the panel: the reward row is laid out from the panel's position
    // and size.
    createRewards();

    mHintBox = addHintBox(this, padsRight + mScaleX, 380 * mScaleY, kZHint, kTagHintBox);
    if (mHintBox) {
        mHintBox->setText(getHintText().c_str());
    }

    auto step = [this](SEL_CallFunc call) { return CallFunc::create(this, call); };
    std::vector<FiniteTimeAction*> opening = {step(callfunc_selector(AfterMatch::animateHintShow)),
                                              DelayTime::create(kStepSeconds),
                                              step(callfunc_selector(AfterMatch::animateStatsShow))};
    if (mCup) {
        opening.push_back(step(callfunc_selector(AfterMatch::animateCupShow)));
    }
    // Only one of the two branches leads to the buttons. With a bubble the sequence ends at
    // animateScore(), and onScoreAnimationComplete() shows them later; without one nothing would
    // call back, so the sequence shows them itself.
    if (mScoreBubble) {
        opening.push_back(DelayTime::create(kStepSeconds));
        opening.push_back(step(callfunc_selector(AfterMatch::animateScore)));
    } else {
        opening.push_back(step(callfunc_selector(AfterMatch::animateButtonShow)));
    }
    runAction(Sequence::create(opening));

    celebrate(won, round);
    // Runs beside the opening, not as a part of it. A final gets the fireworks whether won or
    // lost, and so does a won bronze game. Other wins get the horn, and so does a lost semi-final,
    // which still leads to another match. A lost quarter-final or a lost bronze game gets neither.
    if (won || round == kChampRoundSemifinal || round == kChampRoundFinal) {
        const bool medal = round == kChampRoundFinal || (won && round == kChampRoundBronze);
        runAction(Sequence::create(DelayTime::create(kStepSeconds),
                                   step(medal ? callfunc_selector(AfterMatch::animateFireworks)
                                              : callfunc_selector(AfterMatch::playRewardSound)),
                                   nullptr));
    }
    return true;
}

void AfterMatch::createShotMap()
{
    const Preferences& p = prefs();
    // Team numbers are checked before they index kTeamCodes; a number that is not valid gives an
    // empty code.
    mShotMap = ShotMap::create(Statistics::sharedStatistics()->recordedShots(),
                               isValidTeam(p.team1) ? kTeamCodes[p.team1] : "",
                               isValidTeam(p.team2) ? kTeamCodes[p.team2] : "");
    // Returning here also skips the button, so there is never a button without a map to show.
    if (!mShotMap) {
        return;
    }
    mShotMap->setPosition(Vec2(360 * mScaleX, mShotMap->getContentSize().height * 0.5f * mScale + 50 * mScaleY));
    mShotMap->setScale(mScale);
    mShotMap->setVisible(false);
    addChild(mShotMap, kZPanel, kTagShotMap);

    // In the bottom-left corner, across from the continue button; shown with it.
    mShotMapButton = ButtonItem::create("Buttons-shotmap.png", nullptr);
    if (!mShotMapButton) {
        return;
    }
    const float scale = kShotMapButtonScale * mScale;
    const Size size = mShotMapButton->getContentSize();
    // animateButtonShow() reads this scale back as the end of its pop-in, so it has to be set here
    // even though the button is still hidden.
    mShotMapButton->setOriginalScale(scale);
    // The centre is moved in by half the drawn size plus a margin of 5. A picture 100 wide at
    // mScale 1 is drawn 40 wide, so its centre is at x 25 and its left edge at 5.
    mShotMapButton->setPosition(Vec2(size.width * 0.5f * scale + 5 * mScaleX, size.height * 0.5f * scale + 5 * mScaleY));
    mShotMapButton->setCallback(this, callfunc_selector(AfterMatch::onShotMapPressed));
    mShotMapButton->setVisible(false);
    addChild(mShotMapButton, kZButton, kTagShotMapButton);
}

void AfterMatch::onShotMapPressed()
{
    if (!mShotMap || mLeaving) {
        return;
    }
    // Toggled before the test below, so a choice made early is kept in mShotMapShown for
    // animateStatsShow() to use.
    mShotMapShown = !mShotMapShown;
    // Before the opening has shown the card, it shows the one chosen now.
    if (!mCardShown) {
        return;
    }
    for (Node* card : {mPanel, mShotMap}) {
        if (card) {
            // A pop-in may still be running on the card. It has to be stopped before the scale is
            // set, or it would go on overwriting it; the full scale then finishes what the pop-in
            // had begun.
            card->stopAllActions();
            card->setScale(mScale);
            // The comparison gives opposite answers for the two cards. With mShotMapShown true the
            // map gets true == true and the panel false == true; with it false the answers swap.
            card->setVisible((card == mShotMap) == mShotMapShown);
        }
    }
}

void AfterMatch::createNextButton()
{
    mContinueButton = addContinueButton(this, menu_selector(AfterMatch::onContinuePressed), kZButton, kTagContinue);
}

Node* AfterMatch::buildGameStats()
{
    // Everything below is placed in the panel's own units, mostly as fractions of its size, so no
    // screen factor enters. The caller scales and places the finished panel.
    Sprite* panel = Sprite::create("staticsbackround.png");
    if (!panel) {
        return nullptr;
    }
    const Size size = panel->getContentSize();
    const Preferences& p = prefs();

    Label* title = statsLabel(Localizer::instance()->get("LOC_STATISTICS"), palette::kInk, 0.7f);
    const float titleY = size.height - halfHeight(title) - 10;
    title->setPosition(Vec2(0.27f * size.width, titleY));
    panel->addChild(title, 1, kTagStatsTitle);
    const float titleLeft = title->getPositionX() - scaledWidth(title) / 2;

    const RuledRoom room = addPanelRules(panel, titleY - halfHeight(title) - 7);
    const float upperBottom = room.top;
    const float lowerTop = room.bottom;

    // The codes are laid out from right to left, since the user's code depends on the width of the
    // opponent's. In a panel 700 wide with both codes 60 wide, the opponent's centre is at 595 and
    // its left edge at 565, the user's code ends at 550, and userX, its centre, is 520. Each
    // column of values stands under its code.
    Label* opponentCode = statsLabel(isValidTeam(p.team2) ? kTeamCodes[p.team2] : "", palette::kInk, 0.6f);
    opponentCode->setPosition(Vec2(0.85f * size.width, titleY));
    panel->addChild(opponentCode, 1, kTagOpponentCode);
    Label* userCode = statsLabel(isValidTeam(p.team1) ? kTeamCodes[p.team1] : "", kUserText, 0.6f);
    userCode->setAnchorPoint(Vec2(1, 0.5f));
    userCode->setPosition(Vec2(opponentCode->getPositionX() - scaledWidth(opponentCode) / 2 - 15, titleY));
    panel->addChild(userCode, 1, kTagUserCode);
    const float userX = userCode->getPositionX() - scaledWidth(userCode) / 2;

    // The five rows fill the space between the rules, 9 apart and 9 from each rule.
    const float rowHeight = title->getContentSize().height;
    // The 54 is six gaps of 9: one above each row and one under the last. With the rules 154 apart
    // and a row height of 40, t is (154 - 54) / 200 = 0.5, so five rows of 20 fill the remaining
    // 100. The floor of 0.1 keeps the scale positive when the rules are 54 or less apart.
    const float t = std::max(0.1f, (upperBottom - lowerTop - 54) / (5 * rowHeight));
    // The order of the entries is the order on the panel, and the index is added to the row tags.
    // The casts cut off any fraction of a percentage: 91.7 would show as 91.
    const struct {
        const char* key;
        int user;
        int opponent;
    } rows[] = {
        {"LOC_STATS_SHOTS", p.team1Shots, p.team2Shots},
        {"LOC_STATS_SHOTS_ON_GOAL", p.team1ShotsOnGoal, p.team2ShotsOnGoal},
        {"LOC_STATS_GOALS", p.team1Goals, p.team2Goals},
        {"LOC_STATS_SAVES", p.team1Saves, p.team2Saves},
        {"LOC_STATS_SAVES_PERCENTAGE", static_cast<int>(Statistics::sharedStatistics()->calculateTeam1SavesPercentage()),
         static_cast<int>(Statistics::sharedStatistics()->calculateTeam2SavesPercentage())},
    };
    // A long row name shrinks to end short of the user's values.
    const float nameRoom = userX - 0.1f * size.width - titleLeft;
    float top = upperBottom - 9;
    for (int row = 0; row < 5; ++row) {
        const float y = top - rowHeight * t / 2;
        Label* name = statsLabel(Localizer::instance()->get(rows[row].key), palette::kInk, t);
        name->setAnchorPoint(Vec2(0, 0.5f));
        if (name->getContentSize().width * t > nameRoom) {
            // The name is anchored at its left, so it shrinks towards the title's left edge. A
            // name 500 wide at t 0.5 would take 250; with room for 200 its scale becomes 0.4.
            name->setScale(nameRoom / name->getContentSize().width);
        }
        name->setPosition(Vec2(titleLeft, y));
        panel->addChild(name, 1, kTagRowNames + row);
        if (LabelBMFont* value = statsValue(number(rows[row].user), kUserText, 2 * t)) {
            value->setPosition(Vec2(userX, y));
            panel->addChild(value, 1, kTagUserValues + row);
        }
        if (LabelBMFont* value = statsValue(number(rows[row].opponent), palette::kInk, 2 * t)) {
            value->setPosition(Vec2(opponentCode->getPositionX(), y));
            panel->addChild(value, 1, kTagOpponentValues + row);
        }
        top -= rowHeight * t + 9;
    }
    return panel;
}

// The label stays hidden until its step of the opening: the medal's name is popped in by
// animateCupShow(), the points are simply made visible by animateScore().
Label* AfterMatch::addRowLabel(const char* text, int tag)
{
    Label* label = Label::create(text, kSystemFont, 40);
    label->setAnchorPoint(Vec2(0, 0.5f));
    label->setScale(0.6f * mScale);
    label->setVisible(false);
    addChild(label, kZPanel, tag);
    return label;
}

// The cup and its label exist together or not at all, so a test of mCup covers mMedalLabel too.
// Both scales are stored because the pop-in starts by setting the scale to 0 and needs to know
// where to end; createRewards() also measures the cup with mCupScale.
void AfterMatch::addCup(const Color3B& tint, const char* medalKey)
{
    mCup = Sprite::create("cup.png");
    if (!mCup) {
        return;
    }
    mCup->setColor(tint);
    mCupScale = mScale;
    mCup->setScale(mCupScale);
    mCup->setVisible(false);
    addChild(mCup, kZPanel, kTagCup);
    mMedalLabel = addRowLabel(Localizer::instance()->get(medalKey), kTagMedalLabel);
    mMedalScale = mMedalLabel->getScale();
}

void AfterMatch::createRewards()
{
    const bool won = Statistics::sharedStatistics()->userWon();
    const int round = GameEngine::getInstance()->getChampRound();
    const int points = ScoreController::getUserScore();
    // Without a panel, fixed design positions stand in for its top and left edges, so the row
    // still has a place.
    const float panelTop = mPanel ? mPanel->getPositionY() + mPanel->getContentSize().height * 0.5f * mScale
                                  : 300 * mScaleY;
    const float panelLeft = mPanel ? 360 * mScaleX - mPanel->getContentSize().width * 0.5f * mScale : 140 * mScaleX;

    if (won && points > 0) {
        mScoreBubble = ScoreBubble::create(points);
        // Without the bubble there are no points and no cup in this branch either. mScoreBubble
        // stays null, which makes init() put the buttons in the opening sequence.
        if (!mScoreBubble) {
            return;
        }
        mScoreBubble->setScale(0.8f * mScale);
        // This callback is what brings the buttons after a win with points; if it were not set,
        // the opening would end without a way to continue.
        mScoreBubble->setCallback(this, callfunc_selector(AfterMatch::onScoreAnimationComplete));
        mScoreBubble->setVisible(false);
        addChild(mScoreBubble, kZPanel, kTagScoreBubble);
        mPointsLabel = addRowLabel(Localizer::instance()->getCounted("LOC_POINTS", points), kTagPointsLabel);
        // A word space keeps the count and its word apart, at every scale.
        const float gap = wordSpace(mPointsLabel);
        if (round == kChampRoundFinal) {
            addCup(kGold, "LOC_GOLD_SMALL");
        } else if (round == kChampRoundBronze) {
            addCup(kBronze, "LOC_BRONZE_SMALL");
        }
        // The row stands on the panel: a cup, taller than the points, sets its height.
        const float rowHalf = std::max(halfHeight(mScoreBubble), mCup ? halfHeight(mCup) : 0.0f);
        const float y = panelTop + rowHalf + 4 * mScaleY;
        const float bubbleWidth = scaledWidth(mScoreBubble);
        // Without a cup the row is centred on the screen. The sums take the bubble's position as
        // its right edge and the label's as its left. With all factors 1, a bubble of 100, a gap
        // of 10 and a label of 150, the row is 260 wide and starts at 230; the bubble goes to 330
        // and the label runs from 340 to 490.
        if (!mCup) {
            const float width = bubbleWidth + gap + scaledWidth(mPointsLabel);
            const float left = 360 * mScaleX - width / 2;
            mScoreBubble->setPosition(Vec2(left + bubbleWidth, y));
            mPointsLabel->setPosition(Vec2(left + bubbleWidth + gap, y));
            return;
        }
        // With a cup the row is longer, so it starts at the panel's left edge instead of being
        // centred. With factors of 1, panelLeft 100, a bubble of 80, a gap of 10, a label of 120
        // and a cup 60 wide, the label runs from 190 to 310, the cup's centre is at 344 and the
        // medal's name starts at 376.
        mScoreBubble->setPosition(Vec2(panelLeft + bubbleWidth, y));
        mPointsLabel->setPosition(Vec2(panelLeft + bubbleWidth + gap, y));
        const float cupHalf = mCup->getContentSize().width * mCupScale / 2;
        const float cupX = mPointsLabel->getPositionX() + scaledWidth(mPointsLabel) + 4 * mScaleX + cupHalf;
        mCup->setPosition(Vec2(cupX, y));
        mMedalLabel->setPosition(Vec2(cupX + cupHalf + 2 * mScaleX, y));
        return;
    }
    if (round == kChampRoundFinal) {
        addCup(kSilver, "LOC_SILVER_SMALL");
        if (mCup) {
            const float y = panelTop + halfHeight(mCup) + 4 * mScaleY;
            mCup->setPosition(Vec2(360 * mScaleX, y));
            mMedalLabel->setPosition(Vec2(360 * mScaleX + mCup->getContentSize().width * mCupScale / 2 + 2 * mScaleX, y));
        }
    }
}

std::string AfterMatch::getHintText()
{
    const Preferences& p = prefs();
    const bool won = Statistics::sharedStatistics()->userWon();
    const int round = p.champRound;
    const char* key = nullptr;
    int team = p.team1;
    if (won) {
        switch (round) {
        case kChampRoundQuarterfinal:
            key = "LOC_AFTERMATCH_TEAM_GOES_SEMIFINAL";
            break;
        case kChampRoundSemifinal:
            key = "LOC_AFTERMATCH_TEAM_GOES_FINAL";
            break;
        case kChampRoundFinal:
            key = "LOC_AFTERMATCH_TEAM_WINS_GOLD";
            break;
        // Takes every won round not listed above, not the bronze game alone; a new round needs its
        // own case.
        default:
            key = "LOC_AFTERMATCH_TEAM_WINS_BRONZE";
            break;
        }
    } else if (round == kChampRoundFinal) {
        key = "LOC_AFTERMATCH_TEAM_WINS_SILVER";
    } else if (round == kChampRoundSemifinal) {
        key = "LOC_AFTERMATCH_TEAM_GOES_BRONZE";
    } else {
        key = "LOC_AFTERMATCH_TEAM_LOST";
        // This line is given the opponent's name; the others name the user's team.
        team = p.team2;
    }
    // The name goes in before the cut, so the limit holds for the finished line, however long the
    // name is.
    return cutText(formatWithName(Localizer::instance()->get(key), getTeamNameLong(team)), kHintLimit);
}

void AfterMatch::animateHintShow()
{
    if (mHintBox) {
        mHintBox->animateShow(0);
    }
}

/// Shows `node` and pops it from nothing to `scale` in `seconds`.
static void popIn(Node* node, float scale, float seconds)
{
    // Null is accepted so that callers can pass parts that were never made.
    if (!node) {
        return;
    }
    node->setVisible(true);
    // Set in the same call that makes the node visible, so it is not drawn at full size for a
    // moment before growing.
    node->setScale(0);
    node->runAction(EaseBackOut::create(ScaleTo::create(seconds, scale)));
}

void AfterMatch::animateStatsShow()
{
    // From here on onShotMapPressed() swaps the cards at once instead of only noting the choice.
    mCardShown = true;
    popIn(mShotMapShown ? mShotMap : mPanel, mScale, 0.5f);
}

void AfterMatch::animateCupShow()
{
    popIn(mCup, mCupScale, 0.5f);
    popIn(mMedalLabel, mMedalScale, 0.5f);
}

void AfterMatch::animateScore()
{
    if (!mScoreBubble) {
        animateButtonShow();
        return;
    }
    mScoreBubble->setVisible(true);
    if (mPointsLabel) {
        mPointsLabel->setVisible(true);
    }
    mScoreBubble->animate();
}

void AfterMatch::onScoreAnimationComplete()
{
    animateButtonShow();
}

// Reached from the end of the opening or from the bubble's callback. The bubble runs its own
// animation, which the layer's stopAllActions() is not aimed at, so mLeaving is tested here to
// keep a late call from bringing the buttons back.
void AfterMatch::animateButtonShow()
{
    if (mContinueButton && !mLeaving) {
        mContinueButton->setVisible(true);
        mContinueButton->setScale(0.3f * mScale);
        mContinueButton->runAction(EaseBackOut::create(ScaleTo::create(0.25f, mScale)));
    }
    if (mShotMapButton && !mLeaving) {
        mShotMapButton->setVisible(true);
        // The target is the button's stored scale, 0.4 of mScale; growing it to mScale like the
        // arrow would make it two and a half times too large.
        mShotMapButton->setScale(0.3f * mShotMapButton->getOriginalScale());
        mShotMapButton->runAction(EaseBackOut::create(ScaleTo::create(0.25f, mShotMapButton->getOriginalScale())));
    }
    // init() does not turn the keys on, so the back key starts to work together with the buttons.
    setKeypadEnabled(true);
}

// A final gives gold or silver and a won bronze game gives bronze. Any other win returns without a
// celebration, and every remaining defeat keeps kLost, a lost semi-final included, although that
// team still plays for bronze.
void AfterMatch::celebrate(bool won, int round)
{
    using Outcome = TitleCelebration::Outcome;
    Outcome outcome = Outcome::kLost;
    if (round == kChampRoundFinal) {
        outcome = won ? Outcome::kGold : Outcome::kSilver;
    } else if (round == kChampRoundBronze && won) {
        outcome = Outcome::kBronze;
    } else if (won) {
        return;
    }
    if (TitleCelebration* celebration = TitleCelebration::create(outcome, Preferences::sharedPreferences()->team1)) {
        addChild(celebration, kZCelebration, kTagCelebration);
    }
}

void AfterMatch::animateFireworks()
{
    if (FireWorkParticles* fireworks = FireWorkParticles::create()) {
        fireworks->setPosition(Vec2(360 * mScaleX, 0));
        addChild(fireworks, kZPanel, kTagFireworks);
    }
    // Outside the test, so the sound plays even when the particles could not be made.
    Soundmanager::sharedSoundmanager()->onFireforksSound();
}

void AfterMatch::playRewardSound()
{
    Soundmanager::sharedSoundmanager()->onHornSound();
}

void AfterMatch::animateButtonHide()
{
    // The casts give both entries one type, which a braced list in a range-for needs. The pop-in
    // is stopped first so that two scale actions do not pull on the same button.
    for (Node* button : {static_cast<Node*>(mContinueButton), static_cast<Node*>(mShotMapButton)}) {
        if (button) {
            button->stopAllActions();
            button->runAction(EaseBackIn::create(ScaleTo::create(0.25f, 0)));
        }
    }
}

void AfterMatch::animateHintHide()
{
    if (mHintBox) {
        mHintBox->animateHide();
    }
}

void AfterMatch::animateStatsHide()
{
    // Either card may be the visible one, so both are shrunk; on the hidden one nothing is seen.
    for (Node* card : {mPanel, mShotMap}) {
        if (card) {
            card->stopAllActions();
            card->runAction(EaseBackIn::create(ScaleTo::create(0.3f, 0)));
        }
    }
}

void AfterMatch::onContinuePressed(Ref*)
{
    // The back key, the arrow, or both: the screen is left once.
    if (mLeaving) {
        return;
    }
    mLeaving = true;
    // Drops opening steps still waiting, which could otherwise show parts again while they are
    // being put away. It has to come before the closing sequence is started, or it would stop that
    // too.
    stopAllActions();
    auto step = [this](SEL_CallFunc call) { return CallFunc::create(this, call); };
    // The pauses match the animations they follow: 0.25 for the buttons and 0.3 for the cards.
    // With the extra 0.5 the scene changes about 1.05 seconds after the press.
    runAction(Sequence::create(step(callfunc_selector(AfterMatch::animateButtonHide)), DelayTime::create(0.25f),
                               step(callfunc_selector(AfterMatch::animateHintHide)),
                               step(callfunc_selector(AfterMatch::animateStatsHide)), DelayTime::create(0.3f),
                               DelayTime::create(0.5f), step(callfunc_selector(AfterMatch::gotToNextScene)), nullptr));
}

void AfterMatch::keyBackClicked()
{
    // onContinuePressed() tests this as well; testing it here keeps a second press from making the
    // click sound.
    if (mLeaving) {
        return;
    }
    Soundmanager::sharedSoundmanager()->onClickSound();
    onContinuePressed(this);
}

// A won quarter-final is no medal game, so the first half of the test holds and the grid follows.
// A lost bronze game or a lost quarter-final meets neither half and leads to the menu, as does a
// medal game that was won.
AfterMatch::NextScene AfterMatch::nextScene()
{
    const bool won = Statistics::sharedStatistics()->userWon();
    const int round = prefs().champRound;
    const bool medalGame = round == kChampRoundFinal || round == kChampRoundBronze;
    // A lost semi-final leads to the bronze game.
    if ((won && !medalGame) || (!won && round == kChampRoundSemifinal)) {
        return kNextPreMatchGrid;
    }
    return kNextMainMenu;
}

void AfterMatch::gotToNextScene()
{
    Scene* next = nullptr;
    if (nextScene() == kNextPreMatchGrid) {
        // nextScene() has already decided from the round just played. The grid is built last,
        // after the round has been moved on and the opponent looked up.
        GameEngine::getInstance()->updateChampRound();
        PlayOffGrid::findOpponentInPlayOffGrid();
        next = PreMatchGrid::scene(false);
    } else {
        next = MenuHead::scene();
    }
    Director::getInstance()->replaceScene(next);
}
