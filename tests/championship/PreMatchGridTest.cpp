/*
 * Checks the play-off bracket screen: what its plates show in each round, how its opening show is
 * timed, where its continue leads and how it is laid out at several window sizes. A test first
 * plays a championship through the engine up to the wanted round, which fills the preferences,
 * then opens the screen and runs frames until the show is over. What the screen displays is read
 * through paths of node tags and compared with the saved bracket, so the drawn opponents need not
 * be known in advance.
 */
#include "championship/PreMatchGrid.h"

#include "championship/MatchPanel.h"
#include "core/SceneId.h"
#include "core/Teams.h"
#include "flow/SceneToContinue.h"
#include "stage/scene/Sprite.h"
#include "tests/championship/ChampionshipTest.h"

#include <cmath>
#include <vector>

using namespace stage;

namespace {

// This id is also the index into kTeamCodes, and it is what the trophy check looks for in the
// saved pair.
constexpr int kUser = 6; // SWE
// How long the whole show takes at most: plates, connectors, the medal and the button.
constexpr float kShowSeconds = 4;

using Results = std::vector<std::pair<int, int>>;

// Sets up and reads the bracket. reach must come before open, as the scene is built from the
// championship played so far. plate reads a plate off the screen and pair builds the same text
// from the preferences, so the two strings can be compared directly.
class PreMatchGridTest : public ChampionshipTest {
protected:
    /// The play-off rounds given played and stepped on from; with `medalGame`, that one played
    /// and processed as well (the bracket right after it).
    static void reach(const Results& stepped, const std::pair<int, int>* medalGame = nullptr)
    {
        // The group match is won 3–1 in every case, so that the user is in the play-offs; the
        // given results start with the quarter-final.
        drawGroups(kUser);
        playMatch(3, 1);
        nextRound();
        for (const auto& [us, them] : stepped) {
            playMatch(us, them);
            nextRound();
        }
        // There is no nextRound after the medal game, which leaves the championship at the moment
        // its result is first shown.
        if (medalGame) {
            playMatch(medalGame->first, medalGame->second);
        }
    }
    void open(bool afterMatch)
    {
        Director::getInstance()->runWithScene(PreMatchGrid::scene(afterMatch));
        runFrames(1);
    }
    // 1024 is the tag of the layer under the scene. Steps are joined by slashes, so at(5) gives
    // "1024/5" and in(5, 2) gives "1024/5/2".
    static std::string at(int tag) { return "1024/" + std::to_string(tag); }
    static std::string in(int plate, int child) { return at(plate) + "/" + std::to_string(child); }
    static bool continueShown()
    {
        Node* button = nodeAt(at(PreMatchGrid::kTagContinue));
        // Both are needed, since a visible button at scale 0 cannot be seen.
        return button->isVisible() && button->getScale() > 0;
    }

    /// What a plate shows: "" when empty, else "CODE CODE" or "CODE n CODE n" with scores.
    static std::string plate(int tag)
    {
        // Asked with hasNode because labelAt would record a failure, while an empty plate is a
        // valid result here.
        if (!hasNode(in(tag, PreMatchGrid::kTagFirstCode))) {
            return "";
        }
        std::string shown = labelAt(in(tag, PreMatchGrid::kTagFirstCode));
        // Each score is looked for on its own, so a plate with only one of them gives a text that
        // matches neither form of pair.
        if (hasNode(in(tag, PreMatchGrid::kTagFirstScore))) {
            shown += " " + labelAt(in(tag, PreMatchGrid::kTagFirstScore));
        }
        shown += " " + labelAt(in(tag, PreMatchGrid::kTagSecondCode));
        if (hasNode(in(tag, PreMatchGrid::kTagSecondScore))) {
            shown += " " + labelAt(in(tag, PreMatchGrid::kTagSecondScore));
        }
        return shown;
    }
    /// The same from the saved bracket.
    static std::string pair(const int* teams, const int* scores, bool withScores)
    {
        // Both pointers stand at the first of two neighbouring elements. Without scores the second
        // pointer is not read.
        if (!withScores) {
            return std::string(kTeamCodes[teams[0]]) + " " + kTeamCodes[teams[1]];
        }
        return std::string(kTeamCodes[teams[0]]) + " " + std::to_string(scores[0]) + " " + kTeamCodes[teams[1]] + " " +
               std::to_string(scores[1]);
    }
};

// Each round of the bracket, before its match and right after a medal game.
struct GridCase {
    // Becomes the end of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    // Results as (us, them) from the quarter-final on, each followed by the step into the next
    // round.
    Results stepped;
    // Also opens the screen in its after-match mode and expects scores on the medal plate.
    bool medalGamePlayed;
    // Read only when medalGamePlayed is set.
    std::pair<int, int> medalGame;
    bool quarterScores;
    // When false, both semi-final plates must be empty and semiScores has no effect.
    bool semiTeams;
    bool semiScores;
    /// The medal plate: 0 empty, 4 the final's pair, 5 the bronze game's.
    int medalPair;
    // The text key of the third column's head.
    const char* title;
    int trophy; // -1 none
};

// The semi-final decides the medal game: {4, 2}, {2, 1} leads to the final and {4, 2}, {1, 3} to
// the bronze game. The head reads gold before the final and changes to silver once it is lost. A
// lost bronze game keeps the bronze head but brings no trophy.
const GridCase kCases[] = {
    {"BeforeTheQuarterFinal", {}, false, {}, false, false, false, 0, "LOC_MEDAL", -1},
    {"BeforeTheSemiFinal", {{4, 2}}, false, {}, true, true, false, 0, "LOC_MEDAL", -1},
    {"BeforeTheFinal", {{4, 2}, {2, 1}}, false, {}, true, true, true, 4, "LOC_GOLD", -1},
    {"BeforeTheBronzeGame", {{4, 2}, {1, 3}}, false, {}, true, true, true, 5, "LOC_BRONZE", -1},
    {"AfterAWonFinal", {{4, 2}, {2, 1}}, true, {3, 2}, true, true, true, 4, "LOC_GOLD", PreMatchGrid::kTrophyGold},
    {"AfterALostFinal", {{4, 2}, {2, 1}}, true, {1, 4}, true, true, true, 4, "LOC_SILVER", PreMatchGrid::kTrophySilver},
    {"AfterAWonBronzeGame", {{4, 2}, {1, 3}}, true, {5, 2}, true, true, true, 5, "LOC_BRONZE", PreMatchGrid::kTrophyBronze},
    {"AfterALostBronzeGame", {{4, 2}, {1, 3}}, true, {0, 1}, true, true, true, 5, "LOC_BRONZE", -1},
};

// A fixture of its own gives the parameterised test the same helpers, while the plain tests on
// PreMatchGridTest run once and without a parameter.
class PreMatchGridRounds : public PreMatchGridTest, public ::testing::WithParamInterface<GridCase> {};

} // namespace

// Runs once per row of kCases and reads the screen only after the show, when plates and trophy
// have reached their places.
TEST_P(PreMatchGridRounds, ThePlatesHoldWhatTheRoundHasPlayed)
{
    const GridCase& c = GetParam();
    reach(c.stepped, c.medalGamePlayed ? &c.medalGame : nullptr);
    open(c.medalGamePlayed);
    EXPECT_EQ(runningTag(), kSceneIdPreMatchGrid);
    EXPECT_EQ(prefs().sceneID, kSceneIdPreMatchGrid);
    // 4 seconds are 240 frames at 60 per second.
    runSeconds(kShowSeconds);
    const Preferences& p = prefs();
    for (int i = 0; i < 4; ++i) {
        // The teams lie in one flat array, two per plate: for i = 2 the pair is elements 4 and 5,
        // reported as QF3.
        EXPECT_EQ(plate(PreMatchGrid::kTagQuarterPlate + i),
                  pair(p.quarterTeam + 2 * i, p.quarterTeamScore + 2 * i, c.quarterScores))
            << "QF" << i + 1;
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(plate(PreMatchGrid::kTagSemiPlate + i),
                  c.semiTeams ? pair(p.semiTeam + 2 * i, p.semiTeamScore + 2 * i, c.semiScores) : "")
            << "SF" << i + 1;
    }
    // The medal plate gets its teams as soon as the semi-finals are played, but scores only after
    // the medal game itself.
    const std::string medal = c.medalPair == 4   ? pair(p.finalTeam, p.finalTeamScore, c.medalGamePlayed)
                              : c.medalPair == 5 ? pair(p.bronzeTeam, p.bronzeTeamScore, c.medalGamePlayed)
                                                 : "";
    EXPECT_EQ(plate(PreMatchGrid::kTagMedalPlate), medal);
    // The cup belongs to the plate in every round, even while no teams are on it.
    EXPECT_TRUE(hasNode(in(PreMatchGrid::kTagMedalPlate, PreMatchGrid::kTagCup)));
    EXPECT_EQ(labelAt(at(PreMatchGrid::kTagHeaderTitle + 0)), text("LOC_QUARTERFINAL"));
    EXPECT_EQ(labelAt(at(PreMatchGrid::kTagHeaderTitle + 1)), text("LOC_SEMIFINAL"));
    EXPECT_EQ(labelAt(at(PreMatchGrid::kTagHeaderTitle + 2)), text(c.title));

    // The coming (or just played) match: the two teams and never a score.
    const std::string panel = at(PreMatchGrid::kTagMatchPanel) + "/";
    EXPECT_EQ(labelAt(panel + std::to_string(kTagPanelUserCode)), kTeamCodes[kUser]);
    EXPECT_EQ(labelAt(panel + std::to_string(kTagPanelOpponentCode)), kTeamCodes[p.team2]);
    EXPECT_FALSE(hasNode(panel + std::to_string(kTagPanelUserGoals)));
    EXPECT_FALSE(hasNode(panel + std::to_string(kTagPanelOpponentGoals)));

    const std::string trophy = in(PreMatchGrid::kTagMedalPlate, PreMatchGrid::kTagTrophy);
    // Stops the test on a mismatch, because the lines below look the trophy up and use it.
    ASSERT_EQ(hasNode(trophy), c.trophy >= 0);
    if (c.trophy < 0) {
        return;
    }
    // On the user's row, at the plate's right edge, grown in.
    Node* medalPlate = nodeAt(at(PreMatchGrid::kTagMedalPlate));
    const int* teams = c.medalPair == 4 ? p.finalTeam : p.bronzeTeam;
    // The first team of the pair has the upper row, at three quarters of the plate's height, and
    // the second the lower one at a quarter.
    const float row = teams[0] == kUser ? 0.75f : 0.25f;
    EXPECT_EQ(nodeAt(trophy)->getPosition(),
              Vec2(medalPlate->getContentSize().width, medalPlate->getContentSize().height * row));
    EXPECT_FLOAT_EQ(nodeAt(trophy)->getScale(), 1);
    // Drawn in its metal: gold and bronze are warm, silver grey.
    const Vec2 centre = nodeAt(trophy)->convertToWorldSpace(Vec2(0, 0));
    const Color4B pixel = backend().getPixel(int(centre.x), int(centre.y) + 8);
    if (c.trophy == PreMatchGrid::kTrophySilver) {
        // The gap between red and blue tells the metals apart: under 40 counts as grey, and the
        // warm metals must have over 60 more red than blue.
        EXPECT_LT(std::abs(int(pixel.r) - int(pixel.b)), 40) << int(pixel.r) << "," << int(pixel.g) << "," << int(pixel.b);
    } else {
        EXPECT_GT(int(pixel.r) - int(pixel.b), 60) << int(pixel.r) << "," << int(pixel.g) << "," << int(pixel.b);
    }
}

// The generator puts the case's name in place of its index, as in
// Bracket/PreMatchGridRounds.ThePlatesHoldWhatTheRoundHasPlayed/AfterAWonFinal.
INSTANTIATE_TEST_SUITE_P(Bracket, PreMatchGridRounds, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GridCase>& info) { return info.param.name; });

// Compares two moments: the first frame, when everything is still hidden, and the end of the show.
// The node pointers taken at the start stay in use, as the same nodes are moved.
TEST_F(PreMatchGridTest, ThePlatesSlideInAndTheConnectorsGrowWithTheirSound)
{
    reach({{4, 2}});
    open(false);
    Node* quarter = nodeAt(at(PreMatchGrid::kTagQuarterPlate));
    Node* medal = nodeAt(at(PreMatchGrid::kTagMedalPlate));
    Node* header = nodeAt(at(PreMatchGrid::kTagHeader));
    // Hidden: the quarter plates wholly left of the screen, the medal plate right of it.
    EXPECT_LE(quarter->getBoundingBox().getMaxX(), 0);
    // 720 is the width of the window at its base size, so the plate starts beyond the right edge.
    EXPECT_GE(medal->getBoundingBox().getMinX(), 720);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(nodeAt(at(PreMatchGrid::kTagConnector + i))->getScale(), 0);
    }
    // The result is dropped on purpose: the journal read after the show should hold the show's own
    // sounds.
    audioJournal();
    runSeconds(kShowSeconds);
    // The end position is taken from the column's head, so the check does not depend on a fixed
    // coordinate.
    EXPECT_FLOAT_EQ(quarter->getPositionX(), header->getBoundingBox().getMidX());
    EXPECT_FLOAT_EQ(medal->getPositionX(), nodeAt(at(PreMatchGrid::kTagHeader + 2))->getBoundingBox().getMidX());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(nodeAt(at(PreMatchGrid::kTagConnector + i))->getScale(), 1);
    }
    const std::string sounds = audioJournal();
    std::size_t robots = 0;
    // Searching on from found + 1 counts every occurrence; three are due, one for each connector.
    for (std::size_t found = sounds.find("robot.mp3"); found != std::string::npos; found = sounds.find("robot.mp3", found + 1)) {
        ++robots;
    }
    EXPECT_EQ(robots, 3u) << sounds;
    // No medal game has been played at this point, so its sound must not be heard.
    EXPECT_EQ(sounds.find("medal.mp3"), std::string::npos);
    EXPECT_TRUE(continueShown());
}

// When the medal plate, the trophy and the continue button start, in frames of the show.
struct ShowTimes {
    // -1 means not seen yet; frames are counted from 1, so it cannot be mistaken for a real one.
    int medal = -1;
    int trophy = -1;
    int button = -1;
};

// Steps through the show one frame at a time and notes when each part first changes. The checks
// use distances from the medal plate's start, so the time the earlier parts take does not matter.
TEST_F(PreMatchGridTest, TheTrophyGrowsAfterTheMedalPlateAndTheButtonAfterTheTrophy)
{
    // Can be called twice in one test because reach starts a new championship through drawGroups.
    auto times = [this](bool withTrophy) {
        // The lost semi-final below makes this the bronze game's score: 3–2 earns a trophy, 1–3
        // does not.
        const std::pair<int, int> final = withTrophy ? std::pair{3, 2} : std::pair{1, 3};
        reach({{4, 2}, {1, 3}}, &final);
        open(true);
        Node* medal = nodeAt(at(PreMatchGrid::kTagMedalPlate));
        Node* button = nodeAt(at(PreMatchGrid::kTagContinue));
        // Read before the show moves the plate, so any other x means that its slide has begun.
        const float hiddenX = medal->getPositionX();
        ShowTimes seen;
        for (int frame = 1; frame <= 60 * kShowSeconds; ++frame) {
            runFrames(1);
            if (seen.medal < 0 && medal->getPositionX() != hiddenX) {
                seen.medal = frame;
            }
            // withTrophy is tested before the lookup, as there is no trophy node after a lost
            // bronze game.
            if (seen.trophy < 0 && withTrophy &&
                nodeAt(in(PreMatchGrid::kTagMedalPlate, PreMatchGrid::kTagTrophy))->getScale() > 0) {
                seen.trophy = frame;
            }
            // Visibility alone marks the start; continueShown would also wait for the button to
            // have some size.
            if (seen.button < 0 && button->isVisible()) {
                seen.button = frame;
            }
        }
        return seen;
    };
    const ShowTimes with = times(true);
    ASSERT_GT(with.medal, 0);
    // 0.6 seconds are 36 frames, so with the tolerance of 1.5 a distance of 35 to 37 passes.
    EXPECT_NEAR(with.trophy - with.medal, 0.6 * 60, 1.5);
    // 54 frames after the plate, and so about 18 after the trophy.
    EXPECT_NEAR(with.button - with.medal, 0.9 * 60, 1.5);
    const ShowTimes without = times(false);
    ASSERT_GT(without.medal, 0);
    // Without a trophy the button does not wait for one: 4.5 frames are due, so 3 to 6 pass.
    EXPECT_NEAR(without.button - without.medal, 0.075 * 60, 1.5);
}

// Follows the way out in two steps, since the screen clears itself before it hands over to the
// next one.
TEST_F(PreMatchGridTest, BeforeAMatchContinueLeadsToTheBeforeMatchScreenOnceTheButtonIsThere)
{
    reach({});
    open(false);
    // Until the button is there the back key is not taken.
    EXPECT_FALSE(Director::getInstance()->getKeypadDispatcher()->dispatchBackKey());
    runSeconds(kShowSeconds);
    // Copied after the opening, when the screen has already written its own scene id.
    const Preferences before = prefs();
    ASSERT_TRUE(tap(at(PreMatchGrid::kTagContinue)));
    // The button, the connectors and the plates go first.
    runSeconds(0.6f);
    EXPECT_EQ(runningTag(), kSceneIdPreMatchGrid);
    EXPECT_FLOAT_EQ(nodeAt(at(PreMatchGrid::kTagConnector))->getScale(), 0);
    // At 0.6 seconds the bracket still had to be running; by 1.1 seconds in all the next scene
    // must have taken over.
    runSeconds(0.5f);
    expectWentTo(kSceneIdBeforeMatch);
    if (runningTag() == kSceneIdPreMatchGrid) {
        EXPECT_LE(nodeAt(at(PreMatchGrid::kTagQuarterPlate))->getBoundingBox().getMaxX(), 0);
        // Only its scene id is written; the bracket and the match stay as they were.
        EXPECT_TRUE(prefs() == before);
    }
}

// The back key has to be pressed after the show, because the bracket does not take it before the
// button is there.
TEST_F(PreMatchGridTest, AfterAMedalGameTheBackKeyLeadsToTheAfterMatchScreenAsContinueDoes)
{
    const std::pair<int, int> final{3, 2};
    reach({{4, 2}, {2, 1}}, &final);
    open(true);
    runSeconds(kShowSeconds);
    // Empties the journal of the show's sounds, so that tp.mp3 below can only come from the key.
    audioJournal();
    ASSERT_TRUE(Director::getInstance()->getKeypadDispatcher()->dispatchBackKey());
    EXPECT_NE(audioJournal().find("tp.mp3"), std::string::npos);
    // Slightly longer than the 1.1 seconds within which the tap on continue has to lead on.
    runSeconds(1.2f);
    expectWentTo(kSceneIdAfterMatch);
}

// Opens the bracket twice through getSceneToContinue from the same championship. Between the two
// only the final's end is written to the preferences, so the change of mode must come from that
// saved state.
TEST_F(PreMatchGridTest, TheMainMenusContinueOpensTheBracketInTheModeOfTheSavedMoment)
{
    // Before the final, left on the bracket.
    reach({{4, 2}, {2, 1}});
    open(false);
    // Relies on the bracket opened just before, which left its scene id in the preferences.
    Director::getInstance()->runWithScene(getSceneToContinue());
    runFrames(1);
    EXPECT_EQ(runningTag(), kSceneIdPreMatchGrid);
    EXPECT_FALSE(static_cast<PreMatchGrid*>(nodeAt("1024"))->isAfterMatch());
    // The final ended (lost) but was never processed, as when the game was closed at its end:
    // continue processes it and shows its result.
    endMatch(2, 5);
    Director::getInstance()->runWithScene(getSceneToContinue());
    runFrames(1);
    EXPECT_TRUE(static_cast<PreMatchGrid*>(nodeAt("1024"))->isAfterMatch());
    // Silver in place of gold shows that the 2–5 was processed and not merely found.
    EXPECT_EQ(labelAt(at(PreMatchGrid::kTagHeaderTitle + 2)), text("LOC_SILVER"));
}

// The layout rules at each of the runner's window sizes: the columns under their heads, the
// connectors between the columns, the medal inside the screen.
TEST_F(PreMatchGridTest, TheColumnsAndConnectorsKeepTheirPlacesAtEveryWindowSize)
{
    // A won final fills every plate and brings the trophy, so all parts of the layout are there to
    // be measured.
    const std::pair<int, int> final{3, 2};
    reach({{4, 2}, {2, 1}}, &final);
    // 1200x800 keeps the 3:2 shape of 720x480. The last two do not: 1280x720 stretches x by 1.78
    // and y by 1.5, 1024x768 by 1.42 and 1.6, which would show a mixed-up axis.
    for (const auto& [width, height] : {std::pair{720, 480}, {1200, 800}, {1280, 720}, {1024, 768}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // The old scene goes before the size changes, and open then builds the bracket anew for
        // the new window.
        Director::getInstance()->reset();
        setWindowSize(width, height);
        open(true);
        runSeconds(kShowSeconds);
        // Positions below are given for 720x480 and scaled per axis; the heads' top at 475 becomes
        // 712.5 in a window 720 high.
        const float sx = width / 720.0f, sy = height / 480.0f;
        Rect heads[3];
        for (int i = 0; i < 3; ++i) {
            heads[i] = nodeAt(at(PreMatchGrid::kTagHeader + i))->getBoundingBox();
            EXPECT_NEAR(heads[i].getMaxY(), 475 * sy, 0.01);
            const Rect title = nodeAt(at(PreMatchGrid::kTagHeaderTitle + i))->getBoundingBox();
            EXPECT_LE(title.size.width, heads[i].size.width);
            EXPECT_LE(title.size.height, heads[i].size.height);
        }
        EXPECT_NEAR(heads[0].getMinX(), 15 * sx, 0.01);
        EXPECT_NEAR(heads[1].getMinX() - heads[0].getMaxX(), 15 * sx, 0.01);
        EXPECT_NEAR(heads[2].getMinX() - heads[1].getMaxX(), 15 * sx, 0.01);
        // The tops from upper to lower plate. The steps are 85, 105 and 85, so the wider gap parts
        // the two pairs that feed the semi-finals.
        const float tops[4] = {420, 335, 230, 145};
        for (int i = 0; i < 4; ++i) {
            const Rect box = nodeAt(at(PreMatchGrid::kTagQuarterPlate + i))->getBoundingBox();
            EXPECT_NEAR(box.getMaxY(), tops[i] * sy, 0.01);
            EXPECT_NEAR(box.getMidX(), heads[0].getMidX(), 0.01);
        }
        const Rect quarter = nodeAt(at(PreMatchGrid::kTagQuarterPlate))->getBoundingBox();
        const Rect semi = nodeAt(at(PreMatchGrid::kTagSemiPlate))->getBoundingBox();
        const Rect medal = nodeAt(at(PreMatchGrid::kTagMedalPlate))->getBoundingBox();
        EXPECT_NEAR(medal.getMidY(), 240 * sy, 0.01);
        for (int i = 0; i < 3; ++i) {
            const Rect connector = nodeAt(at(PreMatchGrid::kTagConnector + i))->getBoundingBox();
            // Connectors 0 and 1 join the quarter-finals to the semi-finals, connector 2 the
            // semi-finals to the medal plate. One plate stands for its whole column here.
            const Rect& before = i < 2 ? quarter : semi;
            const Rect& after = i < 2 ? semi : medal;
            EXPECT_GT(connector.getMinX(), before.getMaxX()) << "connector " << i;
            EXPECT_LT(connector.getMaxX(), after.getMinX()) << "connector " << i;
        }
        const Vec2 trophy = nodeAt(in(PreMatchGrid::kTagMedalPlate, PreMatchGrid::kTagTrophy))->convertToWorldSpace(Vec2());
        // The trophy sits on the plate's right edge and reaches beyond it, so 20 scaled units are
        // kept free up to the window's edge.
        EXPECT_LT(trophy.x + 20 * sx, width);
        const Rect panel = nodeAt(at(PreMatchGrid::kTagMatchPanel))->getBoundingBox();
        // Plate 3 is the lowest of the quarter-finals; the match panel has to stay below it and to
        // the left of the continue button.
        EXPECT_LT(panel.getMaxY(), nodeAt(at(PreMatchGrid::kTagQuarterPlate + 3))->getBoundingBox().getMinY());
        EXPECT_LT(panel.getMaxX(), nodeAt(at(PreMatchGrid::kTagContinue))->getBoundingBox().getMinX());
    }
}
