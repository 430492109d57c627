/*
 * Draws the knockout rounds as a bracket: three columns of plates filled from the saved teams and
 * scores, joined by connectors. init builds everything out of sight, and animateShow then brings
 * it in with one timed sequence on the layer. The continue button and the back key both play the
 * exit sequence, which ends in the scene after or before the match, as mAfterMatch says. mPlates
 * ties the parts together: its order is the order of building, animateShow picks plates by index,
 * and its actions keep pointers into the vector, so no plate may be added once that sequence
 * exists.
 */
#include "championship/PreMatchGrid.h"

#include "championship/ChampionshipTexts.h"
#include "championship/MatchPanel.h"
#include "core/ChampRound.h"
#include "core/Preferences.h"
#include "core/SceneId.h"
#include "core/text/LocalizedNames.h"
#include "flow/AfterMatch.h"
#include "flow/BeforeMatch.h"
#include "core/text/Localizer.h"
#include "stage/action/Actions.h"
#include "stage/base/Log.h"
#include "stage/scene/Label.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "ui/ContinueButton.h"
#include "platform/sound/Soundmanager.h"
#include "ui/Initialised.h"
#include "ui/LayoutFrame.h"
#include "ui/Palette.h"
#include "ui/ScreenScene.h"

#include <string>

using namespace stage;

namespace {

constexpr int kZPlate = 2;
constexpr int kZTitle = 3;
constexpr float kPairFontSize = 35;
// Team codes and scores are drawn at 35 * 0.8 = 28 in the plate's own units, before the plate's
// scale.
constexpr float kPairTextScale = 0.8f;
// The pauses of the show sequence.
constexpr float kQuarterPause = 0.075f;
constexpr float kStepPause = 0.3f;
constexpr float kTrophyPause = 0.6f;

int champRound()
{
    return Preferences::sharedPreferences()->champRound;
}

// The user's goals are team1Goals. A level score counts as not won.
bool userWon()
{
    const Preferences& p = *Preferences::sharedPreferences();
    return p.team1Goals > p.team2Goals;
}

} // namespace

Scene* PreMatchGrid::scene(bool afterMatch)
{
    return resumableScreenScene(PreMatchGrid::create(afterMatch), kSceneIdPreMatchGrid);
}

PreMatchGrid* PreMatchGrid::create(bool afterMatch)
{
    return initialised(new PreMatchGrid(), [afterMatch](PreMatchGrid* grid) { return grid->init(afterMatch); });
}

// The order matters. mAfterMatch is set before the headers, whose medal title depends on it; the
// plates are centred under the headers; the connectors are measured from the plates. The three
// grid calls also fix the order of mPlates.
bool PreMatchGrid::init(bool afterMatch)
{
    if (!Layer::init()) {
        return false;
    }
    mAfterMatch = afterMatch;
    initLayout();
    createHeaders();
    // createPlate reads its header without a test, so the screen is given up when a header is
    // missing.
    if (!mQuarterHeader || !mSemiHeader || !mMedalHeader) {
        logInfo(logTag(), "init: no header picture");
        return false;
    }
    createVsTeams();
    createQuarterfinalGrid();
    createSemifinalGrid();
    createMedalGrid();
    createConnectors();
    if (ContinueButton* button = addContinueButton(menu_selector(PreMatchGrid::onContinuePressed))) {
        button->setTag(kTagContinue);
    }
    // Runs on the layer itself, so the stopAllActions in animateHide also cancels a show that has
    // not begun yet.
    runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create(this, callfunc_selector(PreMatchGrid::animateShow)),
                               nullptr));
    return true;
}

// The final is titled gold until the user has lost it, then silver. Before the medal games the
// title is the general one.
const char* PreMatchGrid::medalTitleKey() const
{
    switch (champRound()) {
    case kChampRoundFinal:
        return mAfterMatch && !userWon() ? "LOC_SILVER" : "LOC_GOLD";
    case kChampRoundBronze:
        return "LOC_BRONZE";
    default:
        return "LOC_MEDAL";
    }
}

// Lays the headers out from left to right, each 15 units after the one before. With a header 220
// wide at scale 1 they start at 15, 250 and 485. It stops at the first missing picture and leaves
// the remaining members null, which init tests.
void PreMatchGrid::createHeaders()
{
    const char* const titles[3] = {roundNameKey(kChampRoundQuarterfinal), roundNameKey(kChampRoundSemifinal),
                                   medalTitleKey()};
    Sprite** headers[3] = {&mQuarterHeader, &mSemiHeader, &mMedalHeader};
    float left = 15 * mScaleX;
    for (int i = 0; i < 3; ++i) {
        Sprite* header = Sprite::create("header.png");
        if (!header) {
            return;
        }
        // Anchored at the top left, so `left` is the header's left edge and 475 its top.
        header->setAnchorPoint(Vec2(0, 1));
        header->setScale(mScaleX, mScaleY);
        header->setPosition(Vec2(left, 475 * mScaleY));
        addChild(header, kZPlate, kTagHeader + i);
        *headers[i] = header;
        const Rect box = header->getBoundingBox();
        left = box.getMaxX() + 15 * mScaleX;

        Label* title = createText(Localizer::instance()->get(titles[i]), 30, palette::kInk);
        title->setScale(mScaleX * 0.8f);
        title->setPosition(Vec2(box.getMidX(), box.getMidY()));
        addChild(title, kZTitle, kTagHeaderTitle + i);
    }
}

void PreMatchGrid::createVsTeams()
{
    // The coming match only: no goals, in either mode.
    Sprite* panel = createMatchPanel(false);
    if (!panel) {
        logInfo(logTag(), "createVsTeams: no panel picture");
        return;
    }
    // The disc's lower edge, not the panel's, stands 1 unit above the bottom of the screen: a disc
    // 80 high at scale 1 puts the centre at 1 + 40 = 41. Without a disc the panel's own height is
    // used.
    const Node* disc = panel->getChildByTag(kTagPanelVs);
    const float discHeight = (disc ? disc : panel)->getContentSize().height * mScale;
    panel->setScale(mScale);
    panel->setPosition(Vec2(360 * mScaleX, 1 * mScaleY + discHeight * 0.5f));
    addChild(panel, kZPlate, kTagMatchPanel);
}

// `header` must not be null. `y` is where the anchor goes: the top edge for the quarterfinal and
// semifinal plates, the middle for the medal plate. Both positions take the anchor's x to be 0.5,
// as all callers pass it. Only the x differs between hidden and shown, so a plate's height on the
// screen can be measured before it slides in.
Sprite* PreMatchGrid::createPlate(const Vec2& anchor, float y, const Node* header, bool fromRight, float seconds,
                                  int tag)
{
    Sprite* sprite = Sprite::create("grid.png");
    if (!sprite) {
        logInfo(logTag(), "createPlate: no plate picture");
        return nullptr;
    }
    sprite->setAnchorPoint(anchor);
    sprite->setScale(mScale);
    const float half = sprite->getContentSize().width * mScale * 0.5f;
    Plate plate;
    plate.sprite = sprite;
    // Half a plate outside the left or right edge, so that the plate is just out of sight.
    plate.hidden = Vec2(fromRight ? 720 * mScaleX + half : -half, y * mScaleY);
    plate.shown = Vec2(header->getBoundingBox().getMidX(), y * mScaleY);
    plate.seconds = seconds;
    sprite->setPosition(plate.hidden);
    addChild(sprite, kZPlate, tag);
    // Only plates that were really created are listed, so each entry has a sprite.
    mPlates.push_back(plate);
    return sprite;
}

void PreMatchGrid::createQuarterfinalGrid()
{
    // Two plates that feed the same semifinal are 85 units apart, and the two pairs are 105 apart.
    // The semifinal tops, 377 and 187, lie about midway between each pair: (420 + 335) / 2 =
    // 377.5.
    const float tops[4] = {420, 335, 230, 145};
    const Preferences& p = prefs();
    // Scores appear once the quarterfinals are over. The range test depends on the numeric order
    // of the round constants.
    const bool scores = champRound() >= kChampRoundSemifinal && champRound() <= kChampRoundBronze;
    for (int i = 0; i < 4; ++i) {
        mQuarterPlates[i] = createPlate(Vec2(0.5f, 1), tops[i], mQuarterHeader, false, 0.25f, kTagQuarterPlate + i);
        // Neighbours in the arrays play each other: plate 2 shows entries 4 and 5.
        createTeamPair(p.quarterTeam[2 * i], p.quarterTeam[2 * i + 1], p.quarterTeamScore[2 * i],
                       p.quarterTeamScore[2 * i + 1], scores, mQuarterPlates[i]);
    }
}

// The plates are built in every round because the bracket needs them, but stay empty until the
// semifinalists are known. Scores wait one round longer, until the final or the bronze game.
void PreMatchGrid::createSemifinalGrid()
{
    const float tops[2] = {377, 187};
    const Preferences& p = prefs();
    const bool teams = champRound() >= kChampRoundSemifinal && champRound() <= kChampRoundBronze;
    const bool scores = champRound() == kChampRoundFinal || champRound() == kChampRoundBronze;
    for (int i = 0; i < 2; ++i) {
        mSemiPlates[i] = createPlate(Vec2(0.5f, 1), tops[i], mSemiHeader, false, 0.35f, kTagSemiPlate + i);
        if (teams) {
            createTeamPair(p.semiTeam[2 * i], p.semiTeam[2 * i + 1], p.semiTeamScore[2 * i], p.semiTeamScore[2 * i + 1],
                           scores, mSemiPlates[i]);
        }
    }
}

void PreMatchGrid::createMedalGrid()
{
    mMedalPlate = createPlate(Vec2(0.5f, 0.5f), 240, mMedalHeader, true, 0.25f, kTagMedalPlate);
    if (!mMedalPlate) {
        return;
    }
    const Size size = mMedalPlate->getContentSize();
    if (Sprite* cup = Sprite::create("cup.png")) {
        cup->setScale(0.55f);
        cup->setPosition(Vec2(size.width * 0.65f, size.height * 0.5f));
        // Drawn at 0, below the flags, codes and scores, which createTeamPair adds at 1.
        mMedalPlate->addChild(cup, 0, kTagCup);
    }
    const Preferences& p = prefs();
    // These stay null before the medal games, and the plate then shows the cup alone.
    const int* teams = nullptr;
    const int* goals = nullptr;
    if (champRound() == kChampRoundFinal) {
        teams = p.finalTeam;
        goals = p.finalTeamScore;
    } else if (champRound() == kChampRoundBronze) {
        teams = p.bronzeTeam;
        goals = p.bronzeTeamScore;
    }
    if (!teams) {
        return;
    }
    // Goals are shown only after the match.
    createTeamPair(teams[0], teams[1], goals[0], goals[1], mAfterMatch, mMedalPlate);
    if (!mAfterMatch) {
        return;
    }
    // A lost bronze game wins nothing; a lost final still wins silver.
    int kind = -1;
    if (champRound() == kChampRoundFinal) {
        kind = userWon() ? kTrophyGold : kTrophySilver;
    } else if (userWon()) {
        kind = kTrophyBronze;
    }
    // A kind of -1 means no trophy, and mTrophy then stays null, which animateShow takes as the
    // sign to leave out the trophy step.
    if (kind >= 0 && (mTrophy = createTrophy(kind))) {
        // The trophy goes on the user's row, 0.75 for the first team and 0.25 for the second,
        // centred on the plate's right edge. As a child of the plate it slides in and out with it.
        const float rowAt = teams[0] == p.team1 ? 0.75f : 0.25f;
        mTrophy->setPosition(Vec2(size.width, size.height * rowAt));
        mMedalPlate->addChild(mTrophy, 2, kTagTrophy);
    }
}

// Places two rows in the plate's own unscaled units, so they follow its scale and its slides. A
// null plate is ignored, which lets callers pass on the result of createPlate untested. A team
// number that is not valid gets an empty code.
void PreMatchGrid::createTeamPair(int firstTeam, int secondTeam, int firstScore, int secondScore, bool showScores,
                                  Sprite* plate)
{
    if (!plate) {
        return;
    }
    const Size size = plate->getContentSize();
    const struct {
        int team;
        int score;
        float rowAt;
        int flagTag;
        int codeTag;
        int scoreTag;
    } rows[2] = {{firstTeam, firstScore, 0.75f, kTagFirstFlag, kTagFirstCode, kTagFirstScore},
                 {secondTeam, secondScore, 0.25f, kTagSecondFlag, kTagSecondCode, kTagSecondScore}};
    for (const auto& row : rows) {
        const float y = size.height * row.rowAt;
        if (Sprite* flag = createTeamFlag(row.team)) {
            scaleToHeight(flag, size.height * 0.4f);
            // The bounding box is read after scaling, so it gives the width as drawn. On a plate
            // 100 high, a flag 40 high and 60 wide is centred at 5 + 30 = 35, which leaves a
            // margin of 5 on its left.
            flag->setPosition(Vec2(size.height * 0.05f + flag->getBoundingBox().size.width * 0.5f, y));
            plate->addChild(flag, 1, row.flagTag);
        }
        Label* code = createCodeText(row.team, kPairFontSize);
        code->setScale(kPairTextScale);
        code->setPosition(Vec2(size.width * 0.4f, y));
        plate->addChild(code, 1, row.codeTag);
        if (showScores) {
            Label* score = createText(std::to_string(row.score), kPairFontSize);
            score->setScale(kPairTextScale);
            score->setPosition(Vec2(size.width * 0.85f, y));
            plate->addChild(score, 1, row.scoreTag);
        }
    }
}

// Medal and ribbon hang on a plain node, so that one scale action pops both about the medal's
// centre. The ribbon lies behind the medal and lower down; without its picture the medal stands
// alone.
Node* PreMatchGrid::createTrophy(int kind)
{
    const char* picture = kind == kTrophyGold ? "gold(1).png" : kind == kTrophySilver ? "silver(1).png" : "bronze(1).png";
    Sprite* medal = Sprite::create(picture);
    if (!medal) {
        logInfo(logTag(), "createTrophy: no picture %s", picture);
        return nullptr;
    }
    Node* trophy = Node::create();
    trophy->addChild(medal, 2);
    if (Sprite* ribbon = Sprite::create("ribbon.png")) {
        ribbon->setPosition(Vec2(0, -0.8f * ribbon->getContentSize().height));
        trophy->addChild(ribbon, 1);
    }
    // Invisible until animateTrophy scales it up.
    trophy->setScale(0);
    return trophy;
}

void PreMatchGrid::createConnectors()
{
    // The third and fourth quarterfinal plates are not needed, because their bracket borrows the
    // first pair's span: 420 - 335 and 230 - 145 are both 85.
    if (!mQuarterPlates[0] || !mQuarterPlates[1] || !mSemiPlates[0] || !mSemiPlates[1] || !mMedalPlate) {
        return;
    }
    // Plates stand centred on their heads, so a gap between two columns is the same between
    // their heads' centres less a plate's width.
    const float plateWidth = mMedalPlate->getContentSize().width * mScale;
    // Heights are taken from the plates, which already have their final y. Their x is still off
    // the screen, so the columns are measured from the headers instead.
    auto centreY = [](const Sprite* plate) { return plate->getBoundingBox().getMidY(); };
    const struct {
        const Sprite* leftHead;
        const Sprite* rightHead;
        float span;
        float y;
    } brackets[3] = {
        {mQuarterHeader, mSemiHeader, centreY(mQuarterPlates[0]) - centreY(mQuarterPlates[1]), centreY(mSemiPlates[0])},
        {mQuarterHeader, mSemiHeader, centreY(mQuarterPlates[0]) - centreY(mQuarterPlates[1]), centreY(mSemiPlates[1])},
        {mSemiHeader, mMedalHeader, centreY(mSemiPlates[0]) - centreY(mSemiPlates[1]), centreY(mMedalPlate)},
    };
    for (int i = 0; i < 3; ++i) {
        const Rect left = brackets[i].leftHead->getBoundingBox();
        const Rect right = brackets[i].rightHead->getBoundingBox();
        // With header centres 235 apart and plates 185 wide the gap is 50. Each arm then takes 15,
        // which leaves 10 free on either side of the bracket.
        const float gap = right.getMidX() - left.getMidX() - plateWidth;
        Node* connector = createConnector(brackets[i].span, gap * 0.3f);
        connector->setPosition(Vec2((left.getMaxX() + right.getMinX()) * 0.5f, brackets[i].y));
        connector->setScale(0);
        addChild(connector, kZPlate, kTagConnector + i);
        mConnectors[i] = connector;
    }
}

// The node's origin is the middle of the upright bar, so scaling the node grows the whole bracket
// from there. `span` is the height of the bar and `arm` the length of each arm, both in screen
// units.
Node* PreMatchGrid::createConnector(float span, float arm)
{
    Node* connector = Node::create();
    if (Sprite* bar = Sprite::create("grid_connect_v.png")) {
        bar->setScale(mScale, span / bar->getContentSize().height);
        connector->addChild(bar);
    }
    // One arm from the middle to the right, one from each end to the left.
    const struct {
        float anchorX;
        float y;
    } arms[3] = {{0, 0}, {1, span * 0.5f}, {1, -span * 0.5f}};
    for (const auto& piece : arms) {
        if (Sprite* bar = Sprite::create("grid_connect_h.png")) {
            // The anchor sits at the end that meets the upright bar: 0 makes the arm run to the
            // right, 1 to the left.
            bar->setAnchorPoint(Vec2(piece.anchorX, 0.5f));
            bar->setScale(arm / bar->getContentSize().width, mScale);
            bar->setPosition(Vec2(0, piece.y));
            connector->addChild(bar);
        }
    }
    return connector;
}

// The pause is added even without a plate, so the later steps keep their times. The action holds
// `plate` as a pointer into mPlates until it runs.
void PreMatchGrid::addPlateStep(std::vector<FiniteTimeAction*>& steps, const Plate* plate, float pause)
{
    if (plate) {
        steps.push_back(CallFunc::create([this, plate] { animateShowPlate(*plate); }));
    }
    steps.push_back(DelayTime::create(pause));
}

void PreMatchGrid::animateShow()
{
    // The plates in the order mPlates holds them: QF1–QF4, SF1, SF2, the medal game.
    auto plate = [this](std::size_t i) { return i < mPlates.size() ? &mPlates[i] : nullptr; };
    auto connector = [this](int i) { return CallFunc::create([this, i] { animateShowConnector(i); }); };
    // The steps run one after another. The slides and pops they start run on their own nodes, so
    // only the pauses set the pace: the continue button comes after 2.1 seconds, or after 2.925
    // with a trophy.
    std::vector<FiniteTimeAction*> steps;
    addPlateStep(steps, plate(0), kQuarterPause);
    addPlateStep(steps, plate(1), kQuarterPause);
    addPlateStep(steps, plate(2), kQuarterPause);
    addPlateStep(steps, plate(3), kStepPause);
    steps.push_back(connector(0));
    steps.push_back(DelayTime::create(kStepPause));
    steps.push_back(connector(1));
    steps.push_back(DelayTime::create(kStepPause));
    addPlateStep(steps, plate(4), kStepPause);
    addPlateStep(steps, plate(5), kStepPause);
    steps.push_back(connector(2));
    steps.push_back(DelayTime::create(kStepPause));
    if (const Plate* medal = plate(6)) {
        steps.push_back(CallFunc::create([this, medal] { animateShowPlate(*medal); }));
    }
    if (mTrophy) {
        // Longer than the medal plate's slide of 0.25 seconds, so the trophy pops on a plate that
        // has come to rest.
        steps.push_back(DelayTime::create(kTrophyPause));
        steps.push_back(CallFunc::create(this, callfunc_selector(PreMatchGrid::animateTrophy)));
        steps.push_back(DelayTime::create(kStepPause));
    } else {
        steps.push_back(DelayTime::create(kQuarterPause));
    }
    steps.push_back(CallFunc::create(this, callfunc_selector(PreMatchGrid::animateShowContinue)));
    runAction(Sequence::create(steps));
}

// Starting from the hidden place makes the slide the same wherever the plate was.
void PreMatchGrid::animateShowPlate(const Plate& plate)
{
    plate.sprite->stopAllActions();
    plate.sprite->setPosition(plate.hidden);
    plate.sprite->runAction(EaseBackOut::create(MoveTo::create(plate.seconds, plate.shown)));
}

void PreMatchGrid::animateShowConnector(int index)
{
    if (Node* connector = mConnectors[index]) {
        connector->stopAllActions();
        connector->setScale(0);
        connector->runAction(EaseBackOut::create(ScaleTo::create(0.25f, 1)));
    }
    // The sound belongs to the step and plays even where no connector was built.
    Soundmanager::sharedSoundmanager()->onConnectorSound();
}

void PreMatchGrid::animateTrophy()
{
    if (mTrophy) {
        mTrophy->stopAllActions();
        mTrophy->setScale(0);
        mTrophy->runAction(EaseBackOut::create(ScaleTo::create(0.25f, 1)));
    }
    Soundmanager::sharedSoundmanager()->onMedalSound();
}

// Input goes off first, so that a second press cannot start another exit. Stopping the layer's
// actions ends a show still under way, which would otherwise go on sliding plates in. The
// connectors shrink in 0.2 seconds, within the 0.3 second pause, so they are gone before the
// plates move. The next scene is asked for after 0.6 seconds in all.
void PreMatchGrid::animateHide()
{
    setKeypadEnabled(false);
    if (mContinueButton) {
        mContinueButton->setEnabled(false);
    }
    stopAllActions();
    runAction(Sequence::create(CallFunc::create(this, callfunc_selector(PreMatchGrid::animateHideContinue)),
                               DelayTime::create(0.15f),
                               CallFunc::create(this, callfunc_selector(PreMatchGrid::animateHideConnectors)),
                               DelayTime::create(0.3f),
                               CallFunc::create(this, callfunc_selector(PreMatchGrid::animateHideAllTeams)),
                               DelayTime::create(0.15f),
                               CallFunc::create(this, callfunc_selector(PreMatchGrid::goToNextScene)), nullptr));
}

void PreMatchGrid::animateHideConnectors()
{
    for (Node* connector : mConnectors) {
        if (connector) {
            connector->stopAllActions();
            // Shrinks from full size, even when the pop-in was cut short.
            connector->setScale(1);
            connector->runAction(EaseBackIn::create(ScaleTo::create(0.2f, 0)));
        }
    }
}

void PreMatchGrid::animateHideAllTeams()
{
    for (const Plate& plate : mPlates) {
        plate.sprite->stopAllActions();
        // Starts from where the plate is now, so one that had not come in yet stays out of sight.
        plate.sprite->runAction(EaseBackOut::create(MoveTo::create(0.25f, plate.hidden)));
    }
}

void PreMatchGrid::onContinuePressed(Ref* sender)
{
    animateHide();
}

// The back key leads onward just as the continue button does; it does not return to an earlier
// screen.
void PreMatchGrid::keyBackClicked()
{
    Soundmanager::sharedSoundmanager()->onClickSound();
    animateHide();
}

void PreMatchGrid::goToNextScene()
{
    if (mAfterMatch) {
        goTo(AfterMatch::scene(), "AfterMatch::scene()");
    } else {
        goTo(BeforeMatch::scene(true), "BeforeMatch::scene(true)");
    }
}
