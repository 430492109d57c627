// The leaderboard overlay and its name dialog laid out in the three languages at several window
// sizes, with the longest names the service may send: no text runs into its neighbour or out of
// its box.

#include "online/screens/Leaderboard.h"

#include "online/screens/MedalsItem.h"
#include "online/screens/ScoresItem.h"
#include "stage/scene/Label.h"
#include "stage/scene/LabelBMFont.h"
#include "stage/scene/ScrollView.h"
#include "stage/scene/Sprite.h"
#include "tests/support/NodeRects.h"
#include "tests/ui/UiTestFixture.h"
#include "ui/ButtonItem.h"
#include "ui/OnOffButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace stage;
using namespace stage::test;

namespace {

/// `left` ends before `right` begins.
void expectLeftOf(const Node* left, const Node* right, const std::string& what)
{
    // World rectangles are compared, so the two nodes may have different parents. An overlap up to
    // the layout slack is accepted.
    EXPECT_LE(worldRect(left).getMaxX(), worldRect(right).getMinX() + kLayoutSlack) << what;
}

// Opens the overlay with tables already in the engine and measures the nodes it built.
class LeaderboardScreensTest : public uitest::UiTest {
protected:
    // The player's name and the tables are in place before the overlay is created, so it shows its
    // lists within the 30 frames below, without a request to the service.
    void open(int width, int height, int language)
    {
        startScreen(width, height);
        useLanguage(language);
        // This id matches none of the rows below, so the player's own rows are the only ones that
        // carry the player's name.
        prefs().userid = "u7";
        prefs().username = "WWWWWWWWWWWWW";
        prefs().flagusername = 0;
        const std::string rows = R"({"score":99999,"name":"WWWWWWWWWWWWWWWWWWWW","userid":"1","country":"fi"},
            {"score":7,"name":"Ледоколледоко","userid":"2","country":"ru"})";
        // The period starts now and lasts 2400 hours, 100 days, which makes the period text wide.
        // The medal counts have two digits each, so all three columns are wide as well.
        const std::string answer = R"({"scoredaily":[)" + rows + R"(],"medalsdaily":[{"gold":99,"silver":99,"bronze":99,
            "name":"WWWWWWWWWWWWWWWWWWWW","userid":"1","country":"se"}],"me":{"score":99999,"gold":99,"silver":99,
            "bronze":99},"started":)" + std::to_string(kStartTime) + R"(,"durationh":2400})";
        engine().onGetLeaderboard(0, answer.c_str());
        mBoard = Leaderboard::create();
        // A failed assertion here ends only open(), not the test that called it, so the test
        // checks mBoard again.
        ASSERT_NE(mBoard, nullptr);
        scene()->addChild(mBoard);
        frames(30);
    }

    // Walks a row from left to right: flag, name, then the numbers, the last of which must end
    // inside the window. A score row has one number, so the loop between neighbours has nothing to
    // do there.
    static void expectRowFits(const LeaderboardRow* row, const std::string& what)
    {
        expectLeftOf(row->getFlag(), row->getNameLabel(), what + ": flag and name");
        expectLeftOf(row->getNameLabel(), row->getNumbers().front(), what + ": name and numbers");
        for (std::size_t i = 1; i < row->getNumbers().size(); ++i) {
            expectLeftOf(row->getNumbers()[i - 1], row->getNumbers()[i], what + ": numbers");
        }
        EXPECT_LE(worldRect(row->getNumbers().back()).getMaxX(), Director::getInstance()->getWinSize().width) << what;
    }

    // The overlay opened last; each open() replaces it.
    Leaderboard* mBoard = nullptr;
};

} // namespace

TEST_F(LeaderboardScreensTest, EveryLanguageAndSizeKeepsItsTextsApart)
{
    // The sizes cover several shapes, from 4:3 (1024x768) over 3:2 (720x480) to 16:9 (1280x720).
    // With three languages that makes 18 layouts.
    const Size sizes[] = {{1200, 800}, {1280, 720}, {1024, 768}, {720, 480}, {800, 480}, {2048, 1536}};
    for (const Size& size : sizes) {
        for (int language = 1; language <= 3; ++language) {
            const std::string where =
                std::to_string(int(size.width)) + "x" + std::to_string(int(size.height)) + " lang " + std::to_string(language);
            SCOPED_TRACE(where);
            open(int(size.width), int(size.height), language);
            if (!mBoard) {
                continue;
            }
            ASSERT_NE(mBoard->getPeriodText(), nullptr);
            expectLeftOf(mBoard->getCloseButton(), mBoard->getPeriodText(), "close button and period");
            expectLeftOf(mBoard->getPeriodText(), mBoard->getGoldCup(), "period and cups");
            for (const ScrollView* view : {mBoard->getScoresView(), mBoard->getMedalsView()}) {
                for (const Node* node : view->getContainer()->getChildren()) {
                    // The cast relies on the containers of both lists holding nothing but rows.
                    expectRowFits(dynamic_cast<const LeaderboardRow*>(node), "list row");
                }
            }
            ASSERT_NE(mBoard->getEditNameButton(), nullptr);
            // Both of the player's rows are measured, though only the one of the current tab is
            // visible. The casts give the two row types a common type for the list.
            for (const LeaderboardRow* row : {static_cast<const LeaderboardRow*>(mBoard->getUserScoresRow()),
                                              static_cast<const LeaderboardRow*>(mBoard->getUserMedalsRow())}) {
                expectRowFits(row, "player's row");
                expectLeftOf(row->getNameLabel(), mBoard->getEditNameButton(), "player's name and name button");
            }
            // Together with the check above, this keeps the button between the player's name and
            // the first number of the scores row.
            EXPECT_LE(worldRect(mBoard->getEditNameButton()).getMaxX(),
                      worldRect(mBoard->getUserScoresRow()->getNumbers().front()).getMinX() + kLayoutSlack);
            expectLeftOf(mBoard->getScoresCheckbox(), mBoard->getMedalsCheckbox(), "tab selectors");

            // The handler is called directly, so opening the dialog does not depend on a tap
            // hitting the button. The frames then run before anything is measured.
            mBoard->onLeaderboardNamePressed();
            frames(20);
            UsernameDialog* dialog = mBoard->getNameDialog();
            ASSERT_NE(dialog, nullptr);
            const Rect bubble = worldRect(dialog->getBubble());
            EXPECT_TRUE(inside(worldRect(dialog->getTextField()), worldRect(dialog->getFieldBackground())));
            for (const Node* child : dialog->getBubble()->getChildren()) {
                if (auto* label = dynamic_cast<const Label*>(child)) {
                    EXPECT_TRUE(inside(worldRect(label), bubble)) << "'" << label->getString() << "' leaves the bubble";
                }
            }
            // The bubble must stay above the bottom edge, and the dialog's close button, measured
            // on its own, must stay below the top edge.
            EXPECT_GE(bubble.getMinY(), 0);
            EXPECT_LE(worldRect(dialog->getCloseButton()).getMaxY(), size.height + kLayoutSlack);
        }
    }
}
