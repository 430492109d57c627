/*
 * Runs the qualification dialog as a live scene and checks what it shows and where it leads,
 * before and after the user's group match. Each test first brings the saved preferences to a known
 * state, by a fresh draw or a finished match, and only then opens the dialog, because rows, panel
 * and bubble are drawn from them. Nodes are reached by paths of tags, and expected codes, points
 * and opponents are read back from the same preferences, so the tests do not depend on which team
 * the draw puts where. Steps that take time are reached by running frames or seconds before the
 * check.
 */
#include "championship/QualificationDialog.h"

#include "championship/MatchPanel.h"
#include "core/SceneId.h"
#include "core/Teams.h"
#include "flow/SceneToContinue.h"
#include "stage/scene/Sprite.h"
#include "tests/championship/ChampionshipTest.h"
#include "ui/ScoreBubble.h"
#include "ui/SpeechBubble.h"

#include <algorithm>
#include <numeric>

using namespace stage;

namespace {

// Both the id kept in the team slots and an index into kTeamCodes.
constexpr int kUserTeam = 2; // FIN

class QualificationDialogTest : public ChampionshipTest {
protected:
    // The preferences must be complete before this call; the flag only tells the dialog which side
    // of the match it stands on.
    void open(bool afterMatch)
    {
        Director::getInstance()->runWithScene(QualificationDialog::scene(afterMatch));
        runFrames(1);
    }
    // Paths are tags joined by slashes, and the dialog itself is found at "512": a tag of 30 gives
    // "512/30".
    static std::string at(int tag) { return "512/" + std::to_string(tag); }
    // Rows are tagged consecutively from kTagRow, slots 0 to 7 for the first group and 8 to 15 for
    // the second. A row's own children are reached by appending a further tag.
    static std::string row(int slot) { return at(QualificationDialog::kTagRow + slot); }
    static std::string bubbleText()
    {
        std::string shown = static_cast<SpeechBubble*>(nodeAt(at(QualificationDialog::kTagBubble)))->getInfoText();
        // Line breaks in the shown text become spaces, so the comparison with the localized text
        // does not depend on where the bubble wraps.
        std::replace(shown.begin(), shown.end(), '\n', ' ');
        return shown;
    }
    static bool continueShown()
    {
        Node* button = nodeAt(at(QualificationDialog::kTagContinue));
        // A button that is visible but still scaled to zero counts as not shown.
        return button->isVisible() && button->getScale() > 0;
    }
    /// The groups won (or lost) `us`–`them` and processed, the dialog opened after the match.
    void openAfter(int us, int them)
    {
        // The order matters: the match needs a drawn group, and the dialog needs the processed
        // result for its points and its verdict.
        drawGroups(kUserTeam);
        playMatch(us, them);
        open(true);
    }
    /// Presses continue once it is there and lets the dialog leave.
    void pressContinue()
    {
        // Long enough for the slowest case, a win, where continue waits for the points. The win
        // test sees it after 15 frames, 1.6 s and 0.1 s, about 1.95 s in all.
        runSeconds(2.5f);
        // A failed ASSERT leaves only this helper; the calling test still runs its own checks
        // afterwards.
        ASSERT_TRUE(continueShown());
        ASSERT_TRUE(tap(at(QualificationDialog::kTagContinue)));
        runSeconds(1);
    }
};

} // namespace

TEST_F(QualificationDialogTest, BeforeTheMatchTheGroupsAndTheOpponentAreDrawnAndListedWithoutPoints)
{
    // The user's team has to be known before the championship starts, since the start also picks
    // team2 out of that team's group.
    prefs().team1 = kUserTeam;
    engine().onChampStart();
    open(false);
    EXPECT_EQ(runningTag(), kSceneIdQualification);
    EXPECT_EQ(prefs().sceneID, kSceneIdQualification);
    const Preferences& p = prefs();
    // Sorted, the sixteen slots must read 0 to 15, which proves that each team was drawn exactly
    // once.
    std::vector<int> slots(std::begin(p.roundRobinTeam), std::end(p.roundRobinTeam));
    std::sort(slots.begin(), slots.end());
    std::vector<int> all(16);
    std::iota(all.begin(), all.end(), 0);
    ASSERT_EQ(slots, all);
    // The opponent is another team of the user's group.
    const int userSlot = int(std::find(std::begin(p.roundRobinTeam), std::end(p.roundRobinTeam), kUserTeam) - p.roundRobinTeam);
    // Integer division gives the first slot of the user's group: slot 5 gives 0, slot 11 gives 11
    // / 8 * 8 = 8.
    const int group = userSlot / 8 * 8;
    // When team2 is not in the group, find stops at offset 8 and the check below fails. The limit
    // of 7 also rules out the group's last slot as the opponent's place.
    const int* opponent = std::find(p.roundRobinTeam + group, p.roundRobinTeam + group + 8, p.team2);
    EXPECT_NE(p.team2, kUserTeam);
    EXPECT_LT(opponent - (p.roundRobinTeam + group), 7);

    for (int slot = 0; slot < 16; ++slot) {
        EXPECT_EQ(labelAt(at(QualificationDialog::kTagCode + slot)), kTeamCodes[p.roundRobinTeam[slot]]);
        EXPECT_FALSE(hasNode(row(slot) + "/" + std::to_string(QualificationDialog::kTagRowPoints)));
    }
    const std::string panel = at(QualificationDialog::kTagMatchPanel) + "/";
    EXPECT_EQ(labelAt(panel + std::to_string(kTagPanelUserCode)), "FIN");
    EXPECT_EQ(labelAt(panel + std::to_string(kTagPanelOpponentCode)), kTeamCodes[p.team2]);
    EXPECT_FALSE(hasNode(panel + std::to_string(kTagPanelUserGoals)));
    const float width = nodeAt(at(QualificationDialog::kTagMatchPanel))->getContentSize().width;
    // Without goals the codes stand at the panel's quarter points. After a match they move
    // outwards to 0.17 and 0.83, to leave room for the goals at 0.32 and 0.68.
    EXPECT_FLOAT_EQ(nodeAt(panel + std::to_string(kTagPanelUserCode))->getPositionX(), width * 0.25f);
    EXPECT_FLOAT_EQ(nodeAt(panel + std::to_string(kTagPanelOpponentCode))->getPositionX(), width * 0.75f);
    EXPECT_EQ(bubbleText(), text("LOC_ONLY_8_BEST_TEAMS"));
    EXPECT_FALSE(hasNode(at(QualificationDialog::kTagScoreBubble)));
    // Without points to count, continue comes at once.
    runSeconds(0.6f);
    EXPECT_TRUE(continueShown());
}

TEST_F(QualificationDialogTest, TheUsersRowIsRedAndEveryOtherBlue)
{
    openAfter(3, 1);
    runSeconds(1);
    for (int slot = 0; slot < 16; ++slot) {
        // Between the flag and the code, where only the row's own picture is drawn.
        const Rect box = nodeAt(row(slot))->getBoundingBox();
        const Color4B pixel = backend().getPixel(int(box.getMinX() + box.size.width * 0.25f), int(box.getMidY()));
        // The margin of 40 keeps the two colours exclusive. A pixel whose red and blue lie within
        // 40 of each other is neither, and fails its slot whichever team stands there.
        const bool red = pixel.r > pixel.b + 40;
        const bool blue = pixel.b > pixel.r + 40;
        EXPECT_EQ(red, prefs().roundRobinTeam[slot] == kUserTeam) << "slot " << slot;
        EXPECT_EQ(blue, prefs().roundRobinTeam[slot] != kUserTeam) << "slot " << slot;
    }
}

TEST_F(QualificationDialogTest, AfterAWinTheTablesShowTheirPointsAndTheRewardCountsUpWithTheHorn)
{
    openAfter(3, 1);
    const Preferences& p = prefs();
    for (int slot = 0; slot < 16; ++slot) {
        EXPECT_EQ(labelAt(at(QualificationDialog::kTagCode + slot)), kTeamCodes[p.roundRobinTeam[slot]]);
        EXPECT_EQ(labelAt(row(slot) + "/" + std::to_string(QualificationDialog::kTagRowPoints)),
                  std::to_string(p.roundRobinTeamScore[slot]));
    }
    const std::string panel = at(QualificationDialog::kTagMatchPanel) + "/";
    EXPECT_EQ(labelAt(panel + std::to_string(kTagPanelUserGoals)), "3");
    EXPECT_EQ(labelAt(panel + std::to_string(kTagPanelOpponentGoals)), "1");
    const float width = nodeAt(at(QualificationDialog::kTagMatchPanel))->getContentSize().width;
    EXPECT_FLOAT_EQ(nodeAt(panel + std::to_string(kTagPanelUserCode))->getPositionX(), width * 0.17f);
    EXPECT_FLOAT_EQ(nodeAt(panel + std::to_string(kTagPanelUserGoals))->getPositionX(), width * 0.32f);
    EXPECT_FLOAT_EQ(nodeAt(panel + std::to_string(kTagPanelOpponentGoals))->getPositionX(), width * 0.68f);
    EXPECT_FLOAT_EQ(nodeAt(panel + std::to_string(kTagPanelOpponentCode))->getPositionX(), width * 0.83f);
    EXPECT_EQ(bubbleText(), text("LOC_TEAM_CONTINUE_PLAYOFF"));
    EXPECT_EQ(labelAt(at(QualificationDialog::kTagPointsLabel)), text("LOC_POINTS"));

    // Reading the journal empties it, so a horn found below can only come from the frames run
    // after this point.
    audioJournal();
    // With the frame run by open, the horn must still be silent after 14 frames and must have
    // sounded by frame 16, which puts it at about a quarter of a second.
    runFrames(13);
    EXPECT_EQ(audioJournal().find("horn.mp3"), std::string::npos);
    runFrames(2);
    EXPECT_NE(audioJournal().find("horn.mp3"), std::string::npos);
    auto* points = static_cast<ScoreBubble*>(nodeAt(at(QualificationDialog::kTagScoreBubble)));
    EXPECT_TRUE(points->isVisible());
    EXPECT_FALSE(continueShown());
    // The count: 0.5 s of waiting and a second of counting.
    runSeconds(1.6f);
    EXPECT_EQ(points->getShownText(), "20");
    runSeconds(0.1f);
    EXPECT_TRUE(continueShown());
    // The points and their word stand between the groups, above the match panel.
    const Rect word = nodeAt(at(QualificationDialog::kTagPointsLabel))->getBoundingBox();
    const Rect number = points->getBoundingBox();
    const Rect panelBox = nodeAt(at(QualificationDialog::kTagMatchPanel))->getBoundingBox();
    // Rows 7 and 15 are the last rows of the left and the right table, so these two checks hold
    // the number and its word inside the gap between the groups.
    EXPECT_GT(number.getMinX(), nodeAt(row(7))->getBoundingBox().getMaxX());
    EXPECT_LT(word.getMaxX(), nodeAt(row(15))->getBoundingBox().getMinX());
    EXPECT_LT(number.getMaxX(), word.getMinX());
    EXPECT_GE(number.getMinY(), panelBox.getMaxY());
}

TEST_F(QualificationDialogTest, AfterALossTheTeamIsOutWithoutPointsOrHornAndLeavesTheChampionship)
{
    openAfter(1, 2);
    EXPECT_FALSE(static_cast<QualificationDialog*>(nodeAt("512"))->isQualified());
    EXPECT_EQ(bubbleText(), text("LOC_TEAM_HAS_LOST"));
    EXPECT_FALSE(hasNode(at(QualificationDialog::kTagScoreBubble)));
    runSeconds(1);
    // The journal is not emptied after the dialog opens, so the check covers the opening frame as
    // well as the second just run.
    EXPECT_EQ(audioJournal().find("horn.mp3"), std::string::npos);
    // A copy, not a reference: that leaving seeds no quarter-finals shows only against the slots
    // as they were.
    const Preferences before = prefs();
    pressContinue();
    // The main menu; nothing is drawn.
    expectWentTo(kSceneIdMainMenu);
    EXPECT_EQ(prefs().champRound, kChampRoundQualification);
    EXPECT_TRUE(std::equal(std::begin(before.quarterTeam), std::end(before.quarterTeam), prefs().quarterTeam));
}

TEST_F(QualificationDialogTest, ContinueAfterAWinSeedsTheBracketAndOpensItForTheQuarterFinal)
{
    openAfter(3, 1);
    pressContinue();
    EXPECT_EQ(runningTag(), kSceneIdPreMatchGrid);
    EXPECT_EQ(prefs().sceneID, kSceneIdPreMatchGrid);
    EXPECT_EQ(prefs().champRound, kChampRoundQuarterfinal);
    EXPECT_EQ(prefs().quarterTeam[0], kUserTeam);
    EXPECT_EQ(prefs().team2, prefs().quarterTeam[1]);
    // The bracket is read in pairs 0–1, 2–3, 4–5 and 6–7. Scores within a pair must differ, the
    // user's own pair included, so no pair stands at a tie.
    for (int i = 0; i < 8; i += 2) {
        EXPECT_NE(prefs().quarterTeamScore[i], prefs().quarterTeamScore[i + 1]);
    }
}

TEST_F(QualificationDialogTest, TheMainMenusContinueLeadsOnAsAfterTheMatch)
{
    // The group match finished but was never processed: continue processes it and opens the dialog.
    drawGroups(kUserTeam);
    endMatch(4, 0);
    Director::getInstance()->runWithScene(getSceneToContinue());
    runFrames(1);
    EXPECT_EQ(runningTag(), kSceneIdQualification);
    EXPECT_TRUE(static_cast<QualificationDialog*>(nodeAt("512"))->isAfterMatch());
    EXPECT_EQ(bubbleText(), text("LOC_TEAM_CONTINUE_PLAYOFF"));
    pressContinue();
    EXPECT_EQ(runningTag(), kSceneIdPreMatchGrid);
    EXPECT_EQ(prefs().champRound, kChampRoundQuarterfinal);
    EXPECT_EQ(prefs().quarterTeam[0], kUserTeam);
}

TEST_F(QualificationDialogTest, ContinueBeforeTheMatchOpensTheBeforeMatchScreen)
{
    prefs().team1 = kUserTeam;
    engine().onChampStart();
    open(false);
    // Kept by value, to prove that the draw shown is the one played: moving on must not redraw the
    // groups or change the opponent.
    const Preferences drawn = prefs();
    pressContinue();
    expectWentTo(kSceneIdBeforeMatch);
    EXPECT_TRUE(std::equal(std::begin(drawn.roundRobinTeam), std::end(drawn.roundRobinTeam), prefs().roundRobinTeam));
    EXPECT_EQ(prefs().team2, drawn.team2);
    EXPECT_EQ(prefs().champRound, kChampRoundQualification);
}

TEST_F(QualificationDialogTest, BackBeforeTheMatchReturnsToTheChampionshipMenu)
{
    prefs().team1 = kUserTeam;
    engine().onChampStart();
    open(false);
    // Drops the sounds of the opening, so that the clicks counted below belong to the back key.
    audioJournal();
    ASSERT_TRUE(Director::getInstance()->getKeypadDispatcher()->dispatchBackKey());
    runSeconds(0.6f);
    EXPECT_EQ(runningTag(), kSceneIdChampionship);
    // A click for the key and one for leaving.
    const std::string sounds = audioJournal();
    std::size_t clicks = 0;
    // Each search starts one character after the last hit, so every occurrence is counted once.
    // Here `at` is a position in the text and hides the fixture's at().
    for (std::size_t at = sounds.find("tp.mp3"); at != std::string::npos; at = sounds.find("tp.mp3", at + 1)) {
        ++clicks;
    }
    EXPECT_EQ(clicks, 2u) << sounds;
}

TEST_F(QualificationDialogTest, BackAfterTheMatchLeadsOnAsContinueDoesOnceContinueIsThere)
{
    openAfter(3, 1);
    // While the points count, the back key is not taken.
    runSeconds(1);
    // A false result means that nobody took the key. One second in, the count is still running; at
    // 2.5 s continue is there and the same key is accepted.
    EXPECT_FALSE(Director::getInstance()->getKeypadDispatcher()->dispatchBackKey());
    runSeconds(1.5f);
    ASSERT_TRUE(Director::getInstance()->getKeypadDispatcher()->dispatchBackKey());
    runSeconds(1);
    EXPECT_EQ(runningTag(), kSceneIdPreMatchGrid);
    EXPECT_EQ(prefs().champRound, kChampRoundQuarterfinal);
}

// The layout rules at each of the runner's window sizes: both tables under their heads, the
// bubble between them, the panel at the bottom, nothing off the screen.
TEST_F(QualificationDialogTest, TheTablesBubbleAndPanelKeepTheirPlacesAtEveryWindowSize)
{
    drawGroups(kUserTeam);
    playMatch(3, 1);
    // A wide code beside its flag.
    prefs().team2 = 15;
    for (const auto& [width, height] : {std::pair{720, 480}, {1200, 800}, {1280, 720}, {1024, 768}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // The scene of the previous size has to go first, so that the dialog is laid out anew for
        // the new window.
        Director::getInstance()->reset();
        setWindowSize(width, height);
        open(true);
        // Outlasts the points count, so the continue button has its full size when its edges are
        // measured.
        runSeconds(3);
        // Places are given for a 720 by 480 layout and scaled on each axis by itself. At 1024 by
        // 768, sx is about 1.42 and sy is 1.6, so the left head starts at about 14.2 and its top
        // lies at 760.
        const float sx = width / 720.0f, sy = height / 480.0f;
        const Rect headerA = nodeAt(at(QualificationDialog::kTagHeaderA))->getBoundingBox();
        const Rect headerB = nodeAt(at(QualificationDialog::kTagHeaderB))->getBoundingBox();
        EXPECT_NEAR(headerA.getMinX(), 10 * sx, 0.01);
        EXPECT_NEAR(headerB.getMaxX(), 710 * sx, 0.01);
        EXPECT_NEAR(headerA.getMaxY(), 475 * sy, 0.01);
        // Carries the lower edge of the piece above, first the head and then each row, so a single
        // wrong gap is reported at its own row. The gap is 5 units of the layout, 7.5 pixels at a
        // height of 720.
        float top = headerA.getMinY();
        for (int slot = 0; slot < 8; ++slot) {
            const Rect box = nodeAt(row(slot))->getBoundingBox();
            EXPECT_NEAR(box.getMaxY(), top - 5 * sy, 0.01);
            EXPECT_NEAR(box.getMidX(), headerA.getMidX(), 0.01);
            top = box.getMinY();
        }
        const Rect bubble = nodeAt(at(QualificationDialog::kTagBubble))->getBoundingBox();
        const Rect panel = nodeAt(at(QualificationDialog::kTagMatchPanel))->getBoundingBox();
        EXPECT_GT(bubble.getMinX(), nodeAt(row(0))->getBoundingBox().getMaxX());
        EXPECT_LT(bubble.getMaxX(), nodeAt(row(8))->getBoundingBox().getMinX());
        EXPECT_GT(bubble.getMinY(), panel.getMaxY());
        EXPECT_NEAR(panel.getMinY(), 1 * sy, 0.01);
        EXPECT_NEAR(panel.getMidX(), 360 * sx, 0.01);
        const Rect button = nodeAt(at(QualificationDialog::kTagContinue))->getBoundingBox();
        EXPECT_NEAR(button.getMaxX(), width, 0.01);
        EXPECT_NEAR(button.getMinY(), 0, 0.01);
        EXPECT_GT(button.getMinX(), panel.getMaxX());
        // In the panel the codes keep clear of the flags and the goals.
        const std::string inPanel = at(QualificationDialog::kTagMatchPanel) + "/";
        // Together the four checks fix the order on each side: flag, code, goals from the left for
        // the user, and goals, code, flag for the opponent.
        auto box = [&](int tag) { return nodeAt(inPanel + std::to_string(tag))->getBoundingBox(); };
        EXPECT_GT(box(kTagPanelUserCode).getMinX(), box(kTagPanelUserFlag).getMaxX());
        EXPECT_LT(box(kTagPanelUserCode).getMaxX(), box(kTagPanelUserGoals).getMinX());
        EXPECT_LT(box(kTagPanelOpponentCode).getMaxX(), box(kTagPanelOpponentFlag).getMinX());
        EXPECT_GT(box(kTagPanelOpponentCode).getMinX(), box(kTagPanelOpponentGoals).getMaxX());
    }
}
