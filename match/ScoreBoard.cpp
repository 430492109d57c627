/*
 * Builds the match's score strip from six box pictures and fills the labels on them. The boxes go
 * through addBox, which places each at mRightEdge and moves that edge on, so the order of the
 * calls in init is the order on screen. The setters write to the labels unchecked and so need a
 * successful init. Goals are read from Preferences, while period and time are what the caller
 * passes.
 */
#include "match/ScoreBoard.h"

#include "core/Preferences.h"
#include "core/Teams.h"
#include "core/text/Localizer.h"
#include "stage/action/Actions.h"
#include "stage/base/Log.h"
#include "stage/scene/Label.h"
#include "stage/scene/Sprite.h"
#include "ui/Fonts.h"
#include "ui/Initialised.h"
#include "ui/TeamFlags.h"

#include <cstdio>
#include <string>

namespace {

constexpr float kFontSize = 30;
constexpr float kTextScale = 0.75f;
constexpr float kCodeScale = 0.7f;
constexpr float kFlagScale = 0.6f;
// A popping score starts at this share of its size.
constexpr float kPopScale = 0.225f;

stage::Label* textAt(stage::Node* box, const std::string& text, const stage::Vec2& at, float scale, bool black)
{
    stage::Label* label = stage::Label::create(text, kSystemFont, kFontSize);
    label->setScale(scale);
    label->setPosition(at);
    if (black) {
        label->setColor(stage::Color3B::black());
    }
    box->addChild(label, 2);
    return label;
}

stage::Vec2 middleOf(const stage::Node* box)
{
    return stage::Vec2(box->getContentSize().width / 2, box->getContentSize().height / 2);
}

// The precision pads to two digits without cutting longer numbers: 7 gives "07" and 123 gives
// "123". The longest int takes 11 characters and the closing zero, which fits in 16.
std::string twoDigits(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.2d", value);
    return text;
}

} // namespace

ScoreBoard* ScoreBoard::create()
{
    return initialised(new ScoreBoard(), [](ScoreBoard* board) { return board->init(); });
}

bool ScoreBoard::init()
{
    if (!Node::init()) {
        return false;
    }
    stage::Sprite* team1 = createTeamText(0);
    stage::Sprite* score1 = addBox("sb-blue.png");
    stage::Sprite* team2 = createTeamText(1);
    stage::Sprite* score2 = addBox("sb-blue.png");
    stage::Sprite* period = addBox("sb-white.png");
    stage::Sprite* clock = addBox("sb-blue.png");
    if (!team1 || !score1 || !team2 || !score2 || !period || !clock) {
        stage::logInfo("ScoreBoard", "init: a box picture is missing, no scoreboard");
        return false;
    }
    // The right edge is complete only now that the sixth box is in.
    setContentSize(stage::Size(mRightEdge, team1->getContentSize().height));

    mScore1 = textAt(score1, "00", middleOf(score1), kTextScale, false);
    mScore2 = textAt(score2, "00", middleOf(score2), kTextScale, false);
    mPeriod = textAt(period, "", middleOf(period), kTextScale, true);
    stage::Vec2 middle = middleOf(clock);
    textAt(clock, ":", middle, kTextScale, false);
    float width = clock->getContentSize().width;
    // On a clock box 120 wide the minutes centre at 30, the colon at 60 and the seconds at 90.
    mMinutes = textAt(clock, "00", stage::Vec2(width * 0.25f, middle.y), kTextScale, false);
    mSeconds = textAt(clock, "00", stage::Vec2(width * 0.75f, middle.y), kTextScale, false);

    // The score labels still hold "00", so a saved 0 counts as a change to "0" and pops in too.
    setTeamScores(0, 0);
    setMatchPeriod(1);
    setMatchTime(0, 0);
    return true;
}

stage::Sprite* ScoreBoard::addBox(const char* picture)
{
    stage::Sprite* box = stage::Sprite::create(picture);
    if (!box) {
        return nullptr;
    }
    float width = box->getContentSize().width;
    box->setPosition(mRightEdge + width / 2, 0);
    mRightEdge += width;
    addChild(box);
    return box;
}

stage::Sprite* ScoreBoard::createTeamText(int side)
{
    stage::Sprite* box = addBox("sb-white.png");
    if (!box) {
        return nullptr;
    }
    const Preferences& prefs = *Preferences::sharedPreferences();
    int team = side == 0 ? prefs.team1 : prefs.team2;
    stage::Size size = box->getContentSize();
    float flagRight = 2;
    if (stage::Sprite* flag = createTeamFlag(team)) {
        float flagWidth = flag->getContentSize().width * kFlagScale;
        flag->setScale(kFlagScale);
        flag->setPosition(flagWidth * 0.5f + 2, size.height / 2);
        box->addChild(flag, 1);
        flagRight = flagWidth + 2;
    }
    // The check keeps a team number outside the table from being used as an index; such a box
    // stays without a code.
    const char* code = isValidTeam(team) ? kTeamCodes[team] : "";
    // Centres the code in the room right of the flag. With a box 100 wide and a flag 50 wide, the
    // flag is drawn 30 wide and ends at 32, so the code stands at (32 + 98) / 2 = 65; without a
    // flag it stands at 50, the box's middle.
    textAt(box, code, stage::Vec2((flagRight + size.width - 2) / 2, size.height / 2), kCodeScale, true);
    return box;
}

stage::Sprite* ScoreBoard::createTeamFlag(int team)
{
    return createSmallFlag(team);
}

void ScoreBoard::showScore(stage::Label* label, int goals)
{
    std::string text = std::to_string(goals);
    // Leaving early lets update be called often: an unchanged score does not restart a pop that is
    // still running.
    if (text == label->getString()) {
        return;
    }
    label->setString(text);
    // An earlier pop would go on setting the scale against the new one. The new pop runs from
    // 0.225 to 0.75, starting at three tenths of the full size.
    label->stopAllActions();
    label->setScale(kPopScale);
    label->runAction(stage::EaseBackOut::create(stage::ScaleTo::create(0.5f, kTextScale)));
}

void ScoreBoard::setTeamScores(int, int)
{
    const Preferences& prefs = *Preferences::sharedPreferences();
    showScore(mScore1, prefs.team1Goals);
    showScore(mScore2, prefs.team2Goals);
}

void ScoreBoard::setMatchPeriod(int period)
{
    const char* key = period == 1   ? "LOC_SCOREBOARD_PERIOD_1ST"
                      : period == 2 ? "LOC_SCOREBOARD_PERIOD_2ND"
                      : period == 3 ? "LOC_SCOREBOARD_PERIOD_3RD"
                                    : "LOC_SCOREBOARD_PERIOD_4TH";
    mPeriod->setString(Localizer::instance()->get(key));
}

// Nothing is carried over: 75 seconds show as "75", so the caller splits the time into minutes and
// seconds.
void ScoreBoard::setMatchTime(int minutes, int seconds)
{
    mMinutes->setString(twoDigits(minutes));
    mSeconds->setString(twoDigits(seconds));
}
