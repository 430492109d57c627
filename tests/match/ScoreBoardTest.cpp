/*
 * Builds a real score board from the shared preferences and reads its child nodes, labels and
 * drawn pixels back. The fixture stores the teams and goals first and creates the board
 * afterwards, so a test can check texts without calling a setter. Texts change within the setter
 * call, while scales and pixels need frames of the stage to run first. The board hangs in the
 * stage's scene at a fixed place, which the pixel test relies on.
 */
#include "match/ScoreBoard.h"

#include "core/Preferences.h"
#include "core/text/Localizer.h"
#include "stage/scene/Label.h"
#include "stage/scene/Sprite.h"
#include "tests/match/MatchStage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using matchtest::MatchStage;

/// Finland against Sweden, 2–1, in English, on a 720 × 480 window.
class ScoreBoardTest : public ::testing::Test {
protected:
    ScoreBoardTest()
    {
        // These values must be in place before create(), because the tests expect the labels to
        // read 2 and 1 with no update() call in between.
        Preferences& prefs = *Preferences::sharedPreferences();
        prefs.team1 = 2;
        prefs.team2 = 6;
        prefs.team1Goals = 2;
        prefs.team2Goals = 1;
        Localizer::instance()->setup();
        mBoard = ScoreBoard::create();
        // The drawing test adds its pixel offsets to this position, so the two must change
        // together.
        mBoard->setPosition(150, 400);
        mStage.scene()->addChild(mBoard);
    }
    // The localizer is a shared instance; releasing it keeps the loaded texts from leaking into
    // the next test.
    ~ScoreBoardTest() override { Localizer::release(); }

    static bool popping(stage::Label* label) { return label->getNumberOfRunningActions() > 0; }

    MatchStage mStage;
    // Not deleted here: the board belongs to the scene it was added to.
    ScoreBoard* mBoard = nullptr;
};

TEST_F(ScoreBoardTest, SixBoxesSideBySide)
{
    ASSERT_NE(mBoard, nullptr);
    const auto& boxes = mBoard->getChildren();
    ASSERT_EQ(boxes.size(), 6u);
    float edge = 0;
    for (stage::Node* box : boxes) {
        // A box's position is its horizontal centre, so half its width is taken off to get its
        // left edge. That edge must equal the summed widths of the boxes before it: if the first
        // box were 76 wide, it would sit at 38 and the second would begin at 76.
        EXPECT_FLOAT_EQ(box->getPositionX() - box->getContentSize().width / 2, edge);
        EXPECT_EQ(box->getPositionY(), 0);
        edge += box->getContentSize().width;
    }
    EXPECT_FLOAT_EQ(mBoard->getContentSize().width, edge);
    EXPECT_FLOAT_EQ(mBoard->getContentSize().height, boxes[0]->getContentSize().height);
}

TEST_F(ScoreBoardTest, TeamBoxesShowFlagAndCode)
{
    struct Case {
        int box;
        const char* code;
    };
    for (Case c : {Case{0, "FIN"}, Case{2, "SWE"}}) {
        stage::Node* box = mBoard->getChildren()[std::size_t(c.box)];
        // Stops the test here, since the next lines index both children.
        ASSERT_EQ(box->getChildrenCount(), 2u);
        stage::Node* flag = box->getChildren()[0];
        auto* code = dynamic_cast<stage::Label*>(box->getChildren()[1]);
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(code->getString(), c.code);
        EXPECT_FLOAT_EQ(flag->getScale(), 0.6f);
        // The code is centred between the flag's right edge and the box's.
        float flagRight = flag->getPositionX() + flag->getContentSize().width * 0.3f;
        // The flag is scaled to 0.6 about its centre, so it reaches 0.3 of its unscaled width to
        // the right of its position. The box's right edge counts 2 units short of its width: with
        // the flag ending at 30 in a box 76 wide, the code belongs at (30 + 76 - 2) / 2 = 52.
        EXPECT_FLOAT_EQ(code->getPositionX(), (flagRight + box->getContentSize().width - 2) / 2);
    }
    // Pins the limits of the team number: 15 still has a flag, while 16 and -1 give null.
    EXPECT_EQ(mBoard->createTeamFlag(16), nullptr);
    EXPECT_EQ(mBoard->createTeamFlag(-1), nullptr);
    EXPECT_NE(mBoard->createTeamFlag(15), nullptr);
}

TEST_F(ScoreBoardTest, AGoalPopsOnlyTheScoringSide)
{
    EXPECT_EQ(mBoard->getScoreLabel(0)->getString(), "2");
    EXPECT_EQ(mBoard->getScoreLabel(1)->getString(), "1");
    // Lets any pop from the creation run out, as the later check wants no action left on label 0.
    mStage.frames(40);
    EXPECT_FLOAT_EQ(mBoard->getScoreLabel(0)->getScale(), 0.75f);

    Preferences::sharedPreferences()->team2Goals = 2;
    mBoard->update();
    EXPECT_EQ(mBoard->getScoreLabel(1)->getString(), "2");
    // The pop starts inside update() itself, at 0.3 of the resting scale: 0.3 × 0.75 = 0.225. No
    // frame may run before this check.
    EXPECT_FLOAT_EQ(mBoard->getScoreLabel(1)->getScale(), 0.225f);
    EXPECT_TRUE(popping(mBoard->getScoreLabel(1)));
    EXPECT_FALSE(popping(mBoard->getScoreLabel(0)));
    mStage.frames(31);
    EXPECT_FLOAT_EQ(mBoard->getScoreLabel(1)->getScale(), 0.75f);

    // An unchanged score shows no animation.
    mBoard->setTeamScores(5, 5);
    EXPECT_FALSE(popping(mBoard->getScoreLabel(0)));
    EXPECT_FALSE(popping(mBoard->getScoreLabel(1)));
}

TEST_F(ScoreBoardTest, PeriodsAndOvertime)
{
    struct Case {
        int period;
        const char* text;
    };
    // 1 to 3 have texts of their own; any other number tried here, below or above that range,
    // falls to the overtime text.
    const Case cases[] = {{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "OT"}, {0, "OT"}, {5, "OT"}, {-1, "OT"}};
    for (const Case& c : cases) {
        mBoard->setMatchPeriod(c.period);
        EXPECT_EQ(mBoard->getPeriodLabel()->getString(), c.text) << c.period;
    }
}

TEST_F(ScoreBoardTest, TheClockShowsTwoDigitsEach)
{
    EXPECT_EQ(mBoard->getMinutesLabel()->getString(), "00");
    struct Case {
        int minutes, seconds;
        const char* shownMinutes;
        const char* shownSeconds;
    };
    const Case cases[] = {{3, 7, "03", "07"}, {20, 0, "20", "00"}, {10, 59, "10", "59"}};
    for (const Case& c : cases) {
        mBoard->setMatchTime(c.minutes, c.seconds);
        EXPECT_EQ(mBoard->getMinutesLabel()->getString(), c.shownMinutes);
        EXPECT_EQ(mBoard->getSecondsLabel()->getString(), c.shownSeconds);
    }
}

TEST_F(ScoreBoardTest, ItDrawsItsBoxesAndTexts)
{
    mBoard->setMatchTime(12, 34);
    mStage.frames(40);
    mStage.backend().savePng("scoreboard.png");
    // The white team box is drawn left of the blue score box, on the node's axis.
    stage::Color4B teamBox = mStage.backendPixel(150 + 72, 400 + 12);
    // Both points are offsets from the board's position: x 222 lies in the first box and x 230 in
    // the second, each 12 above the axis.
    stage::Color4B scoreBox = mStage.backendPixel(150 + 76 + 4, 400 + 12);
    EXPECT_GT(teamBox.r, 200);
    // White is high in blue too, so blue must beat red by a margin; a white pixel would give a
    // difference of 0 and fail.
    EXPECT_GT(scoreBox.b, scoreBox.r + 50);
}

} // namespace
